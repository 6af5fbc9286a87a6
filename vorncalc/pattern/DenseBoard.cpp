#include "vorncalc/pattern/DenseBoard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <span>
#include <unordered_set>

namespace vorncalc::pattern {

namespace {

// How a piece joins a partial pattern.
enum class THow : uint8_t { Root, OnStack, NewStack, NewStrip, NewBoard };

// A shape of a kind as the frame sees it (turned with the frame).
struct TItem {
    int32_t Kind;
    int32_t W, H;
    int32_t Orientation;
    int64_t Area, Padded;
};

// The frame's sides: strips run along W; with Along the board is turned.
struct TDenseFrame {
    int32_t W, H, Kerf, MinCut;
    bool Along;
    int32_t Boards;  // the most boards

    bool Fits(int64_t gap) const { return GapFits(gap, Kerf, MinCut); }
    int64_t PaddedBoard() const { return (int64_t{W} + Kerf) * (int64_t{H} + Kerf); }
};

// A partial pattern, seen on its last board: the strip being filled (its
// bottom Y0, height SH), its last stack (left X0, width SW, pieces' height
// SK) and the piece placed last. Closed strips lie below Y0, closed stacks
// left of X0.
struct TNode {
    int32_t Parent = -1;
    int32_t Item = -1;
    THow How = THow::Root;
    int32_t Y0 = 0, SH = 0, X0 = 0, SW = 0, SK = 0;
    int32_t Below = 0;  // the highest the strip may grow
    int32_t Board = 0;
    int64_t Placed = 0, PlacedPadded = 0;
    // The board area the pattern has used up: closed boards and strips
    // whole, closed stacks as high as their strip, the last stack as high
    // as its pieces.
    int64_t Consumed = 0;
    // Consumed with the room no piece left fits into, less the pieces.
    int64_t Waste = 0;
    uint64_t Placing = 0;  // the placed pieces: the sum of their kinds' keys
};

// The most children of one partial pattern a full beam keeps; every other
// four restarts keep half as many, as each finds fillings the other misses.
constexpr size_t kChildrenPerParent = 16;

struct TChild {
    TNode Node;
    int32_t From;  // its parent's place in the beam
    double Score;
};

class TDenseSearch {
public:
    // work: the partial patterns looked at, shared by the searches of one
    // request (one per way the strips may run).
    TDenseSearch(const TDenseFrame& f, const std::vector<Kind>& kinds, const std::vector<int64_t>& counts,
                 const TDenseRequest& request, int64_t& work)
        : F(f), FCounts(counts), FRequest(request), FWork(work)
    {
        for (size_t k = 0; k < kinds.size(); ++k) {
            if (counts[k] <= 0)
                continue;
            for (const Shape& s : kinds[k].Shapes) {
                const int32_t w = f.Along ? s.H : s.W, h = f.Along ? s.W : s.H;
                if (w > f.W || h > f.H)
                    continue;
                const int64_t area = int64_t{s.W} * s.H;
                FItems.push_back({static_cast<int32_t>(k), w, h, s.Orientation, area,
                                  (int64_t{w} + f.Kerf) * (int64_t{h} + f.Kerf)});
            }
            FTotal += counts[k] * static_cast<int64_t>(kinds[k].Area);
        }
        std::mt19937_64 random(kinds.size());
        for (size_t k = 0; k < kinds.size(); ++k)
            FKindKeys.push_back(random());
        // Large pieces first, so that of equal guides the larger wins.
        std::stable_sort(FItems.begin(), FItems.end(), [](const TItem& a, const TItem& b) {
            return std::tie(b.Area, b.W, a.Kind) < std::tie(a.Area, a.W, b.Kind);
        });
    }

    // One beam search of the width; false when the search was exhaustive,
    // every piece placed, or the work or the limits ended it.
    bool Run(size_t width, uint32_t variant);

