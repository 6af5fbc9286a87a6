// Filling one board: strips of stacked columns by dynamic programming, the
// free rectangles piece by piece, and a bounded search over the ways of
// cutting the most valuable pieces.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

#include "vorncalc/model/Guillotine.h"
#include "vorncalc/pattern/DenseBoard.h"
#include "vorncalc/pattern/Knapsack.h"
#include "vorncalc/pattern/PatternParts.h"

namespace vorncalc {

using namespace pattern;

namespace {

// A column of a strip: Count pieces of one kind's shape stacked.
struct TColumn {
    int32_t Kind, Shape, Count;
    int32_t Width, Height;  // the stack's extent
    double Value;
};

// The sizes of one board seen with its strips running along X: `Along`
// turns the board and every shape by 90 degrees.
struct TFrame {
    int32_t W, H, Kerf, MinCut;
    bool Along;
    int64_t MostStacked;  // pieces a column may hold
    // Whether the search must end: a filling of many kinds takes long, so
    // its loops ask every AskEvery steps (kinds, columns, heights) and stop
    // short, leaving a partial (still sound) pattern that the caller drops.
    // None: never.
    const std::function<bool()>* Ended = nullptr;
    size_t AskEvery = 1;

    bool Over(size_t step) const { return Ended && step % AskEvery == 0 && (*Ended)(); }

