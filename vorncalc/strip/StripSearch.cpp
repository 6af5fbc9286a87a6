/*
 * Searches for a short strip layout by running one greedy guillotine packing many times under
 * different rules and keeping the shortest result. Run calls Setup once, which turns the question
 * into kinds, single units and blocks; then Pack fills rectangles from these units, and Build
 * turns the winning placement into a solution. The steps share FUnits, FLeft, FFree, FWork and
 * FRng, so Pack needs a finished Setup, and Build needs FFree to hold the rests of the very
 * packing it is given. Positions are counted across and along the strip until Build maps them to X
 * and Y.
 */
#include "vorncalc/strip/StripSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace vorncalc {

namespace {

using TFree = TStripSearch::TFree;
using TRules = TStripSearch::TRules;

// How the rest of a free rectangle is split after a piece went into its
// corner: a cut across the whole rectangle along the piece's top (shelf) or
// along its right side (column), or whichever of the two the rule prefers.
enum Split : int32_t { Shelf, Column, LargerRest, EvenRests, ShorterLeftover, LongerLeftover, kSplits };

// True means a shelf. Take a 100 x 80 rectangle, a 60 x 50 piece and no kerf, so rx is 40 and ry
// 30: the larger rest is 100 x 30 = 3000 for a shelf and 40 x 80 = 3200 for a column. LargerRest
// then picks the column and EvenRests the shelf.
bool ShelfSplit(int32_t rule, const TFree& r, int64_t a, int64_t b, int64_t rx, int64_t ry)
{
    switch (rule) {
    case Shelf:
        return true;
    case Column:
        return false;
    case LargerRest:
    case EvenRests: {
        // Larger of the two rests for a shelf and for a column.
        const auto area = [](int64_t w, int64_t h) { return double(w) * double(h); };
        const double shelf = std::max(area(rx, b), area(r.W, ry));
        const double column = std::max(area(rx, r.H), area(a, ry));
        return rule == LargerRest ? shelf >= column : shelf <= column;
    }
    // On a tie this rule takes the column, while LongerLeftover in the default branch takes the
    // shelf, so the two are exact opposites.
    case ShorterLeftover:
        return rx < ry;
    default:
        return rx >= ry;
    }
}

// Areas as doubles: an open length times the width may pass 64 bits.
double Area(const TFree& r) { return double(r.W) * double(r.H); }

// Units (single pieces and blocks) at most, so that large orders stay quick.
constexpr size_t kMaxUnits = 3000;
// Share of a block's area its pieces may leave empty, in orders of at most
// so many pieces.
constexpr double kBlockWaste = 0.03;
constexpr int64_t kFewPieces = 60;
// Pieces placed between two questions to the limits within one packing.
constexpr int64_t kCheckEvery = 4096;

// Rule sets of the first packings, each tried with every split and both
// orders of the free rectangles: {exact fit, width filled, size, length, waste}.
constexpr double kPresets[][5] = {
    {1, 1, 0, 0, 1},
    {1, 0.5, 1, 0, 1},
    {1, 0.2, 0, 1, 1},
    {0.5, 1, 0.5, 0.5, 0.5},
};

}  // namespace

TStripSearch::TStripSearch(TCQuestion& question, const TSearchLimits& limits) : FQuestion(question), FLimits(limits)
{
}

// In both directions the rest after one kerf must be nothing or at least FMinCut. With an extent
// of 100, kerf 4 and minimum cut 10, pieces up to 86 and from 96 to 100 fit, while a piece of 90
// would leave a strip of 6 and is refused.
bool TStripSearch::Fits(const TFree& r, int64_t across, int64_t along) const
{
    const auto fits = [this](int64_t extent, int64_t piece) {
        // Tested first, because a piece longer than the extent gives a negative strip, which the
        // test below would accept.
        if (piece > extent)
            return false;
        const int64_t strip = extent - piece - FKerf;
        return strip <= 0 || strip >= FMinCut;
    };
    return fits(r.W, across) && fits(r.H, along);
}

