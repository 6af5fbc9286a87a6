// Writes chosen layouts into the task's job collection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vorncalc/model/CalcData.h"

namespace kw {
class ITask;
}

namespace vorncalc {

// The texts a search writes: job names into the task and its status line.
// The window gives them in the user's language; "%1" and "%2" stand for the
// numbers. The defaults are the suite's Chinese texts.
struct TCalcTexts {
    std::string JobName = "作业%1";                      // %1: the job's number
    std::string Status = "优化率:%1%          搜索次数:%2";  // %1: rate, %2: searches

    std::string Job(int32_t number) const;
    std::string StatusLine(const std::string& rate, int64_t searches) const;
};

// A layout of one question (none: nothing to lay out).
struct TQuestionLayout {
    const TCQuestion* Question;
    TCSolution* Solution;
};

// Replaces the task's jobs with the patterns of the layouts, layout by
// layout, each layout's patterns in ascending RawIndex. Patterns without
// cuts are skipped; the jobs are named texts.Job(1), texts.Job(2), ... across
// all layouts. Sorts each solution's patterns. Store errors propagate.
void WriteLayouts(kw::ITask& task, const std::vector<TQuestionLayout>& layouts, const TCalcTexts& texts = {});

}  // namespace vorncalc
