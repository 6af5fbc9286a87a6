/*
 * Splits a task by material into separate calculations, runs them and writes their layouts back to
 * the task together. A single group runs directly in the calling thread. Several groups share a
 * pool of threads, while the calling thread gathers their numbers and relays them to the
 * callbacks. A stop travels from Stopped to the groups through their OnPendingEvents, and a
 * stopped run writes nothing.
 */
#include "vorncalc/GroupedCalc.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "contract/TaskStore.h"
#include "vorncalc/MaterialGroups.h"
#include "vorncalc/ResultWriter.h"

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
    for (auto& calc : FGroups) {
        calc->SearchRange = std::max(SearchRange, 1);
        calc->FreeMemory = FreeMemory;
    }
    // With no groups the run counts as finished, but Write then finds no completed search and
    // leaves the task alone.
    bool finished = true;
    if (FGroups.size() == 1)
        finished = RunHere(*FGroups.front());
    else if (FGroups.size() > 1)
        finished = RunConcurrently();
    if (finished)
        Write();
    // Cleared last, because RunConcurrently still reads it after its threads have ended.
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
    // Stopped is read after the caller's handler, so a stop requested inside that handler is
    // passed on in the same call.
    calc.OnPendingEvents = [this, &calc] {
        if (OnPendingEvents)
            OnPendingEvents();
        if (Stopped)
            calc.Stopped = true;
    };
    return calc.Run();
}

bool TGroupedCalc::RunConcurrently()
{
    const size_t count = FGroups.size();
    // What each group's thread last reported, read by the calling thread.
    struct Report {
        std::atomic<int32_t> Placed{0};
        std::atomic<int64_t> Created{0};
        std::atomic<double> Rate{0};
    };
    // Sized once and never resized: the atomics cannot be moved, and the OnBest handlers keep
    // references to the elements.
    std::vector<Report> reports(count);
    std::vector<std::exception_ptr> errors(count);
    std::vector<char> ended(count, 0);
    std::atomic<bool> stopAll{false};
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable changed;
    size_t done = 0;

    int64_t wanted = 0;
    std::vector<int64_t> wantedOf(count, 0);
    for (auto& calc : FGroups) {
        const size_t g = static_cast<size_t>(&calc - FGroups.data());
        Report& report = reports[g];
        TCalc* c = calc.get();
        calc->OnBest = [&report, c](const TCSolution& best) {
            report.Placed = best.Placed;
            report.Rate = best.Rate;
            report.Created = c->CreatedSolutions();
        };
        calc->OnPendingEvents = [&stopAll, c] {
            if (stopAll)
                c->Stopped = true;
        };
        // A negative quantity counts as zero, so it cannot lower the total that weights the rates.
        for (const TCPartRecord& part : calc->Question.Parts)
            wantedOf[g] += std::max(part.Quantity, 0);
        wanted += wantedOf[g];
    }

    const auto work = [&] {
        // The shared counter gives each group to one thread. With 5 groups and 2 threads,
        // whichever thread is free first takes group 2, and an index of 5 or more ends a thread.
        for (size_t g = next++; g < count; g = next++) {
            bool ok = false;
            try {
                ok = FGroups[g]->Run();
            } catch (...) {
                // An exception leaving a thread would terminate the program, so it is kept for the
                // calling thread and the other groups are told to stop.
                errors[g] = std::current_exception();
                stopAll = true;
            }
            reports[g].Created = FGroups[g]->CreatedSolutions();
            const std::lock_guard lock(mutex);
            // 0 means not ended, 1 finished, 2 stopped or failed.
            ended[g] = ok ? 1 : 2;
            ++done;
            changed.notify_all();
        }
    };
    // hardware_concurrency may return 0 when the number is unknown.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t threads = std::min<size_t>(count, Threads > 0 ? static_cast<size_t>(Threads) : cores);

    if (OnTaskRange)
        OnTaskRange(static_cast<int32_t>(std::min<int64_t>(wanted, INT32_MAX)));
    if (OnJobRange)
        OnJobRange(static_cast<int32_t>(count));
    {
        std::vector<std::jthread> pool;
        for (size_t t = 0; t < threads; ++t)
            pool.emplace_back(work);
        for (;;) {
            if (OnPendingEvents)
                OnPendingEvents();
            if (Stopped)
                stopAll = true;
            // The groups' rates, weighted by their pieces wanted.
            int64_t placed = 0, searches = 0;
            // Groups wanting 30 and 10 pieces at rates 0.8 and 0.4 give 0.6 + 0.1 = 0.7.
            double rate = 0;
            for (size_t g = 0; g < count; ++g) {
                placed += reports[g].Placed;
                searches += reports[g].Created;
                if (wanted > 0)
                    rate += reports[g].Rate * static_cast<double>(wantedOf[g]) / static_cast<double>(wanted);
            }
            // Held from reading done until the wait releases it, so a group ending in between
            // cannot have its notification missed.
            std::unique_lock lock(mutex);
            if (OnTaskProgress)
                OnTaskProgress(static_cast<int32_t>(std::min<int64_t>(placed, INT32_MAX)));
            if (OnJobProgress)
                OnJobProgress(static_cast<int32_t>(done));
            if (OnStatus)
                OnStatus(FormatStatus(rate, searches));
            if (done == count)
                break;
            // The timeout keeps events, stops and progress served about every 50 ms; the wait ends
            // early only when all groups are done.
            changed.wait_for(lock, std::chrono::milliseconds(50), [&] { return done == count; });
        }
    }
    // The pool's block has joined its threads, so errors and ended can be read without the lock.
    // The failure of the lowest-numbered group is rethrown, before anything is written.
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
    const bool stopped = Stopped || std::any_of(ended.begin(), ended.end(), [](char e) { return e != 1; });
    return !stopped;
}

void TGroupedCalc::Write()
{
    const bool searched = std::any_of(FGroups.begin(), FGroups.end(),
                                      [](const auto& calc) { return calc->Completed(); });
    if (!searched)
        return;
    std::vector<TQuestionLayout> layouts;
    // The layouts point into the groups, which keep ownership; a group without a result is passed
    // on with a null one.
    for (auto& calc : FGroups)
        layouts.push_back({&calc->Question, calc->Result()});
    WriteLayouts(*FTask, layouts);
    FWrote = std::any_of(FGroups.begin(), FGroups.end(),
                         [](const auto& calc) { return calc->Result() != nullptr; });
}

}  // namespace vorncalc