// Appends to FKinds and FUnits and only raises FLowerBound, so Run has to reset all three
// beforehand. False means the first raw in stock is no strip or no wanted piece fits it.
bool TStripSearch::Setup()
{
    // Only a quantity of exactly zero is passed over; a negative one counts as in stock.
    const auto raw = std::find_if(FQuestion.Raws.begin(), FQuestion.Raws.end(),
                                  [](const TCRawRecord& r) { return r.Quantity != 0; });
    if (raw == FQuestion.Raws.end() || (raw->XSize == kInfinite) == (raw->YSize == kInfinite))
        return false;
    FRawNo = static_cast<int32_t>(raw - FQuestion.Raws.begin());
    FAlongX = raw->XSize == kInfinite;
    FWidth = FAlongX ? raw->YSize : raw->XSize;
    FKerf = raw->CutWidth;
    FMinCut = raw->MinCutSize;
    const TFree open{0, 0, FWidth, std::numeric_limits<int32_t>::max()};
    int64_t area = 0, pieces = 0;
    for (size_t p = 0; p < FQuestion.Parts.size(); ++p) {
        const TCPartRecord& part = FQuestion.Parts[p];
        if (part.Quantity <= 0)
            continue;
        TKind kind{static_cast<int32_t>(p), part.Quantity, {}};
        // Across and along the strip for each orientation.
        const TWay upright = FAlongX ? TWay{part.YSize, part.XSize, 1} : TWay{part.XSize, part.YSize, 1};
        // Orientation 1 keeps the part's XSize on the board's X whichever side of the raw is open,
        // since upright and the mapping in Build both depend on FAlongX. Orientation 2 swaps the
        // sides.
        const TWay turned{upright.Along, upright.Across, 2};
        if (part.DirXY && Fits(open, upright.Across, upright.Along))
            kind.Ways.push_back(upright);
        // A square piece turned is the same piece.
        const bool same = part.XSize == part.YSize && !kind.Ways.empty();
        // A square piece that only DirYX allows still gets this way, because same is true only
        // when the upright way is already in.
        if (part.DirYX && Fits(open, turned.Across, turned.Along) && !same)
            kind.Ways.push_back(turned);
        // A part that fits in no allowed way is left out altogether, so its PartLeft stays
        // untouched in the solution.
        if (kind.Ways.empty())
            continue;
        // Even laid its shortest way a piece takes this much length, so no layout can be shorter
        // than the largest of these values.
        int64_t shortest = std::numeric_limits<int64_t>::max();
        for (const TWay& w : kind.Ways)
            shortest = std::min(shortest, w.Along);
        FLowerBound = std::max(FLowerBound, shortest);
        area += int64_t{part.XSize} * part.YSize * part.Quantity;
        pieces += part.Quantity;
        FKinds.push_back(std::move(kind));
    }
    if (FKinds.empty())
        return false;
    for (size_t k = 0; k < FKinds.size(); ++k)
        for (size_t w = 0; w < FKinds[k].Ways.size(); ++w) {
            const TWay& way = FKinds[k].Ways[w];
            FUnits.push_back({way.Across, way.Along, way.Across * way.Along,
                              {{static_cast<int32_t>(k), static_cast<int32_t>(w), 0, 0}},
                              {{static_cast<int32_t>(k), 1}}});
        }
    // Taken before MakeBlocks appends to FUnits: Pack relies on the units below this index holding
    // exactly one piece.
    FSingles = FUnits.size();
    // Blocks without waste first; small orders get blocks with a little waste too.
    MakeBlocks(0, kMaxUnits);
    if (pieces <= kFewPieces)
        MakeBlocks(kBlockWaste, FUnits.size() + kMaxUnits / 3);
    // The pieces' area spread over the full width, rounded up: an area of 1001 on a width of 100
    // gives 11. Kerfs are left out, which keeps it a true lower bound.
    FLowerBound = std::max(FLowerBound, (area + FWidth - 1) / FWidth);
    return true;
}

