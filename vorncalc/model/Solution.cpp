// Solutions: copying, scoring, repeating a pattern, joining free
// rectangles, the admission test and the duplicate test.
#include <algorithm>
#include <limits>
#include <optional>

#include "vorncalc/model/CalcData.h"
#include "vorncalc/model/Guillotine.h"

namespace vorncalc {

namespace {

// Gives the index of the first count above zero, or -1 when there is none. Zero and negative
// counts are passed over alike, so a part with an unlimited (negative) quantity is not taken as
// wanted.
int32_t LowestPositive(const std::vector<int32_t>& quantities)
{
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

// Verdicts of the admission walk. Undecided means the closed patterns so far each held the lowest
// part still wanted before them, or had no cuts; the other two are final for all patterns that
// follow.
enum : int8_t { kUndecided = 0, kCanonical = 1, kNotCanonical = 2 };

}  // namespace

// ---------------------------------------------------------------- solution

TCSolution::TCSolution(TCQuestion& question)
{
    RawLeft.reserve(question.Raws.size());
    for (const TCRawRecord& raw : question.Raws)
        RawLeft.push_back(raw.Quantity);
    PartLeft.reserve(question.Parts.size());
    for (const TCPartRecord& part : question.Parts) {
        PartLeft.push_back(part.Quantity);
        // Unlimited parts stay out of the total, which keeps it comparable with the sum
        // UpdateRemaining makes over positive counts.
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
    // Remaining, Placed, LeftoverCount and AddOrder are not taken over, so they must be set anew
    // before the copy is compared by them.
    Jobs.Assign(source.Jobs);
    ++question.CreatedSolutions;
}

// Builds the solution that AddChild listed as a parent and a block. The parent needs at least one
// pattern, and the block must refer to a space of its last one. CreatedSolutions is not raised
// here because AddChild has already counted the child.
std::unique_ptr<TCSolution> TCSolution::ChildOf(const TCQuestion& question, const TCSolution& parent,
                                                const TCBlock& block)
{
    std::unique_ptr<TCSolution> child(new TCSolution(parent.RawLeft, parent.PartLeft));
    child->Rate = parent.Rate;
    child->Finished = parent.Finished;
    child->TotalQuantity = parent.TotalQuantity;
    child->Jobs.Assign(parent.Jobs);
    // Edit gives the child a last pattern of its own to change; the parent keeps its pattern as it
    // was.
    TCJob& job = child->Jobs.Edit(child->Jobs.Count() - 1);
    PlaceBlockOn(job, question.Raws[static_cast<size_t>(job.RawNo)], block);
    // Takes off the pieces of one copy of the pattern. RepeatLastJob later subtracts just the
    // further copies. An unlimited part starts negative and stays so.
    child->PartLeft[static_cast<size_t>(block.Part)] -= block.Columns * block.Rows;
    return child;
}

// Cuts the block's pieces into the lower left corner of its space and replaces that space by up to
// two remainders. ChildOf and AddChild both go through here, so a child's advance score and its
// built pattern rest on the same geometry.
void PlaceBlockOn(TCJob& job, const TCRawRecord& raw, const TCBlock& block)
{
    const int32_t k = block.Space;
    // Held by value, because slot k is overwritten or deleted below while the old extents are
    // still needed.
    const TCSpace P = job.Spaces.Items(k);
    const int32_t kerf = raw.CutWidth;
    const int32_t B = block.Width;
    const int32_t A = block.Height;
    // Block extents fit the space (or the space is unlimited that way); the
    // pieces of a block are one kerf apart.
    const int32_t w = B * block.Columns + kerf * (block.Columns - 1);
    // The last piece has no kerf after it here: three columns of width 100 with kerf 4 take 308,
    // not 312.
    const int32_t h = A * block.Rows + kerf * (block.Rows - 1);

    job.Cuts.Reserve(job.Cuts.Count() + block.Columns * block.Rows);
    // Pieces go column by column. With X 0, width 100 and kerf 4 the columns start at 0, 104 and
    // 208.
    for (int32_t m = 0; m < block.Columns; ++m) {
        for (int32_t v = 0; v < block.Rows; ++v) {
            TCCut& cut = job.Cuts.AddNew();
            cut.PartNo = block.Part;
            cut.Orientation = block.Orientation;
            cut.X = P.X + m * (B + kerf);
            cut.Y = P.Y + v * (A + kerf);
            cut.Width = B;
            cut.Height = A;
        }
    }

    const auto rect = [&](int32_t x, int32_t y, int32_t width, int32_t height) {
        TCSpace s;
        s.X = x;
        s.Y = y;
        s.Width = width;
        s.Height = height;
        s.FirstPart = block.Part;
        // Smallness is inherited: a remainder of a small space is small whatever its own span.
        s.Small = P.Small || AddInf(width, height) < raw.MinSpan;
        return s;
    };
    // A remainder starts one kerf from the block. Without a kerf it is made
    // even when empty (merging drops it); with one, only when something is
    // left beyond the kerf.
    const auto room = [kerf](int32_t extent, int32_t used) {
        // An unlimited extent yields no remainder in that direction, which also keeps kInfinite
        // out of the subtractions below.
        return extent != kInfinite && (kerf == 0 || extent - used - kerf > 0);
    };
    const bool roomRight = room(P.Width, w);
    const bool roomAbove = room(P.Height, h);
    const int32_t rightX = P.X + w + kerf;
    const int32_t aboveY = P.Y + h + kerf;
    // Decides which remainder gets the corner. Take a 1000 by 600 space at the origin, a 308 by
    // 200 block and kerf 4. Across first gives 1000 by 396 above and 688 by 200 to the right;
    // otherwise the right one is 688 by 600 and the upper one 308 by 396.
    if (block.AcrossFirst) {
        if (roomAbove)
            job.Spaces.AddNew() = rect(P.X, aboveY, P.Width, P.Height - h - kerf);
        if (roomRight)
            job.Spaces.Items(k) = rect(rightX, P.Y, P.Width - w - kerf, h);
        else
            job.Spaces.Delete(k);
    } else {
        if (roomRight)
            job.Spaces.AddNew() = rect(rightX, P.Y, P.Width - w - kerf, P.Height);
        if (roomAbove)
            job.Spaces.Items(k) = rect(P.X, aboveY, w, P.Height - h - kerf);
        else
            job.Spaces.Delete(k);
    }
}

// TotalQuantity is left alone, so both solutions must belong to the same question; otherwise
// UpdateRemaining would work out Placed from the wrong total.
void TCSolution::Assign(const TCSolution& source)
{
    RawLeft = source.RawLeft;
    PartLeft = source.PartLeft;
    Jobs.Assign(source.Jobs);
    Rate = source.Rate;
    Finished = source.Finished;
}

// Null when there is no pattern yet. The pointer leads into the pattern list, so it must not be
// used after that pattern is deleted.
const TCJob* TCSolution::LastJob() const
{
    return Jobs.Count() == 0 ? nullptr : &Jobs.Items(Jobs.Count() - 1);
}

namespace {

// What an allocator adds to each block it hands out, about.
constexpr int64_t kBlockOverhead = 16;

// Estimates one block for the solution and one for each of its two count vectors, plus the last
// pattern.
int64_t SolutionBytes(size_t counts, int64_t lastPatternBytes)
{
    return int64_t{sizeof(TCSolution)} + kBlockOverhead + static_cast<int64_t>(counts * sizeof(int32_t)) +
           2 * kBlockOverhead + lastPatternBytes;
}

// The node and its shared-pointer count are one block; its cuts and
// spaces one each.
int64_t PatternBytes(size_t heapBytes)
{
    return int64_t{sizeof(TCJobNode)} + 2 * int64_t{sizeof(long)} + 3 * kBlockOverhead +
           static_cast<int64_t>(heapBytes);
}

}  // namespace

// Counts the last pattern alone, since the earlier ones are shared between solutions and would be
// counted many times over.
int64_t TCSolution::Bytes() const
{
    const TCJobNode* last = Jobs.Last();
    return SolutionBytes(RawLeft.capacity() + PartLeft.capacity(),
                         last ? PatternBytes(last->Job.Cuts.HeapBytes() + last->Job.Spaces.HeapBytes()) : 0);
}

int64_t LeastCandidateBytes(const TCQuestion& question)
{
    // The lower bound assumes one pattern with a single space and no cuts.
    return SolutionBytes(question.Raws.size() + question.Parts.size(), PatternBytes(sizeof(TCSpace)));
}

// Unlimited parts add nothing on either side. With quantities 5, -1 and 3 the total is 8; once the
// counts are 2, -4 and 3, Remaining is 5 and Placed is 3.
int32_t TCSolution::UpdateRemaining()
{
    int64_t remaining = 0;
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
    // A pattern without cuts costs no board area, so opening a fresh board does not lower the rate
    // by itself.
    if (job.Cuts.Count() == 0)
        return;
    int32_t wide = job.Width;
    int32_t high = job.Height;
    // An unlimited board side has no area of its own, so the furthest edge of a cut stands in for
    // it. The same holds for the height.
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
    // Boards are charged in proportion to their longer side: with maxDim 2440, a board whose
    // longer side is 1220 counts for half its area. The cuts are not scaled, so the rate can go
    // above 1.
    if (smallRaw)
        area = area * std::max(w, h) / maxDim;
    sums.Total += area;
    for (const TCCut& c : job.Cuts) {
        double a = static_cast<double>(c.Width) * c.Height;
        // Pieces of unlimited parts earn half their area, so filling up with them is worth less
        // than placing wanted ones. Only the sign of the count is read; sums kept in a pattern
        // therefore stay right while counts fall without changing sign.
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
            // Just the offcuts that span the full board width count as used. They get the same
            // small-board scaling as the board, so the two stay in proportion.
            if (s.Width == job.Width)
                sums.Used += area2;
        }
    }
    for (const TCSpace& s : job.Spaces)
        if (s.Width != kInfinite && s.Height != kInfinite)
            sums.LeftoverCount += job.Repeat;
}

}  // namespace

// Must run before MergeSpaces if the result is to agree with ScoreWithLast as AddChild uses it,
// because joining spaces changes the number of leftovers.
void TCSolution::Evaluate(const TCQuestion& question, bool smallRaw, bool allowOffcut)
{
    const TCJobNode* last = Jobs.Last();
    const TScore score = last ? ScoreWithLast(question, smallRaw, allowOffcut, last->Job) : TScore{};
    Rate = score.Rate;
    LeftoverCount = score.LeftoverCount;
}

// Scores the solution as if its last pattern were open, without changing the solution. At least
// one pattern must exist; the stored last pattern is skipped and open is counted in its place.
TCSolution::TScore TCSolution::ScoreWithLast(const TCQuestion& question, bool smallRaw, bool allowOffcut,
                                             const TCJob& open) const
{
    const double maxDim = question.MaxDim;
    const auto matches = [&](const TCJobTotals& t) {
        return t.RateValid && t.SmallRaw == smallRaw && t.AllowOffcut == allowOffcut &&
               t.MaxDim == question.MaxDim;
    };
    // Every pattern but the last is closed and shared unchanged: its running
    // sums are kept in it. The sums are added in the same order as a walk
    // over all patterns, so the result is the same to the last bit.
    RateSums sums;
    thread_local std::vector<const TCJob*> pending;
    pending.clear();
    // Walks back to the nearest closed pattern whose kept sums were made with the same settings.
    // Sums made with other settings are recomputed and overwritten.
    const TCJobNode* node = Jobs.Last()->Prev.get();
    for (; node && !matches(node->Job.Totals); node = node->Prev.get())
        pending.push_back(&node->Job);
    if (node)
        sums = {node->Job.Totals.Total, node->Job.Totals.Used, node->Job.Totals.LeftoverCount};
    // Pending runs from newest to oldest, so it is read backwards to add the patterns in their
    // true order; floating-point sums depend on it.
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
    // The open pattern's sums are not kept, because it may still change.
    AddJobToSums(sums, open, PartLeft, maxDim, smallRaw, allowOffcut);
    // With no cuts at all the total is zero, and the rate is 0 instead of a division by zero.
    return {sums.Total > 0 ? sums.Used / sums.Total : 0, SaturateToInt32(sums.LeftoverCount)};
}

// Repeats the finished pattern as often as boards and parts allow. The first copy has already been
// taken off the counts, so r is the number of further copies and Repeat is r + 1.
void TCSolution::RepeatLastJob()
{
    TCJob& job = Jobs.Edit(Jobs.Count() - 1);
    const size_t rawNo = static_cast<size_t>(job.RawNo);
    int32_t r = RawLeft[rawNo] < 0 ? kInfinite : RawLeft[rawNo];
    // Pieces of each part on the pattern; only the entries of its parts are
    // touched, so the table is not cleared per call.
    thread_local std::vector<int32_t> pieces;
    pieces.resize(PartLeft.size());
    for (const TCCut& c : job.Cuts)
        pieces[static_cast<size_t>(c.PartNo)] = 0;
    // Needs its own pass after the zeroing, as a part with several cuts would otherwise be reset
    // between its counts.
    for (const TCCut& c : job.Cuts)
        ++pieces[static_cast<size_t>(c.PartNo)];
    for (const TCCut& c : job.Cuts) {
        const int32_t left = PartLeft[static_cast<size_t>(c.PartNo)];
        // Whole copies only. With 4 boards left, a part with 7 left and 3 pieces allows 2 copies,
        // and one with 5 left and 1 piece allows 5. So r is 2, Repeat 3, and the counts become 2
        // boards and 1 and 3 parts.
        if (left >= 0)
            r = std::min(r, left / pieces[static_cast<size_t>(c.PartNo)]);
    }
    job.Repeat = AddInf(r, 1);
    // An unlimited stock must keep its negative mark, and with zero left r is zero anyway.
    if (RawLeft[rawNo] > 0)
        RawLeft[rawNo] -= r;
    // Runs once per cut, so a part with 3 pieces loses 3 times r. The sum is formed in 64 bits
    // because r can be kInfinite when nothing limits the pattern.
    for (const TCCut& c : job.Cuts) {
        int32_t& left = PartLeft[static_cast<size_t>(c.PartNo)];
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

// Tries ordered pairs in both directions, since t must lie to the right of s or above it. With gap
// 4, a space at X 0 of width 100 meets one at X 104 of width 200 and gives width 304: the kerf
// between them becomes usable.
std::optional<Join> FindJoin(const TCJob& job, int32_t gap, bool guillotineSafe)
{
    const TCSpaceList& spaces = job.Spaces;
    for (int32_t si = 0; si < spaces.Count(); ++si) {
        for (int32_t ti = 0; ti < spaces.Count(); ++ti) {
            const TCSpace& s = spaces.Items(si);
            const TCSpace& t = spaces.Items(ti);
            TCSpace joined = s;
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

// Ends because each join removes one space.
void TCSolution::MergeSpaces(int32_t gap, bool guillotineSafe)
{
    if (Jobs.Count() == 0)
        return;
    const int32_t last = Jobs.Count() - 1;
    // The pattern is copied (when shared) only once a join is found; each
    // join restarts the scan from the first pair.
    while (const std::optional<Join> join = FindJoin(Jobs.Items(last), gap, guillotineSafe)) {
        TCSpaceList& spaces = Jobs.Edit(last).Spaces;
        // Written before the delete, which may shift the position of S when T comes first.
        spaces.Items(join->S) = join->Joined;
        spaces.Delete(join->T);
    }
}

// No further block is assumed; -1 matches no part number.
bool TCSolution::IsCanonical(const TCQuestion& question) const
{
    return IsCanonicalWith(question, -1);
}

// Accepts one order of patterns: each pattern with cuts must hold the lowest part still wanted
// before it, so the same patterns in another order are not searched again. With extraPart set, it
// answers for the solution after a block of that part is added.
bool TCSolution::IsCanonicalWith(const TCQuestion& question, int32_t extraPart) const
{
    if (Finished && std::any_of(PartLeft.begin(), PartLeft.end(), [](int32_t v) { return v > 0; }))
        return false;
    const TCJobNode* last = Jobs.Last();
    if (!last)
        return true;

    // The walk's state after each closed pattern is kept in that pattern;
    // only patterns that do not have it yet are walked.
    int8_t state = kUndecided;
    int32_t wanted = -1;
    // The buffer belongs to the question, so two of these tests on one question must not run at
    // the same time.
    std::vector<int32_t>& working = question.Scratch;
    const auto startFromWanted = [&] {
        working.resize(question.Parts.size());
        for (size_t p = 0; p < question.Parts.size(); ++p)
            working[p] = question.Parts[p].Quantity;
        wanted = LowestPositive(working);
    };
    const TCJobNode* prev = last->Prev.get();
    if (!prev) {
        // Only the lowest wanted part matters before the first pattern.
        const auto it = std::find_if(question.Parts.begin(), question.Parts.end(),
                                     [](const TCPartRecord& p) { return p.Quantity > 0; });
        wanted = it == question.Parts.end() ? -1 : static_cast<int32_t>(it - question.Parts.begin());
    } else if (prev->Job.Totals.CanonValid) {
        state = prev->Job.Totals.CanonState;
        wanted = prev->Job.Totals.FirstWanted;
    } else {
        thread_local std::vector<const TCJob*> pending;
        pending.clear();
        const TCJobNode* node = prev;
        // Collects the closed patterns without a kept state, newest first, back to one that has
        // it.
        for (; node && !node->Job.Totals.CanonValid; node = node->Prev.get())
            pending.push_back(&node->Job);
        if (!node) {
            startFromWanted();
        } else {
            // The working quantities after the kept pattern: PartLeft with
            // the pieces of every later pattern added back.
            working = PartLeft;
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
            // Once decided, the verdict is just copied on to the later patterns; their FirstWanted
            // is then no longer read.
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
            // Kept in the shared pattern, so other solutions that continue from it need not walk
            // this far again.
            job.Totals.CanonValid = true;
            job.Totals.CanonState = state;
            job.Totals.FirstWanted = wanted;
        }
    }
    if (state != kUndecided)
        return state == kCanonical;
    if (wanted < 0 || extraPart == wanted)
        return true;
    // An empty open pattern passes as long as no block is being added, since it can still receive
    // the wanted part. The first block put on it must then be of that part.
    return (last->Job.Cuts.Count() == 0 && extraPart < 0) || HoldsPart(last->Job, wanted);
}

// Compares what is left, not how it was cut. Two solutions with different patterns but equal
// counts are the same state.
bool TCSolution::SameState(const TCSolution& other) const
{
    return RawLeft == other.RawLeft && PartLeft == other.PartLeft;
}

// Tells whether this equals other after taken pieces of part are removed, so a child still to
// build can be compared without making its counts.
bool TCSolution::SameStateLess(const TCSolution& other, int32_t part, int32_t taken) const
{
    if (RawLeft != other.RawLeft || PartLeft.size() != other.PartLeft.size())
        return false;
    for (size_t p = 0; p < PartLeft.size(); ++p) {
        const int32_t theirs = other.PartLeft[p] - (static_cast<int32_t>(p) == part ? taken : 0);
        if (PartLeft[p] != theirs)
            return false;
    }
    return true;
}

// The value is cast to 32 unsigned bits first; a negative count would otherwise spread its sign
// into the bits that hold the position.
uint64_t TCSolution::HashEntry(size_t position, int32_t value)
{
    // One round of a 64-bit mixer over the position and the value.
    uint64_t x = (uint64_t{position} << 32) ^ static_cast<uint32_t>(value);
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// A plain sum of entries, wrapping on overflow, so that AddChild can exchange the entry of one
// count without hashing the rest. Part positions follow the raw positions.
uint64_t TCSolution::StateHash() const
{
    uint64_t h = 0;
    for (size_t r = 0; r < RawLeft.size(); ++r)
        h += HashEntry(r, RawLeft[r]);
    for (size_t p = 0; p < PartLeft.size(); ++p)
        h += HashEntry(RawLeft.size() + p, PartLeft[p]);
    return h;
}

// The cached value does not notice changed counts; FHashed has to be cleared after a change, as
// AddCandidate does.
uint64_t TCSolution::ListedHash()
{
    if (!FHashed) {
        FHash = StateHash();
        FHashed = true;
    }
    return FHash;
}

// Higher rate first, then fewer leftovers, then more parts remaining, then the earlier added.
// TCSolutionList::Before spells out the same order and must be changed along with it.
bool CompareSolutions(const TCSolution& a, const TCSolution& b)
{
    if (a.Rate != b.Rate)
        return a.Rate > b.Rate;
    if (a.LeftoverCount != b.LeftoverCount)
        return a.LeftoverCount < b.LeftoverCount;
    if (a.Remaining != b.Remaining)
        return a.Remaining > b.Remaining;
    return a.AddOrder < b.AddOrder;
}

}  // namespace vorncalc
