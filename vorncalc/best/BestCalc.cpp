#include "vorncalc/best/BestCalc.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <tuple>

#include "vorncalc/beam/Calc.h"
#include "vorncalc/greedy/GreedyFill.h"
#include "vorncalc/model/Bound.h"
#include "vorncalc/model/Guillotine.h"
#include "vorncalc/model/LayoutCheck.h"
#include "vorncalc/pattern/PatternSearch.h"
#include "vorncalc/strip/StripSearch.h"

namespace vorncalc {

bool TLayoutScore::operator<(const TLayoutScore& o) const
{
    return std::tie(Unplaced, OtherArea, BoardArea, LastBoardArea, Patterns) <
           std::tie(o.Unplaced, o.OtherArea, o.BoardArea, o.LastBoardArea, o.Patterns);
}

TLayoutScore ScoreLayout(const TCQuestion& question, const TCSolution& layout)
{
    TLayoutScore score;
    std::vector<int64_t> pieces(question.Parts.size(), 0);
    bool anyBoard = false;
    for (const TCJob* pattern : layout.Jobs.InOrder()) {
        const TCJob& job = *pattern;
        if (job.Cuts.Count() == 0)
            continue;
        int64_t width = job.Width, height = job.Height;
        double parts = 0;
        for (const TCCut& c : job.Cuts) {
            if (job.Width == kInfinite)
                width = std::max<int64_t>(width == kInfinite ? 0 : width, int64_t{c.X} + c.Width);
            if (job.Height == kInfinite)
                height = std::max<int64_t>(height == kInfinite ? 0 : height, int64_t{c.Y} + c.Height);
            parts += static_cast<double>(c.Width) * c.Height;
            pieces[static_cast<size_t>(c.PartNo)] += job.Repeat;
        }
        const double area = static_cast<double>(width) * static_cast<double>(height) * job.Repeat;
        score.BoardArea += area;
        if (!question.Raws[static_cast<size_t>(job.RawNo)].UseFirst)
            score.OtherArea += area;
        score.LastBoardArea = anyBoard ? std::min(score.LastBoardArea, parts) : parts;
        anyBoard = true;
        score.Boards += job.Repeat;
        ++score.Patterns;
    }
    for (size_t p = 0; p < question.Parts.size(); ++p)
        score.Unplaced += std::max<int64_t>(question.Parts[p].Quantity - pieces[p], 0);
    return score;
}

int64_t FewestBoards(const TCQuestion& question)
{
    if (question.Raws.size() != 1 || question.Raws[0].XSize == kInfinite || question.Raws[0].YSize == kInfinite)
        return 0;
    return QuestionBound(question).Boards;
}

namespace {

// The seed of the first pattern search after the series of starts.
constexpr int32_t kFirstFurtherSeed = 9;

// Branches of the integer programme that combines patterns.
constexpr int32_t kCoverNodes = 2000;

// Moves of a ruin and recreate before it gives up saving a board; the next
// squeeze starts it again from the best layout then.
constexpr int32_t kRepackMoves = 20000;

// The part of the time kept for the fewest patterns, and its most seconds.
constexpr double kReserveShare = 0.1;
constexpr double kMostReserve = 2;

// The part of the time limit a pattern search may go on without laying its
// pieces on less board area.
constexpr double kIdleShare = 0.1;

// Memory one generation of the layout search may take, per thread.
constexpr double kGenerationBudget = 768.0 * 1024 * 1024;

// A rough estimate of the memory of one generation of the layout search
// with the start's settings: each candidate's children (a block of each
// wanted part, a few per part after the admission test; more block sizes
// with GoodOrder) hold a count per raw and part.
double GenerationBytes(const TCQuestion& question, const TSearchStart& s)
{
    double wanted = 0;
    for (const TCPartRecord& part : question.Parts)
        wanted += part.Quantity != 0;
    const double perCandidate = 4.0 * static_cast<double>(question.Parts.size() + question.Raws.size()) + 256;
    const double blocks = s.GoodOrder && !s.FastMode ? 4 : 1;
    return std::max(s.Range, 1) * wanted * 4 * blocks * perCandidate;
}

}  // namespace

TBestCalc::TBestCalc(TCQuestion question, TBestParams params, const TSearchControl& control)
    : FQuestion(std::move(question)), FParams(params), FControl(control)
{
}

std::vector<TSearchStart> TBestCalc::Starts(const TSearchStart& own, int32_t stages)
{
    const auto pattern = [](int32_t seed) {
        TSearchStart s;
        s.Pattern = seed;
        return s;
    };
    TSearchStart squeeze;
    squeeze.Squeeze = true;
    // {greedy, range, smallRaw, goodOrder, allowOffcut, fastMode}; pattern
    // searches with odd seeds run plain passes, with even seeds reworked ones.
    const std::vector<TSearchStart> series = {
        pattern(2), squeeze, {1}, {2}, {3}, {4}, pattern(3), pattern(4), squeeze,
        {-1, 1, false, false, false, false},
        {-1, 10, false, false, false, false},   {-1, 1, false, true, false, false},
        {-1, 10, false, true, false, false},    {-1, 100, false, false, false, false},
        {-1, 100, false, true, false, false},   {-1, 3, false, false, false, false},
        {-1, 30, false, false, false, false},   {-1, 30, false, true, false, false},
        {-1, 10, false, false, true, false},    {-1, 100, true, false, false, false},
        {-1, 300, false, false, false, false},  {-1, 300, false, true, false, false},
        {-1, 1000, false, false, false, false}, {-1, 1000, false, true, false, false},
        pattern(5), pattern(6), squeeze, pattern(7), pattern(8), squeeze,
        {-1, 3000, false, false, false, false}, {-1, 10000, false, false, false, false},
    };
    const auto same = [](const TSearchStart& a, const TSearchStart& b) {
        if (a.Squeeze || b.Squeeze)
            return false;
        if (a.Greedy >= 0 || b.Greedy >= 0 || a.Pattern >= 0 || b.Pattern >= 0)
            return a.Greedy == b.Greedy && a.LargestRaw == b.LargestRaw && a.Pattern == b.Pattern;
        return std::tie(a.Range, a.SmallRaw, a.GoodOrder, a.AllowOffcut, a.FastMode) ==
               std::tie(b.Range, b.SmallRaw, b.GoodOrder, b.AllowOffcut, b.FastMode);
    };
    std::vector<TSearchStart> starts{
        {static_cast<int32_t>(stages > 0 ? TGreedyOrder::Shelves : TGreedyOrder::Area)}};
    if (!same(own, starts[0]))
        starts.push_back(own);
    if (stages == 0)
        starts.push_back({.Greedy = static_cast<int32_t>(TGreedyOrder::Area), .LargestRaw = true});
    starts.push_back(pattern(1));
    for (const TSearchStart& s : series)
        if (std::none_of(starts.begin(), starts.end(), [&](const TSearchStart& t) { return same(s, t); }))
            starts.push_back(s);
    return starts;
}

bool TBestCalc::Run()
{
    using Clock = std::chrono::steady_clock;
    FBest.reset();
    FScore = {};
    FWork = 0;
    FStartsRun = 0;
    std::vector<TSearchStart> starts = Starts(FParams.Own, FParams.Stages);
    // A strip gets the strip search right after the caller's own start.
    if (std::any_of(FQuestion.Raws.begin(), FQuestion.Raws.end(),
                    [](const TCRawRecord& r) { return r.XSize == kInfinite || r.YSize == kInfinite; }))
        starts.insert(starts.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(2, starts.size())),
                      TSearchStart{.Strip = true});
    const bool timed = FParams.TimeLimit > 0;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(timed ? FParams.TimeLimit : 0));
    // Orders of repeated pieces keep the end of the time for cutting the
    // best layout with fewer patterns.
    const bool repeats = std::any_of(FQuestion.Parts.begin(), FQuestion.Parts.end(),
                                     [](const TCPartRecord& p) { return p.Quantity > 1; });
    const double reserve = timed && repeats ? std::min(kMostReserve, kReserveShare * FParams.TimeLimit) : 0;
    const Clock::time_point deadline =
        end - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(reserve));
    const auto outOfTime = [&] { return timed && Clock::now() >= deadline; };
    // The integer programme's time until `until`, at most `most` seconds;
    // untimed searches bound it by its branches alone (0).
    const auto solverMilliseconds = [&](Clock::time_point until, double most) {
        const double seconds = std::min(most, std::chrono::duration<double>(until - Clock::now()).count());
        return timed ? static_cast<int32_t>(std::max(1.0, 1000 * seconds)) : 0;
    };
    const auto limited = [this](int64_t work) {
        return FParams.WorkLimit > 0 && work >= FParams.WorkLimit;
    };
    // No layout needs fewer boards than the lower bound; a layout that
    // reaches it ends the search.
    const int64_t fewestBoards = FewestBoards(FQuestion);
    std::atomic<bool> atBound{false};
    std::mutex mutex;
    std::atomic<size_t> next{0};
    // A start that fails (out of memory) ends the search; the error is
    // passed on once every thread has ended.
    std::exception_ptr error;
    std::atomic<bool> failed{false};
    std::atomic<bool> haveLayout{false};
    // A greedy start (and the emptying of boards) ends early at a request
    // or a limit only when there is a layout to keep already.
    const auto endGreedy = [&] {
        return failed || FControl.Stopped || atBound ||
               (haveLayout && (FControl.FinishNow || outOfTime() || limited(FWork)));
    };

    const auto keeps = [this](const TCSolution& layout) {
        if (!CheckLayout(FQuestion, layout).empty())
            return false;
        if (FParams.Stages <= 0)
            return true;
        const std::vector<const TCJob*> jobs = layout.Jobs.InOrder();
        return std::all_of(jobs.begin(), jobs.end(), [&](const TCJob* job) {
            return GuillotineStages(*job, KerfOf(FQuestion, *job)) <= FParams.Stages;
        });
    };
    // Keeps the layout when it passes the checks and beats the best so far.
    // Each layout is offered as it is, with its least used boards emptied,
    // then with boards moved to smaller raws.
    const auto offer = [&](size_t i, std::unique_ptr<TCSolution> layout) {
        if (!layout || !keeps(*layout))
            return;
        TLayoutScore score = ScoreLayout(FQuestion, *layout);
        TCQuestion question = FQuestion;
        const auto keepBetter = [&](std::unique_ptr<TCSolution> changed) {
            if (!changed || !keeps(*changed))
                return;
            const TLayoutScore better = ScoreLayout(FQuestion, *changed);
            if (better < score) {
                layout = std::move(changed);
                score = better;
            }
        };
        keepBetter(EmptyLeastUsedBoards(question, *layout, endGreedy));
        keepBetter(MoveToSmallerBoards(question, *layout, endGreedy));
        const std::lock_guard lock(mutex);
        // Equal scores go to the earlier start, so the order in which
        // threads finish does not matter.
        if (!FBest || score < FScore || (!(FScore < score) && i < FBestStart)) {
            FBest = std::move(layout);
            FScore = score;
            FBestStart = i;
            haveLayout = true;
            if (OnImproved)
                OnImproved(score);
            if (score.Unplaced == 0 && score.Boards <= fewestBoards)
                atBound = true;
        }
    };
    const auto ended = [&](size_t i, int64_t work) {
        return failed || FControl.Stopped || atBound ||
               (i > 0 && (FControl.FinishNow || outOfTime() || limited(work)));
    };
    // With a time or work limit the series goes on past its end with
    // pattern searches of further seeds and squeezes, so the time left is
    // not idle.
    const bool endless =
        (timed || FParams.WorkLimit > 0) && TPatternSearch(FQuestion, kFirstFurtherSeed, false).Usable();
    const auto startAt = [&](size_t i) {
        if (i < starts.size())
            return starts[i];
        // Pattern searches, each followed by a squeeze of the best layout.
        const size_t further = i - starts.size();
        TSearchStart s;
        if (further % 2 == 1)
            s.Squeeze = true;
        else
            s.Pattern = static_cast<int32_t>(kFirstFurtherSeed + further / 2);
        return s;
    };
    const auto runStart = [&](size_t i) {
        const TSearchStart s = startAt(i);
        if (s.Strip) {
            TCQuestion question = FQuestion;
            const int64_t before = FWork;
            TStripSearch strip(question, [&](int64_t work) { return ended(i, before + work); });
            std::unique_ptr<TCSolution> layout = strip.Run();
            FWork += strip.Work();
            ++FStartsRun;
            offer(i, std::move(layout));
            return;
        }
        if (s.Greedy >= 0) {
            if (s.LargestRaw && FQuestion.Raws.size() < 2)
                return;
            TCQuestion question = FQuestion;
            std::unique_ptr<TCSolution> layout =
                GreedyLayout(question, static_cast<TGreedyOrder>(s.Greedy), endGreedy,
                             s.LargestRaw ? TGreedyRaws::LargestFirst : TGreedyRaws::InOrder);
            int64_t pieces = 0;
            if (layout)
                for (const TCJob* job : layout->Jobs.InOrder())
                    pieces += job->Cuts.Count();
            FWork += pieces;
            ++FStartsRun;
            offer(i, std::move(layout));
            return;
        }
        if (s.Squeeze) {
            // Reworked fillings (also by the search over cut orders) pack the
            // dense boards a saved board asks for.
            TPatternSearch search(FQuestion, static_cast<uint32_t>(i), true, FParams.Stages);
            if (!search.Usable())
                return;
            {
                const std::lock_guard lock(mutex);
                if (!FBest)
                    return;
                search.Adopt(*FBest);
            }
            const int64_t before = FWork;
            search.Stop = [&] { return ended(i, before + search.Work()); };
            // Each layout the step gives is offered, until it gives none.
            const auto offerEach = [&](const auto& step) {
                for (;;) {
                    TCQuestion question = FQuestion;
                    std::unique_ptr<TCSolution> layout = step(question);
                    if (!layout)
                        return;
                    offer(i, std::move(layout));
                }
            };
            offerEach([&](TCQuestion& question) { return search.Squeeze(question); });
            // Then boards are saved by ruin and recreate, one after another;
            // every other squeeze gathers the waste on fewer boards, as each
            // way saves boards the other does not.
            offerEach([&](TCQuestion& question) { return search.Repack(question, kRepackMoves, i % 2 == 0); });
            FWork += search.Work();
            ++FStartsRun;
            return;
        }
        if (s.Pattern >= 0) {
            // Passes go on while they lay this start's pieces on less board
            // area: a stalled search ends after kIdlePasses passes, or a
            // share of the time limit, without that.
            constexpr int kIdlePasses = 200;
            TPatternSearch search(FQuestion, static_cast<uint32_t>(s.Pattern), s.Pattern % 2 == 0,
                                  FParams.Stages);
            TLayoutScore own;
            bool any = false;
            int64_t before = 0;
            search.Stop = [&] { return ended(i, FWork + search.Work() - before); };
            // The best combination of the patterns the passes made, after
            // 25, 50, 100, ... passes and at the end.
            int64_t passes = 0, coverAt = 25;
            constexpr double kCoverSeconds = 2;
            const auto cover = [&] {
                const int32_t milliseconds = solverMilliseconds(deadline, kCoverSeconds);
                {
                    // The best layout of any start so far joins the choices,
                    // so the programme may improve on it.
                    const std::lock_guard lock(mutex);
                    if (FBest)
                        search.Adopt(*FBest);
                }
                before = search.Work();
                TCQuestion question = FQuestion;
                std::unique_ptr<TCSolution> layout = search.Cover(question, kCoverNodes, milliseconds);
                FWork += search.Work() - before;
                offer(i, std::move(layout));
            };
            Clock::time_point lastAhead = Clock::now();
            const auto idleTooLong = [&] {
                return timed && Clock::now() - lastAhead > std::chrono::duration<double>(kIdleShare * FParams.TimeLimit);
            };
            for (int idle = 0; search.Usable() && idle < kIdlePasses && !idleTooLong() && !ended(i, FWork); ++idle) {
                TCQuestion question = FQuestion;
                before = search.Work();
                std::unique_ptr<TCSolution> layout = search.Next(question);
                FWork += search.Work() - before;
                if (!layout)
                    break;
                const TLayoutScore score = ScoreLayout(FQuestion, *layout);
                // Polishing the least used board alone does not keep the
                // passes going: the squeezes that follow empty it better.
                const auto boards = [](const TLayoutScore& t) { return std::tie(t.Unplaced, t.OtherArea, t.BoardArea); };
                if (!any || boards(score) < boards(own)) {
                    idle = -1;
                    lastAhead = Clock::now();
                }
                if (!any || score < own) {
                    own = score;
                    any = true;
                }
                offer(i, std::move(layout));
                if (++passes == coverAt && !ended(i, FWork)) {
                    cover();
                    coverAt *= 2;
                }
            }
            if (any && !ended(i, FWork))
                cover();
            ++FStartsRun;
            return;
        }
        if (GenerationBytes(FQuestion, s) > kGenerationBudget) {
            // Too large an order for this beam: its candidates would not
            // fit in memory, and it could not end in time anyway.
            return;
        }
        TCalc calc(FQuestion, s.SmallRaw, s.GoodOrder, s.AllowOffcut, s.FastMode);
        calc.SearchRange = std::max(s.Range, 1);
        const int64_t before = FWork;
        calc.OnPendingEvents = [&] {
            if (ended(i, before + calc.CreatedSolutions()))
                calc.Stopped = true;
        };
        bool finished = false;
        try {
            finished = calc.Run();
        } catch (const TSearchMemoryError&) {
            // This beam would not fit in memory; the other starts go on.
        }
        FWork += calc.CreatedSolutions();
        ++FStartsRun;
        offer(i, finished ? calc.TakeResult() : nullptr);
    };
    const auto work = [&] {
        for (size_t i = next++; endless || i < starts.size(); i = next++) {
            if (ended(i, FWork))
                break;
            try {
                runStart(i);
            } catch (...) {
                const std::lock_guard lock(mutex);
                if (!error)
                    error = std::current_exception();
                failed = true;
            }
        }
    };
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t threads = std::min(endless ? std::numeric_limits<size_t>::max() : starts.size(),
                                    FParams.Threads > 0 ? static_cast<size_t>(FParams.Threads) : cores);
    {
        std::vector<std::jthread> pool;
        for (size_t t = 1; t < threads; ++t)
            pool.emplace_back(work);
        work();
    }
    if (error)
        std::rethrow_exception(error);
    if (repeats && FBest && !FControl.Stopped && !FControl.FinishNow && (!timed || Clock::now() < end)) {
        // The best layout cut with as few patterns as give its board area,
        // from its own patterns.
        TPatternSearch search(FQuestion, 0, false, FParams.Stages);
        if (search.Usable()) {
            search.Adopt(*FBest);
            search.Stop = [&] { return FControl.Stopped || FControl.FinishNow || (timed && Clock::now() >= end); };
            TCQuestion question = FQuestion;
            offer(FBestStart, search.Cover(question, kCoverNodes,
                                           solverMilliseconds(end, std::numeric_limits<double>::infinity()), true));
        }
    }
    if (FControl.Stopped) {
        FBest.reset();
        return false;
    }
    return true;
}

}  // namespace vorncalc
