// The best search over a whole task: each material group's question gets a
// TBestCalc, in group order, each with a share of the time and work limits
// by its pieces wanted (what one group leaves unused goes to the next).
// The chosen layouts are written into the task as the other search's are.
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

    // A better layout of a group was found: boards and use rate of the
    // whole best layout so far (groups not yet searched count as empty).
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
    std::shared_ptr<kw::ITask> FTask;
    TBestParams FParams;
    std::vector<TCQuestion> FQuestions;
    std::vector<TUnplaceablePart> FUnplaceable;
    bool FWrote = false;
    int64_t FWork = 0;
    std::string FCheckFailure;
};

}  // namespace vorncalc