    TPatternSearch::Shape Turned(const TPatternSearch::Shape& s) const
    {
        return Along ? TPatternSearch::Shape{s.H, s.W, s.Orientation} : s;
    }
    bool Fits(int64_t gap) const { return GapFits(gap, Kerf, MinCut); }
    // Height of `count` pieces of height h stacked with a kerf between them.
    int64_t Stack(int32_t count, int32_t h) const { return int64_t{count} * h + int64_t{count - 1} * Kerf; }
};

// Adds `count` copies of a column as items of 1, 2, 4, ... copies, so that
// a 0/1 knapsack may take any number of them up to count.
void AddCopies(TExactKnapsack& knapsack, std::vector<std::pair<size_t, int32_t>>* items,
               size_t column, int32_t size, double value, int64_t count)
{
    for (int64_t g = 1; count > 0; g *= 2) {
        const int64_t take = std::min(g, count);
        if (take * size > std::numeric_limits<int32_t>::max())
            return;
        knapsack.Add(static_cast<int32_t>(take * size), static_cast<double>(take) * value);
        if (items)
            items->push_back({column, static_cast<int32_t>(take)});
        count -= take;
    }
}

void AddCut(Pattern& p, const TFrame& f, int32_t kind, const TPatternSearch::Shape& s, int32_t x,
            int32_t y, double value)
{
    TCCut& c = p.Cuts.emplace_back();
    c.PartNo = kind;
    c.Orientation = s.Orientation;
    c.X = x;
    c.Y = y;
    const TPatternSearch::Shape t = f.Turned(s);
    c.Width = t.W;
    c.Height = t.H;
    ++p.Counts[static_cast<size_t>(kind)];
    p.Value += value;
    p.Area += static_cast<double>(s.W) * s.H;
}

// Lays the best row of columns into the strip of height h at y: each kind
// stacked as high as the strip and its pieces still wanted allow.
void FillStrip(Pattern& p, const TFrame& f, const std::vector<Kind>& kinds, std::vector<int64_t>& left,
               const std::vector<double>& values, int32_t y, int32_t h)
{
    std::vector<TColumn> columns;
    std::vector<std::pair<size_t, int32_t>> items;
    TExactKnapsack knapsack(f.W + f.Kerf, true);
    const int64_t room = f.W + f.Kerf;
    for (size_t k = 0; k < kinds.size(); ++k) {
        if (f.Over(k))
            return;
        if (left[k] <= 0)
            continue;
        for (size_t s = 0; s < kinds[k].Shapes.size(); ++s) {
            const Shape t = f.Turned(kinds[k].Shapes[s]);
            if (t.W > f.W || t.H > h)
                continue;
            const int64_t across = room / (t.W + f.Kerf);
            int64_t count = std::min({left[k], (int64_t{h} + f.Kerf) / (t.H + f.Kerf), f.MostStacked});
            while (count > 0 && !f.Fits(h - f.Stack(static_cast<int32_t>(count), t.H)))
                --count;
            if (count == 0)
                continue;
            const auto add = [&](int64_t n, int64_t copies) {
                columns.push_back({static_cast<int32_t>(k), static_cast<int32_t>(s), static_cast<int32_t>(n),
                                   t.W, static_cast<int32_t>(f.Stack(static_cast<int32_t>(n), t.H)),
                                   static_cast<double>(n) * values[k]});
                AddCopies(knapsack, &items, columns.size() - 1, t.W + f.Kerf, columns.back().Value, copies);
            };
            const int64_t full = std::min(left[k] / count, across);
            add(count, full);
            const int64_t rest = left[k] % count;
            if (rest > 0 && full < across && f.Fits(h - f.Stack(static_cast<int32_t>(rest), t.H)))
                add(rest, 1);
        }
    }
    std::vector<TColumn> row;
    for (const size_t i : knapsack.Taken(knapsack.BestCapacity([&](int64_t gap) { return f.Fits(gap); })))
        for (int32_t n = 0; n < items[i].second; ++n)
            row.push_back(columns[items[i].first]);
    // Two shapes of one kind may together ask for more pieces than are
    // left: such columns are shortened or dropped, and the row is cut back
    // until what is left beside it can be taken off.
    std::vector<int32_t> counts;
    std::vector<int32_t> kept;
    int32_t x = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        TColumn& c = row[i];
        const Shape t = f.Turned(kinds[static_cast<size_t>(c.Kind)].Shapes[static_cast<size_t>(c.Shape)]);
        c.Count = static_cast<int32_t>(std::min<int64_t>(c.Count, left[static_cast<size_t>(c.Kind)]));
        if (c.Count == 0 || !f.Fits(h - f.Stack(c.Count, t.H)))
            continue;
        c.Height = static_cast<int32_t>(f.Stack(c.Count, t.H));
        left[static_cast<size_t>(c.Kind)] -= c.Count;
        kept.push_back(static_cast<int32_t>(i));
        x += c.Width + f.Kerf;
    }
    while (!kept.empty() && !f.Fits(room - x)) {
        const TColumn& c = row[static_cast<size_t>(kept.back())];
        left[static_cast<size_t>(c.Kind)] += c.Count;
        x -= c.Width + f.Kerf;
        kept.pop_back();
    }
    x = 0;
    for (const int32_t i : kept) {
        const TColumn& c = row[static_cast<size_t>(i)];
        const Shape& s = kinds[static_cast<size_t>(c.Kind)].Shapes[static_cast<size_t>(c.Shape)];
        const Shape t = f.Turned(s);
        for (int32_t n = 0; n < c.Count; ++n)
            AddCut(p, f, c.Kind, s, x, y + n * (t.H + f.Kerf), values[static_cast<size_t>(c.Kind)]);
        if (h - c.Height - f.Kerf > 0)
            p.Free.push_back({x, y + c.Height + f.Kerf, c.Width, h - c.Height - f.Kerf});
        x += c.Width + f.Kerf;
    }
    if (!kept.empty() && f.W - x > 0)
        p.Free.push_back({x, y, f.W - x, h});
}

bool TakesPiece(const TCSpace& r, int32_t w, int32_t h, const TFrame& f)
{
    return w <= r.Width && h <= r.Height && f.Fits(r.Width - w) && f.Fits(r.Height - h);
}

// Fills the free rectangles with the pieces still wanted, most valuable
// kind first, each piece into the tightest rectangle that takes it; the
// piece is cut from the rectangle's corner and the rest split across the
// shorter leftover first.
void FillFreeSpace(Pattern& p, const TFrame& f, const std::vector<Kind>& kinds, std::vector<int64_t>& left,
                   const std::vector<double>& values, bool longerFirst = false)
{
    std::vector<size_t> order;
    for (size_t k = 0; k < kinds.size(); ++k)
        if (left[k] > 0)
            order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[a] > values[b]; });
    for (size_t i = 0; i < order.size() && !f.Over(i); ++i) {
        const size_t k = order[i];
        while (left[k] > 0) {
            int32_t space = -1;
            size_t shape = 0;
            int64_t tightest = std::numeric_limits<int64_t>::max();
            for (size_t r = 0; r < p.Free.size(); ++r)
                for (size_t s = 0; s < kinds[k].Shapes.size(); ++s) {
                    const Shape t = f.Turned(kinds[k].Shapes[s]);
                    const TCSpace& free = p.Free[r];
                    if (!TakesPiece(free, t.W, t.H, f))
                        continue;
                    const int64_t waste = int64_t{free.Width} * free.Height - int64_t{t.W} * t.H;
                    if (waste < tightest) {
                        tightest = waste;
                        space = static_cast<int32_t>(r);
                        shape = s;
                    }
                }
            if (space < 0)
                break;
            const TCSpace r = p.Free[static_cast<size_t>(space)];
            const Shape& s = kinds[k].Shapes[shape];
            const Shape t = f.Turned(s);
            AddCut(p, f, static_cast<int32_t>(k), s, r.X, r.Y, values[k]);
            --left[k];
            p.Free.erase(p.Free.begin() + space);
            for (const TCSpace& rest : RestAroundPiece(r, t.W, t.H, f.Kerf, longerFirst))
                p.Free.push_back(rest);
        }
    }
}

