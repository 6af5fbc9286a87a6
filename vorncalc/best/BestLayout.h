// The best complete layout the starts of a best search have found: each
// start offers its layouts here, from any thread. A layout is kept when it
// passes CheckLayout (and the stage limit) and scores better than the one
// kept so far.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "vorncalc/model/CalcData.h"
#include "vorncalc/model/SearchLimits.h"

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

// The order at the end of a search (TBestLayout::PreferFewerPatterns): as
// TLayoutScore's, but on as much board area fewer patterns come before the
// least used board.
bool FewerPatternsFirst(const TLayoutScore& a, const TLayoutScore& b);

// With one kind of board of finite size, where the boards' count alone
// orders layouts, the boards every layout needs at least (QuestionBound);
// 0 otherwise.
int64_t FewestBoards(const TCQuestion& question);

class TBestLayout {
public:
    // stages: most guillotine stages per pattern; 0: any number.
    TBestLayout(const TCQuestion& question, int32_t stages);

    // Called, under the lock, when a better layout is kept.
    std::function<void(const TLayoutScore&)> OnImproved;

    // Offers the layout of start `start` (null: none) as it is, with its
    // least used boards emptied, then with boards moved to smaller raws;
    // endEarly, when reached, ends those two changes early. Equal scores go to the earlier
    // start, so the order in which threads finish does not matter.
    void Offer(size_t start, std::unique_ptr<TCSolution> layout, const TSearchLimits& endEarly);

    // Calls use with the kept layout, under the lock; false when there is none.
    bool WithBest(const std::function<void(const TCSolution&)>& use) const;

    // From now on a few other complete layouts on the kept layout's board
    // area are kept beside it (those of fewest patterns), so that a cut
    // with fewer patterns may combine their patterns.
    void KeepAlternatives();
    // Calls use with each of them, under the lock.
    void WithAlternatives(const std::function<void(const TCSolution&)>& use) const;
    // From now on, of two layouts on as much board area, the one of fewer
    // patterns is better, whatever its least used board: at the end of a
    // search that board no longer guides a search, and fewer patterns are
    // fewer saw set-ups. The best of the alternatives by that order may
    // take the kept layout's place.
    void PreferFewerPatterns();

    bool Have() const { return FHave; }
    // A layout that places every piece on FewestBoards boards: no layout
    // needs fewer boards, and the search ends.
    bool AtBound() const { return FAtBound; }
    TCSolution* Layout() { return FBest.get(); }
    const TLayoutScore& Score() const { return FScore; }
    size_t Start() const { return FStart; }
    void Clear();

private:
    bool Keeps(const TCSolution& layout) const;
    bool Better(const TLayoutScore& a, const TLayoutScore& b) const;
    // Under the lock: keeps the layout as an alternative when it is on the
    // kept layout's board area and among the fewest patterns.
    void KeepAlternative(std::unique_ptr<TCSolution> layout, const TLayoutScore& score);

    const TCQuestion& FQuestion;
    const int32_t FStages;
    const int64_t FFewestBoards;
    mutable std::mutex FMutex;
    std::unique_ptr<TCSolution> FBest;
    TLayoutScore FScore;
    size_t FStart = 0;
    std::atomic<bool> FHave{false};
    std::atomic<bool> FAtBound{false};
    bool FKeepAlternatives = false;
    bool FFewerPatterns = false;
    std::vector<std::pair<TLayoutScore, std::unique_ptr<TCSolution>>> FAlternatives;
};

}  // namespace vorncalc
