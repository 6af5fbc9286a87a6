#include "vorncalc/best/BestCalc.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

#include "vorncalc/pattern/PatternSearch.h"

namespace vorncalc {

namespace {

using Clock = std::chrono::steady_clock;

Clock::duration Seconds(double seconds)
{
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// The part of the time kept for the fewest patterns, and its most seconds.
constexpr double kReserveShare = 0.1;
constexpr double kMostReserve = 2;

// The part of the time limit a pattern search may go on without laying its
// pieces on less board area, where each piece is wanted once (so the squeezes
// may take the time); with repeated pieces its passes also make the layouts
// of fewer patterns.
constexpr double kIdleShare = 0.1;

// The part of the time limit one integer programme of a pattern start may
// take where each piece is wanted once. It holds the solver, which the other
// threads' pattern searches wait for, and on such orders it seldom finds a
// layout late; the squeezes make better use of the time.
constexpr double kCoverShare = 0.1;

// Whether this thread runs a start on a thread lent to it, so that it may
// pause in favour of another search's start.
thread_local bool tLent = false;

// A thread of the lender's for the time it lives; without a lender always
// granted.
class TLease {
public:
    TLease(TThreadLender* lender, size_t start, const std::function<bool()>& giveUp)
        : FLender(lender && lender->Borrow(start, giveUp) ? lender : nullptr), FGranted(!lender || FLender)
    {
        tLent = FLender != nullptr;
    }
    TLease(const TLease&) = delete;
    TLease& operator=(const TLease&) = delete;
    ~TLease()
    {
        tLent = false;
        if (FLender)
            FLender->Return();
    }
    explicit operator bool() const { return FGranted; }

private:
    TThreadLender* FLender;
    bool FGranted;
};

}  // namespace

// The end of the time, and the earlier deadline of the starts: orders of
// repeated pieces keep the end of the time for cutting the best layout with
// fewer patterns.
struct TBestCalc::TClock {
    bool Timed = false;
    Clock::time_point End;
    Clock::time_point Deadline;
    double PatternIdle = 0;  // seconds a pattern search may stall; 0: no limit
    // Most seconds of one integer programme of a start.
    double CoverMost = std::numeric_limits<double>::infinity();

