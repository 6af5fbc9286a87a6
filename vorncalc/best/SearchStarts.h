// The kinds of start a best search runs, the series it runs them in, and
// how each runs: its layouts go to the kept best layout, its work to the
// shared count.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <variant>
#include <vector>

#include "vorncalc/best/BestLayout.h"
#include "vorncalc/greedy/GreedyFill.h"

namespace vorncalc {

// GreedyLayout in that order; with LargestRaw new boards come from the raw
// of most area.
struct TGreedyStart {
    TGreedyOrder Order = TGreedyOrder::Area;
    bool LargestRaw = false;
    bool operator==(const TGreedyStart&) const = default;
};

// The layout search (TCalc) with these strategies and range.
struct TBeamStart {
    int32_t Range = 1;
    bool SmallRaw = false;
    bool GoodOrder = false;
    bool AllowOffcut = false;
    bool FastMode = false;
    bool operator==(const TBeamStart&) const = default;
};

// TPatternSearch passes with that seed: odd seeds plain passes, even ones
// reworked.
struct TPatternStart {
    int32_t Seed = 0;
    bool operator==(const TPatternStart&) const = default;
};

// TStripSearch, for a raw of unlimited length.
struct TStripStart {
    bool operator==(const TStripStart&) const = default;
};

// TPatternSearch::Squeeze of the best layout so far while it improves, then
// TPatternSearch::Repack while it saves boards.
struct TSqueezeStart {
    bool operator==(const TSqueezeStart&) const = default;
};

// TPatternSearch::Dense aimed at the lower bound, restarted with other
// tie-breaks and more work, for questions that need few boards; a later
// round goes on with the restarts where the one before ended, unless the
// rounds stopped paying (TDenseProgress). Questions of more than a handful
// of boards skip the first round, early in the series.
struct TDenseStart {
    int32_t Round = 0;
    bool operator==(const TDenseStart&) const = default;
};

using TSearchStart = std::variant<TGreedyStart, TBeamStart, TPatternStart, TStripStart, TSqueezeStart, TDenseStart>;

// The seed of the first pattern search after the series of starts.
inline constexpr int32_t kFirstFurtherSeed = 9;

// Branches of the integer programme that combines patterns.
inline constexpr int32_t kCoverNodes = 2000;

// The series of starts: a greedy layout (shelves, of two stages, when the
// stages are limited), the caller's own, a greedy layout on the largest
// raws, patterns by value, dense boards aimed at the lower bound, the other
// greedy orders, then widening beams between further pattern searches, with
// the best layout so far squeezed and repacked now and then.
std::vector<TSearchStart> StartSeries(const TBeamStart& own, int32_t stages = 0);

// Start i of the series; past its end pattern searches of further seeds,
// each followed by a squeeze, and now and then a further round of dense
// boards.
TSearchStart StartAt(const std::vector<TSearchStart>& series, size_t i);

// How close the rounds of dense boards of one search came to the lower
// bound, and at what work: they stop for good once the work since their
// closest layout exceeds the work up to it (and a first share), as the
// bound is then out of their reach. Shared by the threads.
class TDenseProgress {
public:
    static constexpr int64_t kFirstShare = 2000000;

    // A restart's work and the pieces' area its layout left off the
    // bound's boards; false once the rounds stop.
    bool Add(int64_t work, double offBound);
    bool Stalled() const;

private:
    mutable std::mutex FMutex;
    double FClosest = std::numeric_limits<double>::infinity();
    int64_t FWork = 0, FWorkAtClosest = 0;
    bool FStalled = false;
};

// What a start runs with.
struct TStartContext {
    const TCQuestion& Question;
    int32_t Stages = 0;
    size_t Index = 0;  // the start's place in the series
    TBestLayout& Best;
    std::atomic<int64_t>& Work;  // over all starts
    // Whether the start ends, given the work of all starts with this one's
    // so far.
    std::function<bool(int64_t work)> Ended;
    // Where a greedy layout (and the emptying of boards) ends early.
    const TSearchLimits& Greedy;
    // The integer programme's time until the deadline, at most `most`
    // seconds; 0 without a clock.
    std::function<int32_t(double most)> SolverMilliseconds;
    // How long a pattern search goes on without laying its pieces on less
    // board area; 0: no such limit, only a count of passes without any
    // better layout.
    double IdleSeconds = 0;
    // Shared by the rounds of dense boards; none: each round on its own.
    TDenseProgress* Dense = nullptr;

    void Offer(std::unique_ptr<TCSolution> layout) const;
};

// Runs the start; false when it did not run (nothing to do for it, or too
// large an order for it).
bool RunStart(const TSearchStart& start, const TStartContext& context);

}  // namespace vorncalc
