// The question: reading raws and parts from a task, leaving out the parts
// no board can take, and the search order.
#include <algorithm>
#include <optional>
#include <tuple>

#include "contract/Bands.h"
#include "contract/TaskStore.h"
#include "vorncalc/model/CalcData.h"

namespace vorncalc {

namespace {

int32_t LongerSide(int32_t x, int32_t y) { return std::max(x, y); }

int32_t InfiniteIfNegative(int32_t v) { return v < 0 ? kInfinite : v; }

int32_t AtLeastZero(int32_t v) { return std::max(v, 0); }

// The order an exchange sort leaves: for i from the first position upwards
// and, for each i, j from i+1 upwards, positions i and j are exchanged when
// key i is greater than key j. Elements without a key (nullopt) are never
// exchanged and keep their positions. Keys are replaced by their ranks first
// so that the quadratic loop compares integers; the order of equal keys,
// which such a sort does not keep, is exactly that of the loop. Returns the
// element indices in their new order.
template <typename Key>
std::vector<size_t> ExchangeOrder(const std::vector<std::optional<Key>>& keys)
{
    std::vector<size_t> order(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        order[i] = i;
    std::vector<size_t> slots;  // positions of the elements with a key
    std::vector<Key> distinct;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i]) {
            slots.push_back(i);
            distinct.push_back(*keys[i]);
        }
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<int32_t> rank(slots.size());
    std::vector<size_t> who(slots.size());
    for (size_t k = 0; k < slots.size(); ++k) {
        rank[k] = static_cast<int32_t>(
            std::lower_bound(distinct.begin(), distinct.end(), *keys[slots[k]]) - distinct.begin());
        who[k] = slots[k];
    }
    for (size_t i = 0; i < rank.size(); ++i) {
        int32_t current = rank[i];
        for (size_t j = i + 1; j < rank.size(); ++j)
            if (current > rank[j]) {
                std::swap(rank[i], rank[j]);
                std::swap(who[i], who[j]);
                current = rank[i];
            }
    }
    for (size_t k = 0; k < slots.size(); ++k)
        order[slots[k]] = who[k];
    return order;
}

template <typename Record>
void Reorder(std::vector<Record>& records, const std::vector<size_t>& order)
{
    std::vector<Record> sorted;
    sorted.reserve(records.size());
    for (const size_t i : order)
        sorted.push_back(records[i]);
    records = std::move(sorted);
}

// True when some row of at most `most` pieces of `piece` (`most` <= 0: any
// number), one kerf apart, fits `extent` and leaves no strip beside it that
// is thinner than the minimum cut size.
bool RowFits(int32_t piece, int32_t extent, int32_t most, const TCRawRecord& raw, int32_t minCut)
{
    if (piece > extent)
        return false;
    if (extent == kInfinite)
        return true;
    const int64_t step = int64_t{piece} + raw.CutWidth;
    int64_t count = (int64_t{extent} + raw.CutWidth) / step;
    if (most > 0)
        count = std::min<int64_t>(count, most);
    for (int64_t n = 1; n <= count; ++n) {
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

}  // namespace

// ---------------------------------------------------------------- question

std::vector<TUnplaceablePart> FindUnplaceableParts(const std::vector<TCRawRecord>& raws,
                                                   const std::vector<TCPartRecord>& parts)
{
    std::vector<TUnplaceablePart> result;
    const bool anyStock =
        std::any_of(raws.begin(), raws.end(), [](const TCRawRecord& raw) { return raw.Quantity != 0; });
    for (const TCPartRecord& part : parts) {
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
        if (!anyStock)
            result.push_back({part.Index, TUnplaceablePart::Reason::NoStock});
        else if (!fitsSome(false))
            result.push_back({part.Index, TUnplaceablePart::Reason::TooLarge});
        else if (!fitsSome(true))
            result.push_back({part.Index, TUnplaceablePart::Reason::ThinStrip});
    }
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
    // A board is the rectangle inside its trims (the result writer puts the
    // layouts back onto the whole board), a part its cut size.
    const auto raws = task.Raws();
    for (const int32_t i : rawIndices) {
        const auto raw = raws->Item(i);
        const kw::Rect32 usable = kw::UsableBoard(*raw);
        q.Raws.push_back({i, InfiniteIfNegative(usable.xSize), InfiniteIfNegative(usable.ySize),
                          raw->StockNumber(), 0, AtLeastZero(raw->CutWidth()),
                          AtLeastZero(raw->MinCutSize()), raw->UseFirst()});
    }
    const auto parts = task.Parts();
    for (const int32_t i : partIndices) {
        const auto part = parts->Item(i);
        q.Parts.push_back({i, kw::CutXSize(task, *part), kw::CutYSize(task, *part), part->PlanNumber(),
                           part->DirXY(), part->DirYX()});
    }
    q.Arrange();
    return q;
}

void TCQuestion::Arrange()
{
    Unplaceable = FindUnplaceableParts(Raws, Parts);
    std::erase_if(Parts, [this](const TCPartRecord& part) {
        const auto it = std::lower_bound(
            Unplaceable.begin(), Unplaceable.end(), part.Index,
            [](const TUnplaceablePart& u, int32_t index) { return u.Index < index; });
        return it != Unplaceable.end() && it->Index == part.Index;
    });

    // Raws: descending by longer side.
    std::vector<std::optional<int64_t>> rawKeys;
    for (const TCRawRecord& raw : Raws)
        rawKeys.push_back(-int64_t{LongerSide(raw.XSize, raw.YSize)});
    Reorder(Raws, ExchangeOrder(rawKeys));

    // Parts: ordinary before filler parts, then descending by the sum of the
    // sides, then by the longer side; parts with quantity 0 stay in place.
    using PartKey = std::tuple<int, int64_t, int64_t>;
    std::vector<std::optional<PartKey>> partKeys;
    for (const TCPartRecord& part : Parts) {
        if (part.Quantity == 0)
            partKeys.emplace_back();
        else
            partKeys.emplace_back(PartKey{part.Quantity > 0 ? 0 : 1, -(int64_t{part.XSize} + part.YSize),
                                          -int64_t{LongerSide(part.XSize, part.YSize)}});
    }
    Reorder(Parts, ExchangeOrder(partKeys));

    MaxDim = 0;
    for (const TCRawRecord& raw : Raws)
        MaxDim = std::max({MaxDim, raw.XSize, raw.YSize});
}

}  // namespace vorncalc
