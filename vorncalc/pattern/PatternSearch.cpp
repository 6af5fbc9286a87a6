#include "vorncalc/pattern/PatternSearch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>
#include <tuple>

#include <glpk.h>

#include "vorncalc/model/Guillotine.h"

namespace vorncalc {

namespace {

// Capacities no set of items fills exactly.
constexpr double kUnreached = -1;

// With rework, a piece's first value is its area raised a little, so that
// of two fillings of equal area the one with larger pieces wins and small
// pieces are kept for the gaps of later boards.
constexpr double kAreaPower = 1.3;

// Passes between those that value pieces by the combination's prices, and
// the share of its area a piece is worth beyond its price.
constexpr int32_t kPricedEvery = 4;
constexpr double kUnpriced = 0.01;

// A piece's value when a board is filled anew with its own pieces first.
constexpr double kOwnFirst = 1e6;

// A rectangle's place and size in the search's units of `unit` lengths;
// false when they are not whole units.
template <class Rectangle>
bool ToUnits(Rectangle& r, int32_t unit)
{
    for (int32_t* v : {&r.X, &r.Y, &r.Width, &r.Height}) {
        if (*v % unit != 0)
            return false;
        *v /= unit;
    }
    return true;
}

template <class Rectangle>
void FromUnits(Rectangle& r, int32_t unit)
{
    for (int32_t* v : {&r.X, &r.Y, &r.Width, &r.Height})
        *v *= unit;
}

// The area of the largest of the raws' boards.
double LargestBoardArea(const std::vector<TCRawRecord>& raws)
{
    double largest = 0;
    for (const TCRawRecord& raw : raws)
        largest = std::max(largest, static_cast<double>(raw.XSize) * raw.YSize);
    return largest;
}

// What is left on an extent beside pieces (`gap`) either disappears in one
// kerf or is wide enough for the saw to take off. With a minimum cut a
// sliver is not left at all: two slivers, one in a strip and one beyond it,
// would add up to waste that one kerf does not take.
bool GapFits(int64_t gap, int32_t kerf, int32_t minCut)
{
    return gap >= 0 && (gap == 0 || (minCut == 0 && gap <= kerf) || gap >= int64_t{kerf} + minCut);
}

// 0/1 knapsack over exact capacities: Best[c] is the most value of items
// whose sizes add up to exactly c. With recording, the items taken can be
// read back from any capacity.
class TExactKnapsack {
public:
    TExactKnapsack(int32_t capacity, bool record)
        : FBest(static_cast<size_t>(capacity) + 1, kUnreached), FRecord(record)
    {
        FBest[0] = 0;
    }

    void Add(int32_t size, double value)
    {
        FSizes.push_back(size);
        if (FRecord)
            FTaken.emplace_back(FBest.size(), 0);
        for (size_t c = FBest.size() - 1; c + 1 > static_cast<size_t>(size) && size > 0; --c) {
            const double before = FBest[c - static_cast<size_t>(size)];
            if (before != kUnreached && before + value > FBest[c]) {
                FBest[c] = before + value;
                if (FRecord)
                    FTaken.back()[c] = 1;
            }
        }
    }

    // The capacity of most value whose unfilled rest passes `fits`.
    template <class Fits>
    size_t BestCapacity(Fits fits) const
    {
        size_t best = 0;
        for (size_t c = 1; c < FBest.size(); ++c)
            if (FBest[c] > FBest[best] && fits(static_cast<int64_t>(FBest.size() - 1 - c)))
                best = c;
        return best;
    }
    double Value(size_t c) const { return FBest[c]; }