    bool OutOfTime() const { return Timed && Clock::now() >= Deadline; }
    // The integer programme's time until `until`, at most `most` seconds;
    // untimed searches bound it by its branches alone (0).
    int32_t SolverMilliseconds(Clock::time_point until, double most) const
    {
        const double seconds = std::min(most, std::chrono::duration<double>(until - Clock::now()).count());
        return Timed ? static_cast<int32_t>(std::max(1.0, 1000 * seconds)) : 0;
    }
};

TBestCalc::TBestCalc(TCQuestion question, TBestParams params, const TSearchLimits& limits)
    : FQuestion(std::move(question)), FParams(params), FLimits(limits), FBest(FQuestion, FParams.Stages)
{
    FBest.OnImproved = [this](const TLayoutScore& score) {
        if (OnImproved)
            OnImproved(score);
    };
}

std::vector<TSearchStart> TBestCalc::Series() const
{
    std::vector<TSearchStart> starts = StartSeries(FParams.Own, FParams.Stages);
    // A strip gets the strip search right after the caller's own start.
    if (std::any_of(FQuestion.Raws.begin(), FQuestion.Raws.end(),
                    [](const TCRawRecord& r) { return r.XSize == kInfinite || r.YSize == kInfinite; }))
        starts.insert(starts.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(2, starts.size())),
                      TStripStart{});
    return starts;
}

bool TBestCalc::Limited(int64_t work) const
{
    return FParams.WorkLimit > 0 && work >= FParams.WorkLimit;
}

// A greedy start (and the emptying of boards) ends early at a request or a
// limit only when there is a layout to keep already.
bool TBestCalc::EndGreedy(const TClock& clock, bool failed) const
{
    return failed || FLimits.StopRequested() || FBest.AtBound() ||
           (FBest.Have() && (FLimits.Reached(FWork) || clock.OutOfTime() || Limited(FWork)));
}

bool TBestCalc::Run()
{
    FBest.Clear();
    FWork = 0;
    FStartsRun = 0;
    TClock clock;
    clock.Timed = FParams.TimeLimit > 0;
    clock.End = Clock::now() + Seconds(clock.Timed ? FParams.TimeLimit : 0);
    const bool repeats = std::any_of(FQuestion.Parts.begin(), FQuestion.Parts.end(),
                                     [](const TCPartRecord& p) { return p.Quantity > 1; });
    const double reserve =
        clock.Timed && repeats ? std::min(kMostReserve, kReserveShare * FParams.TimeLimit) : 0;
    clock.Deadline = clock.End - Seconds(reserve);
    clock.PatternIdle = clock.Timed && !repeats ? kIdleShare * FParams.TimeLimit : 0;
    if (clock.Timed && !repeats)
        clock.CoverMost = kCoverShare * FParams.TimeLimit;
    if (reserve > 0)
        FBest.KeepAlternatives();
    // The other threads go on with the starts to the end of the time while
    // this one cuts the best layout with fewer patterns.
    RunStarts(Series(), clock, [&] {
        if (repeats && FBest.Layout() && !FLimits.Reached(FWork) && (!clock.Timed || Clock::now() < clock.End))
            CoverWithFewerPatterns(clock);
    });
    if (FLimits.StopRequested()) {
        FBest.Clear();
        return false;
    }
    return true;
}

// Runs the starts on the threads, each taking the next start of the series
// when it is done with one; the calling thread ends its starts at the
// deadline, runs `last` and goes on with them to the end of the time, the
// others go on to the end without a break. A
// start that fails (out of memory) ends the search; the error is passed on
// once every thread has ended.
void TBestCalc::RunStarts(const std::vector<TSearchStart>& series, const TClock& clock,
                          const std::function<void()>& last)
{
    std::mutex mutex;
    std::exception_ptr error;
    std::atomic<bool> failed{false};
    std::atomic<size_t> next{0};
    TDenseProgress dense;
    const auto over = [&](size_t i, int64_t work, Clock::time_point deadline) {
        return failed || FLimits.StopRequested() || FBest.AtBound() ||
               (i > 0 && (FLimits.Reached(work) || (clock.Timed && Clock::now() >= deadline) || Limited(work)));
    };
    // The running starts ask this often, so a start on a lent thread may
    // pause here for another search's.
    const auto ended = [&](size_t i, int64_t work, Clock::time_point deadline) {
        if (tLent && Lender)
            Lender->Yield([&] { return over(i, work, deadline); });
        return over(i, work, deadline);
    };
    // With a time or work limit the series goes on past its end with
    // pattern searches of further seeds and squeezes, so the time left is
    // not idle.
    const bool endless = (clock.Timed || FParams.WorkLimit > 0) &&
                         TPatternSearch(FQuestion, kFirstFurtherSeed, false).Usable();
    const TSearchLimits greedy([&](int64_t) { return EndGreedy(clock, failed); });
    const auto work = [&](Clock::time_point deadline) {
        for (size_t i = next++; endless || i < series.size(); i = next++) {
            if (ended(i, FWork, deadline))
                break;
            const TLease lease(Lender, i, [&] { return ended(i, FWork, deadline); });
            if (!lease)
                break;
            const TStartContext context{
                .Question = FQuestion,
                .Stages = FParams.Stages,
                .Index = i,
                .Best = FBest,
                .Work = FWork,
                .Ended = [&, i, deadline](int64_t done) { return ended(i, done, deadline); },
                .Greedy = greedy,
                .SolverMilliseconds =
                    [&, deadline](double most) {
                        return clock.SolverMilliseconds(deadline, std::min(most, clock.CoverMost));
                    },
                .IdleSeconds = clock.PatternIdle,
                .Dense = &dense,
            };
            try {
                if (RunStart(StartAt(series, i), context))
                    ++FStartsRun;
            } catch (...) {
                const std::lock_guard lock(mutex);
                if (!error)
                    error = std::current_exception();
                failed = true;
            }
        }
    };
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t threads = std::min(endless ? std::numeric_limits<size_t>::max() : series.size(),
                                    FParams.Threads > 0 ? static_cast<size_t>(FParams.Threads) : cores);
    {
        std::vector<std::jthread> pool;
        for (size_t t = 1; t < threads; ++t)
            pool.emplace_back([&] {
                work(clock.End);
                ReleaseThreadSolver();
            });
        work(clock.Deadline);
        last();
        work(clock.End);
    }
    if (error)
        std::rethrow_exception(error);
}

// The best layout cut with as few patterns as give its board area, from its
// own patterns, those of the other layouts kept on as much area, and
// patterns that cut two of them at once.
void TBestCalc::CoverWithFewerPatterns(const TClock& clock)
{
    FBest.PreferFewerPatterns();
    const TLease lease(Lender, FBest.Start() + 1,
                       [&] { return FLimits.Reached(FWork) || (clock.Timed && Clock::now() >= clock.End); });
    if (!lease)
        return;
    TPatternSearch search(FQuestion, 0, false, FParams.Stages);
    if (!search.Usable())
        return;
    // The integer programme starts from the layout of fewest patterns.
    FBest.WithBest([&](const TCSolution& best) { search.Adopt(best, true); });
    FBest.WithAlternatives([&](const TCSolution& layout) { search.Adopt(layout, true); });
    const TSearchLimits limits(
        [&](int64_t) { return FLimits.Reached(FWork) || (clock.Timed && Clock::now() >= clock.End); });
    search.Limits = &limits;
    TCQuestion question = FQuestion;
    const TSearchLimits greedy([&](int64_t) { return EndGreedy(clock, false); });
    FBest.Offer(FBest.Start(),
                search.Cover(question, kCoverNodes,
                             clock.SolverMilliseconds(clock.End, std::numeric_limits<double>::infinity()), true),
                greedy);
}

}  // namespace vorncalc
