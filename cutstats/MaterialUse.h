// How much of each material the task's layouts use: the Summary's figures
// over the jobs of each material.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contract/Material.h"
#include "contract/TaskStore.h"
#include "cutstats/Summary.h"

namespace cutstats {

struct MaterialUse {
    kw::MaterialKey material;
    std::string specText;  // the Spec of the material's first raw, as typed
    SummaryFigures figures;
};

// Materials in the order of their first job; jobs without a raw count in none.
std::vector<MaterialUse> ComputeMaterialUse(const kw::ITask& task);

// The parts' share of the boards' area (0 without boards), the Summary's rate.
double UseOf(const SummaryFigures& f);

}  // namespace cutstats
