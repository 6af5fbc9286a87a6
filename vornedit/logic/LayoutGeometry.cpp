#include "vornedit/logic/LayoutGeometry.h"

namespace vornedit {

void setRect(kw::ISpace& space, const Rect& r)
{
    space.setX(r.x);
    space.setY(r.y);
    space.setXSize(r.xSize);
    space.setYSize(r.ySize);
}

void appendSpace(kw::ISpaceCollection& spaces, const Rect& r)
{
    setRect(*spaces.Add(), r);
}

namespace {

// A remainder narrower or lower than nothing is dropped. A negative size is
// kept only where the space was unlimited in that direction, because a
// negative size means unlimited: a finite space that the cut and its kerf
// use up must not turn into an unlimited one.
std::optional<Rect> remainder(const Rect& r, const Rect& from)
{
    if ((from.xSize >= 0 && r.xSize <= 0) || (from.ySize >= 0 && r.ySize <= 0))
        return std::nullopt;
    return r;
}

}  // namespace

std::optional<SpaceSplit> splitSpace(int parkCode, const Rect& s, int32_t cw, int32_t ch, int32_t k)
{
    const int32_t left = s.x;
    const int32_t top = s.y;
    const int32_t right = s.x + s.xSize - cw;   // cut X when snapped right
    const int32_t bottom = s.y + s.ySize - ch;  // cut Y when snapped bottom
    // The full-height strip beside the cut, and the full-width strip above or
    // below it, as they are cut off first.
    const Rect stripRightOfCut{s.x + cw + k, s.y, s.xSize - cw - k, s.ySize};
    const Rect stripLeftOfCut{s.x, s.y, s.xSize - cw - k, s.ySize};
    const Rect stripBelowCut{s.x, s.y + ch + k, s.xSize, s.ySize - ch - k};
    const Rect stripAboveCut{s.x, s.y, s.xSize, s.ySize - ch - k};

    auto result = [&](int32_t x, int32_t y, std::optional<Rect> space, std::optional<Rect> added) {
        return SpaceSplit{x, y, space ? remainder(*space, s) : std::nullopt,
                          added ? remainder(*added, s) : std::nullopt};
    };
    switch (parkCode) {
    case 0:
        if (cw != s.xSize || ch != s.ySize)
            return std::nullopt;
        return result(left, top, std::nullopt, std::nullopt);
    case 1:
        if (ch != s.ySize)
            return std::nullopt;
        return result(left, top, stripRightOfCut, std::nullopt);
    case 2:
        if (cw != s.xSize)
            return std::nullopt;
        return result(left, top, stripBelowCut, std::nullopt);
    case 3:
        if (ch != s.ySize)
            return std::nullopt;
        return result(right, top, stripLeftOfCut, std::nullopt);
    case 4:
        if (cw != s.xSize)
            return std::nullopt;
        return result(left, bottom, stripAboveCut, std::nullopt);
    case 5:
        return result(left, top, Rect{s.x, s.y + ch + k, cw, s.ySize - ch - k}, stripRightOfCut);
    case 6:
        return result(left, top, Rect{s.x + cw + k, s.y, s.xSize - cw - k, ch}, stripBelowCut);
    case 7:
        return result(left, bottom, Rect{s.x, s.y, cw, s.ySize - ch - k}, stripRightOfCut);
    case 8:
        return result(left, bottom, Rect{s.x + cw + k, bottom, s.xSize - cw - k, ch}, stripAboveCut);
    case 9:
        return result(right, top, Rect{right, s.y + ch + k, cw, s.ySize - ch - k}, stripLeftOfCut);
    case 10:
        return result(right, top, Rect{s.x, top, s.xSize - cw - k, ch}, stripBelowCut);
    case 11:
        return result(right, bottom, Rect{right, s.y, cw, s.ySize - ch - k}, stripLeftOfCut);
    case 12:
        return result(right, bottom, Rect{s.x, bottom, s.xSize - cw - k, ch}, stripAboveCut);
    default:
        return std::nullopt;
    }
}

}  // namespace vornedit
