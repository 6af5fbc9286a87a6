/*
 * Holds the data the layout search works on: the question read from a task, partial solutions, and
 * the bounded list of candidates competing in one step. A question is cleaned and sorted once, and
 * solutions then refer to its boards and parts by position, so that order must stay fixed while
 * they exist. Copies of a solution share their patterns as a chain linked from last to first, and
 * a pattern is copied when a shared one is edited. Closed patterns also carry running sums and the
 * state of the ordering check, which spares a walk over the whole chain per candidate. Those kept
 * values are written without a lock, so solutions that share patterns belong on one thread.
 */
#include "vorncalc/CalcData.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>

#include "contract/TaskStore.h"
#include "platform/FreeMemory.h"

namespace vorncalc {

int32_t AddInf(int32_t a, int32_t b)
{
    // Infinity absorbs whatever is added, even a negative number. Finite sums are formed in 64
    // bits and clamped, so they cannot wrap round.
    if (a == kInfinite || b == kInfinite)
        return kInfinite;
    const int64_t sum = int64_t{a} + int64_t{b};
    if (sum >= kInfinite)
        return kInfinite;
    return static_cast<int32_t>(std::max<int64_t>(sum, std::numeric_limits<int32_t>::min()));
}

namespace {

int32_t LongerSide(int32_t x, int32_t y) { return std::max(x, y); }

int32_t InfiniteIfNegative(int32_t v) { return v < 0 ? kInfinite : v; }

int32_t AtLeastZero(int32_t v) { return std::max(v, 0); }

// True when some row of at most `most` pieces of `piece` (`most` <= 0: any
// number), one kerf apart, fits `extent` and leaves no strip beside it that
// is thinner than the minimum cut size.
bool RowFits(int32_t piece, int32_t extent, int32_t most, const TCRawRecord& raw, int32_t minCut)
{
    if (piece > extent)
        return false;
    if (extent == kInfinite)
        return true;
    // The last piece needs no kerf after it, hence the kerf added to the extent. The piece must be
    // above 0, which FindUnplaceableParts checks first, or the step could be 0.
    const int64_t step = int64_t{piece} + raw.CutWidth;
    int64_t count = (int64_t{extent} + raw.CutWidth) / step;
    if (most > 0)
        count = std::min<int64_t>(count, most);
    for (int64_t n = 1; n <= count; ++n) {
        // A strip of 0 or less means the last cut eats the rest. With extent 1000 and kerf 4, a
        // piece of 998 gives -2 and fits; a piece of 950 leaves 46, which fits for a minimum of 40
        // but not of 60.
        const int64_t strip = extent - n * step;
        if (strip <= 0 || strip >= minCut)
            return true;
    }
    return false;
}

// A fresh board of the raw takes a block of the part in an allowed
// orientation (leaving no strip thinner than minCut).
bool Fits(const TCPartRecord& part, const TCRawRecord& raw, int32_t minCut)
{
    const auto fits = [&](int32_t alongX, int32_t alongY) {
        return RowFits(alongX, raw.XSize, part.Quantity, raw, minCut) &&
               RowFits(alongY, raw.YSize, part.Quantity, raw, minCut);
    };
    return (part.DirXY && fits(part.XSize, part.YSize)) ||
           (part.DirYX && fits(part.YSize, part.XSize));
}

// A rectangle with 64-bit edges; an infinite extent ends at kInfinite.
struct Box {
    int64_t Start[2];
    int64_t End[2];
};

Box MakeBox(int32_t x, int32_t y, int32_t width, int32_t height)
{
    const auto end = [](int32_t at, int32_t extent) {
        // Unlimited boxes end at the same edge wherever they start.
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
        // In order of start, a gap exists where the next box begins at least a kerf past the
        // furthest end so far. With kerf 4, boxes 0-300 and 304-600 part at 300; had the second
        // begun at 303, this axis would offer no cut there. The sort also makes both sides
        // contiguous, so the recursion can use subspans, and it reorders the caller's boxes.
        int64_t reach = boxes[0].End[axis];
        for (size_t i = 1; i < boxes.size(); ++i) {
            if (boxes[i].Start[axis] - reach >= kerf)
                return Separable(boxes.first(i), kerf) && Separable(boxes.subspan(i), kerf);
            reach = std::max(reach, boxes[i].End[axis]);
        }
    }
    // Neither axis has a gap, as with four boxes set in a pinwheel around a centre.
    return false;
}

std::vector<Box> CutBoxes(const TCJob& job)
{
    std::vector<Box> boxes;
    // The spaces are counted in because MergeKeepsGuillotine appends them to this vector.
    boxes.reserve(static_cast<size_t>(job.Cuts.Count() + job.Spaces.Count() + 1));
    for (const TCCut& c : job.Cuts)
        boxes.push_back(MakeBox(c.X, c.Y, c.Width, c.Height));
    return boxes;
}

// Would the pattern stay guillotine with spaces s and t joined into merged?
bool MergeKeepsGuillotine(const TCJob& job, int32_t s, int32_t t, const TCSpace& merged,
                          int32_t kerf)
{
    // Free spaces count as boxes beside the cuts: each must come off the board in one piece, so a
    // join may not cost another space its straight cut.
    std::vector<Box> boxes = CutBoxes(job);
    for (int32_t k = 0; k < job.Spaces.Count(); ++k) {
        if (k == t)
            continue;
        const TCSpace& sp = k == s ? merged : job.Spaces.Items(k);
        boxes.push_back(MakeBox(sp.X, sp.Y, sp.Width, sp.Height));
    }
    return Separable(boxes, kerf);
}

int32_t LowestPositive(const std::vector<int32_t>& quantities)
{
    // Negative quantities stand for parts without a limit and are passed over. Since Arrange puts
    // larger parts first, the result is the largest part still wanted, or -1 when none is.
    for (size_t p = 0; p < quantities.size(); ++p)
        if (quantities[p] > 0)
            return static_cast<int32_t>(p);
    return -1;
}

bool HoldsPart(const TCJob& job, int32_t part)
{
    return std::any_of(job.Cuts.begin(), job.Cuts.end(),
                       [part](const TCCut& c) { return c.PartNo == part; });
}

int32_t SaturateToInt32(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The verdict of the walk in IsCanonicalWith. The last two are final: once reached, later patterns
// cannot change them.
enum : int8_t { kUndecided = 0, kCanonical = 1, kNotCanonical = 2 };

}  // namespace

// ---------------------------------------------------------------- lists

void TCSpaceList::Assign(const TCSpaceList& source)
{
    FItems = source.FItems;
    // The copies start with FirstPart at 0, whatever the source had reached.
    for (TCSpace& s : FItems)
        s.FirstPart = 0;
}

void TCJob::Assign(const TCJob& source)
{
    RawIndex = source.RawIndex;
    RawNo = source.RawNo;
    Width = source.Width;
    Height = source.Height;
    Repeat = source.Repeat;
    Cuts.Assign(source.Cuts);
    Spaces.Assign(source.Spaces);
    Closed = source.Closed;
    // The running sums belong to the source's place in its chain, and the copy is usually about to
    // change.
    Totals = TCJobTotals{};
}

const TCJob& TCJobList::Items(int32_t i) const
{
    if (i < 0 || i >= FCount)
        throw std::out_of_range("pattern index out of range");
    // The chain can be walked only backwards: the last pattern is reached at once, the first costs
    // a step per pattern.
    const TCJobNode* node = FLast.get();
    for (int32_t k = FCount - 1; k > i; --k)
        node = node->Prev.get();
    return node->Job;
}

void TCJobList::Rebuild(int32_t i, const std::vector<const TCJob*>& jobs)
{
    // Steps back to the pattern before i, or to null when i is 0. Patterns below i stay shared;
    // copies of the given jobs are hung behind them. Deleting B from A, B, C calls this with i = 1
    // and C: two steps back reach A, and C is copied behind it.
    std::shared_ptr<TCJobNode> prev = FLast;
    for (int32_t k = FCount; k > i; --k)
        prev = prev->Prev;
    for (const TCJob* job : jobs) {
        auto node = std::make_shared<TCJobNode>();
        node->Job = *job;
        node->Job.Totals = TCJobTotals{};
        node->Prev = std::move(prev);
        prev = std::move(node);
    }
    FLast = std::move(prev);
    FCount = i + static_cast<int32_t>(jobs.size());
}

TCJob& TCJobList::Edit(int32_t i)
{
    if (i < 0 || i >= FCount)
        throw std::out_of_range("pattern index out of range");
    if (i == FCount - 1) {
        // More than one owner means that another list, or a node in one, still uses this pattern,
        // so it is copied first and the earlier chain is shared. A sole owner edits in place, but
        // its kept totals must go because they describe the old content.
        if (FLast.use_count() > 1) {
            auto own = std::make_shared<TCJobNode>();
            // Room for a block's cuts and one more space without regrowing.
            own->Job.Cuts.Reserve(FLast->Job.Cuts.Count() + 8);
            own->Job.Spaces.Reserve(FLast->Job.Spaces.Count() + 2);
            own->Job.Assign(FLast->Job);
            own->Prev = FLast->Prev;
            FLast = std::move(own);
        } else {
            FLast->Job.Totals = TCJobTotals{};
        }
        return FLast->Job;
    }
    // An earlier pattern: the patterns after it hold running totals that
    // depend on it, so they are copied afresh too.
    std::vector<const TCJob*> tail;
    // Collected from the end and inserted in front, which restores first-to-last order.
    for (const TCJobNode* node = FLast.get(); static_cast<int32_t>(tail.size()) < FCount - i;
         node = node->Prev.get())
        tail.insert(tail.begin(), &node->Job);
    const std::shared_ptr<TCJobNode> keep = FLast;  // the copied jobs stay alive meanwhile
    Rebuild(i, tail);
    // Rebuild has just made this node for this list alone, so writing through the const access
    // changes no other solution.
    return const_cast<TCJob&>(Items(i));
}

TCJob& TCJobList::AddNew()
{
    auto node = std::make_shared<TCJobNode>();
    // The old last pattern becomes an earlier one without being copied; other lists that end in it
    // are unaffected.
    node->Prev = std::move(FLast);
    FLast = std::move(node);
    ++FCount;
    return FLast->Job;
}

void TCJobList::Assign(const TCJobList& source)
{
    // Copies a pointer and a count, however long the list is. Edit's copy on write keeps the two
    // lists apart afterwards.
    FLast = source.FLast;
    FCount = source.FCount;
}

void TCJobList::Clear()
{
    FLast.reset();
    FCount = 0;
}

void TCJobList::Delete(int32_t i)
{
    // An index out of range is ignored here, while Items and Edit throw.
    if (i < 0 || i >= FCount)
        return;
    if (i == FCount - 1) {
        // Earlier patterns do not depend on later ones, so their kept totals stay valid and
        // nothing is rebuilt.
        FLast = FLast->Prev;
        --FCount;
        return;
    }
    std::vector<const TCJob*> after;
    for (const TCJobNode* node = FLast.get(); static_cast<int32_t>(after.size()) < FCount - 1 - i;
         node = node->Prev.get())
        after.insert(after.begin(), &node->Job);
    const std::shared_ptr<TCJobNode> keep = FLast;
    Rebuild(i, after);
}

void TCJobList::Sort(const std::function<bool(const TCJob&, const TCJob&)>& less)
{
    std::vector<const TCJob*> jobs;
    for (const TCJobNode* node = FLast.get(); node; node = node->Prev.get())
        jobs.insert(jobs.begin(), &node->Job);
    // Patterns that compare equal keep their order. The whole chain is rebuilt, as running totals
    // depend on what comes before.
    std::stable_sort(jobs.begin(), jobs.end(),
                     [&less](const TCJob* a, const TCJob* b) { return less(*a, *b); });
    const std::shared_ptr<TCJobNode> keep = FLast;
    Rebuild(0, jobs);
}

// ---------------------------------------------------------------- question

std::vector<TUnplaceablePart> FindUnplaceableParts(const std::vector<TCRawRecord>& raws,
                                                   const std::vector<TCPartRecord>& parts)
{
    std::vector<TUnplaceablePart> result;
    for (const TCPartRecord& part : parts) {
        // A part with quantity 0 is not asked for, so it is not reported even when it would not
        // fit.
        if (part.Quantity == 0)
            continue;
        if (part.XSize <= 0 || part.YSize <= 0) {
            result.push_back({part.Index, TUnplaceablePart::Reason::ZeroSize});
            continue;
        }
        if (!part.DirXY && !part.DirYX) {
            result.push_back({part.Index, TUnplaceablePart::Reason::NoOrientation});
            continue;
        }
        const auto fitsSome = [&](bool minCut) {
            return std::any_of(raws.begin(), raws.end(), [&](const TCRawRecord& raw) {
                return raw.Quantity != 0 && Fits(part, raw, minCut ? raw.MinCutSize : 0);
            });
        };
        // With a minimum of 0 any strip passes, so the first test is one of size alone. A part
        // that passes it and fails the second has room on a board but would leave a strip too thin
        // to cut.
        if (!fitsSome(false))
            result.push_back({part.Index, TUnplaceablePart::Reason::TooLarge});
        else if (!fitsSome(true))
            result.push_back({part.Index, TUnplaceablePart::Reason::ThinStrip});
    }
    // Callers get the parts in the order of their task index, independent of how the input was
    // sorted.
    std::sort(result.begin(), result.end(),
              [](const TUnplaceablePart& a, const TUnplaceablePart& b) { return a.Index < b.Index; });
    return result;
}

TCQuestion TCQuestion::Create(const kw::ITask& task)
{
    const auto all = [](int32_t count) {
        std::vector<int32_t> indices(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i)
            indices[static_cast<size_t>(i)] = i;
        return indices;
    };
    return Create(task, all(task.Raws()->Count()), all(task.Parts()->Count()));
}

TCQuestion TCQuestion::Create(const kw::ITask& task, const std::vector<int32_t>& rawIndices,
                              const std::vector<int32_t>& partIndices)
{
    TCQuestion q;
    const auto raws = task.Raws();
    for (const int32_t i : rawIndices) {
        const auto raw = raws->Item(i);
        // The task index i goes into the record, because Arrange reorders the list and the results
        // must still find their board. Negative sizes become unlimited ones; a negative kerf or
        // minimum counts as 0.
        q.Raws.push_back({i, InfiniteIfNegative(raw->XSize()), InfiniteIfNegative(raw->YSize()),
                          raw->StockNumber(), 0, AtLeastZero(raw->CutWidth()),
                          AtLeastZero(raw->MinCutSize())});
    }
    const auto parts = task.Parts();
    for (const int32_t i : partIndices) {
        const auto part = parts->Item(i);
        q.Parts.push_back(
            {i, part->XSize(), part->YSize(), part->PlanNumber(), part->DirXY(), part->DirYX()});
    }
    // Comes last, since finding the unplaceable parts needs both lists complete.
    q.Arrange();
    return q;
}

void TCQuestion::Arrange()
{
    // Must come before the sorting and before any solution is made: removing a part later would
    // shift the positions that cuts use as PartNo.
    Unplaceable = FindUnplaceableParts(Raws, Parts);
    std::erase_if(Parts, [this](const TCPartRecord& part) {
        return std::any_of(Unplaceable.begin(), Unplaceable.end(),
                           [&part](const TUnplaceablePart& u) { return u.Index == part.Index; });
    });

    // Exchange sorts, in the loop order that fixes the order of equal keys.
    for (size_t i = 0; i < Raws.size(); ++i)
        for (size_t j = i + 1; j < Raws.size(); ++j)
            if (LongerSide(Raws[i].XSize, Raws[i].YSize) < LongerSide(Raws[j].XSize, Raws[j].YSize))
                std::swap(Raws[i], Raws[j]);

    for (size_t i = 0; i < Parts.size(); ++i) {
        for (size_t j = i + 1; j < Parts.size(); ++j) {
            const TCPartRecord& a = Parts[i];
            const TCPartRecord& b = Parts[j];
            // The sum is formed in 64 bits, as two large sides could overflow 32.
            const int64_t sa = int64_t{a.XSize} + a.YSize;
            const int64_t sb = int64_t{b.XSize} + b.YSize;
            const bool sameKind = (a.Quantity > 0 && b.Quantity > 0) || (a.Quantity < 0 && b.Quantity < 0);
            // Parts wanted in a fixed number precede those without a limit. Within a kind the
            // larger sum of sides comes first, then the longer side: 700 x 300 and 600 x 400 both
            // sum to 1000, so the 700 goes first.
            const bool exchange =
                (a.Quantity < 0 && b.Quantity > 0) ||
                (sameKind && sb > sa) ||
                (sameKind && sb == sa && LongerSide(a.XSize, a.YSize) < LongerSide(b.XSize, b.YSize));
            if (exchange)
                std::swap(Parts[i], Parts[j]);
        }
    }

    // The scale for the small-raw weighting. Evaluate compares it too before reusing kept sums, so
    // a change makes them invalid.
    MaxDim = 0;
    for (const TCRawRecord& raw : Raws)
        MaxDim = std::max({MaxDim, raw.XSize, raw.YSize});
}

// ---------------------------------------------------------------- solution

TCSolution::TCSolution(TCQuestion& question)
{
    RawLeft.reserve(question.Raws.size());
    for (const TCRawRecord& raw : question.Raws)
        RawLeft.push_back(raw.Quantity);
    PartLeft.reserve(question.Parts.size());
    for (const TCPartRecord& part : question.Parts) {
        PartLeft.push_back(part.Quantity);
        // Unlimited parts have a negative quantity and stay out of the total, which Placed is
        // later worked out from.
        if (part.Quantity > 0)
            TotalQuantity = SaturateToInt32(int64_t{TotalQuantity} + part.Quantity);
    }
    ++question.CreatedSolutions;
}

TCSolution::TCSolution(TCQuestion& question, const TCSolution& source)
    : RawLeft(source.RawLeft),
      PartLeft(source.PartLeft),
      Rate(source.Rate),
      Finished(source.Finished),
      TotalQuantity(source.TotalQuantity)
{
    // Shares the patterns instead of copying them. Remaining, Placed, the leftover count and the
    // hash are not taken over, so they need UpdateRemaining, Evaluate and ListedHash again.
    Jobs.Assign(source.Jobs);
    ++question.CreatedSolutions;
}

void TCSolution::Assign(const TCSolution& source)
{
    RawLeft = source.RawLeft;
    PartLeft = source.PartLeft;
    // TotalQuantity is not taken over, so both solutions must come from the same question for
    // Placed to be right.
    Jobs.Assign(source.Jobs);
    Rate = source.Rate;
    Finished = source.Finished;
}

const TCJob* TCSolution::LastJob() const
{
    return Jobs.Count() == 0 ? nullptr : &Jobs.Items(Jobs.Count() - 1);
}

int32_t TCSolution::UpdateRemaining()
{
    int64_t remaining = 0;
    // Negative entries are unlimited parts and do not count. With a total of 10 and 3, 0 and -5
    // left, Remaining is 3 and Placed is 7.
    for (int32_t left : PartLeft)
        if (left > 0)
            remaining += left;
    Remaining = SaturateToInt32(remaining);
    Placed = TotalQuantity - Remaining;
    return Placed;
}

namespace {

struct RateSums {
    double Total = 0;
    double Used = 0;
    int64_t LeftoverCount = 0;
};

// Adds one pattern's board area, used area and leftovers to the sums.
void AddJobToSums(RateSums& sums, const TCJob& job, const std::vector<int32_t>& partLeft,
                  double maxDim, bool smallRaw, bool allowOffcut)
{
    if (job.Cuts.Count() == 0)
        return;
    int32_t wide = job.Width;
    int32_t high = job.Height;
    // An unlimited side counts as far as the cuts reach, so the rate measures the material used
    // up.
    if (wide == kInfinite) {
        wide = 0;
        for (const TCCut& c : job.Cuts)
            wide = std::max(wide, AddInf(c.X, c.Width));
    }
    if (high == kInfinite) {
        high = 0;
        for (const TCCut& c : job.Cuts)
            high = std::max(high, AddInf(c.Y, c.Height));
    }
    const double w = wide;
    const double h = high;
    double area = w * h * job.Repeat;
    // Weights a board by its longer side: 1000 x 500 with a maxDim of 2000 counts as 250000, not
    // 500000. Smaller boards thus score better, and the rate can exceed 1.
    if (smallRaw)
        area = area * std::max(w, h) / maxDim;
    sums.Total += area;
    for (const TCCut& c : job.Cuts) {
        double a = static_cast<double>(c.Width) * c.Height;
        // Unlimited parts count half, so filling a board with wanted parts scores higher. Kept
        // sums rely on the sign of PartLeft staying the same for a part.
        if (partLeft[static_cast<size_t>(c.PartNo)] < 0)
            a = a / 2;
        sums.Used += job.Repeat * a;
    }
    if (allowOffcut && job.Width != kInfinite && job.Height != kInfinite) {
        for (const TCSpace& s : job.Spaces) {
            const double sw = s.Width;
            const double sh = s.Height;
            double area2 = sw * sh * job.Repeat;
            if (smallRaw)
                area2 = area2 * std::max(sw, sh) / maxDim;
            // A space across the whole width counts as used, which rewards layouts that keep one
            // usable offcut.
            if (s.Width == job.Width)
                sums.Used += area2;
        }
    }
    for (const TCSpace& s : job.Spaces)
        if (s.Width != kInfinite && s.Height != kInfinite)
            sums.LeftoverCount += job.Repeat;
}

}  // namespace

void TCSolution::Evaluate(const TCQuestion& question, bool smallRaw, bool allowOffcut)
{
    const double maxDim = question.MaxDim;
    // Sums kept under other settings, or for another largest board, are treated as missing and
    // worked out again.
    const auto matches = [&](const TCJobTotals& t) {
        return t.RateValid && t.SmallRaw == smallRaw && t.AllowOffcut == allowOffcut &&
               t.MaxDim == question.MaxDim;
    };
    // Every pattern but the last is closed and shared unchanged: its running
    // sums are kept in it. The sums are added in the same order as a walk
    // over all patterns, so the result is the same to the last bit.
    RateSums sums;
    const TCJobNode* last = Jobs.Last();
    if (last) {
        thread_local std::vector<const TCJob*> pending;
        pending.clear();
        // Goes back to the nearest earlier pattern with usable sums. If the second of five has
        // them, the third and fourth are added and stored; the fifth is added but not stored,
        // because it may still change.
        const TCJobNode* node = last->Prev.get();
        for (; node && !matches(node->Job.Totals); node = node->Prev.get())
            pending.push_back(&node->Job);
        if (node)
            sums = {node->Job.Totals.Total, node->Job.Totals.Used, node->Job.Totals.LeftoverCount};
        // Reversed, because the patterns were gathered from last to first and each stored sum must
        // include those before it.
        for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
            AddJobToSums(sums, **it, PartLeft, maxDim, smallRaw, allowOffcut);
            TCJobTotals& t = (*it)->Totals;
            t.RateValid = true;
            t.SmallRaw = smallRaw;
            t.AllowOffcut = allowOffcut;
            t.MaxDim = question.MaxDim;
            t.Total = sums.Total;
            t.Used = sums.Used;
            t.LeftoverCount = sums.LeftoverCount;
        }
        AddJobToSums(sums, last->Job, PartLeft, maxDim, smallRaw, allowOffcut);
    }
    Rate = sums.Total > 0 ? sums.Used / sums.Total : 0;
    LeftoverCount = SaturateToInt32(sums.LeftoverCount);
}

void TCSolution::RepeatLastJob()
{
    // The pattern must already be placed once, with its board and pieces deducted: r counts the
    // further repeats. On an empty list Edit throws.
    TCJob& job = Jobs.Edit(Jobs.Count() - 1);
    const size_t rawNo = static_cast<size_t>(job.RawNo);
    int32_t r = RawLeft[rawNo] < 0 ? kInfinite : RawLeft[rawNo];
    // Pieces of each part on the pattern; only the entries of its parts are
    // touched, so the table is not cleared per call.
    thread_local std::vector<int32_t> pieces;
    pieces.resize(PartLeft.size());
    // Two passes: the entries of this pattern's parts are cleared first, then counted, since the
    // table still holds an earlier call's numbers.
    for (const TCCut& c : job.Cuts)
        pieces[static_cast<size_t>(c.PartNo)] = 0;
    for (const TCCut& c : job.Cuts)
        ++pieces[static_cast<size_t>(c.PartNo)];
    for (const TCCut& c : job.Cuts) {
        const int32_t left = PartLeft[static_cast<size_t>(c.PartNo)];
        // Two pieces of a part with 7 left allow 3 more repeats. If 2 boards are left, r is 2,
        // Repeat becomes 3 and the part keeps 7 - 2 * 2 = 3. Unlimited parts set no bound.
        if (left >= 0)
            r = std::min(r, left / pieces[static_cast<size_t>(c.PartNo)]);
    }
    job.Repeat = AddInf(r, 1);
    // An unlimited stock is negative and stays as it is.
    if (RawLeft[rawNo] > 0)
        RawLeft[rawNo] -= r;
    for (const TCCut& c : job.Cuts) {
        int32_t& left = PartLeft[static_cast<size_t>(c.PartNo)];
        // Runs once per cut, so a part with two cuts loses 2 * r.
        left = SaturateToInt32(int64_t{left} - r);
    }
}

namespace {

// The first pair (s, t) of the scan that joins, with the joined space.
struct Join {
    int32_t S = -1;
    int32_t T = -1;
    TCSpace Joined;
};

std::optional<Join> FindJoin(const TCJob& job, int32_t gap, bool guillotineSafe)
{
    const TCSpaceList& spaces = job.Spaces;
    for (int32_t si = 0; si < spaces.Count(); ++si) {
        // Starts at 0 because the tests below look only to the right of s or beyond it in Y; the
        // opposite case is found with the pair swapped.
        for (int32_t ti = 0; ti < spaces.Count(); ++ti) {
            const TCSpace& s = spaces.Items(si);
            const TCSpace& t = spaces.Items(ti);
            TCSpace joined = s;
            // The spaces must lie exactly one kerf apart, and the joined space gains that strip.
            // With gap 4, X 0 width 300 and X 304 width 200 give width 504.
            if (s.Y == t.Y && s.Height == t.Height && AddInf(AddInf(s.X, s.Width), gap) == t.X)
                joined.Width = AddInf(AddInf(s.Width, gap), t.Width);
            else if (s.X == t.X && s.Width == t.Width && AddInf(AddInf(s.Y, s.Height), gap) == t.Y)
                joined.Height = AddInf(AddInf(s.Height, gap), t.Height);
            else
                continue;
            // A space matching itself has zero size and only goes away.
            if (guillotineSafe && si != ti && !MergeKeepsGuillotine(job, si, ti, joined, gap))
                continue;
            return Join{si, ti, joined};
        }
    }
    return std::nullopt;
}

}  // namespace

void TCSolution::MergeSpaces(int32_t gap, bool guillotineSafe)
{
    if (Jobs.Count() == 0)
        return;
    const int32_t last = Jobs.Count() - 1;
    // The pattern is copied (when shared) only once a join is found; each
    // join restarts the scan from the first pair.
    while (const std::optional<Join> join = FindJoin(Jobs.Items(last), gap, guillotineSafe)) {
        TCSpaceList& spaces = Jobs.Edit(last).Spaces;
        // Written before the delete, while both indices still hold. Each round removes one space,
        // so the loop ends.
        spaces.Items(join->S) = join->Joined;
        spaces.Delete(join->T);
    }
}

bool TCSolution::IsCanonical(const TCQuestion& question) const
{
    return IsCanonicalWith(question, -1);
}

bool TCSolution::IsCanonicalWith(const TCQuestion& question, int32_t extraPart) const
{
    // A finished solution that leaves wanted parts unplaced is refused whatever its patterns look
    // like.
    if (Finished && std::any_of(PartLeft.begin(), PartLeft.end(), [](int32_t v) { return v > 0; }))
        return false;
    const TCJobNode* last = Jobs.Last();
    if (!last)
        return true;

    // The walk's state after each closed pattern is kept in that pattern;
    // only patterns that do not have it yet are walked.
    int8_t state = kUndecided;
    int32_t wanted = -1;
    // This buffer belongs to the question and is overwritten here although the question is const,
    // so one question must not be checked from two threads at once.
    std::vector<int32_t>& working = question.Scratch;
    const auto startFromWanted = [&] {
        working.resize(question.Parts.size());
        for (size_t p = 0; p < question.Parts.size(); ++p)
            working[p] = question.Parts[p].Quantity;
        wanted = LowestPositive(working);
    };
    // The walk covers the patterns before the last; the last is judged at the end and not stored,
    // because it may still grow.
    const TCJobNode* prev = last->Prev.get();
    if (!prev) {
        startFromWanted();
    } else if (prev->Job.Totals.CanonValid) {
        state = prev->Job.Totals.CanonState;
        wanted = prev->Job.Totals.FirstWanted;
    } else {
        thread_local std::vector<const TCJob*> pending;
        pending.clear();
        const TCJobNode* node = prev;
        for (; node && !node->Job.Totals.CanonValid; node = node->Prev.get())
            pending.push_back(&node->Job);
        if (!node) {
            startFromWanted();
        } else {
            // The working quantities after the kept pattern: PartLeft with
            // the pieces of every later pattern added back.
            working = PartLeft;
            // For unlimited parts too, adding back undoes exactly what placing took away, so the
            // numbers match a walk from the start.
            const auto addBack = [&working](const TCJob& job) {
                for (const TCCut& c : job.Cuts)
                    working[static_cast<size_t>(c.PartNo)] += job.Repeat;
            };
            // With an extra block, PartLeft would be lower by its pieces and
            // the pattern would hold them: the two cancel out.
            addBack(last->Job);
            for (const TCJob* job : pending)
                addBack(*job);
            state = node->Job.Totals.CanonState;
            wanted = node->Job.Totals.FirstWanted;
        }
        for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
            const TCJob& job = **it;
            // Each pattern must hold the lowest part still wanted when its turn comes, which rules
            // out other orders of the same patterns. With A wanted 2 and B 4, a first pattern of B
            // alone fails. One A and one B repeated twice passes, and B is then wanted next.
            if (state == kUndecided) {
                if (wanted < 0)
                    state = kCanonical;
                else if (job.Cuts.Count() > 0 && !HoldsPart(job, wanted))
                    state = kNotCanonical;
            }
            for (const TCCut& c : job.Cuts)
                working[static_cast<size_t>(c.PartNo)] -= job.Repeat;
            if (state == kUndecided)
                wanted = LowestPositive(working);
            // Depends on this pattern and those before it alone, so other solutions sharing the
            // node can use it.
            job.Totals.CanonValid = true;
            job.Totals.CanonState = state;
            job.Totals.FirstWanted = wanted;
        }
    }
    if (state != kUndecided)
        return state == kCanonical;
    if (wanted < 0 || extraPart == wanted)
        return true;
    // An empty last pattern passes while no block is proposed for it; otherwise the wanted part
    // must be on it already.
    return (last->Job.Cuts.Count() == 0 && extraPart < 0) || HoldsPart(last->Job, wanted);
}

