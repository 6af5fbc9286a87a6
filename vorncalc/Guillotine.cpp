// Whether a pattern can be cut with straight cuts through the board.
#include "vorncalc/Guillotine.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <vector>

namespace vorncalc {

namespace {

// A rectangle with 64-bit edges; an infinite extent ends at kInfinite.
struct Box {
    int64_t Start[2];
    int64_t End[2];
};

Box MakeBox(int32_t x, int32_t y, int32_t width, int32_t height)
{
    const auto end = [](int32_t at, int32_t extent) {
        return extent == kInfinite ? int64_t{kInfinite} : int64_t{at} + extent;
    };
    return Box{{x, y}, {end(x, width), end(y, height)}};
}

// True when the boxes can be separated by straight cuts through their
// region, recursively, each cut along a gap at least one kerf wide. Any cut that crosses no box may be taken first: the
// two sides are subsets of the whole, and a subset of a separable set is
// separable.
bool Separable(std::span<Box> boxes, int32_t kerf)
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

std::vector<Box> CutBoxes(const TCJob& job)
{
    std::vector<Box> boxes;
    boxes.reserve(static_cast<size_t>(job.Cuts.Count() + job.Spaces.Count() + 1));
    for (const TCCut& c : job.Cuts)
        boxes.push_back(MakeBox(c.X, c.Y, c.Width, c.Height));
    return boxes;
}

// Stages needed by the boxes of a piece of board when the next stage cuts
// across `axis` (parting the boxes along it); kNotGuillotine when neither
// direction parts them. A stage that parts nothing here still counts, since
// the stages run through the whole board.
int32_t StagesFrom(std::span<Box> boxes, int axis, int32_t kerf, bool otherTried = false)
{
    if (boxes.size() <= 1)
        return 0;
    std::sort(boxes.begin(), boxes.end(),
              [axis](const Box& a, const Box& b) { return a.Start[axis] < b.Start[axis]; });
    std::vector<size_t> starts{0};  // first box of each group along the axis
    int64_t reach = boxes[0].End[axis];
    for (size_t i = 1; i < boxes.size(); ++i) {
        if (boxes[i].Start[axis] - reach >= kerf)
            starts.push_back(i);
        reach = std::max(reach, boxes[i].End[axis]);
    }
    if (starts.size() == 1) {
        if (otherTried)
            return kNotGuillotine;
        const int32_t rest = StagesFrom(boxes, 1 - axis, kerf, true);
        return rest >= kNotGuillotine ? kNotGuillotine : rest + 1;
    }
    starts.push_back(boxes.size());
    int32_t most = 0;
    for (size_t g = 0; g + 1 < starts.size(); ++g)
        most = std::max(most, StagesFrom(boxes.subspan(starts[g], starts[g + 1] - starts[g]), 1 - axis, kerf));
    return most >= kNotGuillotine ? kNotGuillotine : most + 1;
}

// The waste of a margin m between a part and the edge of its piece of board
// is m - kerf after one more cut: fine when the saw takes it all or when it
// is at least minCut wide.
bool MarginSawable(int64_t margin, int32_t kerf, int32_t minCut)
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
// pattern whose search would judge more than kMostPieces pieces of board is
// refused rather than searched on.
class MinCutSearch {
public:
    MinCutSearch(int32_t kerf, int32_t minCut) : FKerf(kerf), FMinCut(minCut) {}

    bool Fine(std::vector<Box> boxes, const std::array<int64_t, 4>& piece)
    {
        if (boxes.size() == 1) {
            const Box& b = boxes[0];
            for (int axis = 0; axis < 2; ++axis)
                if (!MarginSawable(b.Start[axis] - piece[axis], FKerf, FMinCut) ||
                    (piece[2 + axis] != kInfinite && !MarginSawable(piece[2 + axis] - b.End[axis], FKerf, FMinCut)))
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
            if (piece[2 + axis] != kInfinite && end < piece[2 + axis] &&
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
    int32_t FKerf, FMinCut;
    std::map<std::array<int64_t, 4>, bool> FKnown;
};

}  // namespace

// Would the pattern stay guillotine with spaces s and t joined into merged?
bool MergeKeepsGuillotine(const TCJob& job, int32_t s, int32_t t, const TCSpace& merged,
                          int32_t kerf)
{
    std::vector<Box> boxes = CutBoxes(job);
    for (int32_t k = 0; k < job.Spaces.Count(); ++k) {
        if (k == t)
            continue;
        const TCSpace& sp = k == s ? merged : job.Spaces.Items(k);
        boxes.push_back(MakeBox(sp.X, sp.Y, sp.Width, sp.Height));
    }
    return Separable(boxes, kerf);
}

bool IsGuillotine(const TCJob& job, int32_t kerf)
{
    std::vector<Box> boxes = CutBoxes(job);
    return Separable(boxes, kerf);
}

int32_t GuillotineStages(const TCJob& job, int32_t kerf)
{
    std::vector<Box> boxes = CutBoxes(job);
    if (boxes.empty())
        return 0;
    const int32_t across = StagesFrom(boxes, 0, kerf);
    const int32_t along = StagesFrom(boxes, 1, kerf);
    return std::max(std::min(across, along), 1);
}

bool MinCutsHold(const TCJob& job, int32_t kerf, int32_t minCut)
{
    std::vector<Box> boxes = CutBoxes(job);
    if (minCut <= 0 || boxes.empty())
        return true;
    const Box board = MakeBox(0, 0, job.Width, job.Height);
    return MinCutSearch(kerf, minCut).Fine(std::move(boxes), {0, 0, board.End[0], board.End[1]});
}

int32_t KerfOf(const TCQuestion& question, const TCJob& job)
{
    return question.Raws[static_cast<size_t>(job.RawNo)].CutWidth;
}

TPieceRest RestAroundPiece(const TCSpace& r, int32_t w, int32_t h, int32_t kerf, bool longerFirst)
{
    const auto left = [kerf](int32_t extent, int32_t used) {
        return extent == kInfinite ? int64_t{kInfinite} : int64_t{extent} - used - kerf;
    };
    const int64_t right = left(r.Width, w);
    const int64_t above = left(r.Height, h);
    const bool acrossFirst = (right < above) != longerFirst;
    TPieceRest rest;
    if (right > 0)
        rest.Spaces[rest.Count++] = {r.X + w + kerf, r.Y, static_cast<int32_t>(right), acrossFirst ? h : r.Height};
    if (above > 0)
        rest.Spaces[rest.Count++] = {r.X, r.Y + h + kerf, acrossFirst ? r.Width : w, static_cast<int32_t>(above)};
    return rest;
}

}  // namespace vorncalc