    bool Ended() const { return FEnded; }
    bool AllPlaced() const { return FBest >= 0 && FNodes[static_cast<size_t>(FBest)].Placed == FTotal; }
    // The boards of the best filling found.
    std::vector<Pattern> Result(size_t kinds) const;

private:
    // The smallest width and height of the pieces still to place.
    struct TSmallest {
        int32_t W, H;
    };
    bool Child(const TNode& n, const int64_t* left, int64_t remaining, TSmallest smallest, int32_t item, THow how,
               TNode& c) const;
    bool Closes(const TNode& n) const
    {
        return F.Fits(n.SH - n.SK) && F.Fits(int64_t{F.W} - n.X0 - n.SW) && F.Fits(int64_t{F.H} - n.Y0 - n.SH);
    }
    // The pattern of one board's nodes.
    Pattern BoardPattern(std::span<const TNode* const> path, size_t kinds) const;
    // The stacks closed in n's strip still leave a gap the saw can take
    // off when the strip grows to height sh.
    bool StripMayGrow(const TNode& n, int32_t sh) const;
    // The pieces below n's on its stack may be trimmed to width sw.
    bool StackMayWiden(const TNode& n, int32_t sw) const;
    bool Stop();

    const TDenseFrame F;
    const std::vector<int64_t>& FCounts;
    const TDenseRequest& FRequest;
    std::vector<TItem> FItems;
    std::vector<uint64_t> FKindKeys;  // random, so that sums of them tell sets apart
    int64_t FTotal = 0;
    std::vector<TNode> FNodes;  // every node of the beams kept, by parent links
    int32_t FBest = -1;         // the node of the best closed filling
    int64_t& FWork;
    bool FEnded = false;
    // Stacks, and strips, in any order, and pieces wider than the stack
    // on it; else in the canonical order.
    bool FFree = false;
};

bool TDenseSearch::StripMayGrow(const TNode& n, int32_t sh) const
{
    if (F.MinCut == 0)
        return true;
    for (const TNode* m = &n; m->How == THow::OnStack || m->How == THow::NewStack;
         m = &FNodes[static_cast<size_t>(m->Parent)])
        if (m->How == THow::NewStack && !F.Fits(sh - FNodes[static_cast<size_t>(m->Parent)].SK))
            return false;
    return true;
}

bool TDenseSearch::StackMayWiden(const TNode& n, int32_t sw) const
{
    if (F.MinCut == 0)
        return true;
    for (const TNode* m = &n;; m = &FNodes[static_cast<size_t>(m->Parent)]) {
        if (!F.Fits(sw - FItems[static_cast<size_t>(m->Item)].W))
            return false;
        if (m->How != THow::OnStack)
            return true;
    }
}

bool TDenseSearch::Child(const TNode& n, const int64_t* left, int64_t remaining, TSmallest smallest, int32_t item,
                         THow how, TNode& c) const
{
    const TItem& it = FItems[static_cast<size_t>(item)];
    if (left[it.Kind] <= 0)
        return false;
    const int32_t k = F.Kerf;
    c = n;
    c.Item = item;
    c.How = how;
    switch (how) {
    case THow::OnStack:
        if (FFree) {
            // A wider piece widens the stack; those below it are trimmed.
            // (Pieces of a stack in another order give partial patterns
            // alike, which take one place in the beam.)
            c.SW = std::max(n.SW, it.W);
            if (int64_t{c.X0} + c.SW > F.W || !F.Fits(c.SW - it.W) ||
                (c.SW > n.SW && !StackMayWiden(n, c.SW)))
                return false;
        } else {
            // Pieces of a stack from the widest up.
            const TItem& last = FItems[static_cast<size_t>(n.Item)];
            if (it.W > n.SW || !F.Fits(n.SW - it.W) ||
                std::tie(it.W, it.H, item) > std::tie(last.W, last.H, n.Item))
                return false;
        }
        c.SK = n.SK + k + it.H;
        c.SH = std::max(n.SH, c.SK);
        if (c.SH > n.SH && (c.SH > n.Below || !StripMayGrow(n, c.SH)))
            return false;
        break;
    case THow::NewStack:
        c.X0 = n.X0 + n.SW + k;
        c.SW = it.W;
        c.SK = it.H;
        c.SH = std::max(n.SH, it.H);
        if ((!FFree && it.W > n.SW) || int64_t{c.X0} + it.W > F.W || !F.Fits(c.SH - n.SK) ||
            (c.SH > n.SH && (c.SH > n.Below || !StripMayGrow(n, c.SH))))
            return false;
        break;
    case THow::NewBoard:
    case THow::NewStrip:
        if (how == THow::NewBoard) {
            if (n.How == THow::Root || n.Board + 1 >= F.Boards || !Closes(n))
                return false;
            c.Board = n.Board + 1;
            c.Y0 = 0;
            c.Below = F.H;
        } else if (n.How != THow::Root) {
            if (!F.Fits(int64_t{F.W} - n.X0 - n.SW) || !F.Fits(n.SH - n.SK) || (!FFree && it.H > n.SH))
                return false;
            c.Y0 = n.Y0 + n.SH + k;
            c.Below = FFree ? F.H : n.SH;
        } else {
            c.Y0 = 0;
            c.Below = F.H;
        }
        if (int64_t{c.Y0} + it.H > F.H)
            return false;
        c.X0 = 0;
        c.SW = it.W;
        c.SK = it.H;
        c.SH = it.H;
        break;
    case THow::Root:
        return false;
    }
    if (int64_t{c.Y0} + c.SH > F.H)
        return false;
    c.Placed = n.Placed + it.Area;
    c.Placing = n.Placing + FKindKeys[static_cast<size_t>(it.Kind)];
    c.PlacedPadded = n.PlacedPadded + it.Padded;
    c.Consumed = c.Board * F.PaddedBoard() + (int64_t{F.W} + k) * c.Y0 + int64_t{c.X0} * (int64_t{c.SH} + k) +
                 (int64_t{c.SW} + k) * (int64_t{c.SK} + k);
    // Room no piece left fits into is waste too: beside the strip, above
    // the last stack (even with the strip as high as it may grow), and
    // above the strip when no further strip takes a piece.
    int64_t dead = 0;
    if (int64_t{F.W} - c.X0 - c.SW - k < smallest.W)
        dead += (int64_t{F.W} - c.X0 - c.SW) * (int64_t{c.SH} + k);
    const int32_t highest = std::min(c.Below, F.H - c.Y0);
    if (int64_t{highest} - c.SK - k < smallest.H)
        dead += (int64_t{c.SW} + k) * (int64_t{c.SH} - c.SK);
    if (int64_t{F.H} - c.Y0 - c.SH - k < smallest.H)
        dead += (int64_t{F.W} + k) * (int64_t{F.H} - c.Y0 - highest);
    c.Waste = c.Consumed + dead - c.PlacedPadded;
    if (FRequest.MostWaste >= 0 && c.Waste > FRequest.MostWaste)
        return false;
    // What the rest of the board could still take, at best.
    const int64_t most = c.Placed + std::min(remaining - it.Area, F.Boards * F.PaddedBoard() - c.Consumed - dead);
    return FBest < 0 || most > FNodes[static_cast<size_t>(FBest)].Placed;
}

bool TDenseSearch::Stop()
{
    if (FWork >= FRequest.MostWork)
        return true;
    if (FRequest.Limits && FRequest.Limits->Reached(FRequest.WorkBefore + FWork / 100)) {
        FEnded = true;
        return true;
    }
    return false;
}

bool TDenseSearch::Run(size_t width, uint32_t variant)
{
    // Restarts alternate between the free and the canonical order, which
    // find different patterns, then change the guide of a partial pattern:
    // the share of waste in the area it used up, divided by the area of
    // its pieces to the power `lean` (all partial patterns of a beam have
    // as many pieces, so large pieces go first), then add a little noise on
    // the pieces.
    FFree = variant % 2 == 0;
    const uint32_t guide = variant / 2;
    const double lean = guide % 3 == 0 ? 0.0 : guide % 3 == 1 ? 1.0 : 0.5;
    std::mt19937 random(variant);
    const double spread = guide < 3 ? 0.0 : 0.03;
    std::uniform_real_distribution<double> noise(1.0 - spread, 1.0 + spread);
    std::vector<double> itemNoise;
    for (size_t i = 0; i < FItems.size(); ++i)
        itemNoise.push_back(noise(random));
    const size_t kinds = FCounts.size();
    std::vector<int32_t> beam{static_cast<int32_t>(FNodes.size())};
    FNodes.push_back(TNode{});
    std::vector<int64_t> left(FCounts), nextLeft;
    std::vector<int64_t> remaining{FTotal}, nextRemaining;
    // The best children of a beam so far, the worst on top.
    std::vector<TChild> children;
    // Partial patterns alike (the same pieces placed, the same strip and
    // stack open) are one: stacks or strips placed in another order give
    // them. Those that got into the beam of this depth so far.
    std::unordered_set<uint64_t> seen;
    const auto alike = [](const TNode& c) {
        uint64_t h = c.Placing;
        for (const int64_t v : {c.Y0, c.SH, c.X0, c.SW, c.SK, c.Below, c.Board})
            h = (h ^ static_cast<uint64_t>(v)) * 0x100000001b3ULL + (h >> 29);
        return h;
    };
    const auto worse = [](const TChild& a, const TChild& b) { return a.Score < b.Score; };
    // Keeps the child among the best `most` of the heap; false when it is
    // not among them.
    const auto keep = [&](std::vector<TChild>& heap, size_t most, const TChild& c) {
        if (heap.size() == most && !(c.Score < heap.front().Score))
            return false;
        if (heap.size() == most) {
            std::pop_heap(heap.begin(), heap.end(), worse);
            heap.pop_back();
        }
        heap.push_back(c);
        std::push_heap(heap.begin(), heap.end(), worse);
        return true;
    };
    // The best children of one partial pattern: a full beam holds many
    // partial patterns, not a few with all their children. A beam with room
    // for more lets each have more, so that a wide enough one is exhaustive.
    std::vector<TChild> own;
    const size_t perParent = variant / 4 % 2 == 1 ? kChildrenPerParent / 2 : kChildrenPerParent;
    bool cut = false;
    int64_t checked = FWork;
    while (!beam.empty()) {
        children.clear();
        seen.clear();
        const size_t most = std::max(perParent, (width + beam.size() - 1) / beam.size());
        for (size_t b = 0; b < beam.size(); ++b) {
            if (FWork - checked >= 4096) {
                checked = FWork;
                if (Stop())
                    return false;
            }
            const TNode n = FNodes[static_cast<size_t>(beam[b])];  // FNodes grows below
            const int64_t* l = left.data() + b * kinds;
            TSmallest smallest{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};
            for (const TItem& it : FItems)
                if (l[it.Kind] > 0)
                    smallest = {std::min(smallest.W, it.W), std::min(smallest.H, it.H)};
            own.clear();
            for (int32_t i = 0; i < static_cast<int32_t>(FItems.size()); ++i)
                for (const THow how : {THow::OnStack, THow::NewStack, THow::NewStrip, THow::NewBoard}) {
                    if ((n.How == THow::Root && how != THow::NewStrip) || (how == THow::NewBoard && F.Boards == 1))
                        continue;
                    TNode c;
                    ++FWork;
                    if (!Child(n, l, remaining[b], smallest, i, how, c))
                        continue;
                    c.Parent = beam[b];
                    if (c.Placed > (FBest < 0 ? 0 : FNodes[static_cast<size_t>(FBest)].Placed) && Closes(c)) {
                        FBest = static_cast<int32_t>(FNodes.size());
                        FNodes.push_back(c);
                        if (c.Placed == FTotal)
                            return false;
                    }
                    const double waste = static_cast<double>(c.Waste) /
                                         static_cast<double>(std::max<int64_t>(c.Waste + c.PlacedPadded, 1));
                    double score = lean > 0 ? (waste + 1e-9) / std::pow(static_cast<double>(c.Placed), lean) : waste;
                    score *= itemNoise[static_cast<size_t>(i)];
                    if (!keep(own, most, {c, static_cast<int32_t>(b), score}))
                        cut = true;
                }
            for (const TChild& c : own) {
                if (children.size() == width && !(c.Score < children.front().Score))
                    cut = true;
                else if (seen.insert(alike(c.Node)).second)
                    keep(children, width, c);
            }
        }
        std::sort_heap(children.begin(), children.end(), worse);
        std::vector<int32_t> next;
        nextLeft.clear();
        nextRemaining.clear();
        for (const TChild& c : children) {
            const TItem& it = FItems[static_cast<size_t>(c.Node.Item)];
            next.push_back(static_cast<int32_t>(FNodes.size()));
            FNodes.push_back(c.Node);
            const int64_t* l = left.data() + static_cast<size_t>(c.From) * kinds;
            nextLeft.insert(nextLeft.end(), l, l + kinds);
            --nextLeft[nextLeft.size() - kinds + static_cast<size_t>(it.Kind)];
            nextRemaining.push_back(remaining[static_cast<size_t>(c.From)] - it.Area);
        }
        beam = std::move(next);
        left.swap(nextLeft);
        remaining.swap(nextRemaining);
    }
    return cut && !Stop();
}

std::vector<Pattern> TDenseSearch::Result(size_t kinds) const
{
    std::vector<Pattern> boards;
    if (FBest < 0)
        return boards;
    std::vector<const TNode*> path;
    for (const TNode* n = &FNodes[static_cast<size_t>(FBest)]; n->How != THow::Root;
         n = &FNodes[static_cast<size_t>(n->Parent)])
        path.push_back(n);
    std::reverse(path.begin(), path.end());
    for (size_t first = 0; first < path.size();) {
        size_t end = first + 1;
        while (end < path.size() && path[end]->How != THow::NewBoard)
            ++end;
        boards.push_back(BoardPattern(std::span(path).subspan(first, end - first), kinds));
        first = end;
    }
    return boards;
}

Pattern TDenseSearch::BoardPattern(std::span<const TNode* const> path, size_t kinds) const
{
    Pattern p;
    p.Counts.assign(kinds, 0);
    // The height each piece's strip and the width its stack ends with.
    std::vector<int32_t> strip(path.size()), stack(path.size());
    for (size_t i = path.size(); i-- > 0;) {
        const bool lastOfStrip = i + 1 == path.size() || path[i + 1]->How == THow::NewStrip;
        const bool lastOfStack = lastOfStrip || path[i + 1]->How == THow::NewStack;
        strip[i] = lastOfStrip ? path[i]->SH : strip[i + 1];
        stack[i] = lastOfStack ? path[i]->SW : stack[i + 1];
    }
    const int32_t k = F.Kerf;
    const auto free = [&](int32_t x, int32_t y, int64_t w, int64_t h) {
        if (w > 0 && h > 0)
            p.Free.push_back({x, y, static_cast<int32_t>(w), static_cast<int32_t>(h)});
    };
    // A stack's and a strip's waste are known where the next one starts.
    const auto closeStack = [&](size_t i) {
        const TNode& n = *path[i];
        free(n.X0, n.Y0 + n.SK + k, stack[i], int64_t{strip[i]} - n.SK - k);
    };
    const auto closeStrip = [&](size_t i) {
        closeStack(i);
        const TNode& n = *path[i];
        const int32_t x = n.X0 + stack[i] + k;
        free(x, n.Y0, int64_t{F.W} - x, strip[i]);
    };
    for (size_t i = 0; i < path.size(); ++i) {
        const TNode& n = *path[i];
        const TItem& it = FItems[static_cast<size_t>(n.Item)];
        if (i > 0 && n.How == THow::NewStrip)
            closeStrip(i - 1);
        else if (n.How == THow::NewStack)
            closeStack(i - 1);
        TCCut& c = p.Cuts.emplace_back();
        c.PartNo = it.Kind;
        c.Orientation = it.Orientation;
        c.X = n.X0;
        c.Y = n.Y0 + n.SK - it.H;
        c.Width = it.W;
        c.Height = it.H;
        free(c.X + it.W + k, c.Y, int64_t{stack[i]} - it.W - k, it.H);
        ++p.Counts[static_cast<size_t>(it.Kind)];
        p.Area += static_cast<double>(it.Area);
    }
    closeStrip(path.size() - 1);
    const TNode& last = *path.back();
    const int32_t top = last.Y0 + last.SH + k;
    free(0, top, F.W, int64_t{F.H} - top);
    if (F.Along)
        TurnBack(p);
    p.Value = p.Area;
    return p;
}

}  // namespace

int64_t PaddedBoardArea(const TCRawRecord& raw)
{
    return (int64_t{raw.XSize} + raw.CutWidth) * (int64_t{raw.YSize} + raw.CutWidth);
}

int64_t PaddedArea(const std::vector<Kind>& kinds, const std::vector<int64_t>& counts, int32_t kerf)
{
    int64_t area = 0;
    for (size_t k = 0; k < kinds.size(); ++k)
        if (counts[k] > 0 && !kinds[k].Shapes.empty()) {
            const Shape& s = kinds[k].Shapes.front();
            area += counts[k] * (int64_t{s.W} + kerf) * (int64_t{s.H} + kerf);
        }
    return area;
}

std::vector<Pattern> PackDenseBoards(const TCRawRecord& raw, int32_t boards, const std::vector<Kind>& kinds,
                                     const std::vector<int64_t>& counts, const TDenseRequest& request, int64_t& work,
                                     bool& ended)
{
    work = 0;
    ended = false;
    // A square board whose pieces may all turn looks the same either way.
    const bool turned = raw.XSize == raw.YSize && std::all_of(kinds.begin(), kinds.end(), [](const Kind& k) {
                            return k.Shapes.size() == 2 || (k.Shapes.size() == 1 && k.Shapes[0].W == k.Shapes[0].H);
                        });
    int64_t spent = 0;
    std::vector<TDenseSearch> searches;
    searches.reserve(2);
    for (const bool along : {false, true})
        if (!along || !turned)
            searches.emplace_back(TDenseFrame{along ? raw.YSize : raw.XSize, along ? raw.XSize : raw.YSize,
                                              raw.CutWidth, raw.MinCutSize, along, std::max(boards, 1)},
                                  kinds, counts, request, spent);
    std::vector<bool> open(searches.size(), true);
    bool done = false;
    for (size_t width = 1; !done && std::find(open.begin(), open.end(), true) != open.end(); width *= 2)
        for (size_t s = 0; s < searches.size() && !done; ++s) {
            if (!open[s])
                continue;
            open[s] = searches[s].Run(width, request.Variant);
            done = searches[s].AllPlaced() || searches[s].Ended() || spent >= request.MostWork;
            ended = ended || searches[s].Ended();
        }
    work = spent / 100;
    std::vector<Pattern> best;
    const auto area = [](const std::vector<Pattern>& some) {
        double a = 0;
        for (const Pattern& p : some)
            a += p.Area;
        return a;
    };
    for (const TDenseSearch& s : searches)
        if (std::vector<Pattern> some = s.Result(kinds.size()); area(some) > area(best))
            best = std::move(some);
    return best;
}

Pattern PackDense(const TCRawRecord& raw, const std::vector<Kind>& kinds, const std::vector<int64_t>& counts,
                  const TDenseRequest& request, int64_t& work, bool& ended)
{
    std::vector<Pattern> one = PackDenseBoards(raw, 1, kinds, counts, request, work, ended);
    if (one.empty()) {
        Pattern none;
        none.Counts.assign(kinds.size(), 0);
        return none;
    }
    return std::move(one.front());
}

}  // namespace vorncalc::pattern