// A round pairs the units added by the round before with the units up to and including themselves,
// so a pair is tried once and a unit can join its own copy. Growth ends when a round adds nothing
// or the limit is reached. A second call starts again from all units, the blocks of the first call
// included.
void TStripSearch::MakeBlocks(double waste, size_t limit)
{
    // A unit's sizes and pieces: blocks alike in these are one.
    const auto keyOf = [](const TUnit& u) {
        // The counts are sorted by kind, so equal contents give equal keys: two pieces of kind 3
        // in a 50 x 40 block make {50, 40, 3, 2}, however they are arranged inside.
        std::vector<int64_t> key{u.Across, u.Along};
        for (const auto& [kind, count] : u.Counts)
            key.insert(key.end(), {kind, count});
        return key;
    };
    std::set<std::vector<int64_t>> seen;
    for (const TUnit& u : FUnits)
        seen.insert(keyOf(u));
    const TFree open{0, 0, FWidth, std::numeric_limits<int32_t>::max()};
    // Each round joins the units of the last round with every unit.
    for (size_t begin = 0, end = FUnits.size(); begin < end && FUnits.size() < limit;
         begin = end, end = FUnits.size())
        for (size_t j = begin; j < end; ++j)
            for (size_t i = 0; i <= j && FUnits.size() < limit; ++i) {
                const auto join = [&](bool stacked) {
                    // These refer into FUnits, and the push_back at the end may move its elements,
                    // so neither may be read after it.
                    const TUnit& a = FUnits[i];
                    const TUnit& b = FUnits[j];
                    TUnit c;
                    c.Across = stacked ? std::max(a.Across, b.Across) : a.Across + FKerf + b.Across;
                    c.Along = stacked ? a.Along + FKerf + b.Along : std::max(a.Along, b.Along);
                    c.Area = a.Area + b.Area;
                    // Each unit in its slot of the block, the slot's rest little
                    // and no thinner than a minimum cut.
                    const auto slot = [&](const TUnit& u) {
                        return stacked ? TFree{0, 0, c.Across, u.Along} : TFree{0, 0, u.Across, c.Along};
                    };
                    if (!Fits(open, c.Across, c.Along) ||
                        double(c.Area) < (1 - waste) * double(c.Across * c.Along) ||
                        !Fits(slot(a), a.Across, a.Along) || !Fits(slot(b), b.Across, b.Along))
                        return;
                    // Merge the piece counts (both by kind) and keep within the wanted.
                    size_t x = 0, y = 0;
                    // Both lists are sorted by kind and the merged one must be too, for keyOf and
                    // for later merges. {0: 2, 3: 1} with {3: 2} gives {0: 2, 3: 3}.
                    while (x < a.Counts.size() || y < b.Counts.size()) {
                        const bool aFirst = y == b.Counts.size() ||
                                            (x < a.Counts.size() && a.Counts[x].first < b.Counts[y].first);
                        const bool bFirst = !aFirst && (x == a.Counts.size() || b.Counts[y].first < a.Counts[x].first);
                        if (aFirst)
                            c.Counts.push_back(a.Counts[x++]);
                        else if (bFirst)
                            c.Counts.push_back(b.Counts[y++]);
                        else {
                            c.Counts.emplace_back(a.Counts[x].first, a.Counts[x].second + b.Counts[y].second);
                            ++x;
                            ++y;
                        }
                        if (c.Counts.back().second > FKinds[static_cast<size_t>(c.Counts.back().first)].Count)
                            return;
                    }
                    // Comes after the other tests, so only a join that is really added enters the
                    // set.
                    if (!seen.insert(keyOf(c)).second)
                        return;
                    c.Pieces = a.Pieces;
                    // The pieces of b are copied and moved past a and one kerf, along Y when
                    // stacked and along X otherwise; those of a keep their places.
                    for (TUnitPiece p : b.Pieces) {
                        (stacked ? p.Y : p.X) += (stacked ? a.Along : a.Across) + FKerf;
                        c.Pieces.push_back(p);
                    }
                    FUnits.push_back(std::move(c));
                };
                join(true);
                if (FUnits.size() < limit)
                    join(false);
            }
}