// The most valuable filling of p's free rectangles found in depth first: a
// kind's shape at the corner of the last free rectangle with either cut
// first around it, or the rectangle left as waste, most valuable kinds
// first (`order`), over at most `budget` rectangles. A filling that beats
// `best` is kept there; true once best's value reaches `goal`. A branch
// ends when even `density` (the most value per area of a piece) over all
// the free area would not beat `best`.
bool PackMost(Pattern& p, const TFrame& f, const std::vector<Kind>& kinds, const std::vector<size_t>& order,
              std::vector<int64_t>& left, const std::vector<double>& values, double density,
              std::vector<TCSpace>& waste, int64_t& budget, Pattern& best, double goal)
{
    if (p.Value > best.Value) {
        best = p;
        best.Free.insert(best.Free.end(), waste.begin(), waste.end());
        if (best.Value >= goal)
            return true;
    }
    if (p.Free.empty() || --budget < 0)
        return false;
    double freeArea = 0;
    for (const TCSpace& r : p.Free)
        freeArea += static_cast<double>(r.Width) * r.Height;
    if (p.Value + density * freeArea <= best.Value)
        return false;
    const TCSpace r = p.Free.back();
    p.Free.pop_back();
    const auto deeper = [&] {
        return PackMost(p, f, kinds, order, left, values, density, waste, budget, best, goal);
    };
    for (const size_t k : order) {
        if (left[k] <= 0)
            continue;
        for (const Shape& s : kinds[k].Shapes) {
            const Shape t = f.Turned(s);
            if (!TakesPiece(r, t.W, t.H, f))
                continue;
            for (const bool longerFirst : {false, true}) {
                const size_t free = p.Free.size();
                AddCut(p, f, static_cast<int32_t>(k), s, r.X, r.Y, values[k]);
                --left[k];
                for (const TCSpace& rest : RestAroundPiece(r, t.W, t.H, f.Kerf, longerFirst))
                    p.Free.push_back(rest);
                const bool reached = deeper();
                p.Free.resize(free);
                ++left[k];
                --p.Counts[k];
                p.Area -= kinds[k].Area;
                p.Value -= values[k];
                p.Cuts.pop_back();
                if (reached || budget < 0) {
                    p.Free.push_back(r);
                    return reached;
                }
            }
        }
    }
    waste.push_back(r);
    const bool reached = deeper();
    waste.pop_back();
    p.Free.push_back(r);
    return reached;
}

}  // namespace