bool TCSolution::SameState(const TCSolution& other) const
{
    return RawLeft == other.RawLeft && PartLeft == other.PartLeft;
}

uint64_t TCSolution::ListedHash()
{
    // The hash is kept until FHashed is cleared, which has to happen after a change to RawLeft or
    // PartLeft.
    if (FHashed)
        return FHash;
    uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](int32_t v) {
        // Through uint32_t, so that a negative count does not spread its sign over the upper half.
        h ^= static_cast<uint32_t>(v);
        h *= 1099511628211ull;
    };
    for (int32_t v : RawLeft)
        mix(v);
    for (int32_t v : PartLeft)
        mix(v);
    FHashed = true;
    FHash = h;
    return h;
}

bool CompareSolutions(const TCSolution& a, const TCSolution& b)
{
    // True when a ranks before b: higher rate, then fewer leftovers, then more pieces still to
    // place. AddOrder settles what is left, so the ranking does not depend on the sort.
    if (a.Rate != b.Rate)
        return a.Rate > b.Rate;
    if (a.LeftoverCount != b.LeftoverCount)
        return a.LeftoverCount < b.LeftoverCount;
    if (a.Remaining != b.Remaining)
        return a.Remaining > b.Remaining;
    return a.AddOrder < b.AddOrder;
}

