#include "vorncalc/best/SearchStarts.h"

#include <algorithm>
#include <chrono>
#include <tuple>

#include "vorncalc/beam/Calc.h"
#include "vorncalc/model/Bound.h"
#include "vorncalc/pattern/PatternSearch.h"
#include "vorncalc/strip/StripSearch.h"

namespace vorncalc {

std::vector<TSearchStart> StartSeries(const TBeamStart& own, int32_t stages)
{
    const auto greedy = [](TGreedyOrder order) { return TGreedyStart{order}; };
    const auto beam = [](int32_t range, bool smallRaw, bool goodOrder, bool allowOffcut) {
        return TBeamStart{range, smallRaw, goodOrder, allowOffcut, false};
    };
    const auto pattern = [](int32_t seed) { return TPatternStart{seed}; };
    const TSqueezeStart squeeze;
    const TDenseStart dense;
    // beam(range, smallRaw, goodOrder, allowOffcut); pattern searches with
    // odd seeds run plain passes, with even seeds reworked ones.
    const std::vector<TSearchStart> series = {
        dense, pattern(2), squeeze, greedy(TGreedyOrder::LongerSide), greedy(TGreedyOrder::Height),
        greedy(TGreedyOrder::Width), greedy(TGreedyOrder::Shelves), pattern(3), pattern(4), squeeze,
        beam(1, false, false, false),     beam(10, false, false, false),   beam(1, false, true, false),
        beam(10, false, true, false),     beam(100, false, false, false),  beam(100, false, true, false),
        beam(3, false, false, false),     beam(30, false, false, false),   beam(30, false, true, false),
        beam(10, false, false, true),     beam(100, true, false, false),   beam(300, false, false, false),
        beam(300, false, true, false),    beam(1000, false, false, false), beam(1000, false, true, false),
        pattern(5), pattern(6), squeeze, pattern(7), pattern(8), squeeze,
        beam(3000, false, false, false),  beam(10000, false, false, false),
    };
    // A squeeze works on the best layout so far, so it may come again.
    const auto same = [](const TSearchStart& a, const TSearchStart& b) {
        return !std::holds_alternative<TSqueezeStart>(a) && a == b;
    };
    std::vector<TSearchStart> starts{greedy(stages > 0 ? TGreedyOrder::Shelves : TGreedyOrder::Area)};
    if (!same(own, starts[0]))
        starts.push_back(own);
    if (stages == 0)
        starts.push_back(TGreedyStart{TGreedyOrder::Area, true});
    starts.push_back(pattern(1));
    for (const TSearchStart& s : series)
        if (std::none_of(starts.begin(), starts.end(), [&](const TSearchStart& t) { return same(s, t); }))
            starts.push_back(s);
    return starts;
}

TSearchStart StartAt(const std::vector<TSearchStart>& series, size_t i)
{
    if (i < series.size())
        return series[i];
    // Every third pattern search gives way to dense boards.
    constexpr size_t kDenseEvery = 6;
    const size_t further = i - series.size();
    if (further % 2 == 1)
        return TSqueezeStart{};
    if (further % kDenseEvery == kDenseEvery - 2)
        return TDenseStart{static_cast<int32_t>(1 + further / kDenseEvery)};
    return TPatternStart{static_cast<int32_t>(kFirstFurtherSeed + further / 2)};
}

bool TDenseProgress::Add(int64_t work, double offBound)
{
    const std::lock_guard lock(FMutex);
    FWork += work;
    if (offBound < FClosest) {
        FClosest = offBound;
        FWorkAtClosest = FWork;
    } else if (FWork - FWorkAtClosest > std::max(FWorkAtClosest, kFirstShare)) {
        FStalled = true;
    }
    return !FStalled;
}

bool TDenseProgress::Stalled() const
{
    const std::lock_guard lock(FMutex);
    return FStalled;
}

void TStartContext::Offer(std::unique_ptr<TCSolution> layout) const
{
    Best.Offer(Index, std::move(layout), Greedy);
}

namespace {

// Moves of a ruin and recreate before it gives up saving a board; the next
// squeeze starts it again from the best layout then.
constexpr int32_t kRepackMoves = 20000;

// Memory one generation of the layout search may take, per thread.
constexpr double kGenerationBudget = 768.0 * 1024 * 1024;

// A rough estimate of the memory of one generation of the layout search
// with the start's settings: each candidate's children (a block of each
// wanted part, a few per part after the admission test; more block sizes
// with GoodOrder) hold a count per raw and part.
double GenerationBytes(const TCQuestion& question, const TBeamStart& s)
{
    double wanted = 0;
    for (const TCPartRecord& part : question.Parts)
        wanted += part.Quantity != 0;
    const double perCandidate = 4.0 * static_cast<double>(question.Parts.size() + question.Raws.size()) + 256;
    const double blocks = s.GoodOrder && !s.FastMode ? 4 : 1;
    return std::max(s.Range, 1) * wanted * 4 * blocks * perCandidate;
}

bool Run(const TStripStart&, const TStartContext& c)
{
    TCQuestion question = c.Question;
    const int64_t before = c.Work;
    const TSearchLimits limits([&](int64_t work) { return c.Ended(before + work); });
    TStripSearch strip(question, limits);
    std::unique_ptr<TCSolution> layout = strip.Run();
    c.Work += strip.Work();
    c.Offer(std::move(layout));
    return true;
}

bool Run(const TGreedyStart& s, const TStartContext& c)
{
    if (s.LargestRaw && c.Question.Raws.size() < 2)
        return false;
    TCQuestion question = c.Question;
    std::unique_ptr<TCSolution> layout = GreedyLayout(question, s.Order, c.Greedy,
                                                      s.LargestRaw ? TGreedyRaws::LargestFirst : TGreedyRaws::InOrder);
    int64_t pieces = 0;
    if (layout)
        for (const TCJob* job : layout->Jobs.InOrder())
            pieces += job->Cuts.Count();
    c.Work += pieces;
    c.Offer(std::move(layout));
    return true;
}

bool Run(const TSqueezeStart&, const TStartContext& c)
{
    // Reworked fillings (also by the search over cut orders) pack the dense
    // boards a saved board asks for.
    TPatternSearch search(c.Question, static_cast<uint32_t>(c.Index), true, c.Stages);
    if (!search.Usable() || !c.Best.WithBest([&](const TCSolution& best) { search.Adopt(best); }))
        return false;
    const int64_t before = c.Work;
    const TSearchLimits limits([&](int64_t work) { return c.Ended(before + work); });
    search.Limits = &limits;
    // Each layout the step gives is offered, until it gives none.
    const auto offerEach = [&](const auto& step) {
        for (;;) {
            TCQuestion question = c.Question;
            std::unique_ptr<TCSolution> layout = step(question);
            if (!layout)
                return;
            c.Offer(std::move(layout));
        }
    };
    offerEach([&](TCQuestion& question) { return search.Squeeze(question); });
    // Then boards are saved by ruin and recreate, one after another; every
    // other squeeze gathers the waste on fewer boards, as each way saves
    // boards the other does not.
    offerEach([&](TCQuestion& question) { return search.Repack(question, kRepackMoves, c.Index % 2 == 0); });
    c.Work += search.Work();
    return true;
}

bool Run(const TDenseStart& s, const TStartContext& c)
{
    // Questions of more boards than this are left to the other starts: the
    // slack of their bound is large, and filling board after board takes
    // long. Every fourth restart fills the boards together; the work of a
    // search doubles every few restarts, up to a bound.
    constexpr int64_t kMostBoards = 40;
    constexpr uint32_t kRestarts = 48;
    constexpr int64_t kFirstWork = 20000, kFirstTogether = 200000;
    constexpr uint32_t kMostDoublings = 8, kMostTogetherDoublings = 8;
    if (c.Stages == 2)
        return false;
    TDenseProgress own;
    TDenseProgress& progress = c.Dense ? *c.Dense : own;
    if (progress.Stalled())
        return false;
    const int64_t bound = QuestionBound(c.Question).Boards;
    TPatternSearch search(c.Question, static_cast<uint32_t>(c.Index), true, c.Stages);
    // The first round, early in the series, holds a thread for the whole of
    // a short time limit; it is kept for orders of few boards, where it
    // meets the bound quickly. Larger ones begin their restarts a round
    // later, after the series, so that both threads search patterns and
    // repack early.
    constexpr int64_t kMostBoardsEarly = 14;
    const int32_t round = bound > kMostBoardsEarly ? s.Round - 1 : s.Round;
    if (!search.Usable() || bound < 1 || bound > kMostBoards || round < 0)
        return false;
    const int64_t before = c.Work;
    const TSearchLimits limits([&](int64_t work) { return c.Ended(before + work); });
    search.Limits = &limits;
    const uint32_t first = static_cast<uint32_t>(round) * kRestarts;
    for (uint32_t restart = first; restart < first + kRestarts && !c.Ended(before + search.Work()); ++restart) {
        const bool together = restart % 4 == 3;
        const uint32_t variant = together ? restart / 4 : restart - (restart + 1) / 4;
        const int64_t work = together ? kFirstTogether << std::min(variant / 2, kMostTogetherDoublings)
                                      : kFirstWork << std::min(variant / 3, kMostDoublings);
        TCQuestion question = c.Question;
        const int64_t done = search.Work();
        if (std::unique_ptr<TCSolution> layout =
                search.Dense(question, static_cast<int32_t>(bound), work, variant, together))
            c.Offer(std::move(layout));
        else if (!together)
            break;
        if (!progress.Add(search.Work() - done, search.DenseShort()))
            break;
    }
    c.Work += search.Work();
    return true;
}

bool Run(const TPatternStart& s, const TStartContext& c)
{
    // Passes go on while they improve on this start's best: a stalled search
    // ends after kIdlePasses passes, or IdleSeconds, without that.
    constexpr int kIdlePasses = 200;
    TPatternSearch search(c.Question, static_cast<uint32_t>(s.Seed), s.Seed % 2 == 0, c.Stages);
    TLayoutScore own;
    bool any = false;
    int64_t before = 0;
    const TSearchLimits limits([&](int64_t work) { return c.Ended(c.Work + work - before); });
    search.Limits = &limits;
    // The best combination of the patterns the passes made, after 25, 50,
    // 100, ... passes and at the end.
    int64_t passes = 0, coverAt = 25;
    constexpr double kCoverSeconds = 2;
    const auto cover = [&] {
        const int32_t milliseconds = c.SolverMilliseconds(kCoverSeconds);
        // The best layout of any start so far joins the choices, so the
        // programme may improve on it.
        c.Best.WithBest([&](const TCSolution& best) { search.Adopt(best); });
        before = search.Work();
        TCQuestion question = c.Question;
        std::unique_ptr<TCSolution> layout = search.Cover(question, kCoverNodes, milliseconds);
        c.Work += search.Work() - before;
        c.Offer(std::move(layout));
    };
    auto lastAhead = std::chrono::steady_clock::now();
    const auto idleTooLong = [&] {
        return c.IdleSeconds > 0 &&
               std::chrono::steady_clock::now() - lastAhead > std::chrono::duration<double>(c.IdleSeconds);
    };
    for (int idle = 0; search.Usable() && idle < kIdlePasses && !idleTooLong() && !c.Ended(c.Work); ++idle) {
        TCQuestion question = c.Question;
        before = search.Work();
        std::unique_ptr<TCSolution> layout = search.Next(question);
        c.Work += search.Work() - before;
        if (!layout)
            break;
        const TLayoutScore score = ScoreLayout(c.Question, *layout);
        // With IdleSeconds, polishing the least used board alone does not
        // keep the passes going: the squeezes that follow empty it better.
        const auto coarse = [](const TLayoutScore& t) { return std::tie(t.Unplaced, t.OtherArea, t.BoardArea); };
        if (!any || (c.IdleSeconds > 0 ? coarse(score) < coarse(own) : score < own)) {
            idle = -1;
            lastAhead = std::chrono::steady_clock::now();
        }
        if (!any || score < own) {
            own = score;
            any = true;
        }
        c.Offer(std::move(layout));
        if (++passes == coverAt && !c.Ended(c.Work)) {
            cover();
            coverAt *= 2;
        }
    }
    if (any && !c.Ended(c.Work))
        cover();
    return true;
}

bool Run(const TBeamStart& s, const TStartContext& c)
{
    if (GenerationBytes(c.Question, s) > kGenerationBudget) {
        // Too large an order for this beam: its candidates would not fit in
        // memory, and it could not end in time anyway.
        return false;
    }
    TCalc calc(c.Question, s.SmallRaw, s.GoodOrder, s.AllowOffcut, s.FastMode);
    calc.SearchRange = std::max(s.Range, 1);
    const int64_t before = c.Work;
    calc.Limits.Until = [&](int64_t created) { return c.Ended(before + created); };
    bool finished = false;
    try {
        finished = calc.Run();
    } catch (const TSearchMemoryError&) {
        // This beam would not fit in memory; the other starts go on.
    }
    c.Work += calc.CreatedSolutions();
    c.Offer(finished ? calc.TakeResult() : nullptr);
    return true;
}

}  // namespace

bool RunStart(const TSearchStart& start, const TStartContext& context)
{
    return std::visit([&](const auto& s) { return Run(s, context); }, start);
}

}  // namespace vorncalc