namespace {

// The strips a board may have: every height a wanted piece's shape gives,
// and the most value of a row of columns no higher than each.
struct TStripChoice {
    std::vector<int32_t> Heights;
    std::vector<TColumn> Columns;
    std::vector<double> Value;  // per height
};

// The estimated value of a strip of each height: the columns whose stacks
// fit, added in order of their height, so one pass gives every height.
TStripChoice StripChoices(const TFrame& f, const std::vector<Kind>& kinds, const std::vector<int64_t>& demand,
                          const std::vector<double>& values)
{
    TStripChoice choice;
    std::vector<int32_t>& heights = choice.Heights;
    std::vector<TColumn>& columns = choice.Columns;
    for (size_t k = 0; k < kinds.size(); ++k) {
        if (demand[k] <= 0)
            continue;
        for (size_t s = 0; s < kinds[k].Shapes.size(); ++s) {
            const Shape t = f.Turned(kinds[k].Shapes[s]);
            if (t.W <= f.W && t.H <= f.H && f.Fits(f.H - t.H))
                heights.push_back(t.H);
        }
    }
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    for (size_t k = 0; k < kinds.size(); ++k) {
        if (f.Over(k))
            return {};
        if (demand[k] <= 0)
            continue;
        for (size_t s = 0; s < kinds[k].Shapes.size(); ++s) {
            const Shape t = f.Turned(kinds[k].Shapes[s]);
            if (t.W > f.W || t.H > f.H)
                continue;
            std::vector<int64_t> counts;
            for (const int32_t h : heights)
                if (h >= t.H)
                    counts.push_back(std::min({demand[k], (int64_t{h} + f.Kerf) / (t.H + f.Kerf), f.MostStacked}));
            std::sort(counts.begin(), counts.end());
            counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
            for (const int64_t n : counts)
                columns.push_back({static_cast<int32_t>(k), static_cast<int32_t>(s), static_cast<int32_t>(n), t.W,
                                   static_cast<int32_t>(f.Stack(static_cast<int32_t>(n), t.H)),
                                   static_cast<double>(n) * values[k]});
        }
    }
    std::stable_sort(columns.begin(), columns.end(),
                     [](const TColumn& a, const TColumn& b) { return a.Height < b.Height; });
    std::vector<double>& stripValue = choice.Value;
    stripValue.assign(heights.size(), 0);
    {
        TExactKnapsack strip(f.W + f.Kerf, false);
        size_t next = 0;
        const int64_t room = f.W + f.Kerf;
        for (size_t j = 0; j < heights.size() && !f.Over(j); ++j) {
            for (; next < columns.size() && columns[next].Height <= heights[j]; ++next) {
                if (f.Over(next))
                    return choice;
                const TColumn& c = columns[next];
                AddCopies(strip, nullptr, next, c.Width + f.Kerf, c.Value,
                          std::min(demand[static_cast<size_t>(c.Kind)] / c.Count, room / (c.Width + f.Kerf)));
            }
            stripValue[j] = strip.Value(strip.BestCapacity([&](int64_t gap) { return f.Fits(gap); }));
        }
    }
    return choice;
}

// The strips of the board: an unbounded knapsack over the board's height,
// what is left at the top wide enough to take off.
std::vector<int32_t> BoardStrips(const TFrame& f, const TStripChoice& choice)
{
    const std::vector<int32_t>& heights = choice.Heights;
    const std::vector<double>& stripValue = choice.Value;
    const size_t room = static_cast<size_t>(f.H) + static_cast<size_t>(f.Kerf);
    std::vector<double> best(room + 1, kUnreached);
    std::vector<int32_t> last(room + 1, -1);
    best[0] = 0;
    for (size_t c = 1; c <= room; ++c) {
        if (f.Over(c))
            return {};
        for (size_t j = 0; j < heights.size(); ++j) {
            const size_t size = static_cast<size_t>(heights[j]) + static_cast<size_t>(f.Kerf);
            if (size <= c && best[c - size] != kUnreached && best[c - size] + stripValue[j] > best[c]) {
                best[c] = best[c - size] + stripValue[j];
                last[c] = static_cast<int32_t>(j);
            }
        }
    }
    size_t top = 0;
    for (size_t c = 1; c <= room; ++c)
        if (best[c] > best[top] && f.Fits(static_cast<int64_t>(room - c)))
            top = c;
    std::vector<int32_t> strips;
    for (size_t c = top; c > 0 && last[c] >= 0; c -= static_cast<size_t>(heights[static_cast<size_t>(last[c])]) + static_cast<size_t>(f.Kerf))
        strips.push_back(last[c]);
    // The most valuable strips (per height) are filled first, while their
    // pieces are still wanted.
    std::stable_sort(strips.begin(), strips.end(), [&](int32_t a, int32_t b) {
        return stripValue[static_cast<size_t>(a)] / (heights[static_cast<size_t>(a)] + f.Kerf + 1) >
               stripValue[static_cast<size_t>(b)] / (heights[static_cast<size_t>(b)] + f.Kerf + 1);
    });
    return strips;
}

// The board cut into the strips, each filled while its pieces are still
// wanted (left: what remains of demand); the rest of the board is free.
Pattern FillStrips(const TFrame& f, const std::vector<Kind>& kinds, const std::vector<int64_t>& demand,
                   const std::vector<double>& values, const std::vector<int32_t>& heights,
                   const std::vector<int32_t>& strips, std::vector<int64_t>& left)
{
    Pattern p;
    p.Counts.assign(kinds.size(), 0);
    left = demand;
    int32_t y = 0;
    for (const int32_t j : strips) {
        const size_t before = p.Cuts.size();
        const int32_t h = heights[static_cast<size_t>(j)];
        FillStrip(p, f, kinds, left, values, y, h);
        if (p.Cuts.size() > before)
            y += h + f.Kerf;
    }
    if (!p.Cuts.empty() && !f.Fits(int64_t{f.H} + f.Kerf - y)) {
        // A strip stayed empty and left a rest too thin to take off: start
        // again without the planned strips beyond the first.
        p = Pattern{};
        p.Counts.assign(kinds.size(), 0);
        left = demand;
        y = 0;
        FillStrip(p, f, kinds, left, values, y, heights[static_cast<size_t>(strips.front())]);
        y += heights[static_cast<size_t>(strips.front())] + f.Kerf;
        if (!f.Fits(int64_t{f.H} + f.Kerf - y))
            p.Cuts.clear();
    }
    if (p.Cuts.empty()) {
        // No strip: the whole board is free.
        p = Pattern{};
        p.Counts.assign(kinds.size(), 0);
        left = demand;
        p.Free.push_back({0, 0, f.W, f.H});
    } else if (f.H - y > 0) {
        p.Free.push_back({0, y, f.W, f.H - y});
    }
    return p;
}

// A search over the ways of cutting the most valuable kinds, which may fill
// a board of few large pieces better still; p is replaced by a better
// filling. The rectangles searched.
int64_t SearchCuts(Pattern& p, const TFrame& f, const std::vector<Kind>& kinds, const std::vector<int64_t>& demand,
               const std::vector<double>& values)
{
    constexpr size_t kMostKinds = 12;
    constexpr int64_t kRectangles = 2000;
    std::vector<size_t> order;
    for (size_t k = 0; k < kinds.size(); ++k)
        if (demand[k] > 0)
            order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[a] > values[b]; });
    order.resize(std::min(order.size(), kMostKinds));
    double density = 0;
    for (const size_t k : order)
        density = std::max(density, values[k] / kinds[k].Area);
    Pattern start;
    start.Counts.assign(kinds.size(), 0);
    start.Free.push_back({0, 0, f.W, f.H});
    std::vector<int64_t> all = demand;
    std::vector<TCSpace> waste;
    int64_t budget = kRectangles;
    PackMost(start, f, kinds, order, all, values, density, waste, budget, p,
             std::numeric_limits<double>::infinity());
    return kRectangles - std::max<int64_t>(budget, 0);
}

}  // namespace