// ---------------------------------------------------------------- candidate list

uint64_t ThrottledFreePhysicalMemory()
{
    // Asking the system costs a file read; free memory moves slowly against
    // a thousand admissions.
    // Searches of several materials ask at once, so the counters are atomic
    // and the first value is read before any caller can see it.
    static std::atomic<uint32_t> calls{1};
    // Answers the first 1023 calls; the 1024th reads again. Relaxed order is enough, as no other
    // data depends on the number.
    static std::atomic<uint64_t> value{kw::FreePhysicalMemory()};
    if (calls.fetch_add(1, std::memory_order_relaxed) % 1024 == 0)
        value.store(kw::FreePhysicalMemory(), std::memory_order_relaxed);
    return value.load(std::memory_order_relaxed);
}

TCSolutionList::TCSolutionList(TCQuestion& question, bool allowOffcut, bool goodOrder, int32_t width)
    : Width(width), Question(question), GoodOrder(goodOrder), AllowOffcut(allowOffcut)
{
    FItems.reserve(static_cast<size_t>(std::max(width, 1)));
}

TCSolution& TCSolutionList::Items(int32_t i) const
{
    // A slot is empty after Detach has taken its solution, and at() throws for an index out of
    // range.
    TCSolution* s = FItems.at(static_cast<size_t>(i)).get();
    if (!s)
        throw std::logic_error("candidate slot is empty");
    return *s;
}

