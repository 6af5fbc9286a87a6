/*
 * Packs the parts onto a board with one endless side so that the length used is short, using only
 * cuts that run right across a free rectangle. Run calls Setup to choose the raw and the usable
 * kinds, then calls Pack with the preset rules and after that with random ones, each time asking
 * for a shorter strip than the best so far. Build turns the best packing into a solution with one
 * job. Pack works on the shared FFree and FLeft and overwrites them, so Run copies the free
 * rectangles it wants to keep. X runs across the strip and Y along it until Build maps them to the
 * board.
 */
#include "vorncalc/StripSearch.h"

#include <algorithm>
#include <limits>

namespace vorncalc {

namespace {

using TFree = TStripSearch::TFree;
using TRules = TStripSearch::TRules;

// How the rest of a free rectangle is split after a piece went into its
// corner: a cut across the whole rectangle along the piece's top (shelf) or
// along its right side (column), or whichever of the two the rule prefers.
enum Split : int32_t { Shelf, Column, LargerRest, EvenRests, ShorterLeftover, LongerLeftover, kSplits };

// Decides between a shelf (true) and a column (false). rx and ry are what is left beside and above
// the a by b piece after the kerf, and they can be negative.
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
        const int64_t shelf = std::max(rx * b, r.W * ry);
        // For a 100 x 200 rectangle, a 60 x 50 piece and no kerf, rx is 40 and ry 150. The larger
        // rest is 15000 for a shelf and 9000 for a column, so LargerRest takes the shelf and
        // EvenRests the column. Equal values give a shelf under both rules.
        const int64_t column = std::max(rx * r.H, a * ry);
        return rule == LargerRest ? shelf >= column : shelf <= column;
    }
    case ShorterLeftover:
        return rx < ry;
    default:
        return rx >= ry;
    }
}

int64_t Area(const TFree& r) { return r.W * r.H; }

// Rule sets of the first packings, each tried with every split and both
// orders of the free rectangles: {exact fit, width filled, size, length, waste}.
constexpr double kPresets[][5] = {
    {1, 1, 0, 0, 1},
    {1, 0.5, 1, 0, 1},
    {1, 0.2, 0, 1, 1},
    {0.5, 1, 0.5, 0.5, 0.5},
};

}  // namespace

TStripSearch::TStripSearch(TCQuestion& question, TStopCheck stop) : FQuestion(question), FStop(std::move(stop)) {}

bool TStripSearch::Fits(const TFree& r, const TWay& way) const
{
    const auto along = [this](int64_t extent, int64_t piece) {
        if (piece > extent)
            return false;
        // With extent 100, kerf 4 and minimum cut 20, a piece of 96 leaves 0 and fits, 80 leaves
        // 16 and is refused, and 76 leaves 20 and fits.
        const int64_t strip = extent - piece - FKerf;
        return strip <= 0 || strip >= FMinCut;
    };
    return along(r.W, way.Across) && along(r.H, way.Along);
}

bool TStripSearch::Setup()
{
    const auto raw = std::find_if(FQuestion.Raws.begin(), FQuestion.Raws.end(),
                                  [](const TCRawRecord& r) { return r.Quantity != 0; });
    // Exactly one side must be endless. With two finite or two endless sides there is no strip to
    // shorten, and Run returns null.
    if (raw == FQuestion.Raws.end() || (raw->XSize == kInfinite) == (raw->YSize == kInfinite))
        return false;
    FRawNo = static_cast<int32_t>(raw - FQuestion.Raws.begin());
    FAlongX = raw->XSize == kInfinite;
    FWidth = FAlongX ? raw->YSize : raw->XSize;
    FKerf = raw->CutWidth;
    FMinCut = raw->MinCutSize;
    // A rectangle of the full width and a huge length, so that in practice the width alone decides
    // which orientations are usable.
    const TFree open{0, 0, FWidth, std::numeric_limits<int32_t>::max()};
    int64_t area = 0;
    for (size_t p = 0; p < FQuestion.Parts.size(); ++p) {
        const TCPartRecord& part = FQuestion.Parts[p];
        // Only parts with a fixed number of pieces can be packed to a shortest length, so zero and
        // negative quantities are passed over.
        if (part.Quantity <= 0)
            continue;
        TKind kind{static_cast<int32_t>(p), part.Quantity, {}};
        // Across and along the strip for each orientation.
        const TWay upright = FAlongX ? TWay{part.YSize, part.XSize, 1} : TWay{part.XSize, part.YSize, 1};
        const TWay turned{upright.Along, upright.Across, 2};
        if (part.DirXY && Fits(open, upright))
            kind.Ways.push_back(upright);
        // A square part allowed both ways gets a single way, because turning it would only double
        // the work in Pack.
        if (part.DirYX && Fits(open, turned) && !(part.DirXY && part.XSize == part.YSize && !kind.Ways.empty()))
            kind.Ways.push_back(turned);
        if (kind.Ways.empty())
            continue;
        // Whatever the layout, the strip is at least as long as the shorter usable way of each
        // kind, so the largest of these values is a lower bound.
        int64_t shortest = std::numeric_limits<int64_t>::max();
        for (const TWay& w : kind.Ways)
            shortest = std::min(shortest, w.Along);
        FLowerBound = std::max(FLowerBound, shortest);
        area += int64_t{part.XSize} * part.YSize * part.Quantity;
        FKinds.push_back(std::move(kind));
    }
    if (FKinds.empty())
        return false;
    // The second bound is the total piece area over the width, rounded up: area 1001 on width 100
    // gives 11. Kerfs are left out, which keeps it a true minimum. The width cannot be 0 here,
    // since some piece has fitted into it.
    FLowerBound = std::max(FLowerBound, (area + FWidth - 1) / FWidth);
    return true;
}

