// Edge bands and board trims as every search, check and drawing sees them:
// the bands on each edge of a part and of a cut, the size the saw cuts, and
// the usable rectangle of a board inside its trims.
#pragma once

#include "contract/ListIndex.h"
#include "contract/TaskStore.h"

#include <algorithm>
#include <cstdint>

namespace kw {

// Band indices per edge, -1 for none.
struct EdgeBands {
    int32_t top = -1, bottom = -1, left = -1, right = -1;
    bool operator==(const EdgeBands&) const = default;
};

inline EdgeBands PartBands(const IPart& part)
{
    return {part.BandTop(), part.BandBottom(), part.BandLeft(), part.BandRight()};
}

// The bands on each edge of a cut as it lies on the layout. A part turned
// (kDirYX) lies turned 90 degrees clockwise: its top edge becomes the cut's
// right edge, right -> bottom, bottom -> left, left -> top. Every other
// direction shows the part's edges as they are.
inline EdgeBands CutBands(const IPart& part, int32_t direction)
{
    const EdgeBands p = PartBands(part);
    if (direction != kDirYX)
        return p;
    return {.top = p.left, .bottom = p.right, .left = p.bottom, .right = p.top};
}

// 0 for no band (-1) and for an index the task has no band at.
inline int32_t BandThickness(const ITask& task, int32_t band)
{
    const auto bands = task.Bands();
    return band >= 0 && band < bands->Count() ? bands->Item(band)->Thickness() : 0;
}

// The size the saw cuts. With SizesAreFinished the part's sizes include
// its bands, so the cut is smaller by the thickness of the bands across
// that size (never below 0); otherwise the part's own sizes.
inline int32_t CutXSize(const ITask& task, const IPart& part)
{
    if (!task.SizesAreFinished())
        return part.XSize();
    return std::max(0, part.XSize() - BandThickness(task, part.BandLeft()) - BandThickness(task, part.BandRight()));
}

inline int32_t CutYSize(const ITask& task, const IPart& part)
{
    if (!task.SizesAreFinished())
        return part.YSize();
    return std::max(0, part.YSize() - BandThickness(task, part.BandTop()) - BandThickness(task, part.BandBottom()));
}

struct Rect32 {
    int32_t x, y, xSize, ySize;
    bool operator==(const Rect32&) const = default;
};

// The part of a raw inside its trims, in layout coordinates (Y 0 at the
// top trim). An unlimited (negative) size stays unlimited; a limited one
// does not drop below 0.
inline Rect32 UsableBoard(const IRaw& raw)
{
    auto inside = [](int32_t size, int32_t trims) { return size < 0 ? size : std::max(0, size - trims); };
    return {raw.TrimLeft(), raw.TrimTop(), inside(raw.XSize(), raw.TrimLeft() + raw.TrimRight()),
            inside(raw.YSize(), raw.TrimTop() + raw.TrimBottom())};
}

namespace detail {
// Applies map to every band index of every part that has a band.
template <class Map>
void RemapBands(ITask& task, Map map)
{
    const auto parts = task.Parts();
    for (int32_t i = 0; i < parts->Count(); ++i) {
        const auto part = parts->Item(i);
        auto fix = [&](int32_t band) { return band >= 0 ? map(band) : band; };
        part->setBandTop(fix(part->BandTop()));
        part->setBandBottom(fix(part->BandBottom()));
        part->setBandLeft(fix(part->BandLeft()));
        part->setBandRight(fix(part->BandRight()));
    }
}
}  // namespace detail

// After Bands()->Delete(band): the parts' edges with that band get none,
// later bands move down by one.
inline void BandDeleted(ITask& task, int32_t band)
{
    detail::RemapBands(task, [band](int32_t b) { return b == band ? -1 : b > band ? b - 1 : b; });
}

// After Bands()->Move(from, to): every edge keeps its band.
inline void BandMoved(ITask& task, int32_t from, int32_t to)
{
    detail::RemapBands(task, [from, to](int32_t b) { return IndexAfterMove(b, from, to); });
}

}  // namespace kw
