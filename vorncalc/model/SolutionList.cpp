// The candidate list of one generation: admission, pruning and order.
#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <tuple>

#include "platform/FreeMemory.h"
#include "vorncalc/model/CalcData.h"

namespace vorncalc {

// ---------------------------------------------------------------- candidate list

uint64_t ThrottledFreePhysicalMemory()
{
    // Asking the system costs a file read; free memory moves slowly against
    // a thousand admissions.
    // Searches of several materials ask at once, so the counters are atomic
    // and the first value is read before any caller can see it.
    static std::atomic<uint32_t> calls{1};
    static std::atomic<uint64_t> value{kw::FreePhysicalMemory()};
    // The counter starts at 1 and fetch_add returns the old value, so the first refresh comes with
    // the 1024th call. Relaxed order is enough, as no other data depends on the value.
    if (calls.fetch_add(1, std::memory_order_relaxed) % 1024 == 0)
        value.store(kw::FreePhysicalMemory(), std::memory_order_relaxed);
    return value.load(std::memory_order_relaxed);
}

std::shared_ptr<TMemoryBudget> MachineMemoryBudget()
{
    const uint64_t bytes = kw::WorkingMemoryBudget();
    // Clamped before the cast, since a larger unsigned number would turn negative.
    return std::make_shared<TMemoryBudget>(static_cast<int64_t>(std::min<uint64_t>(bytes, INT64_MAX)));
}

TCSolutionList::TCSolutionList(TCQuestion& question, bool allowOffcut, bool goodOrder, int32_t width)
    : Width(width), Question(question), GoodOrder(goodOrder), AllowOffcut(allowOffcut)
{
}

// Returns what is still booked, because the shared budget can outlive this list.
TCSolutionList::~TCSolutionList()
{
    for (TEntry& e : FItems)
        Unbook(e);
    DropParents();
}

// Without a budget nothing is limited. A refused request ends the search by exception.
void TCSolutionList::Take(int64_t bytes) const
{
    if (Budget && !Budget->Take(bytes))
        throw TMemoryExhausted();
}

void TCSolutionList::Book(TCSolution& s) const
{
    if (!Budget)
        return;
    // The booked size is remembered so that Unbook returns exactly this amount even if the
    // solution has grown or shrunk since.
    s.FListedBytes = s.Bytes();
    Take(s.FListedBytes);
}

void TCSolutionList::Unbook(TCSolution& s) const
{
    if (Budget)
        Budget->Give(s.FListedBytes);
    // Zeroed so that a second call gives nothing back twice.
    s.FListedBytes = 0;
}

// An entry is built, pending on a parent, or empty, and each case returns a different amount.
// Afterwards a pending entry counts as empty.
void TCSolutionList::Unbook(TEntry& e) const
{
    if (e.Solution)
        Unbook(*e.Solution);
    else if (Budget && e.Parent >= 0)
        Budget->Give(kPendingBytes);
    e.Parent = -1;
}

// Pending entries find their parents by index in this list, so they must all be built or discarded
// before this is called.
void TCSolutionList::DropParents()
{
    for (TParent& parent : FParents)
        if (Budget)
            Budget->Give(parent.Booked);
    FParents.clear();
}

// Turns a pending entry into a real solution on first use. A built one is returned as it is.
TCSolution& TCSolutionList::Built(TEntry& e) const
{
    if (e.Solution)
        return *e.Solution;
    const TParent& parent = FParents[static_cast<size_t>(e.Parent)];
    std::unique_ptr<TCSolution> child = TCSolution::ChildOf(Question, *parent.Solution, e.Block);
    // Scored before merging, in the same order as AddChild scored it, so the built child keeps the
    // rate and leftover count it was sorted by.
    child->Evaluate(Question, e.SmallRaw, AllowOffcut);
    child->MergeSpaces(KerfOf(Question, *child->LastJob()), GuillotineSafe);
    child->AddOrder = e.AddOrder;
    // Has to come before the solution is stored: Unbook would otherwise return the solution's
    // bytes instead of the pending ones.
    Unbook(e);
    e.Solution = std::move(child);
    Book(*e.Solution);
    return *e.Solution;
}

TCSolution& TCSolutionList::Items(int32_t i) const
{
    TEntry& e = FItems.at(static_cast<size_t>(i));
    // A slot is empty after Detach. Reading a pending slot builds it.
    if (!e.Solution && e.Parent < 0)
        throw std::logic_error("candidate slot is empty");
    return Built(e);
}

// The hash is a quick filter and the counts decide, so a collision costs a comparison but cannot
// drop a candidate. Pending entries keep just the low 32 bits.
bool TCSolutionList::SameAs(const TEntry& e, TCSolution& s, uint64_t hash) const
{
    if (e.Solution)
        return e.Solution->ListedHash() == hash && e.Solution->SameState(s);
    const TParent& parent = FParents[static_cast<size_t>(e.Parent)];
    return e.Hash == static_cast<uint32_t>(hash) &&
           s.SameStateLess(*parent.Solution, e.Block.Part, e.Block.Columns * e.Block.Rows);
}

void TCSolutionList::AddCandidate(std::unique_ptr<TCSolution> solution, bool smallRaw)
{
    // The first candidate enters untested, so a generation with any candidate does not end up
    // empty.
    if (!FItems.empty() && !solution->IsCanonical(Question))
        return;
    solution->Evaluate(Question, smallRaw, AllowOffcut);
    // The state may have changed since the solution was last listed.
    solution->FHashed = false;
    const TCJob* last = solution->LastJob();
    // Duplicates are looked for among closed patterns only; open ones with equal counts can still
    // differ in the spaces they have left.
    if (last && last->Closed) {
        const uint64_t hash = solution->ListedHash();
        for (TEntry& listed : FItems) {
            if (!SameAs(listed, *solution, hash))
                continue;
            // On a duplicate the better rate keeps the slot, and on a tie the listed one stays.
            if (RateOf(listed) < solution->Rate) {
                Unbook(listed);
                listed.Solution = std::move(solution);
                Book(*listed.Solution);
            }
            return;
        }
    }
    solution->MergeSpaces(last ? KerfOf(Question, *last) : 0, GuillotineSafe);
    solution->AddOrder = Count();
    FItems.emplace_back().Solution = std::move(solution);
    Book(*FItems.back().Solution);
    CheckLowMemory();
}

// Lists a child as its parent plus a block, with score and hash worked out in advance, so that
// children pruned later are never copied. The parent must have an open pattern to which the block
// belongs.
void TCSolutionList::AddChild(const TCSolution& parent, const TCBlock& block, bool smallRaw)
{
    // Counted as made, as the child it stands for.
    ++Question.CreatedSolutions;
    if (!FItems.empty() && !parent.Finished && !parent.IsCanonicalWith(Question, block.Part))
        return;
    // The kept copy holds the parent's open pattern, so a solution at the
    // same address with the same open pattern is the same parent.
    if (FParents.empty() || FParents.back().Source != &parent ||
        FParents.back().Solution->Jobs.Last() != parent.Jobs.Last()) {
        TParent& kept = FParents.emplace_back();
        // A copy, so the entry stays valid when the caller changes or frees the parent.
        kept.Solution = std::make_unique<const TCSolution>(parent);
        kept.Source = &parent;
        kept.Hash = parent.StateHash();
        kept.Booked = parent.Bytes();
        Take(kept.Booked);
    }
    // The child's open pattern, in a buffer that keeps its capacity.
    thread_local TCJob open;
    open = *parent.LastJob();
    PlaceBlockOn(open, Question.Raws[static_cast<size_t>(open.RawNo)], block);
    // The parent's counts serve for the child, since scoring reads just their sign and the block
    // does not turn a limited count negative.
    const TCSolution::TScore score = parent.ScoreWithLast(Question, smallRaw, AllowOffcut, open);

    TEntry& e = FItems.emplace_back();
    e.Rate = score.Rate;
    e.LeftoverCount = score.LeftoverCount;
    e.AddOrder = Count() - 1;
    e.Parent = static_cast<int32_t>(FParents.size() - 1);
    e.SmallRaw = smallRaw;
    e.Block = block;
    // The state hash moves by the one count the block changes.
    const size_t position = parent.RawLeft.size() + static_cast<size_t>(block.Part);
    const int32_t before = parent.PartLeft[static_cast<size_t>(block.Part)];
    // If 7 were left and the block holds 2 by 3 pieces, the entry for 7 is taken out and the one
    // for 1 put in.
    e.Hash = static_cast<uint32_t>(FParents.back().Hash - TCSolution::HashEntry(position, before) +
                                   TCSolution::HashEntry(position, before - block.Columns * block.Rows));
    Take(kPendingBytes);
    CheckLowMemory();
}

void TCSolutionList::CheckLowMemory()
{
    constexpr uint64_t kLowMemory = 50'000'000;
    if (FreeMemory() < kLowMemory) {
        // With 900 listed and Width 2000, Width drops to 450 for the rest of this list's life. A
        // list already at its width is just pruned to it.
        if (Count() < Width)
            Width = std::max(Count() / 2, 100);
        PruneByRate();
    }
}

// Drops poor candidates without sorting, by counting rates in steps of 0.0001 up to 5. It can
// leave more than Width entries; PruneAndSort makes the exact cut.
void TCSolutionList::PruneByRate()
{
    constexpr int32_t kBins = 50001;
    // One table for every list: lists are made per generation.
    thread_local std::vector<int32_t> histogram;
    histogram.assign(kBins, 0);
    const auto bin = [](double rate) {
        const double scaled = std::trunc(rate * 10000);
        return static_cast<int32_t>(std::clamp(scaled, 0.0, double{kBins - 1}));
    };
    for (const TEntry& e : FItems)
        ++histogram[static_cast<size_t>(bin(RateOf(e)))];
    double threshold = 0;
    int64_t sum = 0;
    for (int32_t b = kBins - 1; b >= 0; --b) {
        sum += histogram[static_cast<size_t>(b)];
        if (sum >= Width) {
            // One step below the bin that filled the width, so rounding cannot drop that bin's own
            // entries. With Width 3 and rates 0.9, 0.8, 0.75, 0.75 and 0.5 the threshold is 0.7499
            // and four stay.
            threshold = (b - 1) / 10000.0;
            break;
        }
    }
    // The first entry stays whatever its rate, so pruning does not empty the list.
    size_t kept = std::min<size_t>(FItems.size(), 1);
    for (size_t i = 1; i < FItems.size(); ++i) {
        if (RateOf(FItems[i]) < threshold)
            Unbook(FItems[i]);
        else
            FItems[kept++] = std::move(FItems[i]);
    }
    FItems.resize(kept);
}

bool TCSolutionList::Before(const TEntry& a, const TEntry& b) const
{
    // The order of CompareSolutions; a child still to build has Remaining
    // 0, as a new copy has.
    const auto key = [](const TEntry& e) {
        if (e.Solution)
            return std::tuple(-e.Solution->Rate, e.Solution->LeftoverCount, -e.Solution->Remaining,
                              e.Solution->AddOrder);
        return std::tuple(-e.Rate, e.LeftoverCount, 0, e.AddOrder);
    };
    return key(a) < key(b);
}

// Prunes roughly, sorts the rest, cuts to Width and only then builds the survivors, which saves
// copying children that would be dropped.
void TCSolutionList::PruneAndSort()
{
    PruneByRate();
    std::stable_sort(FItems.begin(), FItems.end(),
                     [this](const TEntry& a, const TEntry& b) { return Before(a, b); });
    if (Count() > Width) {
        for (size_t i = static_cast<size_t>(std::max(Width, 0)); i < FItems.size(); ++i)
            Unbook(FItems[i]);
        FItems.resize(static_cast<size_t>(std::max(Width, 0)));
    }
    for (TEntry& e : FItems)
        Built(e);
    // Possible now because no entry is pending any more.
    DropParents();
}

bool TCSolutionList::AllDone() const
{
    const auto finished = [this](const TEntry& e) {
        // A pending child takes this from its parent, as ChildOf copies the flag.
        return e.Solution ? e.Solution->Finished : FParents[static_cast<size_t>(e.Parent)].Solution->Finished;
    };
    // In this mode the front entry alone decides, so the list must already be sorted.
    if (GoodOrder)
        return FItems.empty() || finished(FItems.front());
    return std::all_of(FItems.begin(), FItems.end(), finished);
}

// Reduces the list to its first candidate and takes back that candidate's last pattern with all
// its copies, so the search can lay it out again.
void TCSolutionList::ReopenLastJob()
{
    if (FItems.empty())
        return;
    for (size_t i = 1; i < FItems.size(); ++i)
        Unbook(FItems[i]);
    FItems.resize(1);
    TCSolution& s = Built(FItems.front());
    DropParents();
    s.Finished = false;
    const TCJob* last = s.LastJob();
    if (!last)
        return;
    for (const TCCut& c : last->Cuts) {
        int32_t& left = s.PartLeft[static_cast<size_t>(c.PartNo)];
        // Added once per cut: 2 pieces repeated 4 times bring a count of 2 back to 10.
        left = SaturateToInt32(int64_t{left} + last->Repeat);
    }
    // The question's quantity is asked, as a limited stock may have run down to zero by now.
    if (Question.Raws[static_cast<size_t>(last->RawNo)].Quantity > 0) {
        int32_t& raws = s.RawLeft[static_cast<size_t>(last->RawNo)];
        raws = SaturateToInt32(int64_t{raws} + last->Repeat);
    }
    // Last, because the pointer used above leads into this pattern.
    s.Jobs.Delete(s.Jobs.Count() - 1);
}

// Hands the solution to the caller and takes it off this list's budget. The slot remains, so other
// indices stay valid; a second call for it returns null.
std::unique_ptr<TCSolution> TCSolutionList::Detach(int32_t i)
{
    TEntry& e = FItems.at(static_cast<size_t>(i));
    if (!e.Solution && e.Parent >= 0)
        Built(e);
    std::unique_ptr<TCSolution> s = std::move(e.Solution);
    if (s)
        Unbook(*s);
    e.Parent = -1;
    return s;
}

}  // namespace vorncalc