// One greedy pass without undo: a free rectangle is taken out, the best scoring unit goes into its
// corner and up to two rests go back. On success FFree holds the rests of this packing and used
// the far end of the furthest unit. On failure placed and used are only partly filled and must not
// be kept.
bool TStripSearch::Pack(int64_t L, const TRules& rules, std::vector<TPlaced>& placed, int64_t& used)
{
    FLeft.resize(FKinds.size());
    int64_t pieces = 0;
    double pieceArea = 0;
    for (size_t k = 0; k < FKinds.size(); ++k) {
        FLeft[k] = FKinds[k].Count;
        pieces += FLeft[k];
        // Any way will do here, as turning a piece does not change its area.
        pieceArea += double(FKinds[k].Ways[0].Across * FKinds[k].Ways[0].Along) * FLeft[k];
    }
    FFree.assign(1, TFree{0, 0, FWidth, L});
    double freeArea = Area(FFree[0]);
    placed.clear();
    used = 0;
    std::uniform_real_distribution<double> uniform(0, 1);
    while (pieces > 0) {
        // freeArea is the sum over FFree. Once the remaining pieces need more than that, the
        // packing cannot succeed and is given up early.
        if (FFree.empty() || pieceArea > freeArea)
            return false;
        // Large orders are asked within a packing too.
        if (FWork >= FNextCheck) {
            // FWork and FNextCheck run on from one packing to the next, so many small packings
            // together also come to this question.
            FNextCheck = FWork + kCheckEvery;
            if (FLimits.Reached(FWork)) {
                FStopped = true;
                return false;
            }
        }
        size_t at = FFree.size() - 1;
        if (!rules.Lifo)
            for (size_t i = 0; i < FFree.size(); ++i)
                if (FFree[i].Y < FFree[at].Y || (FFree[i].Y == FFree[at].Y && FFree[i].X < FFree[at].X))
                    at = i;
        // A copy, because the code below overwrites or removes the element.
        const TFree r = FFree[at];
        freeArea -= Area(r);
        if (rules.Lifo) {
            FFree.pop_back();
        } else {
            // The gap is closed with the last rectangle; the order in FFree does not matter when
            // the lowest one is searched for.
            FFree[at] = FFree.back();
            FFree.pop_back();
        }

        // The narrowest and shortest pieces left tell which leftovers are waste.
        int64_t minAcross = std::numeric_limits<int64_t>::max(), minAlong = minAcross;
        // These scale the size and length terms of the score. They come from single pieces only,
        // so a block can score above 1 in either term.
        int64_t maxAlong = 1, maxArea = 1;
        for (size_t u = 0; u < FSingles; ++u)
            if (FLeft[static_cast<size_t>(FUnits[u].Pieces[0].Kind)] > 0) {
                const TUnit& unit = FUnits[u];
                minAcross = std::min(minAcross, unit.Across);
                minAlong = std::min(minAlong, unit.Along);
                maxAlong = std::max(maxAlong, unit.Along);
                maxArea = std::max(maxArea, unit.Area);
            }
        double bestScore = -std::numeric_limits<double>::infinity();
        const TUnit* best = nullptr;
        for (size_t u = 0, end = rules.Blocks ? FUnits.size() : FSingles; u < end; ++u) {
            const TUnit& unit = FUnits[u];
            if (!Fits(r, unit.Across, unit.Along) ||
                std::any_of(unit.Counts.begin(), unit.Counts.end(),
                            [this](const auto& c) { return FLeft[static_cast<size_t>(c.first)] < c.second; }))
                continue;
            const int64_t rx = r.W - unit.Across - FKerf, ry = r.H - unit.Along - FKerf;
            // With no kerf, a rectangle 100 wide and a narrowest remaining piece of 30, a unit of
            // 80 x 50 leaves a strip of 20 and adds 20 x 50 = 1000, while a unit 60 wide leaves 40
            // and adds nothing. The last line adds the gaps inside a block.
            const int64_t waste = (rx > 0 && rx < minAcross ? rx * unit.Along : 0) +
                                  (ry > 0 && ry < minAlong ? ry * unit.Across : 0) +
                                  unit.Across * unit.Along - unit.Area;
            // With the weights {1, 1, 0, 0, 1} and usable length above, the 80 x 50 unit of that
            // example scores 0.8 - 1000 / 4000 = 0.55 and a 60 x 50 unit 0.6, so the narrower one
            // wins.
            double score = rules.ExactFit * ((rx <= 0) + (ry <= 0)) +
                           rules.WidthFill * double(unit.Across) / double(r.W) +
                           rules.Size * double(unit.Area) / double(maxArea) +
                           rules.Length * double(unit.Along) / double(maxAlong) -
                           rules.Waste * double(waste) / double(unit.Area);
            if (rules.Noise > 0)
                score += rules.Noise * uniform(FRng);
            // On equal scores the earlier unit stays, which prefers single pieces to blocks.
            if (score > bestScore) {
                bestScore = score;
                best = &unit;
            }
        }
        if (!best)
            continue;  // nothing fits: the rectangle stays empty

        const int64_t a = best->Across, b = best->Along;
        for (const TUnitPiece& p : best->Pieces) {
            placed.push_back({p.Kind, p.Way, r.X + p.X, r.Y + p.Y});
            --FLeft[static_cast<size_t>(p.Kind)];
        }
        const auto count = static_cast<int64_t>(best->Pieces.size());
        pieces -= count;
        pieceArea -= double(best->Area);
        // Counted for packings that fail later as well, so the work measures effort and not
        // success.
        FWork += count;
        used = std::max(used, r.Y + b);

        const int64_t rx = r.W - a - FKerf, ry = r.H - b - FKerf;
        const bool shelf = ShelfSplit(rules.Split, r, a, b, rx, ry);
        // The two rests never overlap. A 60 x 50 piece in a 100 x 200 rectangle with kerf 4
        // leaves, as a shelf, 36 x 50 on the right and 100 x 146 above; as a column, 36 x 200 and
        // 60 x 146.
        TFree right{r.X + a + FKerf, r.Y, rx, shelf ? b : r.H};
        TFree above{r.X, r.Y + b + FKerf, shelf ? r.W : a, ry};
        // The smaller rest last, so the newest-first order fills it next.
        if (Area(right) > Area(above))
            std::swap(right, above);
        for (const TFree& rest : {above, right})
            if (rest.W > 0 && rest.H > 0) {
                FFree.push_back(rest);
                freeArea += Area(rest);
            }
    }
    return true;
}

