// TGroupedCalc: the search of a whole task. Parts are cut only from raws of
// their own material, so each material's question (MaterialGroups.h) gets a
// TCalc of its own, and the result is what searching each as a task of its
// own gives: the groups' jobs one after another, in group order, numbered
// across the task.
//
// Groups are independent and run concurrently, one thread each up to
// Threads; the result does not depend on timing or thread count. A task of
// one material runs its search on the calling thread, exactly as TCalc does.
// The callbacks are always called on the calling thread, and Stopped is
// read there: set it from Limits.OnProgress to stop every group.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vorncalc/beam/Calc.h"

namespace kw {
class ITask;
}

namespace vorncalc {

class TGroupedCalc {
public:
    // Reads and splits the task; store errors propagate.
    TGroupedCalc(std::shared_ptr<kw::ITask> task, bool smallRaw, bool goodOrder,
                 bool allowOffcut, bool fastMode);

    int32_t SearchRange = 1;  // beam width of every group, at least 1
    int32_t Threads = 0;      // groups searched at once; 0: one per core
    TCalcTexts Texts;         // job names and the status line
    TFreeMemoryProbe FreeMemory = ThrottledFreePhysicalMemory;
    // The memory the groups' candidates may hold together (TCalc::Memory);
    // empty: kw::WorkingMemoryBudget() when Run starts.
    std::shared_ptr<TMemoryBudget> Memory;

    // Pieces wanted (range) and placed in the best candidates; with several
    // groups the job bar counts finished groups.
    std::function<void(int32_t)> OnTaskRange;
    std::function<void(int32_t)> OnJobRange;
    std::function<void(int32_t)> OnTaskProgress;
    std::function<void(int32_t)> OnJobProgress;
    std::function<void(const std::string&)> OnStatus;
    // Asked on the calling thread with the candidates created so far: before
    // each candidate with one group, every 50 ms with several.
    TSearchLimits Limits;
    bool Stopped = false;

    // Searches every group and writes the jobs into the task. True when it
    // ended normally (written or nothing to write), false when stopped
    // (nothing written). Stopped is false again on return.
    bool Run();

    // Parts left out of every search, by task index, with the reason.
    const std::vector<TUnplaceablePart>& Unplaceable() const { return FUnplaceable; }
    // One search per material group, in group order.
    const std::vector<std::unique_ptr<TCalc>>& Groups() const { return FGroups; }
    int64_t CreatedSolutions() const;
    // Generations searched over all groups and the best use rate so far
    // (the groups' rates weighted by pieces wanted); read on the calling thread.
    int64_t Generations() const { return FGenerations; }
    double BestRate() const { return FBestRate; }
    // True when the last Run wrote jobs into the task.
    bool Wrote() const { return FWrote; }

private:
    // What a group's thread last reported, read by the calling thread.
    struct TGroupReport {
        std::atomic<int32_t> Placed{0};
        std::atomic<int64_t> Created{0};
        std::atomic<double> Rate{0};
        std::atomic<int64_t> Generations{0};
    };

    bool RunHere(TCalc& calc);
    bool RunConcurrently();
    // Progress over all groups; wanted: pieces wanted per group.
    void ReportProgress(const std::vector<TGroupReport>& reports, const std::vector<int64_t>& wanted,
                        size_t finished);
    void Write();

    std::shared_ptr<kw::ITask> FTask;
    std::vector<std::unique_ptr<TCalc>> FGroups;
    std::vector<TUnplaceablePart> FUnplaceable;
    bool FWrote = false;
    int64_t FGenerations = 0;
    double FBestRate = 0;
};

}  // namespace vorncalc
