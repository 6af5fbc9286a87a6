// TBestCalc: the anytime "best layout" search of one question. It runs a
// series of starts — quick greedy layouts and the layout search (TCalc) with
// several beam widths and strategies — keeps the best complete layout found
// so far by the layout score below, and ends at its time limit, its work
// limit, a "finish now" or when the series is done. The first start (a
// greedy layout, quick even for large orders) runs to its end unless another
// start has given a layout already, so there is a layout to keep; a greedy
// start ends early at a request or a limit only then. The second is the caller's own choice of
// strategies and range, so the result is never worse than what that search
// alone gives when it has the time to finish. Every kept layout passes
// CheckLayout and, with Stages set, needs no more guillotine stages per
// pattern (so with Stages a start's layout may be dropped).
//
// Starts run on Threads threads. With one thread and a work limit the
// result does not depend on timing.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "vorncalc/CalcData.h"

namespace vorncalc {

// A layout's quality; smaller is better, the fields compared in order.
struct TLayoutScore {
    int64_t Unplaced = 0;       // pieces wanted but not placed
    double OtherArea = 0;       // area of the boards used that are not UseFirst stock
    double BoardArea = 0;       // area of the boards used (unlimited sides as far as used)
    double LastBoardArea = 0;   // area of the parts on the least used board
    int32_t Patterns = 0;       // distinct patterns (saw set-ups)
    int64_t Boards = 0;

    bool operator<(const TLayoutScore& o) const;
};

TLayoutScore ScoreLayout(const TCQuestion& question, const TCSolution& layout);

struct TSearchStart {
    int32_t Greedy = -1;  // 0 and above: GreedyLayout in that TGreedyOrder; the rest unused
    int32_t Range = 1;
    bool SmallRaw = false;
    bool GoodOrder = false;
    bool AllowOffcut = false;
    bool FastMode = false;
};

struct TBestParams {
    double TimeLimit = 10;  // seconds; 0 or less: none
    int32_t Threads = 0;    // 0: one per core
    int64_t WorkLimit = 0;  // candidate layouts created over all starts; 0: none
    TSearchStart Own;       // the caller's choice, run second
    int32_t Stages = 0;     // most guillotine stages per pattern (2 or 3); 0: any number
};

// Requests to running searches, from any thread.
struct TSearchControl {
    std::atomic<bool> FinishNow{false};  // end, keeping the best layout so far
    std::atomic<bool> Stopped{false};    // end without a result
};

class TBestCalc {
public:
    TBestCalc(TCQuestion question, TBestParams params, const TSearchControl& control);

    const TCQuestion& Question() const { return FQuestion; }
    // Called, under a lock, on the thread that found a better layout.
    std::function<void(const TLayoutScore&)> OnImproved;

    // True when it ended with a layout (or nothing to lay out); false when
    // stopped.
    bool Run();
    TCSolution* Result() { return FBest.get(); }
    const TLayoutScore& Score() const { return FScore; }
    int64_t Work() const { return FWork; }
    int32_t StartsRun() const { return FStartsRun; }

    // The series of starts: a greedy layout (shelves, of two stages, when
    // the stages are limited), the caller's own, the other greedy orders,
    // then widening beams.
    static std::vector<TSearchStart> Starts(const TSearchStart& own, int32_t stages = 0);

private:
    TCQuestion FQuestion;
    TBestParams FParams;
    const TSearchControl& FControl;
    std::unique_ptr<TCSolution> FBest;
    TLayoutScore FScore;
    size_t FBestStart = 0;
    std::atomic<int64_t> FWork{0};
    std::atomic<int32_t> FStartsRun{0};
};

}  // namespace vorncalc