// FRng is not seeded again here, so a second Run on the same object goes on with the random
// sequence and may find another layout.
std::unique_ptr<TCSolution> TStripSearch::Run()
{
    FWork = 0;
    FBestLength = 0;
    FLowerBound = 0;
    FKinds.clear();
    FUnits.clear();
    FStopped = false;
    FNextCheck = kCheckEvery;
    if (!Setup())
        return nullptr;

    // An open length: every piece stacked along the strip.
    int64_t open = 0;
    for (const TKind& kind : FKinds) {
        int64_t longest = 0;
        for (const TWay& w : kind.Ways)
            longest = std::max(longest, w.Along);
        // The longest way is counted, since the rules may choose either: two pieces that measure
        // 300 or 200 along, with kerf 4, add 608.
        open += (longest + FKerf) * kind.Count;
    }

    std::vector<TPlaced> best, trial;
    std::vector<TFree> bestFree;
    int64_t bestUsed = std::numeric_limits<int64_t>::max();
    // The placement and its free rectangles are saved together, because the next Pack overwrites
    // both trial and FFree.
    const auto keep = [&](int64_t used) {
        if (used >= bestUsed)
            return false;
        bestUsed = used;
        best = trial;
        bestFree = FFree;
        return true;
    };
    bool stopped = false;
    const auto stop = [&] {
        // Without a layout only FStopped ends the search. Once true the answer stays true, so the
        // limits are not asked again.
        stopped = stopped || FStopped || (!best.empty() && (bestUsed <= FLowerBound || FLimits.Reached(FWork)));
        return stopped;
    };

    TRules bestRules;
    const auto tryRules = [&](const TRules& rules, int64_t length) {
        int64_t used = 0;
        if (!Pack(length, rules, trial, used) || !keep(used))
            return false;
        bestRules = rules;
        return true;
    };
    // 4 weight sets, 2 block settings, 6 splits and 2 orders make 96 packings at most, none of
    // them with noise.
    for (const auto& preset : kPresets)
        for (const bool blocks : {false, true})
            for (int32_t split = 0; split < kSplits; ++split)
                for (const bool lifo : {false, true})
                    if (!stop())
                        tryRules({split, lifo, preset[0], preset[1], preset[2], preset[3], preset[4], 0, blocks},
                                 open);

    // Half of the tries change the rules of the best layout a little, the
    // other half draw new ones.
    std::uniform_real_distribution<double> unit(0, 1);
    std::normal_distribution<double> step(0, 0.3);
    const auto coin = [this](int outOf) { return FRng() % static_cast<uint64_t>(outOf) == 0; };
    for (int64_t since = FWork; FWork - since < MaxIdleWork && !stop();) {
        TRules rules = bestRules;
        if (coin(2)) {
            // The factor lies between about 0.74 and 1.35 for one standard deviation and is never
            // negative. A weight of zero stays zero here and changes only through the other
            // branch.
            for (double* weight : {&rules.ExactFit, &rules.WidthFill, &rules.Size, &rules.Length, &rules.Waste})
                *weight *= std::exp(step(FRng));
            if (coin(5))
                rules.Split = static_cast<int32_t>(FRng() % kSplits);
            rules.Lifo = coin(5) ? !rules.Lifo : rules.Lifo;
            rules.Blocks = coin(5) ? !rules.Blocks : rules.Blocks;
        } else {
            rules.Split = static_cast<int32_t>(FRng() % kSplits);
            rules.Lifo = coin(2);
            rules.ExactFit = 2 * unit(FRng);
            rules.WidthFill = unit(FRng);
            rules.Size = unit(FRng);
            rules.Length = unit(FRng);
            rules.Waste = unit(FRng);
            rules.Blocks = coin(2);
        }
        // Drawn for both halves. The noise is added to the score of each candidate, so even
        // unchanged rules can lead to a different layout.
        rules.Noise = 0.5 * unit(FRng);
        // Any packing that succeeds within this length is shorter than the best, so keep accepts
        // it and the idle count starts again.
        if (tryRules(rules, bestUsed - 1))
            since = FWork;
    }
    if (best.empty() || bestUsed >= kInfinite)
        return nullptr;
    FBestLength = bestUsed;
    // FFree still holds the rests of the last try, which need not be the best one; Build reads the
    // member.
    FFree = std::move(bestFree);
    return Build(best, bestUsed);
}