void TCSolutionList::AddCandidate(std::unique_ptr<TCSolution> solution, bool smallRaw)
{
    // The first candidate is let in without the check, so a step does not end with nothing just
    // because of ordering.
    if (!FItems.empty() && !solution->IsCanonical(Question))
        return;
    solution->Evaluate(Question, smallRaw, AllowOffcut);
    // The state may have changed since the solution was last listed.
    solution->FHashed = false;
    const TCJob* last = solution->LastJob();
    // Solutions with equal stock and parts left are interchangeable only once the last pattern is
    // closed; an open one may still differ in its free spaces.
    if (last && last->Closed) {
        const uint64_t hash = solution->ListedHash();
        for (std::unique_ptr<TCSolution>& listed : FItems) {
            // The hash sorts out nearly all entries cheaply; SameState then decides, because
            // different states can share a hash.
            if (listed->ListedHash() != hash || !listed->SameState(*solution))
                continue;
            if (listed->Rate < solution->Rate)
                listed = std::move(solution);
            return;
        }
    }
    // Done after the duplicate test, so a rejected solution does not cost a merge. The merge may
    // replace the last pattern's node, so last must not be used after it.
    solution->MergeSpaces(last ? KerfOf(Question, *last) : 0, GuillotineSafe);
    solution->AddOrder = Count();
    FItems.push_back(std::move(solution));

    constexpr uint64_t kLowMemory = 50'000'000;
    if (FreeMemory() < kLowMemory) {
        // Memory ran short before the list was full, so its limit is halved from what it holds:
        // 3000 candidates of 10000 give a new limit of 1500.
        if (Count() < Width)
            Width = std::max(Count() / 2, 100);
        PruneByRate();
    }
}

