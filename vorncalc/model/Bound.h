// The lower bound on boards (cutstats/LowerBound.h) of a question: no layout
// of its pieces on its boards uses fewer.
#pragma once

#include "cutstats/LowerBound.h"
#include "vorncalc/model/CalcData.h"

namespace vorncalc {

cutstats::BoardBound QuestionBound(const TCQuestion& question);

}  // namespace vorncalc
