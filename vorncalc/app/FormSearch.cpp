/*
 * Runs a calculation for the window behind the FormSearch interface, in one of two ways chosen by
 * the strategies. The plain search runs through CalcSession on the calling thread and reports by
 * callbacks. The best search runs on a worker thread while the calling thread polls, handles
 * events and refreshes the status. In both cases run blocks until the search ends, so stop and
 * finishNow get their chance through the pendingEvents callback.
 */
#include "vorncalc/app/FormSearch.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <thread>

#include "cutstats/TaskBound.h"
#include "vorncalc/best/BestRun.h"
#include <QCoreApplication>

#include "vorncalc/app/CalcSession.h"

namespace vorncalc {
namespace {

// The plain pointer m_best is set and cleared by the thread inside run, and it is non-null only
// while a best search exists. Stop and finishNow read it without a lock, so they have to be called
// on that same thread.
class SessionSearch final : public FormSearch {
public:
    SessionSearch(const std::shared_ptr<kw::ITask>& task, const SearchStrategies& strategies)
        : m_task(task), m_session(task), m_strategies(strategies) {
        m_options.SmallRaw = strategies.smallRaw;
        m_options.GoodOrder = strategies.goodOrder;
        m_options.AllowOffcut = strategies.allowOffcut;
        m_options.FastMode = strategies.fastMode;
        // The placeholders stay in the translated texts for the search to fill in.
        m_session.Texts.JobName = QCoreApplication::translate("vorncalc::TForm1", "Job %1").toStdString();
        m_session.Texts.Status =
            QCoreApplication::translate("vorncalc::TForm1", "Rate: %1%          Searches: %2").toStdString();
    }

    kw::Message refusal() const override { return m_session.Refusal(); }
    std::vector<TUnplaceablePart> unplaceableParts() const override { return m_session.UnplaceableParts(); }
    void setSearchRange(int32_t range) override { m_options.SearchRange = range; }
    void setReports(SearchReports reports) override { m_reports = std::move(reports); }

    bool run() override {
        if (m_strategies.best)
            return runBest();
        // Prepare builds a new search for every run, so the callbacks have to be installed after
        // it and before Run.
        TGroupedCalc& calc = m_session.Prepare(m_options);
        calc.OnTaskRange = m_reports.taskRange;
        calc.OnJobRange = m_reports.jobRange;
        calc.OnTaskProgress = m_reports.taskProgress;
        calc.OnJobProgress = m_reports.jobProgress;
        calc.OnStatus = m_reports.status;
        calc.Limits.OnProgress = m_reports.pendingEvents;
        return m_session.Run();
    }

    // Before the first plain run there is no search, and the call does nothing. A stop does not
    // carry over to a later run, which gets a search object of its own.
    void stop() override {
        if (m_best)
            m_best->Limits.RequestStop();
        else if (TGroupedCalc* calc = m_session.Search())
            calc->Stopped = true;
    }

    // A plain search has no early finish, so the request is ignored there.
    void finishNow() override {
        if (m_best)
            m_best->Limits.RequestFinish();
    }

private:
    // The best search runs on a thread of its own; this thread handles the
    // window's events and shows the best layout so far and the time left.
    bool runBest() {
        TBestParams params;
        params.TimeLimit = m_strategies.timeLimit;
        params.Own = {m_options.SearchRange, m_options.SmallRaw, m_options.GoodOrder,
                      m_options.AllowOffcut, m_options.FastMode};
        TBestRun best(m_task, params);
        best.Texts = m_session.Texts;
        // Computed once, before the worker starts, as the bound stays the same for the whole run.
        const int64_t least = cutstats::TotalBound(cutstats::MaterialBounds(*m_task));
        // Atomic because the improvement callback stores them during the worker's run while this
        // thread reads them for the status.
        std::atomic<int64_t> boards{0};
        std::atomic<double> rate{0};
        best.OnImproved = [&](int64_t b, double r) {
            boards = b;
            rate = r;
        };
        std::atomic<bool> done{false};
        bool finished = false;
        std::exception_ptr error;
        // Set before the loop handles events, so that a stop during the first pass already reaches
        // this search.
        m_best = &best;
        std::thread worker([&] {
            try {
                finished = best.Run();
            } catch (...) {
                // An exception that escaped the thread function would end the program, so it is
                // kept here and rethrown on the calling thread after the join.
                error = std::current_exception();
            }
            // Set last, after finished or error has been written. Those two need no atomics,
            // because they are read only after the join.
            done = true;
        });
        // The progress bar counts tenths of a second, rounded up: a limit of 60 s gives 600 steps,
        // 0.25 s gives 3.
        const int32_t tenths = static_cast<int32_t>(std::ceil(params.TimeLimit * 10));
        if (m_reports.taskRange)
            m_reports.taskRange(tenths);
        const auto start = std::chrono::steady_clock::now();
        try {
            while (!done) {
                if (m_reports.pendingEvents)
                    m_reports.pendingEvents();
                const double elapsed =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                // The worker may still be busy after its limit; at 61.3 s of 60 the value 613 is
                // held at 600.
                if (m_reports.taskProgress)
                    m_reports.taskProgress(std::min(static_cast<int32_t>(elapsed * 10), tenths));
                if (m_reports.status)
                    m_reports.status(bestStatus(boards, least, rate, std::max(params.TimeLimit - elapsed, 0.0)));
                // Keeps the polling from using up a core, at the price of noticing events and the
                // end of the search up to about 50 ms late.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        } catch (...) {
            // A report callback threw. The worker refers to locals of this function, and
            // destroying a joinable thread ends the program, so the search is stopped and joined
            // before the exception goes on.
            best.Limits.RequestStop();
            worker.join();
            m_best = nullptr;
            throw;
        }
        worker.join();
        m_best = nullptr;
        if (error)
            std::rethrow_exception(error);
        // A requested stop makes the run count as unfinished, even if the worker returned true.
        return finished && !best.Limits.StopRequested();
    }

    // Zero boards means no layout has been found yet, and a bound of zero is left out of the text.
    // A rate of 0.8734 shows as 87.34, and 59.2 seconds left show as 60, so 0 appears only once
    // the time is up.
    static std::string bestStatus(int64_t boards, int64_t least, double rate, double secondsLeft) {
        const QString left = QString::number(std::ceil(secondsLeft), 'f', 0);
        if (boards > 0 && least > 0)
            return QCoreApplication::translate("vorncalc::TForm1",
                                               "Best layout: %1 boards (fewest possible %2), rate %3%, %4 s left")
                .arg(boards)
                .arg(least)
                .arg(rate * 100, 0, 'f', 2)
                .arg(left)
                .toStdString();
        if (boards > 0)
            return QCoreApplication::translate("vorncalc::TForm1", "Best layout: %1 boards, rate %2%, %3 s left")
                .arg(boards)
                .arg(rate * 100, 0, 'f', 2)
                .arg(left)
                .toStdString();
        return QCoreApplication::translate("vorncalc::TForm1", "Best layout: looking for a first layout, %1 s left")
            .arg(left)
            .toStdString();
    }

    std::shared_ptr<kw::ITask> m_task;
    CalcSession m_session;
    SearchStrategies m_strategies;
    TBestRun* m_best = nullptr;
    CalcOptions m_options;
    SearchReports m_reports;
};

}  // namespace

std::unique_ptr<FormSearch> makeCalcSearch(const std::shared_ptr<kw::ITask>& task,
                                           const SearchStrategies& strategies) {
    return std::make_unique<SessionSearch>(task, strategies);
}

}  // namespace vorncalc