    // The items (in the order added) that fill capacity c.
    std::vector<size_t> Taken(size_t c) const
    {
        std::vector<size_t> items;
        for (size_t i = FTaken.size(); i-- > 0 && c > 0;)
            if (FTaken[i][c]) {
                items.push_back(i);
                c -= static_cast<size_t>(FSizes[i]);
            }
        std::reverse(items.begin(), items.end());
        return items;
    }

private:
    std::vector<double> FBest;
    std::vector<int32_t> FSizes;
    std::vector<std::vector<char>> FTaken;
    bool FRecord;
};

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

}  // namespace

struct TPatternSearch::Pattern {
    std::vector<TCCut> Cuts;  // PartNo holds the kind
    std::vector<TCSpace> Free;
    std::vector<int64_t> Counts;
    double Value = 0;
    double Area = 0;
    int64_t Work = 0;  // knapsack table entries filled, in hundreds
};

namespace {

using Pattern = TPatternSearch::Pattern;
using Kind = TPatternSearch::Kind;
using Shape = TPatternSearch::Shape;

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

// The pattern without off[k] pieces of each kind k (as many as it has);
// their places become free.
Pattern WithoutPieces(const Pattern& p, std::vector<int64_t> off)
{
    Pattern out;
    out.Counts.assign(p.Counts.size(), 0);
    out.Free = p.Free;
    for (const TCCut& c : p.Cuts) {
        const size_t k = static_cast<size_t>(c.PartNo);
        if (off[k] > 0) {
            --off[k];
            out.Free.push_back({c.X, c.Y, c.Width, c.Height});
            continue;
        }
        out.Cuts.push_back(c);
        ++out.Counts[k];
        out.Area += static_cast<double>(c.Width) * c.Height;
    }
    return out;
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
    for (const size_t k : order) {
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

struct TPatternSearch::Cut {
    size_t Raw;
    Pattern Board;
    int64_t Repeat;

    double BoardArea(const std::vector<TCRawRecord>& raws) const
    {
        return static_cast<double>(raws[Raw].XSize) * raws[Raw].YSize;
    }
    double Use(const std::vector<TCRawRecord>& raws) const { return Board.Area / BoardArea(raws); }
};

TPatternSearch::TPatternSearch(const TCQuestion& question, uint32_t seed, bool rework, int32_t stages)
    : FRandom(seed), FStages(stages), FRework(rework)
{
    // Sizes are searched in units of their greatest common divisor: a task
    // kept in hundredths of a millimetre would otherwise make every table
    // over a board's length a hundred times longer.
    int32_t unit = 0;
    for (const TCRawRecord& raw : question.Raws) {
        if (raw.XSize == kInfinite || raw.YSize == kInfinite)
            return;
        if (raw.Quantity != 0)
            for (const int32_t size : {raw.XSize, raw.YSize, raw.CutWidth, raw.MinCutSize})
                unit = std::gcd(unit, size);
    }
    for (const TCPartRecord& part : question.Parts)
        if (part.Quantity > 0)
            unit = std::gcd(std::gcd(unit, part.XSize), part.YSize);
    FUnit = std::max(unit, 1);
    std::map<std::tuple<int32_t, int32_t, bool, bool>, size_t> bySize;
    for (size_t p = 0; p < question.Parts.size(); ++p) {
        const TCPartRecord& part = question.Parts[p];
        if (part.Quantity <= 0)
            continue;
        const auto [it, added] =
            bySize.try_emplace({part.XSize, part.YSize, part.DirXY, part.DirYX}, FKinds.size());
        if (added) {
            Kind& kind = FKinds.emplace_back();
            const int32_t w = part.XSize / FUnit, h = part.YSize / FUnit;
            if (part.DirXY)
                kind.Shapes.push_back({w, h, 1});
            if (part.DirYX && (w != h || !part.DirXY))
                kind.Shapes.push_back({h, w, 2});
            kind.Area = static_cast<double>(w) * h;
        }
        Kind& kind = FKinds[it->second];
        FKindOfPart.resize(p + 1, -1);
        FKindOfPart[p] = static_cast<int32_t>(it->second);
        kind.Demand += part.Quantity;
        kind.Parts.push_back({static_cast<int32_t>(p), part.Quantity});
    }
    FKindOfPart.resize(question.Parts.size(), -1);
    for (const TCRawRecord& raw : question.Raws) {
        if (raw.Quantity == 0)
            continue;
        TCRawRecord& inUnits = FRaws.emplace_back(raw);
        for (int32_t* size : {&inUnits.XSize, &inUnits.YSize, &inUnits.CutWidth, &inUnits.MinCutSize})
            *size /= FUnit;
    }
    for (const Kind& kind : FKinds) {
        FWeights.push_back(std::pow(kind.Area, kAreaPower));
        FValues.push_back(rework ? FWeights.back() : kind.Area);
    }
    FUsable = !FRaws.empty() && !FKinds.empty();
}

TPatternSearch::Pattern TPatternSearch::Fill(const TCRawRecord& raw, bool along, const std::vector<int64_t>& demand,
                                             const std::vector<double>& values) const
{
    const TFrame f{along ? raw.YSize : raw.XSize, along ? raw.XSize : raw.YSize, raw.CutWidth, raw.MinCutSize,
                   along, FStages == 2 ? 1 : std::numeric_limits<int64_t>::max()};
    // Estimated value of a strip of each height: the columns whose stacks
    // fit, added in order of their height, so one pass gives every height.
    std::vector<int32_t> heights;
    std::vector<TColumn> columns;
    for (size_t k = 0; k < FKinds.size(); ++k) {
        if (demand[k] <= 0)
            continue;
        for (size_t s = 0; s < FKinds[k].Shapes.size(); ++s) {
            const Shape t = f.Turned(FKinds[k].Shapes[s]);
            if (t.W <= f.W && t.H <= f.H && f.Fits(f.H - t.H))
                heights.push_back(t.H);
        }
    }
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    for (size_t k = 0; k < FKinds.size(); ++k) {
        if (demand[k] <= 0)
            continue;
        for (size_t s = 0; s < FKinds[k].Shapes.size(); ++s) {
            const Shape t = f.Turned(FKinds[k].Shapes[s]);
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
    std::vector<double> stripValue(heights.size(), 0);
    {
        TExactKnapsack strip(f.W + f.Kerf, false);
        size_t next = 0;
        const int64_t room = f.W + f.Kerf;
        for (size_t j = 0; j < heights.size(); ++j) {
            for (; next < columns.size() && columns[next].Height <= heights[j]; ++next) {
                const TColumn& c = columns[next];
                AddCopies(strip, nullptr, next, c.Width + f.Kerf, c.Value,
                          std::min(demand[static_cast<size_t>(c.Kind)] / c.Count, room / (c.Width + f.Kerf)));
            }
            stripValue[j] = strip.Value(strip.BestCapacity([&](int64_t gap) { return f.Fits(gap); }));
        }
    }
    // The strips of the board: an unbounded knapsack over the board's
    // height, what is left at the top wide enough to take off.
    const size_t room = static_cast<size_t>(f.H) + static_cast<size_t>(f.Kerf);
    std::vector<double> best(room + 1, kUnreached);
    std::vector<int32_t> last(room + 1, -1);
    best[0] = 0;
    for (size_t c = 1; c <= room; ++c)
        for (size_t j = 0; j < heights.size(); ++j) {
            const size_t size = static_cast<size_t>(heights[j]) + static_cast<size_t>(f.Kerf);
            if (size <= c && best[c - size] != kUnreached && best[c - size] + stripValue[j] > best[c]) {
                best[c] = best[c - size] + stripValue[j];
                last[c] = static_cast<int32_t>(j);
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

    Pattern p;
    p.Counts.assign(FKinds.size(), 0);
    std::vector<int64_t> left = demand;
    int32_t y = 0;
    for (const int32_t j : strips) {
        const size_t before = p.Cuts.size();
        const int32_t h = heights[static_cast<size_t>(j)];
        FillStrip(p, f, FKinds, left, values, y, h);
        if (p.Cuts.size() > before)
            y += h + f.Kerf;
    }
    if (!p.Cuts.empty() && !f.Fits(int64_t{f.H} + f.Kerf - y)) {
        // A strip stayed empty and left a rest too thin to take off: start
        // again without the planned strips beyond the first.
        p = Pattern{};
        p.Counts.assign(FKinds.size(), 0);
        left = demand;
        y = 0;
        FillStrip(p, f, FKinds, left, values, y, heights[static_cast<size_t>(strips.front())]);
        y += heights[static_cast<size_t>(strips.front())] + f.Kerf;
        if (!f.Fits(int64_t{f.H} + f.Kerf - y))
            p.Cuts.clear();
    }
    if (p.Cuts.empty()) {
        // No strip: the whole board is free.
        p = Pattern{};
        p.Counts.assign(FKinds.size(), 0);
        left = demand;
        p.Free.push_back({0, 0, f.W, f.H});
    } else if (f.H - y > 0) {
        p.Free.push_back({0, y, f.W, f.H - y});
    }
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
    int64_t searched = 0;
    if (FStages == 0 && FRework) {
        // A search over the ways of cutting the most valuable kinds, which
        // may fill a board of few large pieces better still.
        constexpr size_t kMostKinds = 12;
        constexpr int64_t kRectangles = 2000;
        std::vector<size_t> order;
        for (size_t k = 0; k < FKinds.size(); ++k)
            if (demand[k] > 0)
                order.push_back(k);
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[a] > values[b]; });
        order.resize(std::min(order.size(), kMostKinds));
        double density = 0;
        for (const size_t k : order)
            density = std::max(density, values[k] / FKinds[k].Area);
        Pattern start;
        start.Counts.assign(FKinds.size(), 0);
        start.Free.push_back({0, 0, f.W, f.H});
        std::vector<int64_t> all = demand;
        std::vector<TCSpace> waste;
        int64_t budget = kRectangles;
        PackMost(start, f, FKinds, order, all, values, density, waste, budget, p,
                 std::numeric_limits<double>::infinity());
        searched = kRectangles - std::max<int64_t>(budget, 0);
    }
    p.Work = 1 + (static_cast<int64_t>(columns.size() * static_cast<size_t>(f.W + f.Kerf) +
                                       heights.size() * room) + searched) / 100;
    if (p.Cuts.empty())
        return p;
    if (along) {
        for (TCCut& c : p.Cuts) {
            std::swap(c.X, c.Y);
            std::swap(c.Width, c.Height);
        }
        for (TCSpace& s : p.Free) {
            std::swap(s.X, s.Y);
            std::swap(s.Width, s.Height);
        }
    }
    return p;
}

namespace {

// One board of cuts[c] cut with pattern p instead: the pattern itself when
// it is cut once, else a board split off it.
void RecutOneBoard(std::vector<TPatternSearch::Cut>& cuts, size_t c, TPatternSearch::Pattern p)
{
    if (cuts[c].Repeat > 1) {
        --cuts[c].Repeat;
        cuts.push_back({cuts[c].Raw, std::move(p), 1});
    } else {
        cuts[c].Board = std::move(p);
    }
}

}  // namespace

TPatternSearch::~TPatternSearch() = default;

std::vector<TPatternSearch::Cut> TPatternSearch::Build(std::vector<int64_t>& demand, std::vector<int32_t>& stock,
                                                      const std::vector<double>& values)
{
    std::vector<Cut> cuts;
    for (;;) {
        Pattern chosen;
        size_t chosenRaw = 0;
        double chosenRate = 0;
        // Stock marked for first use is filled before the other raws.
        for (const bool firstUse : {true, false}) {
            for (size_t r = 0; r < FRaws.size(); ++r) {
                if (stock[r] == 0 || (firstUse && !FRaws[r].UseFirst))
                    continue;
                const double area = static_cast<double>(FRaws[r].XSize) * FRaws[r].YSize;
                for (const bool along : {false, true}) {
                    if (Stop && Stop()) {
                        FStopped = true;
                        return cuts;
                    }
                    Pattern p = Fill(FRaws[r], along, demand, values);
                    FWork += p.Work;
                    if (!p.Cuts.empty())
                        AddToPool({r, p, 1});
                    if (p.Value / area > chosenRate) {
                        chosenRate = p.Value / area;
                        chosen = std::move(p);
                        chosenRaw = r;
                    }
                }
            }
            if (!chosen.Cuts.empty())
                break;
        }
        if (chosen.Cuts.empty())
            return cuts;
        int64_t repeat = stock[chosenRaw] < 0 ? std::numeric_limits<int64_t>::max() : stock[chosenRaw];
        for (size_t k = 0; k < FKinds.size(); ++k)
            if (chosen.Counts[k] > 0)
                repeat = std::min(repeat, demand[k] / chosen.Counts[k]);
        for (size_t k = 0; k < FKinds.size(); ++k)
            demand[k] -= repeat * chosen.Counts[k];
        if (stock[chosenRaw] > 0)
            stock[chosenRaw] -= static_cast<int32_t>(repeat);
        cuts.push_back({chosenRaw, std::move(chosen), repeat});
    }
}

void TPatternSearch::Improve(std::vector<Cut>& cuts, std::vector<int32_t>& stock)
{
    // Each attempt takes the least used board and a few others at random,
    // lays their pieces out anew and keeps that when it needs fewer boards,
    // or as many with the waste gathered on fewer of them (the sum of the
    // squared uses grows), which a later attempt may empty.
    constexpr int kAttempts = 30;
    constexpr uint32_t kMoreBoards = 3;  // besides the least used one, 1 to 3 others
    for (int attempt = 0; attempt < kAttempts && !FStopped; ++attempt) {
        int64_t boards = 0;
        size_t least = 0;
        for (size_t c = 0; c < cuts.size(); ++c) {
            boards += cuts[c].Repeat;
            if (cuts[c].Use(FRaws) < cuts[least].Use(FRaws))
                least = c;
        }
        if (boards < 2)
            return;
        std::vector<int64_t> taken(cuts.size(), 0);
        taken[least] = 1;
        const int64_t wanted = std::min<int64_t>(boards, 2 + static_cast<int64_t>(FRandom() % kMoreBoards));
        for (int64_t n = 1; n < wanted;) {
            int64_t copy = static_cast<int64_t>(FRandom() % static_cast<uint64_t>(boards));
            size_t c = 0;
            while (copy >= cuts[c].Repeat) {
                copy -= cuts[c].Repeat;
                ++c;
            }
            if (taken[c] < cuts[c].Repeat) {
                ++taken[c];
                ++n;
            }
        }
        std::vector<int64_t> demand(FKinds.size(), 0);
        std::vector<int32_t> spare = stock;
        double before = 0;
        for (size_t c = 0; c < cuts.size(); ++c) {
            for (size_t k = 0; k < FKinds.size(); ++k)
                demand[k] += taken[c] * cuts[c].Board.Counts[k];
            if (taken[c] > 0 && spare[cuts[c].Raw] >= 0)
                spare[cuts[c].Raw] += static_cast<int32_t>(taken[c]);
            before += static_cast<double>(taken[c]) * cuts[c].Use(FRaws) * cuts[c].Use(FRaws);
        }
        std::vector<double> values;
        std::uniform_real_distribution<double> noise(0.9, 1.1);
        for (const double weight : FWeights)
            values.push_back(weight * noise(FRandom));
        std::vector<Cut> fresh = Build(demand, spare, values);
        if (std::any_of(demand.begin(), demand.end(), [](int64_t d) { return d > 0; }))
            continue;
        int64_t after = 0;
        double squares = 0;
        for (const Cut& cut : fresh) {
            after += cut.Repeat;
            squares += static_cast<double>(cut.Repeat) * cut.Use(FRaws) * cut.Use(FRaws);
        }
        if (after > wanted || (after == wanted && squares <= before + 1e-9))
            continue;
        for (size_t c = cuts.size(); c-- > 0;)
            if ((cuts[c].Repeat -= taken[c]) == 0)
                cuts.erase(cuts.begin() + static_cast<std::ptrdiff_t>(c));
        for (Cut& cut : fresh)
            cuts.push_back(std::move(cut));
        stock = std::move(spare);
    }

    // Then the least used board gives its pieces away: another board is
    // filled anew with its own pieces and as many of the least used
    // board's as fit beside them, until the least used board is empty.
    constexpr int kMoves = 30;
    for (int move = 0; move < kMoves && !FStopped && cuts.size() > 1; ++move) {
        size_t least = 0;
        for (size_t c = 1; c < cuts.size(); ++c)
            if (cuts[c].Use(FRaws) < cuts[least].Use(FRaws))
                least = c;
        if (cuts[least].Repeat != 1)
            return;
        size_t other = static_cast<size_t>(FRandom() % (cuts.size() - 1));
        other += other >= least ? 1 : 0;
        const size_t raw = cuts[other].Raw;
        const std::vector<int64_t> own = cuts[other].Board.Counts;
        std::vector<int64_t> demand(FKinds.size(), 0);
        std::vector<double> values(FKinds.size(), 0);
        std::uniform_real_distribution<double> noise(0.9, 1.1);
        for (size_t k = 0; k < FKinds.size(); ++k) {
            demand[k] = own[k] + cuts[least].Board.Counts[k];
            // The board's own pieces come first, whatever else fits.
            values[k] = FWeights[k] * (own[k] > 0 ? kOwnFirst : noise(FRandom));
        }
        std::vector<int32_t> one(FRaws.size(), 0);
        one[raw] = 1;
        const std::vector<Cut> fresh = Build(demand, one, values);
        if (fresh.size() != 1)
            continue;
        std::vector<int64_t> taken(FKinds.size(), 0);
        bool all = true, more = false;
        for (size_t k = 0; k < FKinds.size(); ++k) {
            taken[k] = fresh.front().Board.Counts[k] - own[k];
            all = all && taken[k] >= 0;
            more = more || taken[k] > 0;
        }
        if (!all || !more)
            continue;
        RecutOneBoard(cuts, other, fresh.front().Board);
        cuts[least].Board = WithoutPieces(cuts[least].Board, taken);
        if (cuts[least].Board.Cuts.empty()) {
            if (stock[cuts[least].Raw] >= 0)
                ++stock[cuts[least].Raw];
            cuts.erase(cuts.begin() + static_cast<std::ptrdiff_t>(least));
        }
    }
}

std::unique_ptr<TCSolution> TPatternSearch::Next(TCQuestion& question)
{
    std::vector<double> values = FValues;
    // Every fourth pass values the pieces by the prices of the best
    // combination of the patterns so far (relaxed to fractions of boards),
    // a little above nothing for pieces the prices leave out: its boards
    // are patterns the combination lacks.
    std::vector<double> duals;
    if (FPass % kPricedEvery == kPricedEvery - 1)
        duals = PieceDuals();
    if (!duals.empty()) {
        const double largest = LargestBoardArea(FRaws);
        for (size_t k = 0; k < FKinds.size(); ++k)
            values[k] = duals[k] + kUnpriced * FKinds[k].Area / largest;
    } else if (FPass >= 2) {
        std::uniform_real_distribution<double> noise(0.85, 1.15);
        for (double& v : values)
            v *= noise(FRandom);
    }
    std::vector<int64_t> demand;
    for (const Kind& kind : FKinds)
        demand.push_back(kind.Demand);
    std::vector<int32_t> stock;
    for (const TCRawRecord& raw : FRaws)
        stock.push_back(raw.Quantity);
    FStopped = false;
    std::vector<Cut> cuts = Build(demand, stock, values);
    if (FStopped)
        return nullptr;
    if (duals.empty())
        CorrectValues(cuts);
    else
        ++FPass;
    if (FRework)
        Improve(cuts, stock);
    KeepBestPass(cuts, demand);
    return Write(question, cuts);
}

std::unique_ptr<TCSolution> TPatternSearch::Write(TCQuestion& question, const std::vector<Cut>& cuts) const
{
    auto layout = std::make_unique<TCSolution>(question);
    // Pieces of one kind go to its parts in order; a pattern is split into
    // several when its boards cannot all give the same parts.
    std::vector<std::vector<std::pair<int32_t, int32_t>>> parts;
    for (const Kind& kind : FKinds)
        parts.push_back(kind.Parts);
    std::vector<size_t> head(FKinds.size(), 0);
    for (const Cut& cut : cuts) {
        const TCRawRecord& raw = FRaws[cut.Raw];
        for (int64_t boards = cut.Repeat; boards > 0;) {
            int64_t r = boards;
            std::vector<int32_t> partOf;
            for (;; r = std::max<int64_t>(1, r / 2)) {
                partOf.clear();
                std::vector<size_t> at = head;
                bool fits = true;
                std::vector<std::vector<int64_t>> taken(FKinds.size());
                for (const TCCut& c : cut.Board.Cuts) {
                    const size_t k = static_cast<size_t>(c.PartNo);
                    auto& list = parts[k];
                    taken[k].resize(list.size(), 0);
                    while (at[k] < list.size() && list[at[k]].second - taken[k][at[k]] < r)
                        ++at[k];
                    if (at[k] == list.size()) {
                        fits = false;
                        break;
                    }
                    taken[k][at[k]] += r;
                    partOf.push_back(list[at[k]].first);
                }
                if (fits || r == 1)
                    break;
            }
            TCJob& job = layout->Jobs.AddNew();
            job.RawNo = static_cast<int32_t>(
                std::find_if(question.Raws.begin(), question.Raws.end(),
                             [&](const TCRawRecord& q) { return q.Index == raw.Index; }) -
                question.Raws.begin());
            job.RawIndex = raw.Index;
            job.Width = raw.XSize * FUnit;
            job.Height = raw.YSize * FUnit;
            job.Repeat = static_cast<int32_t>(r);
            job.Closed = true;
            for (size_t i = 0; i < cut.Board.Cuts.size(); ++i) {
                TCCut& c = job.Cuts.AddNew();
                c = cut.Board.Cuts[i];
                FromUnits(c, FUnit);
                const size_t k = static_cast<size_t>(c.PartNo);
                c.PartNo = partOf[i];
                layout->PartLeft[static_cast<size_t>(c.PartNo)] -= job.Repeat;
                auto& list = parts[k];
                for (auto& [partNo, wanted] : list)
                    if (partNo == c.PartNo)
                        wanted -= job.Repeat;
                while (head[k] < list.size() && list[head[k]].second == 0)
                    ++head[k];
            }
            for (const TCSpace& s : cut.Board.Free)
                FromUnits(job.Spaces.AddNew() = s, FUnit);
            int32_t& rawLeft = layout->RawLeft[static_cast<size_t>(job.RawNo)];
            if (rawLeft > 0)
                rawLeft -= job.Repeat;
            boards -= r;
        }
    }
    layout->Finished = true;
    return layout;
}

std::optional<size_t> TPatternSearch::AddToPool(const Cut& cut)
{
    // Enough distinct patterns for the integer programme to choose from
    // while it stays quick.
    constexpr size_t kMostPooled = 20000;
    std::vector<int64_t> key{static_cast<int64_t>(cut.Raw)};
    for (size_t k = 0; k < FKinds.size(); ++k)
        if (cut.Board.Counts[k] > 0)
            key.insert(key.end(), {static_cast<int64_t>(k), cut.Board.Counts[k]});
    if (const auto it = FPooled.find(key); it != FPooled.end())
        return it->second;
    if (FPool.size() >= kMostPooled)
        return std::nullopt;
    FPooled.emplace(std::move(key), FPool.size());
    FPool.push_back({cut.Raw, cut.Board, 1});
    return FPool.size() - 1;
}

std::optional<TPatternSearch::Pattern> TPatternSearch::PackBoard(const TCRawRecord& raw,
                                                                 const std::vector<int64_t>& counts)
{
    // Orders of the pieces tried one by one after the strips.
    constexpr int kOrders = 6;
    const auto complete = [&](const Pattern& p) { return p.Counts == counts; };
    for (const bool along : {false, true}) {
        if (Stop && Stop()) {
            FStopped = true;
            return std::nullopt;
        }
        Pattern p = Fill(raw, along, counts, FWeights);
        FWork += p.Work;
        if (complete(p))
            return p;
    }
    if (FStages != 0)
        return std::nullopt;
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
    return std::nullopt;
}

bool TPatternSearch::PlaceLoose(std::vector<Cut>& cuts, size_t k, std::vector<int64_t>& loose)
{
    // Smaller pieces of a board tried in the loose piece's place.
    constexpr size_t kMostSwaps = 4;
    std::vector<size_t> order(cuts.size());
    for (size_t c = 0; c < cuts.size(); ++c)
        order[c] = c;
    // Boards with the most waste first.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return cuts[a].BoardArea(FRaws) - cuts[a].Board.Area > cuts[b].BoardArea(FRaws) - cuts[b].Board.Area;
    });
    for (const size_t c : order) {
        if (cuts[c].BoardArea(FRaws) - cuts[c].Board.Area < FKinds[k].Area)
            break;
        std::vector<int64_t> counts = cuts[c].Board.Counts;
        ++counts[k];
        if (std::optional<Pattern> p = PackBoard(FRaws[cuts[c].Raw], counts)) {
            RecutOneBoard(cuts, c, std::move(*p));
            --loose[k];
            return true;
        }
        if (FStopped)
            return false;
    }
    for (const size_t c : order) {
        std::vector<size_t> smaller;
        for (size_t q = 0; q < FKinds.size(); ++q)
            if (cuts[c].Board.Counts[q] > 0 && FKinds[q].Area < FKinds[k].Area &&
                cuts[c].BoardArea(FRaws) - cuts[c].Board.Area + FKinds[q].Area >= FKinds[k].Area)
                smaller.push_back(q);
        std::stable_sort(smaller.begin(), smaller.end(),
                         [&](size_t a, size_t b) { return FKinds[a].Area > FKinds[b].Area; });
        smaller.resize(std::min(smaller.size(), kMostSwaps));
        for (const size_t q : smaller) {
            std::vector<int64_t> counts = cuts[c].Board.Counts;
            --counts[q];
            ++counts[k];
            if (std::optional<Pattern> p = PackBoard(FRaws[cuts[c].Raw], counts)) {
                RecutOneBoard(cuts, c, std::move(*p));
                --loose[k];
                ++loose[q];
                return true;
            }
            if (FStopped)
                return false;
        }
    }
    return false;
}

std::unique_ptr<TCSolution> TPatternSearch::Squeeze(TCQuestion& question)
{
    if (FBestPass.empty())
        return nullptr;
    std::vector<Cut> cuts;
    for (const auto& [p, repeat] : FBestPass)
        cuts.push_back({FPool[p].Raw, FPool[p].Board, repeat});
    FStopped = false;
    bool changed = false;
    while (cuts.size() > 1 && !FStopped) {
        std::optional<size_t> least;
        for (size_t c = 0; c < cuts.size(); ++c)
            if (cuts[c].Repeat == 1 && (!least || cuts[c].Use(FRaws) < cuts[*least].Use(FRaws)))
                least = c;
        if (!least)
            break;
        const std::vector<Cut> before = cuts;
        const Cut emptied = cuts[*least];
        cuts.erase(cuts.begin() + static_cast<std::ptrdiff_t>(*least));
        std::vector<int64_t> loose = emptied.Board.Counts;
        // Each step leaves less loose area, so this ends.
        for (bool moved = true; moved && !FStopped;) {
            std::vector<size_t> kinds;
            for (size_t k = 0; k < FKinds.size(); ++k)
                if (loose[k] > 0)
                    kinds.push_back(k);
            if (kinds.empty())
                break;
            std::stable_sort(kinds.begin(), kinds.end(),
                             [&](size_t a, size_t b) { return FKinds[a].Area > FKinds[b].Area; });
            moved = std::any_of(kinds.begin(), kinds.end(), [&](size_t k) { return PlaceLoose(cuts, k, loose); });
        }
        if (!FStopped && std::all_of(loose.begin(), loose.end(), [](int64_t n) { return n == 0; })) {
            changed = true;
            continue;
        }
        // A board that cannot be emptied stays as it was: moving some of its
        // pieces would only split patterns cut on several boards.
        cuts = before;
        break;
    }
    if (!changed || !KeepBestPass(cuts, std::vector<int64_t>(FKinds.size(), 0)))
        return nullptr;
    return Write(question, cuts);
}

std::unique_ptr<TCSolution> TPatternSearch::Repack(TCQuestion& question, int32_t moves, bool gather)
{
    // Boards laid out anew at once, the most boards a layout may have to be
    // taken apart board by board, and the moves late acceptance looks back.
    constexpr uint32_t kMostTaken = 2;
    constexpr int64_t kMostBoards = 1000;
    constexpr size_t kHistory = 200;
    if (FBestPass.empty())
        return nullptr;
    int64_t boards = 0;
    for (const auto& entry : FBestPass)
        boards += entry.second;
    if (boards < 2 || boards > kMostBoards)
        return nullptr;
    std::vector<Cut> cuts;
    for (const auto& [p, repeat] : FBestPass)
        for (int64_t r = 0; r < repeat; ++r)
            cuts.push_back({FPool[p].Raw, FPool[p].Board, 1});
    const auto least = std::min_element(cuts.begin(), cuts.end(), [&](const Cut& a, const Cut& b) {
        return a.Use(FRaws) < b.Use(FRaws);
    });
    std::vector<int64_t> loose = least->Board.Counts;
    cuts.erase(least);
    // A state is better with less loose weight (large pieces weigh more, so
    // small ones stay loose, which later moves place more easily), then
    // with its waste gathered on fewer boards (the squared uses add up to
    // more), where a loose piece finds room.
    struct TState {
        double Loose, Spread;
        bool operator<=(const TState& o) const
        {
            return Loose < o.Loose - 1e-9 * o.Loose || (Loose <= o.Loose + 1e-9 * o.Loose && Spread <= o.Spread);
        }
    };
    const auto weight = [&](const std::vector<int64_t>& pieces) {
        double w = 0;
        for (size_t k = 0; k < FKinds.size(); ++k)
            w += static_cast<double>(pieces[k]) * FWeights[k];
        return w;
    };
    const auto spread = [&](const std::vector<Cut>& some) {
        double s = 0;
        if (!gather)
            return s;
        for (const Cut& cut : some)
            s -= static_cast<double>(cut.Repeat) * cut.Use(FRaws) * cut.Use(FRaws);
        return s;
    };
    TState now{weight(loose), spread(cuts)};
    std::vector<TState> history(kHistory, now);
    double leastWeight = now.Loose;
    FStopped = false;
    std::uniform_real_distribution<double> noise(0.8, 1.25);
    for (int32_t move = 0; move < moves && now.Loose > 0; ++move) {
        std::vector<size_t> taken(cuts.size());
        for (size_t c = 0; c < cuts.size(); ++c)
            taken[c] = c;
        std::shuffle(taken.begin(), taken.end(), FRandom);
        taken.resize(std::min<size_t>(taken.size(), 1 + FRandom() % kMostTaken));
        std::vector<int64_t> demand = loose;
        std::vector<int32_t> stock(FRaws.size(), 0);
        double before = 0;
        for (const size_t c : taken) {
            for (size_t k = 0; k < FKinds.size(); ++k)
                demand[k] += cuts[c].Board.Counts[k];
            ++stock[cuts[c].Raw];
            before += gather ? cuts[c].Use(FRaws) * cuts[c].Use(FRaws) : 0;
        }
        std::vector<double> values;
        for (const double weight : FWeights)
            values.push_back(weight * noise(FRandom));
        std::vector<Cut> fresh = Build(demand, stock, values);
        if (FStopped)
            return nullptr;
        // Late acceptance: a move is also kept when it is no worse than the
        // state some moves ago, so the search walks out of states that no
        // single move improves.
        const TState next{weight(demand), now.Spread + before + spread(fresh)};
        TState& earlier = history[static_cast<size_t>(move) % history.size()];
        const bool keep = next <= now || next <= earlier;
        earlier = now;
        if (!keep)
            continue;
        std::sort(taken.begin(), taken.end());
        for (size_t t = taken.size(); t-- > 0;)
            cuts.erase(cuts.begin() + static_cast<std::ptrdiff_t>(taken[t]));
        for (const Cut& cut : fresh)
            for (int64_t r = 0; r < cut.Repeat; ++r)
                cuts.push_back({cut.Raw, cut.Board, 1});
        loose = std::move(demand);
        now = next;
        if (now.Loose < leastWeight) {
            // A new low: each loose piece is tried on the boards one by
            // one, in the place of a smaller piece too.
            for (size_t k = 0; k < FKinds.size() && !FStopped; ++k)
                while (loose[k] > 0 && PlaceLoose(cuts, k, loose)) {
                }
            if (FStopped)
                return nullptr;
            now = {weight(loose), spread(cuts)};
            leastWeight = now.Loose;
        }
    }
    if (now.Loose > 0)
        return nullptr;
    // Boards cut alike go back into one pattern cut on several boards, so
    // the saw is set up once for them.
    std::vector<Cut> merged;
    std::map<std::vector<int32_t>, size_t> alike;
    for (Cut& cut : cuts) {
        std::vector<int32_t> key{static_cast<int32_t>(cut.Raw)};
        for (const TCCut& c : cut.Board.Cuts)
            key.insert(key.end(), {c.PartNo, c.Orientation, c.X, c.Y, c.Width, c.Height});
        const auto [at, added] = alike.try_emplace(std::move(key), merged.size());
        if (added)
            merged.push_back(std::move(cut));
        else
            ++merged[at->second].Repeat;
    }
    if (!KeepBestPass(merged, loose))
        return nullptr;
    return Write(question, merged);
}

void TPatternSearch::Adopt(const TCSolution& layout)
{
    // Each adopted pattern counts its pieces per kind: layouts of very many
    // patterns of very many kinds would not fit in memory, nor be done in
    // time, and are left alone.
    constexpr double kMostCounts = 2e7;
    if (static_cast<double>(layout.Jobs.Count()) * static_cast<double>(FKinds.size()) > kMostCounts)
        return;
    std::vector<Cut> cuts;
    std::vector<int64_t> demand;
    for (const Kind& kind : FKinds)
        demand.push_back(kind.Demand);
    for (const TCJob* job : layout.Jobs.InOrder()) {
        if (job->Cuts.Count() == 0)
            continue;
        const auto raw = std::find_if(FRaws.begin(), FRaws.end(),
                                      [&](const TCRawRecord& r) { return r.Index == job->RawIndex; });
        if (raw == FRaws.end() || job->Width != raw->XSize * FUnit || job->Height != raw->YSize * FUnit)
            return;
        Pattern p;
        p.Counts.assign(FKinds.size(), 0);
        for (const TCCut& c : job->Cuts) {
            const size_t part = static_cast<size_t>(c.PartNo);
            if (part >= FKindOfPart.size() || FKindOfPart[part] < 0)
                return;
            const size_t kind = static_cast<size_t>(FKindOfPart[part]);
            p.Cuts.push_back(c);
            if (!ToUnits(p.Cuts.back(), FUnit))
                return;
            p.Cuts.back().PartNo = static_cast<int32_t>(kind);
            ++p.Counts[kind];
            demand[kind] -= job->Repeat;
            p.Area += static_cast<double>(p.Cuts.back().Width) * p.Cuts.back().Height;
        }
        p.Value = p.Area;
        for (const TCSpace& space : job->Spaces)
            if (!ToUnits(p.Free.emplace_back(space), FUnit))
                return;
        cuts.push_back({static_cast<size_t>(raw - FRaws.begin()), std::move(p), job->Repeat});
    }
    KeepBestPass(cuts, demand);
}

bool TPatternSearch::KeepBestPass(const std::vector<Cut>& cuts, const std::vector<int64_t>& demand)
{
    if (cuts.empty() || std::any_of(demand.begin(), demand.end(), [](int64_t d) { return d > 0; }))
        return false;
    double area = 0;
    double least = cuts.front().Board.Area;
    std::vector<std::pair<size_t, int64_t>> pass;
    for (const Cut& cut : cuts) {
        const std::optional<size_t> at = AddToPool(cut);
        if (!at)
            return false;
        pass.emplace_back(*at, cut.Repeat);
        area += static_cast<double>(FRaws[cut.Raw].XSize) * FRaws[cut.Raw].YSize * static_cast<double>(cut.Repeat);
        least = std::min(least, cut.Board.Area);
    }
    if (!FBestPass.empty()) {
        const double tolerance = 1e-9 * FBestPassArea;
        if (area > FBestPassArea + tolerance)
            return false;
        if (area >= FBestPassArea - tolerance &&
            std::make_pair(least, pass.size()) >= std::make_pair(FBestPassLeast, FBestPass.size()))
            return false;
    }
    FBestPass = std::move(pass);
    FBestPassArea = area;
    FBestPassLeast = least;
    return true;
}

namespace {

struct TCoverLimits {
    int32_t Nodes;
    const std::function<bool()>* Stop;
    std::vector<double> First;  // a layout to start from, per column from 1
    bool Whole;  // every layout's objective is a whole number
};

void CoverCallback(glp_tree* tree, void* info)
{
    auto* limits = static_cast<TCoverLimits*>(info);
    if (glp_ios_reason(tree) == GLP_IHEUR && !limits->First.empty()) {
        glp_ios_heur_sol(tree, limits->First.data());
        limits->First.clear();
    }
    if (glp_ios_reason(tree) != GLP_ISELECT)
        return;
    // With whole objectives a layout is optimal once no open branch can
    // reach the next whole number below it.
    bool optimal = false;
    if (const int best = glp_ios_best_node(tree); limits->Whole && best != 0) {
        const double found = glp_mip_obj_val(glp_ios_get_prob(tree));
        optimal = glp_mip_status(glp_ios_get_prob(tree)) == GLP_FEAS &&
                  std::ceil(glp_ios_node_bound(tree, best) - 1e-6) >= found - 1e-6;
    }
    if (optimal || (*limits->Stop && (*limits->Stop)()) || --limits->Nodes <= 0)
        glp_ios_terminate(tree);
}

// The solver keeps state per thread only where built so; one problem at a
// time keeps it safe either way.
std::mutex& SolverMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The integer programme over the pool: boards of each pattern (columns 1 to
// pool). With an area bound, the fewest patterns within it (columns pool+1
// on tell whether a pattern is cut); else the least board area.
glp_prob* CoverProblem(const std::vector<TPatternSearch::Cut>& patterns, const std::vector<Kind>& pieceKinds,
                       const std::vector<TCRawRecord>& rawRecords, double areaBound)
{
    const bool fewestPatterns = areaBound > 0;
    const int pool = static_cast<int>(patterns.size());
    const int kinds = static_cast<int>(pieceKinds.size());
    const int raws = static_cast<int>(rawRecords.size());
    const double largest = LargestBoardArea(rawRecords);
    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, GLP_MIN);
    // Rows: the pieces of each kind, the boards of each raw; for the fewest
    // patterns also the board area and, per pattern, its boards against
    // whether it is cut at all.
    glp_add_rows(lp, kinds + raws + (fewestPatterns ? 1 + pool : 0));
    for (int k = 0; k < kinds; ++k)
        glp_set_row_bnds(lp, k + 1, GLP_LO, static_cast<double>(pieceKinds[static_cast<size_t>(k)].Demand), 0);
    for (int r = 0; r < raws; ++r) {
        const int32_t stock = rawRecords[static_cast<size_t>(r)].Quantity;
        glp_set_row_bnds(lp, kinds + r + 1, stock < 0 ? GLP_FR : GLP_UP, 0, stock);
    }
    const int areaRow = kinds + raws + 1;
    if (fewestPatterns) {
        glp_set_row_bnds(lp, areaRow, GLP_UP, 0, areaBound);
        for (int p = 0; p < pool; ++p)
            glp_set_row_bnds(lp, areaRow + 1 + p, GLP_UP, 0, 0);
    }
    glp_add_cols(lp, fewestPatterns ? 2 * pool : pool);
    std::vector<int> rows{0}, cols{0};
    std::vector<double> values{0};
    const auto add = [&](int row, int col, double value) {
        rows.push_back(row);
        cols.push_back(col);
        values.push_back(value);
    };
    for (int p = 0; p < pool; ++p) {
        const TPatternSearch::Cut& pattern = patterns[static_cast<size_t>(p)];
        const int col = p + 1;
        const TCRawRecord& raw = rawRecords[pattern.Raw];
        const double area = static_cast<double>(raw.XSize) * raw.YSize / largest;
        glp_set_col_bnds(lp, col, GLP_LO, 0, 0);
        glp_set_col_kind(lp, col, GLP_IV);
        glp_set_obj_coef(lp, col, fewestPatterns ? 0 : area);
        int64_t most = 0;  // boards of the pattern any of its pieces can want
        for (size_t k = 0; k < pieceKinds.size(); ++k)
            if (pattern.Board.Counts[k] > 0) {
                add(static_cast<int>(k) + 1, col, static_cast<double>(pattern.Board.Counts[k]));
                most = std::max(most, (pieceKinds[k].Demand + pattern.Board.Counts[k] - 1) / pattern.Board.Counts[k]);
            }
        add(kinds + static_cast<int>(pattern.Raw) + 1, col, 1);
        if (fewestPatterns) {
            add(areaRow, col, area);
            add(areaRow + 1 + p, col, 1);
            add(areaRow + 1 + p, pool + col, -static_cast<double>(most));
            glp_set_col_kind(lp, pool + col, GLP_BV);
            glp_set_obj_coef(lp, pool + col, 1);
        }
    }
    glp_load_matrix(lp, static_cast<int>(rows.size()) - 1, rows.data(), cols.data(), values.data());
    return lp;
}

}  // namespace

std::vector<double> TPatternSearch::PieceDuals()
{
    if (FPool.empty())
        return {};
    const std::lock_guard lock(SolverMutex());
    glp_term_out(GLP_OFF);
    glp_prob* lp = CoverProblem(FPool, FKinds, FRaws, 0);
    glp_smcp simplex;
    glp_init_smcp(&simplex);
    simplex.msg_lev = GLP_MSG_OFF;
    std::vector<double> duals;
    if (glp_simplex(lp, &simplex) == 0 && glp_get_status(lp) == GLP_OPT)
        for (int k = 0; k < static_cast<int>(FKinds.size()); ++k)
            duals.push_back(std::max(0.0, glp_get_row_dual(lp, k + 1)));
    FWork += 1 + static_cast<int64_t>(FPool.size()) / 100;
    glp_delete_prob(lp);
    return duals;
}

std::vector<double> TPatternSearch::SolveCover(const std::vector<double>& first, double areaBound,
                                               int32_t nodes, int32_t milliseconds, std::optional<size_t> keep)
{
    const bool fewestPatterns = areaBound > 0;
    const int pool = static_cast<int>(FPool.size());
    const double largest = LargestBoardArea(FRaws);

    const std::lock_guard lock(SolverMutex());
    glp_term_out(GLP_OFF);
    glp_prob* lp = CoverProblem(FPool, FKinds, FRaws, areaBound);
    if (keep)
        glp_set_col_bnds(lp, static_cast<int>(*keep) + 1, GLP_LO, 1, 0);
    bool whole = true;  // one board area: the objective counts boards
    for (const TCRawRecord& raw : FRaws)
        whole = whole && static_cast<double>(raw.XSize) * raw.YSize == largest;
    TCoverLimits limits{nodes, &Stop, {}, fewestPatterns || whole};
    if (!first.empty()) {
        limits.First.assign(static_cast<size_t>(fewestPatterns ? 2 * pool : pool) + 1, 0);
        for (int p = 0; p < pool; ++p) {
            limits.First[static_cast<size_t>(p) + 1] = first[static_cast<size_t>(p)];
            if (fewestPatterns)
                limits.First[static_cast<size_t>(pool + p) + 1] = first[static_cast<size_t>(p)] > 0 ? 1 : 0;
        }
    }
    // The relaxation first: the branches start from it.
    glp_smcp simplex;
    glp_init_smcp(&simplex);
    simplex.msg_lev = GLP_MSG_OFF;
    glp_simplex(lp, &simplex);
    glp_iocp params;
    glp_init_iocp(&params);
    params.msg_lev = GLP_MSG_OFF;
    // Untimed, only the branches bound the solver, so that its result does
    // not depend on the speed of the machine.
    if (milliseconds > 0)
        params.tm_lim = milliseconds;
    params.cb_func = CoverCallback;
    params.cb_info = &limits;
    if (fewestPatterns && milliseconds > 0) {
        // Searches near the first layout for one with fewer patterns.
        params.ps_heur = GLP_ON;
        params.ps_tm_lim = milliseconds / 2;
    }
    // A solver that ran out of branches still leaves its best layout.
    glp_intopt(lp, &params);
    FWork += 1 + static_cast<int64_t>(pool) / 100 + (nodes - limits.Nodes);
    std::vector<double> chosen;
    if (const int status = glp_mip_status(lp); status == GLP_OPT || status == GLP_FEAS)
        for (int p = 0; p < pool; ++p)
            chosen.push_back(std::round(glp_mip_col_val(lp, p + 1)));
    glp_delete_prob(lp);
    return chosen;
}

std::unique_ptr<TCSolution> TPatternSearch::Cover(TCQuestion& question, int32_t nodes, int32_t milliseconds,
                                                  bool fewestOnly)
{
    // Pools this small are cutting stock with repeated patterns, where a
    // second programme looks for as few patterns on as much board area.
    constexpr size_t kMostForFewestPatterns = 2000;
    if (FPool.empty())
        return nullptr;
    std::vector<double> first;
    if (!FBestPass.empty()) {
        first.assign(FPool.size(), 0);
        for (const auto& [p, repeat] : FBestPass)
            first[p] += static_cast<double>(repeat);
    }
    // Two thirds of the time for the least board area at most; what is
    // left for the fewest patterns.
    const auto started = std::chrono::steady_clock::now();
    const bool timed = milliseconds > 0;
    std::vector<double> chosen = fewestOnly && !first.empty()
                                     ? first
                                     : SolveCover(first, 0, nodes, timed ? std::max(1, 2 * milliseconds / 3) : 0);
    if (chosen.empty())
        return nullptr;
    double area = 0;
    int64_t boards = 0, patterns = 0;
    const double largest = LargestBoardArea(FRaws);
    for (size_t p = 0; p < FPool.size(); ++p) {
        const TCRawRecord& raw = FRaws[FPool[p].Raw];
        area += chosen[p] * static_cast<double>(raw.XSize) * raw.YSize / largest;
        boards += static_cast<int64_t>(chosen[p]);
        patterns += chosen[p] > 0;
    }
    const int32_t left =
        timed ? milliseconds - static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                        std::chrono::steady_clock::now() - started)
                                                        .count())
              : 0;
    if (boards > patterns && FPool.size() <= kMostForFewestPatterns && (!timed || left > 0)) {
        // As much area as the best layout so far: fewer patterns are sought
        // from that layout, with its least used board kept.
        std::vector<double> from = chosen;
        std::optional<size_t> keep;
        if (!FBestPass.empty() && area * largest >= FBestPassArea * (1 - 1e-9)) {
            from = first;
            keep = FBestPass.front().first;
            for (const auto& [p, repeat] : FBestPass)
                if (FPool[p].Board.Area < FPool[*keep].Board.Area)
                    keep = p;
        }
        if (std::vector<double> fewer = SolveCover(from, area * (1 + 1e-9), nodes, left, keep); !fewer.empty())
            chosen = std::move(fewer);
    }
    // Pieces beyond those wanted come off the least used patterns first,
    // the same number from each board of a pattern as far as it goes, so
    // that its boards stay alike; only what no pattern can give up evenly
    // comes off some of a pattern's boards, which splits it in two. The
    // place of a piece left off becomes free.
    std::vector<int64_t> surplus(FKinds.size(), 0);
    for (size_t k = 0; k < FKinds.size(); ++k)
        surplus[k] = -FKinds[k].Demand;
    std::vector<size_t> order;
    for (size_t p = 0; p < FPool.size(); ++p)
        if (chosen[p] > 0) {
            order.push_back(p);
            for (size_t k = 0; k < FKinds.size(); ++k)
                surplus[k] += static_cast<int64_t>(chosen[p]) * FPool[p].Board.Counts[k];
        }
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return FPool[a].Use(FRaws) < FPool[b].Use(FRaws); });
    // Each board of order[i] loses even[i][k] pieces of kind k, its first
    // extra[i][k] boards one more.
    std::vector<std::vector<int64_t>> even(order.size(), std::vector<int64_t>(FKinds.size(), 0));
    std::vector<std::vector<int64_t>> extra = even;
    for (size_t i = 0; i < order.size(); ++i) {
        const int64_t boards = static_cast<int64_t>(chosen[order[i]]);
        for (size_t k = 0; k < FKinds.size(); ++k)
            if (surplus[k] > 0) {
                even[i][k] = std::min(FPool[order[i]].Board.Counts[k], surplus[k] / boards);
                surplus[k] -= even[i][k] * boards;
            }
    }
    for (size_t i = 0; i < order.size(); ++i) {
        const int64_t boards = static_cast<int64_t>(chosen[order[i]]);
        for (size_t k = 0; k < FKinds.size(); ++k)
            if (surplus[k] > 0 && even[i][k] < FPool[order[i]].Board.Counts[k]) {
                extra[i][k] = std::min(surplus[k], boards);
                surplus[k] -= extra[i][k];
            }
    }
    std::vector<Cut> cuts;
    for (size_t i = 0; i < order.size(); ++i) {
        const Cut& pooled = FPool[order[i]];
        std::vector<int64_t> bounds{0, static_cast<int64_t>(chosen[order[i]])};
        for (const int64_t e : extra[i])
            if (e > 0)
                bounds.push_back(e);
        std::sort(bounds.begin(), bounds.end());
        bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
        for (size_t b = 0; b + 1 < bounds.size(); ++b) {
            std::vector<int64_t> off(FKinds.size(), 0);
            for (size_t k = 0; k < FKinds.size(); ++k)
                off[k] = even[i][k] + (bounds[b] < extra[i][k] ? 1 : 0);
            Cut copy{pooled.Raw, WithoutPieces(pooled.Board, off), bounds[b + 1] - bounds[b]};
            if (!copy.Board.Cuts.empty())
                cuts.push_back(std::move(copy));
        }
    }
    // Given only when better than every complete layout so far (which it
    // then becomes).
    if (!KeepBestPass(cuts, std::vector<int64_t>(FKinds.size(), 0)))
        return nullptr;
    return Write(question, cuts);
}

// A kind's new value leans towards the board area its pieces took up, i.e.
// its area over the use of the boards it landed on; kinds left out gain.
void TPatternSearch::CorrectValues(const std::vector<Cut>& cuts)
{
    std::vector<double> spent(FKinds.size(), 0), pieces(FKinds.size(), 0);
    for (const Cut& cut : cuts) {
        const double use = cut.Use(FRaws);
        for (size_t k = 0; k < FKinds.size(); ++k)
            if (cut.Board.Counts[k] > 0) {
                const double n = static_cast<double>(cut.Board.Counts[k] * cut.Repeat);
                spent[k] += n * FKinds[k].Area / std::max(use, 0.01);
                pieces[k] += n;
            }
    }
    for (size_t k = 0; k < FKinds.size(); ++k)
        FValues[k] = pieces[k] > 0 ? 0.7 * FValues[k] + 0.3 * spent[k] / pieces[k] : 1.5 * FValues[k];
    ++FPass;
}

}  // namespace vorncalc
