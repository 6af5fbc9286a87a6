#include "vorncalc/beam/GroupedCalc.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "contract/TaskStore.h"
#include "vorncalc/model/MaterialGroups.h"
#include "vorncalc/model/ResultWriter.h"

namespace vorncalc {

TGroupedCalc::TGroupedCalc(std::shared_ptr<kw::ITask> task, bool smallRaw, bool goodOrder,
                           bool allowOffcut, bool fastMode)
    : FTask(std::move(task))
{
    TMaterialSplit split = SplitByMaterial(*FTask);
    for (TCQuestion& question : split.Questions)
        FGroups.push_back(std::make_unique<TCalc>(std::move(question), smallRaw, goodOrder,
                                                  allowOffcut, fastMode));
    FUnplaceable = std::move(split.Unplaceable);
}

int64_t TGroupedCalc::CreatedSolutions() const
{
    int64_t sum = 0;
    for (const auto& calc : FGroups)
        sum += calc->CreatedSolutions();
    return sum;
}

bool TGroupedCalc::Run()
{
    FWrote = false;
    FGenerations = 0;
    FBestRate = 0;
    const std::shared_ptr<TMemoryBudget> memory = Memory ? Memory : MachineMemoryBudget();
    for (auto& calc : FGroups) {
        calc->SearchRange = std::max(SearchRange, 1);
        calc->FreeMemory = FreeMemory;
        calc->Memory = memory;
    }
    bool finished = true;
    if (FGroups.size() == 1)
        finished = RunHere(*FGroups.front());
    else if (FGroups.size() > 1)
        finished = RunConcurrently();
    if (finished)
        Write();
    Stopped = false;
    return finished;
}

bool TGroupedCalc::RunHere(TCalc& calc)
{
    calc.OnTaskRange = OnTaskRange;
    calc.OnJobRange = OnJobRange;
    calc.OnTaskProgress = OnTaskProgress;
    calc.OnJobProgress = OnJobProgress;
    calc.OnStatus = OnStatus;
    calc.Texts = Texts;
    calc.Limits.Until = [this, &calc](int64_t created) {
        FGenerations = calc.Generations();
        FBestRate = calc.BestRate();
        return Limits.Reached(created) || Stopped;
    };
    const bool finished = calc.Run();
    FGenerations = calc.Generations();
    FBestRate = calc.BestRate();
    return finished;
}

void TGroupedCalc::ReportProgress(const std::vector<TGroupReport>& reports,
                                  const std::vector<int64_t>& wanted, size_t finished)
{
    int64_t placed = 0, searches = 0, all = 0, generations = 0;
    double weighted = 0;
    for (size_t g = 0; g < reports.size(); ++g) {
        placed += reports[g].Placed;
        searches += reports[g].Created;
        generations += reports[g].Generations;
        all += wanted[g];
        weighted += reports[g].Rate * static_cast<double>(wanted[g]);
    }
    // The groups' rates, weighted by their pieces wanted.
    FGenerations = generations;
    FBestRate = all > 0 ? weighted / static_cast<double>(all) : 0;
    if (OnTaskProgress)
        OnTaskProgress(static_cast<int32_t>(std::min<int64_t>(placed, INT32_MAX)));
    if (OnJobProgress)
        OnJobProgress(static_cast<int32_t>(finished));
    if (OnStatus)
        OnStatus(FormatStatus(FBestRate, searches, Texts));
}

bool TGroupedCalc::RunConcurrently()
{
    const size_t count = FGroups.size();
    std::vector<TGroupReport> reports(count);
    std::vector<int64_t> wanted(count, 0);
    std::vector<std::exception_ptr> errors(count);
    std::vector<char> completed(count, 0);
    std::atomic<bool> stopAll{false};
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable changed;
    size_t done = 0;

    for (size_t g = 0; g < count; ++g) {
        TCalc* calc = FGroups[g].get();
        TGroupReport& report = reports[g];
        calc->OnBest = [&report, calc](const TCSolution& best) {
            report.Placed = best.Placed;
            report.Rate = best.Rate;
            report.Created = calc->CreatedSolutions();
        };
        calc->Limits.Until = [&stopAll, &report, calc](int64_t) {
            report.Generations = calc->Generations();
            return stopAll.load();
        };
        for (const TCPartRecord& part : calc->Question.Parts)
            wanted[g] += std::max(part.Quantity, 0);
    }
    const auto work = [&] {
        for (size_t g = next++; g < count; g = next++) {
            bool ok = false;
            try {
                ok = FGroups[g]->Run();
            } catch (...) {
                errors[g] = std::current_exception();
                stopAll = true;
            }
            reports[g].Created = FGroups[g]->CreatedSolutions();
            reports[g].Generations = FGroups[g]->Generations();
            const std::lock_guard lock(mutex);
            completed[g] = ok;
            ++done;
            changed.notify_all();
        }
    };
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t threads = std::min(count, Threads > 0 ? static_cast<size_t>(Threads) : cores);

    int64_t all = 0;
    for (const int64_t n : wanted)
        all += n;
    if (OnTaskRange)
        OnTaskRange(static_cast<int32_t>(std::min<int64_t>(all, INT32_MAX)));
    if (OnJobRange)
        OnJobRange(static_cast<int32_t>(count));
    {
        std::vector<std::jthread> pool;
        for (size_t t = 0; t < threads; ++t)
            pool.emplace_back(work);
        try {
            for (bool finished = false; !finished;) {
                int64_t created = 0;
                for (const TGroupReport& report : reports)
                    created += report.Created;
                if (Limits.Reached(created) || Stopped)
                    stopAll = true;
                size_t ended = 0;
                {
                    std::unique_lock lock(mutex);
                    changed.wait_for(lock, std::chrono::milliseconds(50), [&] { return done == count; });
                    ended = done;
                }
                finished = ended == count;
                ReportProgress(reports, wanted, ended);
            }
        } catch (...) {
            // The pool's threads are joined on the way out; let them end soon.
            stopAll = true;
            throw;
        }
    }
    for (auto& calc : FGroups) {
        calc->OnBest = nullptr;
        calc->Limits.Until = nullptr;
    }
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
    return !Stopped && std::all_of(completed.begin(), completed.end(), [](char c) { return c != 0; });
}

void TGroupedCalc::Write()
{
    const bool searched = std::any_of(FGroups.begin(), FGroups.end(),
                                      [](const auto& calc) { return calc->Completed(); });
    if (!searched)
        return;
    std::vector<TQuestionLayout> layouts;
    for (auto& calc : FGroups)
        layouts.push_back({&calc->Question, calc->Result()});
    WriteLayouts(*FTask, layouts, Texts);
    FWrote = std::any_of(FGroups.begin(), FGroups.end(),
                         [](const auto& calc) { return calc->Result() != nullptr; });
}

}  // namespace vorncalc
