#include "cutstats/SawRules.h"

#include <algorithm>
#include <map>

namespace cutstats {

namespace {

// The waste of a margin m between a part and the edge of its piece of board
// is m - kerf after one more cut: fine when the saw takes it all or when it
// is at least minCut wide.
bool MarginSawable(int64_t margin, int64_t kerf, int64_t minCut)
{
    const int64_t waste = margin - kerf;
    return waste <= 0 || waste >= minCut;
}

// A search over the orders of cuts: a piece of board (lo, hi) with the
// parts on it is fine when one part is left and its margins are, when a cut
// that trims waste off one side of all its parts leaves a fine piece, or
// when some cut through a gap of at least one kerf, lying against the part
// groups on either side, leaves two fine pieces. Pieces of board already
// judged are remembered: the parts on a piece follow from its edges. A
// layout whose search would judge more than kMostPieces pieces of board is
// refused rather than searched on.
class MinCutSearch {
public:
    MinCutSearch(int64_t kerf, int64_t minCut) : FKerf(kerf), FMinCut(minCut) {}

    bool Fine(std::vector<Box> boxes, const std::array<int64_t, 4>& piece)
    {
        if (boxes.size() == 1) {
            const Box& b = boxes[0];
            for (int axis = 0; axis < 2; ++axis)
                if (!MarginSawable(b.Start[axis] - piece[axis], FKerf, FMinCut) ||
                    (piece[2 + axis] != kOpenEnd && !MarginSawable(piece[2 + axis] - b.End[axis], FKerf, FMinCut)))
                    return false;
            return true;
        }
        if (const auto known = FKnown.find(piece); known != FKnown.end())
            return known->second;
        if (FKnown.size() >= kMostPieces)
            return false;
        bool fine = false;
        // A cut that trims the waste off one side of all the parts first.
        for (int axis = 0; axis < 2 && !fine; ++axis) {
            int64_t start = boxes[0].Start[axis], end = boxes[0].End[axis];
            for (const Box& b : boxes) {
                start = std::min(start, b.Start[axis]);
                end = std::max(end, b.End[axis]);
            }
            std::array<int64_t, 4> trimmed = piece;
            if (piece[2 + axis] != kOpenEnd && end < piece[2 + axis] &&
                MarginSawable(piece[2 + axis] - end, FKerf, FMinCut)) {
                trimmed[2 + axis] = end;
                fine = Fine(boxes, trimmed);
            }
            if (!fine && start > piece[axis] && MarginSawable(start - piece[axis], FKerf, FMinCut)) {
                trimmed = piece;
                trimmed[axis] = start;
                fine = Fine(boxes, trimmed);
            }
        }
        for (int axis = 0; axis < 2 && !fine; ++axis) {
            std::sort(boxes.begin(), boxes.end(),
                      [axis](const Box& a, const Box& b) { return a.Start[axis] < b.Start[axis]; });
            int64_t reach = boxes[0].End[axis];
            for (size_t i = 1; i < boxes.size() && !fine; ++i) {
                const int64_t start = boxes[i].Start[axis];
                if (start - reach >= FKerf) {
                    // A cut against the group after the gap, then one against the group before it.
                    for (const int64_t at : {start - FKerf, reach}) {
                        std::array<int64_t, 4> low = piece;
                        std::array<int64_t, 4> high = piece;
                        low[2 + axis] = at;
                        high[axis] = at + FKerf;
                        if (Fine({boxes.begin(), boxes.begin() + static_cast<std::ptrdiff_t>(i)}, low) &&
                            Fine({boxes.begin() + static_cast<std::ptrdiff_t>(i), boxes.end()}, high)) {
                            fine = true;
                            break;
                        }
                    }
                }
                reach = std::max(reach, boxes[i].End[axis]);
            }
        }
        FKnown.emplace(piece, fine);
        return fine;
    }

private:
    static constexpr size_t kMostPieces = 200000;
    int64_t FKerf, FMinCut;
    std::map<std::array<int64_t, 4>, bool> FKnown;
};

}  // namespace

// Any cut that crosses no box may be taken first: the two sides are subsets
// of the whole, and a subset of a separable set is separable.
bool Separable(std::span<Box> boxes, int64_t kerf)
{
    if (boxes.size() <= 1)
        return true;
    for (int axis = 0; axis < 2; ++axis) {
        std::sort(boxes.begin(), boxes.end(),
                  [axis](const Box& a, const Box& b) { return a.Start[axis] < b.Start[axis]; });
        int64_t reach = boxes[0].End[axis];
        for (size_t i = 1; i < boxes.size(); ++i) {
            if (boxes[i].Start[axis] - reach >= kerf)
                return Separable(boxes.first(i), kerf) && Separable(boxes.subspan(i), kerf);
            reach = std::max(reach, boxes[i].End[axis]);
        }
    }
    return false;
}

bool MinCutsHold(std::vector<Box> boxes, const Box& board, int64_t kerf, int64_t minCut)
{
    if (minCut <= 0 || boxes.empty())
        return true;
    return MinCutSearch(kerf, minCut).Fine(std::move(boxes), {board.Start[0], board.Start[1], board.End[0], board.End[1]});
}

}  // namespace cutstats