TPatternSearch::Pattern TPatternSearch::Fill(const TCRawRecord& raw, bool along, const std::vector<int64_t>& demand,
                                             const std::vector<double>& values) const
{
    // A step of the loops that ask costs up to a knapsack row across the
    // board (or a pass over the strip heights), so wide boards ask more
    // often: about every million knapsack cells.
    constexpr size_t kCellsPerAsk = size_t{1} << 20;
    const std::function<bool()> ended = [this] { return Limits->Reached(FWork); };
    const int32_t width = along ? raw.YSize : raw.XSize;
    const TFrame f{width,
                   along ? raw.XSize : raw.YSize,
                   raw.CutWidth,
                   raw.MinCutSize,
                   along,
                   FStages == 2 ? 1 : std::numeric_limits<int64_t>::max(),
                   Limits ? &ended : nullptr,
                   std::max<size_t>(1, kCellsPerAsk / static_cast<size_t>(int64_t{width} + raw.CutWidth + 1))};
    const TStripChoice choice = StripChoices(f, FKinds, demand, values);
    std::vector<int64_t> left;
    Pattern p = FillStrips(f, FKinds, demand, values, choice.Heights, BoardStrips(f, choice), left);
    if (FStages == 0)
        FillFreeSpace(p, f, FKinds, left, values);
    if (FStages == 0 && FRework)
        // The board filled piece by piece alone, without strips, may hold
        // more (it seldom does with large quantities, where strips shine).
        for (const bool longerFirst : {false, true}) {
            Pattern free;
            free.Counts.assign(FKinds.size(), 0);
            free.Free.push_back({0, 0, f.W, f.H});
            std::vector<int64_t> all = demand;
            FillFreeSpace(free, f, FKinds, all, values, longerFirst);
            if (free.Value > p.Value)
                p = std::move(free);
        }
    const int64_t searched = FStages == 0 && FRework ? SearchCuts(p, f, FKinds, demand, values) : 0;
    const size_t room = static_cast<size_t>(f.H) + static_cast<size_t>(f.Kerf);
    p.Work = 1 + (static_cast<int64_t>(choice.Columns.size() * static_cast<size_t>(f.W + f.Kerf) +
                                       choice.Heights.size() * room) + searched) / 100;
    if (p.Cuts.empty())
        return p;
    if (along)
        TurnBack(p);
    return p;
}

