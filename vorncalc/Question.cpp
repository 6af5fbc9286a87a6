// The question: reading raws and parts from a task, leaving out the parts
// no board can take, and the search order.
#include <algorithm>

#include "contract/TaskStore.h"
#include "vorncalc/CalcData.h"

namespace vorncalc {

namespace {

int32_t LongerSide(int32_t x, int32_t y) { return std::max(x, y); }

// A negative size in the task stands for an endless side; RowFits and the strip search recognise
// that side by comparing it with kInfinite.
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
    // Each piece takes its own size plus one kerf, but the last needs no cut after it, hence the
    // kerf added to the extent before dividing. The piece must be longer than 0, or a zero kerf
    // would make the step 0.
    const int64_t step = int64_t{piece} + raw.CutWidth;
    int64_t count = (int64_t{extent} + raw.CutWidth) / step;
    if (most > 0)
        count = std::min<int64_t>(count, most);
    // Piece 100, kerf 5, extent 310 and minCut 250 leave strips of 205, 100 and -5 for one, two
    // and three pieces. The third makes the row fit, as the rest vanishes in the kerf; with `most`
    // = 2 the answer is false.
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
    for (const TCPartRecord& part : parts) {
        // A part with quantity 0 asks for nothing, so it is not reported and stays in the
        // question. A negative quantity is tested like the others, with rows of any number of
        // pieces.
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
        // The first pass uses a minimum cut size of 0, which lets every strip through, so only the
        // size can fail: TooLarge. A part that fails only with the raw's real minimum gets
        // ThinStrip. Raws with quantity 0 do not count, and with no raws left each part is
        // TooLarge.
        const auto fitsSome = [&](bool minCut) {
            return std::any_of(raws.begin(), raws.end(), [&](const TCRawRecord& raw) {
                return raw.Quantity != 0 && Fits(part, raw, minCut ? raw.MinCutSize : 0);
            });
        };
        if (!fitsSome(false))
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
    const auto raws = task.Raws();
    for (const int32_t i : rawIndices) {
        const auto raw = raws->Item(i);
        // The task's index i goes into the record because Arrange changes the positions. Kerf and
        // minimum cut size are raised to 0 so that a negative value cannot make the step in
        // RowFits smaller than the piece.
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
    q.Arrange();
    return q;
}

// Settles which parts remain and in what order. Positions in Raws and Parts are final only after
// this, and the strip search stores such positions as RawNo and PartNo, so reordering later would
// make its layouts point at other records.
void TCQuestion::Arrange()
{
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

    // Parts with a positive quantity go before those with a negative one; within a kind the larger
    // sum of sides goes first, then the longer side. 700 x 300 and 600 x 400 both add up to 1000,
    // so 700 x 300 leads.
    for (size_t i = 0; i < Parts.size(); ++i) {
        for (size_t j = i + 1; j < Parts.size(); ++j) {
            const TCPartRecord& a = Parts[i];
            const TCPartRecord& b = Parts[j];
            const int64_t sa = int64_t{a.XSize} + a.YSize;
            const int64_t sb = int64_t{b.XSize} + b.YSize;
            const bool sameKind = (a.Quantity > 0 && b.Quantity > 0) || (a.Quantity < 0 && b.Quantity < 0);
            const bool exchange =
                (a.Quantity < 0 && b.Quantity > 0) ||
                (sameKind && sb > sa) ||
                (sameKind && sb == sa && LongerSide(a.XSize, a.YSize) < LongerSide(b.XSize, b.YSize));
            if (exchange)
                std::swap(Parts[i], Parts[j]);
        }
    }

    // With an endless raw among them this becomes at least kInfinite; with no raws it stays 0.
    MaxDim = 0;
    for (const TCRawRecord& raw : Raws)
        MaxDim = std::max({MaxDim, raw.XSize, raw.YSize});
}

}  // namespace vorncalc