void TCSolutionList::PruneByRate()
{
    constexpr int32_t kBins = 50001;
    // One table for every list: lists are made per generation.
    thread_local std::vector<int32_t> histogram;
    histogram.assign(kBins, 0);
    const auto bin = [](double rate) {
        // Bins are a hundredth of a percent wide: 0.8734 falls in bin 8734. Small-raw rates can
        // pass 1, so the table reaches 5, and higher ones share the top bin.
        const double scaled = std::trunc(rate * 10000);
        return static_cast<int32_t>(std::clamp(scaled, 0.0, double{kBins - 1}));
    };
    // No slot may be empty at this point, so a list must not be pruned after Detach.
    for (const auto& s : FItems)
        ++histogram[static_cast<size_t>(bin(s->Rate))];
    double threshold = 0;
    int64_t sum = 0;
    for (int32_t b = kBins - 1; b >= 0; --b) {
        sum += histogram[static_cast<size_t>(b)];
        if (sum >= Width) {
            // One bin lower than where the count was reached, so rounding cannot drop a solution
            // of that bin. With Width 100, 90 solutions above bin 8999 and 20 in it, the threshold
            // is 0.8998 and more than 100 may stay.
            threshold = (b - 1) / 10000.0;
            break;
        }
    }
    // Starts at 1: the first solution stays whatever its rate, so pruning cannot empty the list.
    for (size_t i = 1; i < FItems.size(); ++i)
        if (FItems[i]->Rate < threshold)
            FItems[i].reset();
    std::erase(FItems, nullptr);
}