// Places all pieces into a strip of length L, taking one free rectangle at a time and putting the
// best scoring piece into its corner. On true, placed holds every piece and used the length
// reached; on false both describe an unfinished packing and must not be kept.
bool TStripSearch::Pack(int64_t L, const TRules& rules, std::vector<TPlaced>& placed, int64_t& used)
{
    FLeft.resize(FKinds.size());
    int64_t pieces = 0, pieceArea = 0;
    for (size_t k = 0; k < FKinds.size(); ++k) {
        FLeft[k] = FKinds[k].Count;
        pieces += FLeft[k];
        // The two ways of a kind have the same area, so the first one serves for both.
        pieceArea += FKinds[k].Ways[0].Across * FKinds[k].Ways[0].Along * FLeft[k];
    }
    FFree.assign(1, TFree{0, 0, FWidth, L});
    int64_t freeArea = FWidth * L;
    placed.clear();
    used = 0;
    std::uniform_real_distribution<double> unit(0, 1);
    while (pieces > 0) {
        // Gives up as soon as the remaining pieces need more area than is free. Area lost to kerfs
        // or in abandoned rectangles has already left freeArea, so hopeless packings end early.
        if (FFree.empty() || pieceArea > freeArea)
            return false;
        // Newest first takes the last rectangle; the other order takes the one nearest the start
        // of the strip and, among equals, the one with the smaller X.
        size_t at = FFree.size() - 1;
        if (!rules.Lifo)
            for (size_t i = 0; i < FFree.size(); ++i)
                if (FFree[i].Y < FFree[at].Y || (FFree[i].Y == FFree[at].Y && FFree[i].X < FFree[at].X))
                    at = i;
        const TFree r = FFree[at];
        freeArea -= Area(r);
        if (rules.Lifo) {
            FFree.pop_back();
        } else {
            // The order of the list does not matter when the position decides, so the last entry
            // can fill the gap. Newest first needs the order kept.
            FFree[at] = FFree.back();
            FFree.pop_back();
        }

        // The narrowest and shortest pieces left tell which leftovers are waste.
        int64_t minAcross = std::numeric_limits<int64_t>::max(), minAlong = minAcross;
        int64_t maxAlong = 1, maxArea = 1;
        for (size_t k = 0; k < FKinds.size(); ++k)
            if (FLeft[k] > 0)
                for (const TWay& w : FKinds[k].Ways) {
                    minAcross = std::min(minAcross, w.Across);
                    minAlong = std::min(minAlong, w.Along);
                    maxAlong = std::max(maxAlong, w.Along);
                    maxArea = std::max(maxArea, w.Across * w.Along);
                }
        double bestScore = -std::numeric_limits<double>::infinity();
        int32_t bestKind = -1, bestWay = 0;
        for (size_t k = 0; k < FKinds.size(); ++k) {
            if (FLeft[k] == 0)
                continue;
            for (size_t w = 0; w < FKinds[k].Ways.size(); ++w) {
                const TWay& way = FKinds[k].Ways[w];
                if (!Fits(r, way))
                    continue;
                const int64_t rx = r.W - way.Across - FKerf, ry = r.H - way.Along - FKerf;
                const int64_t area = way.Across * way.Along;
                // A leftover counts as waste when it is narrower or shorter than every piece still
                // to place, in any usable orientation.
                const int64_t waste = (rx > 0 && rx < minAcross ? rx * way.Along : 0) +
                                      (ry > 0 && ry < minAlong ? ry * way.Across : 0);
                // With the first preset, width 100, kerf 4 and enough room along the strip, a 96 x
                // 50 piece scores 1 + 0.96 = 1.96. An 80 x 50 piece leaves 16; if the narrowest
                // piece is 20, its waste is 800 of 4000, and it scores 0.8 - 0.2 = 0.6.
                double score = rules.ExactFit * ((rx <= 0) + (ry <= 0)) +
                               rules.WidthFill * double(way.Across) / double(r.W) +
                               rules.Size * double(area) / double(maxArea) +
                               rules.Length * double(way.Along) / double(maxAlong) -
                               rules.Waste * double(waste) / double(area);
                if (rules.Noise > 0)
                    score += rules.Noise * unit(FRng);
                // On equal scores the first candidate stays, so the order of the kinds, taken from
                // the question's parts, breaks ties.
                if (score > bestScore) {
                    bestScore = score;
                    bestKind = static_cast<int32_t>(k);
                    bestWay = static_cast<int32_t>(w);
                }
            }
        }
        if (bestKind < 0)
            continue;  // nothing fits: the rectangle stays empty

        const TWay& way = FKinds[static_cast<size_t>(bestKind)].Ways[static_cast<size_t>(bestWay)];
        const int64_t a = way.Across, b = way.Along;
        placed.push_back({bestKind, bestWay, r.X, r.Y});
        --FLeft[static_cast<size_t>(bestKind)];
        --pieces;
        pieceArea -= a * b;
        // Work is counted in placed pieces; the stop check and the idle limit in Run both use this
        // number.
        ++FWork;
        used = std::max(used, r.Y + b);

        const int64_t rx = r.W - a - FKerf, ry = r.H - b - FKerf;
        const bool shelf = ShelfSplit(rules.Split, r, a, b, rx, ry);
        // For a 100 x 200 rectangle at 0,0, a 60 x 50 piece and kerf 4, a shelf leaves 36 x 50 at
        // 64,0 and 100 x 146 at 0,54. A column leaves 36 x 200 and 60 x 146 at the same corners.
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

std::unique_ptr<TCSolution> TStripSearch::Run()
{
    // Setup only raises the bound and appends kinds, so a second Run needs these resets first.
    FWork = 0;
    FBestLength = 0;
    FLowerBound = 0;
    FKinds.clear();
    if (!Setup())
        return nullptr;

    // An open length: every piece stacked along the strip.
    int64_t open = 0;
    for (const TKind& kind : FKinds) {
        int64_t longest = 0;
        for (const TWay& w : kind.Ways)
            longest = std::max(longest, w.Along);
        open += (longest + FKerf) * kind.Count;
    }

    std::vector<TPlaced> best, trial;
    std::vector<TFree> bestFree;
    int64_t bestUsed = std::numeric_limits<int64_t>::max();
    // Keeps the trial only if it is strictly shorter. FFree is copied with it because the next
    // Pack overwrites it.
    const auto keep = [&](int64_t used) {
        if (used >= bestUsed)
            return false;
        bestUsed = used;
        best = trial;
        bestFree = FFree;
        return true;
    };
    bool stopped = false;
    // Cannot stop before a first layout exists, so a limit that is already reached still gives a
    // result. After that it stops at the lower bound, where no shorter layout is possible, or when
    // the caller's check says so, and then stays stopped.
    const auto stop = [&] {
        stopped = stopped || (!best.empty() && (bestUsed <= FLowerBound || FStop(FWork)));
        return stopped;
    };

    for (const auto& preset : kPresets)
        for (int32_t split = 0; split < kSplits && !stop(); ++split)
            for (const bool lifo : {false, true}) {
                if (stop())
                    break;
                const TRules rules{split, lifo, preset[0], preset[1], preset[2], preset[3], preset[4], 0};
                int64_t used = 0;
                if (Pack(open, rules, trial, used))
                    keep(used);
            }

    std::uniform_real_distribution<double> unit(0, 1);
    // Ends after MaxIdleWork placed pieces without an improvement; each improvement starts the
    // count again.
    for (int64_t since = FWork; FWork - since < MaxIdleWork && !stop();) {
        TRules rules;
        rules.Split = static_cast<int32_t>(FRng() % kSplits);
        rules.Lifo = FRng() % 2 == 0;
        rules.ExactFit = 2 * unit(FRng);
        rules.WidthFill = unit(FRng);
        rules.Size = unit(FRng);
        rules.Length = unit(FRng);
        rules.Waste = unit(FRng);
        rules.Noise = 0.5 * unit(FRng);
        int64_t used = 0;
        // One less than the best length is allowed, so a packing that succeeds is an improvement.
        if (Pack(bestUsed - 1, rules, trial, used) && keep(used))
            since = FWork;
    }
    if (best.empty() || bestUsed >= kInfinite)
        return nullptr;
    FBestLength = bestUsed;
    // Build reads the offcuts from FFree, which still holds what the last trial left there.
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
    job.Width = raw.XSize;
    job.Height = raw.YSize;
    job.Repeat = 1;
    job.Closed = true;
    // Packer coordinates (across, along) on the board's X and Y.
    const auto put = [this](int64_t across, int64_t along, int32_t& x, int32_t& y) {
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
        // A free rectangle is cut off at the length used. With 500 used, one at 450 keeps a height
        // of at most 50, and one starting at 504 gives -4 and is dropped.
        const int64_t height = std::min(r.H, used - r.Y);
        if (r.W <= 0 || height <= 0)
            continue;
        TCSpace& space = job.Spaces.AddNew();
        put(r.X, r.Y, space.X, space.Y);
        put(r.W, height, space.Width, space.Height);
    }
    // Only a positive stock is counted down; a negative number stays as it is.
    if (layout->RawLeft[static_cast<size_t>(FRawNo)] > 0)
        --layout->RawLeft[static_cast<size_t>(FRawNo)];
    layout->Finished = true;
    return layout;
}

}  // namespace vorncalc
