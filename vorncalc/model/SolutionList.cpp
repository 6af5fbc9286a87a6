// The candidate list of one generation: admission, pruning and order.
#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>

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
    if (calls.fetch_add(1, std::memory_order_relaxed) % 1024 == 0)
        value.store(kw::FreePhysicalMemory(), std::memory_order_relaxed);
    return value.load(std::memory_order_relaxed);
}

std::shared_ptr<TMemoryBudget> MachineMemoryBudget()
{
    const uint64_t bytes = kw::WorkingMemoryBudget();
    return std::make_shared<TMemoryBudget>(static_cast<int64_t>(std::min<uint64_t>(bytes, INT64_MAX)));
}

TCSolutionList::TCSolutionList(TCQuestion& question, bool allowOffcut, bool goodOrder, int32_t width)
    : Width(width), Question(question), GoodOrder(goodOrder), AllowOffcut(allowOffcut)
{
    // A wide beam grows its list as candidates come; a range typed as
    // billions reserves nothing it does not use.
    constexpr int32_t kMostReserved = 4096;
    FItems.reserve(static_cast<size_t>(std::clamp(width, 1, kMostReserved)));
}

TCSolutionList::~TCSolutionList()
{
    for (const auto& s : FItems)
        if (s)
            Unbook(*s);
}

void TCSolutionList::Book(TCSolution& s)
{
    if (!Budget)
        return;
    s.FListedBytes = s.Bytes();
    if (!Budget->Take(s.FListedBytes))
        throw TMemoryExhausted();
}

void TCSolutionList::Unbook(TCSolution& s)
{
    if (Budget)
        Budget->Give(s.FListedBytes);
    s.FListedBytes = 0;
}

TCSolution& TCSolutionList::Items(int32_t i) const
{
    TCSolution* s = FItems.at(static_cast<size_t>(i)).get();
    if (!s)
        throw std::logic_error("candidate slot is empty");
    return *s;
}

void TCSolutionList::AddCandidate(std::unique_ptr<TCSolution> solution, bool smallRaw)
{
    if (!FItems.empty() && !solution->IsCanonical(Question))
        return;
    solution->Evaluate(Question, smallRaw, AllowOffcut);
    // The state may have changed since the solution was last listed.
    solution->FHashed = false;
    const TCJob* last = solution->LastJob();
    if (last && last->Closed) {
        const uint64_t hash = solution->ListedHash();
        for (std::unique_ptr<TCSolution>& listed : FItems) {
            if (listed->ListedHash() != hash || !listed->SameState(*solution))
                continue;
            if (listed->Rate < solution->Rate) {
                Unbook(*listed);
                listed = std::move(solution);
                Book(*listed);
            }
            return;
        }
    }
    solution->MergeSpaces(last ? KerfOf(Question, *last) : 0, GuillotineSafe);
    solution->AddOrder = Count();
    FItems.push_back(std::move(solution));
    Book(*FItems.back());

    constexpr uint64_t kLowMemory = 50'000'000;
    if (FreeMemory() < kLowMemory) {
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
        const double scaled = std::trunc(rate * 10000);
        return static_cast<int32_t>(std::clamp(scaled, 0.0, double{kBins - 1}));
    };
    for (const auto& s : FItems)
        ++histogram[static_cast<size_t>(bin(s->Rate))];
    double threshold = 0;
    int64_t sum = 0;
    for (int32_t b = kBins - 1; b >= 0; --b) {
        sum += histogram[static_cast<size_t>(b)];
        if (sum >= Width) {
            threshold = (b - 1) / 10000.0;
            break;
        }
    }
    for (size_t i = 1; i < FItems.size(); ++i)
        if (FItems[i]->Rate < threshold) {
            Unbook(*FItems[i]);
            FItems[i].reset();
        }
    std::erase(FItems, nullptr);
}

void TCSolutionList::PruneAndSort()
{
    PruneByRate();
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const std::unique_ptr<TCSolution>& a, const std::unique_ptr<TCSolution>& b) {
                         return CompareSolutions(*a, *b);
                     });
    if (Count() > Width) {
        for (size_t i = static_cast<size_t>(std::max(Width, 0)); i < FItems.size(); ++i)
            Unbook(*FItems[i]);
        FItems.resize(static_cast<size_t>(std::max(Width, 0)));
    }
}

bool TCSolutionList::AllDone() const
{
    if (GoodOrder)
        return FItems.empty() || FItems.front()->Finished;
    return std::all_of(FItems.begin(), FItems.end(),
                       [](const std::unique_ptr<TCSolution>& s) { return s->Finished; });
}

void TCSolutionList::ReopenLastJob()
{
    if (FItems.empty())
        return;
    for (size_t i = 1; i < FItems.size(); ++i)
        Unbook(*FItems[i]);
    FItems.resize(1);
    TCSolution& s = *FItems.front();
    s.Finished = false;
    const TCJob* last = s.LastJob();
    if (!last)
        return;
    for (const TCCut& c : last->Cuts) {
        int32_t& left = s.PartLeft[static_cast<size_t>(c.PartNo)];
        left = SaturateToInt32(int64_t{left} + last->Repeat);
    }
    if (Question.Raws[static_cast<size_t>(last->RawNo)].Quantity > 0) {
        int32_t& raws = s.RawLeft[static_cast<size_t>(last->RawNo)];
        raws = SaturateToInt32(int64_t{raws} + last->Repeat);
    }
    s.Jobs.Delete(s.Jobs.Count() - 1);
}

std::unique_ptr<TCSolution> TCSolutionList::Detach(int32_t i)
{
    std::unique_ptr<TCSolution> s = std::move(FItems.at(static_cast<size_t>(i)));
    if (s)
        Unbook(*s);
    return s;
}

}  // namespace vorncalc
