/*
 * Splits a task into one question per material, searches them side by side, each on a thread of
 * its own, and writes the layouts found. Run joins all threads before it reads their results, then
 * deals with errors, stops and failed checks in that order. Writing comes last, so each of these
 * leaves the task unwritten.
 */
#include "vorncalc/best/BestRun.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>

#include "vorncalc/best/ThreadShare.h"
#include "vorncalc/model/LayoutCheck.h"
#include "vorncalc/model/MaterialGroups.h"
#include "vorncalc/model/ResultWriter.h"
#include "vorncalc/pattern/PatternSearch.h"

namespace vorncalc {

namespace {

// Negative quantities count as zero: 4, -1 and 3 make 7.
int64_t Wanted(const TCQuestion& question)
{
    int64_t n = 0;
    for (const TCPartRecord& part : question.Parts)
        n += std::max(part.Quantity, 0);
    return n;
}

double PartsArea(const TCSolution& layout)
{
    double area = 0;
    for (const TCJob* job : layout.Jobs.InOrder())
        for (const TCCut& c : job->Cuts)
            area += static_cast<double>(c.Width) * c.Height * job->Repeat;
    return area;
}

// The best layout of each group so far, reported for the whole task once
// every group has one.
class TTaskProgress {
public:
    TTaskProgress(size_t groups, const std::function<void(int64_t, double)>& report)
        : FGroups(groups), FReport(report)
    {
    }

    // Called from the threads of different groups. A group's new entry replaces its old one, and
    // the sums are made afresh; the report goes out under the lock, so reports never overlap.
    void Improved(size_t group, const TLayoutScore& score, double partsArea)
    {
        const std::lock_guard lock(FMutex);
        FGroups[group] = {true, score.Boards, partsArea, score.BoardArea};
        if (!FReport || std::any_of(FGroups.begin(), FGroups.end(), [](const TGroup& g) { return !g.Have; }))
            return;
        int64_t boards = 0;
        double used = 0, total = 0;
        for (const TGroup& g : FGroups) {
            boards += g.Boards;
            used += g.PartsArea;
            total += g.BoardArea;
        }
        // The rate is weighted by area, not averaged over groups: 80 of 100 and 30 of 300 give 110
        // / 400 = 0.275.
        FReport(boards, total > 0 ? used / total : 0);
    }

private:
    struct TGroup {
        bool Have = false;
        int64_t Boards = 0;
        double PartsArea = 0, BoardArea = 0;
    };
    std::mutex FMutex;
    std::vector<TGroup> FGroups;
    // A reference to the caller's function, which must outlive this object.
    const std::function<void(int64_t, double)>& FReport;
};

int32_t ThreadCount(const TBestParams& params)
{
    // hardware_concurrency may return 0 when the count is unknown, hence at least 1.
    return params.Threads > 0 ? params.Threads : static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

TBestRun::TBestRun(std::shared_ptr<kw::ITask> task, TBestParams params)
    : FTask(std::move(task)), FParams(params)
{
    TMaterialSplit split = SplitByMaterial(*FTask);
    FQuestions = std::move(split.Questions);
    FUnplaceable = std::move(split.Unplaceable);
}

TBestParams TBestRun::GroupParams(size_t group, int64_t wantedInAll) const
{
    TBestParams params = FParams;
    params.Threads = ThreadCount(FParams);
    if (FParams.WorkLimit > 0) {
        const int64_t wanted = Wanted(FQuestions[group]);
        // A limit of 1000 with 30 of 120 pieces wanted gives 250. The share is kept at 1 or more,
        // because the test above takes 0 as no work limit.
        params.WorkLimit = wantedInAll > 0 ? std::max<int64_t>(static_cast<int64_t>(
                                                 static_cast<double>(FParams.WorkLimit) * wanted / wantedInAll), 1)
                                           : FParams.WorkLimit;
        params.Threads = 1;
    }
    return params;
}

bool TBestRun::Run()
{
    FWrote = false;
    FWork = 0;
    FCheckFailure.clear();

    int64_t wanted = 0;
    for (const TCQuestion& q : FQuestions)
        wanted += Wanted(q);
    const size_t groups = FQuestions.size();
    TThreadShare share(ThreadCount(FParams));
    TTaskProgress progress(groups, OnImproved);
    std::vector<std::unique_ptr<TBestCalc>> searches;
    for (size_t g = 0; g < groups; ++g) {
        auto search = std::make_unique<TBestCalc>(FQuestions[g], GroupParams(g, wanted), Limits);
        // Every group joins before the first thread starts. The weight is at least 1, even for a
        // group that wants nothing.
        search->Lender = &share.Join(static_cast<double>(std::max<int64_t>(Wanted(FQuestions[g]), 1)));
        // The raw pointer stays valid when the unique_ptr moves into searches, as the search
        // itself does not move.
        search->OnImproved = [&progress, g, s = search.get()](const TLayoutScore& score) {
            progress.Improved(g, score, s->Result() ? PartsArea(*s->Result()) : 0);
        };
        searches.push_back(std::move(search));
    }
    // Not vector<bool>, whose elements share bytes: threads writing neighbouring flags would race.
    std::vector<char> finished(groups, 0);
    std::vector<std::exception_ptr> errors(groups);
    {
        // The jthreads join at the end of this block, so finished, errors and the searches are
        // read below without a lock.
        std::vector<std::jthread> running;
        for (size_t g = 0; g < groups; ++g)
            running.emplace_back([&, g] {
                // An exception leaving the thread's function would end the process, so it is
                // stored and rethrown after the join.
                try {
                    finished[g] = searches[g]->Run();
                } catch (...) {
                    // A failed group (out of memory) ends the others too.
                    errors[g] = std::current_exception();
                    Limits.RequestStop();
                }
                share.Leave(*searches[g]->Lender);
                ReleaseThreadSolver();
            });
    }
    // Comes before the stop test: a failed group requests a stop itself, and its error would
    // otherwise pass for an ordinary stop. Of several errors, the one of the lowest group is
    // thrown.
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
    for (const auto& search : searches)
        FWork += search->Work();
    if (Limits.StopRequested() || std::find(finished.begin(), finished.end(), 0) != finished.end())
        return false;

    std::vector<TQuestionLayout> layouts;
    for (size_t g = 0; g < groups; ++g) {
        // All layouts are checked before any is written. A failure returns true with FWrote still
        // false, so callers must look at CheckFailure.
        if (const TCSolution* layout = searches[g]->Result())
            if (std::string failure = CheckLayout(FQuestions[g], *layout); !failure.empty()) {
                FCheckFailure = std::move(failure);
                return true;
            }
        // A group without a layout still gets its entry, with a null Solution.
        layouts.push_back({&FQuestions[g], searches[g]->Result()});
    }
    const bool any = std::any_of(layouts.begin(), layouts.end(),
                                 [](const TQuestionLayout& l) { return l.Solution != nullptr; });
    if (any) {
        WriteLayouts(*FTask, layouts, Texts);
        FWrote = true;
    }
    return true;
}

}  // namespace vorncalc
