// The best search over a whole task: each material group's question gets a
// TBestCalc, and all of them run at once until the common time limit,
// sharing the threads through a TThreadShare by their pieces wanted (every
// group's first, quick layout comes before any longer start, so the whole
// task has a layout soon; a group that ends early leaves its threads to the
// others). A work limit is shared by the pieces wanted too, and each group's
// search then runs on one thread, so that the result depends neither on
// timing nor on the threads given. The chosen layouts are written into the
// task as the other search's are.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vorncalc/best/BestCalc.h"
#include "vorncalc/model/ResultWriter.h"

namespace kw {
class ITask;
}

namespace vorncalc {

class TBestRun {
public:
    // Reads and splits the task; store errors propagate.
    TBestRun(std::shared_ptr<kw::ITask> task, TBestParams params);

    // A better layout of the whole task was found (every group has one):
    // its boards and use rate. Called on the thread that found it.
    std::function<void(int64_t boards, double rate)> OnImproved;
    // Asked by every group's search (TBestCalc); a stop request writes nothing.
    TSearchLimits Limits;
    TCalcTexts Texts;  // the job names it writes

    // Searches and writes. True when it ended with the layouts written (or
    // nothing to write), false when stopped (nothing written).
    bool Run();
    bool Wrote() const { return FWrote; }
    int64_t Work() const { return FWork; }
    const std::vector<TUnplaceablePart>& Unplaceable() const { return FUnplaceable; }
    // Every written layout passed CheckLayout; this is the first failure if
    // one did not (then nothing was written).
    const std::string& CheckFailure() const { return FCheckFailure; }

private:
    // The limits and threads the group's search runs with.
    TBestParams GroupParams(size_t group, int64_t wantedInAll) const;

    std::shared_ptr<kw::ITask> FTask;
    TBestParams FParams;
    std::vector<TCQuestion> FQuestions;
    std::vector<TUnplaceablePart> FUnplaceable;
    bool FWrote = false;
    int64_t FWork = 0;
    std::string FCheckFailure;
};

}  // namespace vorncalc
