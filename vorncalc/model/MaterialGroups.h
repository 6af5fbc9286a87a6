// The task divided by material (see contract/Material.h): a part is cut only
// from raws of its own material, so each material's raws and parts form a
// question of their own, searched as if it were a task of its own.
#pragma once

#include <vector>

#include "vorncalc/model/CalcData.h"

namespace kw {
class ITask;
}

namespace vorncalc {

struct TMaterialSplit {
    // One question per material, in the order of each material's first raw
    // in the task; raws and parts keep their task order and indices.
    std::vector<TCQuestion> Questions;
    // The parts left out of every question, by task index: those of a
    // material no raw has, and those no board of their own material takes.
    std::vector<TUnplaceablePart> Unplaceable;
};

// Store errors propagate as kw::StoreError.
TMaterialSplit SplitByMaterial(const kw::ITask& task);

// Whether the task's raws are of more than one material, so that a part
// too large for its boards must be said to be too large for those of its
// material only.
bool RawsOfSeveralMaterials(const kw::ITask& task);

}  // namespace vorncalc
