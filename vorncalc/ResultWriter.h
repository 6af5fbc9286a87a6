// Writes chosen layouts into the task's job collection.
#pragma once

#include <vector>

#include "vorncalc/CalcData.h"

namespace kw {
class ITask;
}

namespace vorncalc {

// A layout of one question (none: nothing to lay out).
struct TQuestionLayout {
    const TCQuestion* Question;
    TCSolution* Solution;
};

// Replaces the task's jobs with the patterns of the layouts, layout by
// layout, each layout's patterns in ascending RawIndex. Patterns without
// cuts are skipped; the jobs are named "作业1", "作业2", ... across all
// layouts. Sorts each solution's patterns. Store errors propagate.
void WriteLayouts(kw::ITask& task, const std::vector<TQuestionLayout>& layouts);

}  // namespace vorncalc
