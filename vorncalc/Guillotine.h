// The guillotine test shared by the model and the layout check (IsGuillotine
// and KerfOf are declared with the model in CalcData.h).
#pragma once

#include <cstdint>

#include "vorncalc/CalcData.h"

namespace vorncalc {

// Would the pattern stay guillotine with its free rectangles s and t joined
// into merged (cuts one kerf wide)?
bool MergeKeepsGuillotine(const TCJob& job, int32_t s, int32_t t, const TCSpace& merged,
                          int32_t kerf);

}  // namespace vorncalc
