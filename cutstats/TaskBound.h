// The lower bound on boards for each material of a task, beside the boards
// its layouts use: the figure a plan's reader compares the plan with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cutstats/LowerBound.h"

namespace kw {
class ITask;
}

namespace cutstats {

struct MaterialBound {
    std::string spec;    // as the material's first raw spells it
    int32_t zSize = 0;
    BoardBound bound;    // for every piece planned of the material's parts
    int64_t used = 0;    // boards the task's jobs cut of the material
};

// One row per material of the task's raws, in the order of each material's
// first raw. The boards are the raws in stock, inside their trims; the
// pieces the parts' planned quantities at their cut sizes; the kerf the
// thinnest of the material's raws.
std::vector<MaterialBound> MaterialBounds(const kw::ITask& task);

// The bounds of all materials together: the fewest boards of the task.
int64_t TotalBound(const std::vector<MaterialBound>& bounds);

}  // namespace cutstats