std::unique_ptr<TCSolution> TStripSearch::Build(const std::vector<TPlaced>& placed, int64_t used) const
{
    auto layout = std::make_unique<TCSolution>(FQuestion);
    const TCRawRecord& raw = FQuestion.Raws[static_cast<size_t>(FRawNo)];
    TCJob& job = layout->Jobs.AddNew();
    job.RawNo = FRawNo;
    job.RawIndex = raw.Index;
    // The board keeps the raw's own sizes, so its open side stays kInfinite; the length used is
    // told by Length.
    job.Width = raw.XSize;
    job.Height = raw.YSize;
    job.Repeat = 1;
    job.Closed = true;
    // Packer coordinates (across, along) on the board's X and Y.
    const auto put = [this](int64_t across, int64_t along, int32_t& x, int32_t& y) {
        // On a strip open along X, a piece 300 across and 800 along becomes 800 wide and 300 high.
        x = static_cast<int32_t>(FAlongX ? along : across);
        y = static_cast<int32_t>(FAlongX ? across : along);
    };
    for (const TPlaced& p : placed) {
        const TKind& kind = FKinds[static_cast<size_t>(p.Kind)];
        const TWay& way = kind.Ways[static_cast<size_t>(p.Way)];
        TCCut& cut = job.Cuts.AddNew();
        cut.PartNo = kind.PartNo;
        cut.Orientation = way.Orientation;
        put(p.X, p.Y, cut.X, cut.Y);
        put(way.Across, way.Along, cut.Width, cut.Height);
        --layout->PartLeft[static_cast<size_t>(kind.PartNo)];
    }
    // The free rectangles within the length used are the pattern's offcuts.
    for (const TFree& r : FFree) {
        // Cuts the rectangle off at the length used: with used 1000, one that starts at 900 keeps
        // 100, and one that starts at 1000 or beyond is dropped.
        const int64_t height = std::min(r.H, used - r.Y);
        if (r.W <= 0 || height <= 0)
            continue;
        TCSpace& space = job.Spaces.AddNew();
        put(r.X, r.Y, space.X, space.Y);
        put(r.W, height, space.Width, space.Height);
    }
    if (layout->RawLeft[static_cast<size_t>(FRawNo)] > 0)
        --layout->RawLeft[static_cast<size_t>(FRawNo)];
    layout->Finished = true;
    return layout;
}

}  // namespace vorncalc