void TCSolutionList::PruneAndSort()
{
    // A rough cut in linear time leaves fewer solutions to sort; the exact limit is applied after
    // the sort.
    PruneByRate();
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const std::unique_ptr<TCSolution>& a, const std::unique_ptr<TCSolution>& b) {
                         return CompareSolutions(*a, *b);
                     });
    if (Count() > Width)
        FItems.resize(static_cast<size_t>(std::max(Width, 0)));
}

bool TCSolutionList::AllDone() const
{
    // Here the front solution alone decides, so the list should be sorted before asking. An empty
    // list counts as done either way.
    if (GoodOrder)
        return FItems.empty() || FItems.front()->Finished;
    return std::all_of(FItems.begin(), FItems.end(),
                       [](const std::unique_ptr<TCSolution>& s) { return s->Finished; });
}

void TCSolutionList::ReopenLastJob()
{
    if (FItems.empty())
        return;
    FItems.resize(1);
    TCSolution& s = *FItems.front();
    s.Finished = false;
    const TCJob* last = s.LastJob();
    if (!last)
        return;
    // Each cut returns Repeat pieces: two cuts of a part on a pattern repeated 3 times give back
    // 6.
    for (const TCCut& c : last->Cuts) {
        int32_t& left = s.PartLeft[static_cast<size_t>(c.PartNo)];
        left = SaturateToInt32(int64_t{left} + last->Repeat);
    }
    // Asks for the original quantity, since a RawLeft of 0 may just mean that the stock is used
    // up. Unlimited stock was not counted down and gets nothing back.
    if (Question.Raws[static_cast<size_t>(last->RawNo)].Quantity > 0) {
        int32_t& raws = s.RawLeft[static_cast<size_t>(last->RawNo)];
        raws = SaturateToInt32(int64_t{raws} + last->Repeat);
    }
    // Comes last because last points into the pattern that is removed here.
    s.Jobs.Delete(s.Jobs.Count() - 1);
}

std::unique_ptr<TCSolution> TCSolutionList::Detach(int32_t i)
{
    // Leaves an empty slot behind, so the positions of the other candidates do not move.
    return std::move(FItems.at(static_cast<size_t>(i)));
}

bool IsGuillotine(const TCJob& job, int32_t kerf)
{
    // Looks at the cuts alone, unlike MergeKeepsGuillotine, which also keeps the free spaces
    // whole.
    std::vector<Box> boxes = CutBoxes(job);
    return Separable(boxes, kerf);
}

int32_t KerfOf(const TCQuestion& question, const TCJob& job)
{
    return question.Raws[static_cast<size_t>(job.RawNo)].CutWidth;
}

}  // namespace vorncalc
