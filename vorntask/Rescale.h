// Changing a task's internal unit without changing any length it holds.
#pragma once

#include "contract/TaskStore.h"

namespace kw {

// Internal units per inch of a new task in inches with fractions: a multiple
// of 64, so that every fraction down to 1/64 inch is exact, and of 100, so
// that hundredths of an inch are too.
inline constexpr int32_t kImperialScale = 1600;

// Sets task's Scale to scale, a multiple of the present one, multiplying every
// length (sizes, saw settings, trims, bands, layouts) by the same factor;
// negative sizes (unlimited) stay as they are; the items stay the same objects. Throws StoreError, changing
// nothing, when scale is no such multiple or a length would not fit 32 bits.
void RescaleLengths(ITask& task, int32_t scale);

}  // namespace kw
