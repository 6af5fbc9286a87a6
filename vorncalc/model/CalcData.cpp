// Patterns and their lists; the question, solutions, candidate lists and
// the guillotine test are in Question.cpp, Solution.cpp, SolutionList.cpp
// and Guillotine.cpp.
#include "vorncalc/model/CalcData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace vorncalc {

int32_t SaturateToInt32(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t AddInf(int32_t a, int32_t b)
{
    if (a == kInfinite || b == kInfinite)
        return kInfinite;
    // Added in 64 bits so the sum cannot wrap: 2147483000 + 1000 comes out as infinite, not
    // negative.
    const int64_t sum = int64_t{a} + int64_t{b};
    if (sum >= kInfinite)
        return kInfinite;
    return static_cast<int32_t>(std::max<int64_t>(sum, std::numeric_limits<int32_t>::min()));
}

// ---------------------------------------------------------------- lists

void TCSpaceList::Assign(const TCSpaceList& source)
{
    FItems = source.FItems;
    // The Small mark is kept; only the position where filling resumes starts over.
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
    // The cached totals are dropped because the copy may be changed or follow other patterns.
    Totals = TCJobTotals{};
}

const TCJob& TCJobList::Items(int32_t i) const
{
    if (i < 0 || i >= FCount)
        throw std::out_of_range("pattern index out of range");
    const TCJobNode* node = FLast.get();
    // With five patterns, item 3 is one link back from the last and item 0 is four.
    for (int32_t k = FCount - 1; k > i; --k)
        node = node->Prev.get();
    return node->Job;
}

std::vector<const TCJob*> TCJobList::InOrder() const
{
    std::vector<const TCJob*> jobs(static_cast<size_t>(FCount));
    const TCJobNode* node = FLast.get();
    // Links lead only backwards, so the array is filled from its end.
    for (size_t k = jobs.size(); k > 0; --k, node = node->Prev.get())
        jobs[k - 1] = &node->Job;
    return jobs;
}

// Patterns before i stay shared with other solutions; the given ones become new nodes linked after
// them. With i = 0 the walk ends at null and nothing is shared.
void TCJobList::Rebuild(int32_t i, const std::vector<const TCJob*>& jobs)
{
    std::shared_ptr<TCJobNode> prev = FLast;
    for (int32_t k = FCount; k > i; --k)
        prev = prev->Prev;
    for (const TCJob* job : jobs) {
        auto node = std::make_shared<TCJobNode>();
        node->Job = *job;
        // Totals run over all earlier patterns, so a node with a new predecessor must compute them
        // again.
        node->Job.Totals = TCJobTotals{};
        node->Prev = std::move(prev);
        prev = std::move(node);
    }
    // Until this assignment FLast holds the old chain, so jobs may point into it while they are
    // copied.
    FLast = std::move(prev);
    FCount = i + static_cast<int32_t>(jobs.size());
}

TCJob& TCJobList::Edit(int32_t i)
{
    if (i < 0 || i >= FCount)
        throw std::out_of_range("pattern index out of range");
    if (i == FCount - 1) {
        // A count above one means another list or a later node also holds this pattern, so
        // changing it in place would alter that solution too.
        if (FLast.use_count() > 1) {
            auto own = std::make_shared<TCJobNode>();
            // Room for a block's cuts and one more space without regrowing.
            own->Job.Cuts.Reserve(FLast->Job.Cuts.Count() + 8);
            own->Job.Spaces.Reserve(FLast->Job.Spaces.Count() + 2);
            own->Job.Assign(FLast->Job);
            own->Prev = FLast->Prev;
            FLast = std::move(own);
        } else {
            // Nobody else holds the node, so it is changed in place; its totals would be stale
            // after the caller's change.
            FLast->Job.Totals = TCJobTotals{};
        }
        return FLast->Job;
    }
    // An earlier pattern: the patterns after it hold running totals that
    // depend on it, so they are copied afresh too.
    std::vector<const TCJob*> tail;
    // With five patterns and i = 2, this gathers patterns 2, 3 and 4, in order.
    for (const TCJobNode* node = FLast.get(); static_cast<int32_t>(tail.size()) < FCount - i;
         node = node->Prev.get())
        tail.insert(tail.begin(), &node->Job);
    const std::shared_ptr<TCJobNode> keep = FLast;  // the copied jobs stay alive meanwhile
    Rebuild(i, tail);
    // Rebuild has just made this node for this list alone, so writing through the cast reaches no
    // other solution.
    return const_cast<TCJob&>(Items(i));
}

TCJob& TCJobList::AddNew()
{
    auto node = std::make_shared<TCJobNode>();
    // The old last node passes to the new one, so the earlier patterns are linked, not copied.
    node->Prev = std::move(FLast);
    FLast = std::move(node);
    ++FCount;
    return FLast->Job;
}

void TCJobList::Assign(const TCJobList& source)
{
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
    if (i < 0 || i >= FCount)
        return;
    if (i == FCount - 1) {
        // Dropping the last pattern leaves the earlier totals valid, as they never depend on later
        // patterns.
        FLast = FLast->Prev;
        --FCount;
        return;
    }
    std::vector<const TCJob*> after;
    // Only the patterns behind the deleted one are gathered; with five patterns and i = 1,
    // patterns 2 to 4 move to positions 1 to 3.
    for (const TCJobNode* node = FLast.get(); static_cast<int32_t>(after.size()) < FCount - 1 - i;
         node = node->Prev.get())
        after.insert(after.begin(), &node->Job);
    const std::shared_ptr<TCJobNode> keep = FLast;
    Rebuild(i, after);
}

void TCJobList::Sort(const std::function<bool(const TCJob&, const TCJob&)>& less)
{
    std::vector<const TCJob*> jobs = InOrder();
    // Pointers are sorted, so no pattern is copied until the rebuild.
    std::stable_sort(jobs.begin(), jobs.end(),
                     [&less](const TCJob* a, const TCJob* b) { return less(*a, *b); });
    const std::shared_ptr<TCJobNode> keep = FLast;
    // Every pattern gets a new node, even if the order was already right, so lists sharing the old
    // chain keep their order.
    Rebuild(0, jobs);
}

}  // namespace vorncalc