std::optional<TPatternSearch::Pattern> TPatternSearch::PackBoard(const TCRawRecord& raw,
                                                                 const std::vector<int64_t>& counts)
{
    // Orders of the pieces tried one by one after the strips.
    constexpr int kOrders = 6;
    const auto complete = [&](const Pattern& p) { return p.Counts == counts; };
    for (const bool along : {false, true}) {
        if (Limits && Limits->Reached(FWork)) {
            FStopped = true;
            return std::nullopt;
        }
        Pattern p = Fill(raw, along, counts, FWeights);
        FWork += p.Work;
        if (complete(p))
            return p;
    }
    // The dense packing gives patterns of three stages; it is tried last,
    // as it takes the most work.
    const auto dense = [&]() -> std::optional<Pattern> {
        constexpr int64_t kDenseWork = 20000;
        const TDenseRequest request{.MostWaste = PaddedBoardArea(raw) - PaddedArea(FKinds, counts, raw.CutWidth),
                                    .MostWork = kDenseWork, .Limits = Limits, .WorkBefore = FWork};
        if (request.MostWaste < 0)
            return std::nullopt;
        int64_t work = 0;
        bool ended = false;
        Pattern p = PackDense(raw, FKinds, counts, request, work, ended);
        FWork += work;
        FStopped = FStopped || ended;
        if (complete(p))
            return p;
        return std::nullopt;
    };
    if (FStages != 0)
        return FStages == 3 ? dense() : std::nullopt;
    const TFrame f{raw.XSize, raw.YSize, raw.CutWidth, raw.MinCutSize, false, std::numeric_limits<int64_t>::max()};
    {
        // A search over the ways of cutting the pieces, for boards of few:
        // valued by area, it is done when all of it is placed.
        constexpr int64_t kRectangles = 3000;
        std::vector<size_t> order;
        std::vector<double> areas;
        double area = 0;
        for (size_t k = 0; k < FKinds.size(); ++k) {
            areas.push_back(FKinds[k].Area);
            if (counts[k] > 0) {
                order.push_back(k);
                area += static_cast<double>(counts[k]) * FKinds[k].Area;
            }
        }
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return FKinds[a].Area > FKinds[b].Area; });
        Pattern p;
        p.Counts.assign(FKinds.size(), 0);
        p.Free.push_back({0, 0, f.W, f.H});
        std::vector<int64_t> left = counts;
        std::vector<TCSpace> waste;
        Pattern best;
        best.Value = area - 0.5;
        int64_t budget = kRectangles;
        const bool packed = PackMost(p, f, FKinds, order, left, areas, 1, waste, budget, best, area - 0.25);
        FWork += 1 + (kRectangles - std::max<int64_t>(budget, 0)) / 100;
        if (packed && complete(best))
            return best;
    }
    std::uniform_real_distribution<double> noise(0.7, 1.3);
    for (int order = 0; order < kOrders; ++order) {
        Pattern p;
        p.Counts.assign(FKinds.size(), 0);
        p.Free.push_back({0, 0, f.W, f.H});
        std::vector<int64_t> left = counts;
        std::vector<double> shuffled = FWeights;
        if (order >= 2)
            for (double& v : shuffled)
                v *= noise(FRandom);
        FillFreeSpace(p, f, FKinds, left, shuffled, order % 2 == 1);
        ++FWork;
        if (complete(p))
            return p;
    }
    return dense();
}


}  // namespace vorncalc
