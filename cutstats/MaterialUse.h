// How much of each material the task's layouts use: the boards laid out and
// the share of their area that the parts take, counted as the Summary counts
// them (repeats included, the parts at the size the saw cuts, an unlimited
// side of a raw as far as its job reaches).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contract/Material.h"
#include "contract/TaskStore.h"

namespace cutstats {

struct MaterialUse {
    kw::MaterialKey material;
    std::string specText;  // the Spec of the material's first raw, as typed
    int64_t boards = 0;
    double boardArea = 0, partArea = 0;  // internal units squared
    // The parts' share of the boards (0 without boards).
    double use() const { return boardArea > 0 ? partArea / boardArea : 0; }
};

// Materials in the order of their first job; jobs without a raw count in none.
std::vector<MaterialUse> ComputeMaterialUse(const kw::ITask& task);

// The rows added up (no material): the task's boards and use.
MaterialUse TotalUse(const std::vector<MaterialUse>& rows);

}  // namespace cutstats
