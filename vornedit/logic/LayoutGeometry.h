// Rectangles of cuts and spaces, cut orientations and the split of a free
// space by a parked cut: the arithmetic of layout editing, free of state.
#pragma once

#include "contract/TaskStore.h"

#include <cstdint>
#include <optional>

namespace vornedit {

struct Rect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t xSize = 0;
    int32_t ySize = 0;
    bool operator==(const Rect&) const = default;
};

template <class Item>
Rect rectOf(const Item& item)
{
    return {item.X(), item.Y(), item.XSize(), item.YSize()};
}

void setRect(kw::ISpace& space, const Rect& r);
void appendSpace(kw::ISpaceCollection& spaces, const Rect& r);

// Where a cut lands and what is left of the space it is parked in.
struct SpaceSplit {
    int32_t cutX;
    int32_t cutY;
    std::optional<Rect> space;  // the space afterwards; none when it is used up
    std::optional<Rect> added;  // a new space to append
};

// Parks a cut of cutXSize x cutYSize into space, snapped as parkCode says,
// with kerf k between the cut and each remainder. None when the code needs a
// size the cut does not have (codes 0 to 4 need the full width or height).
std::optional<SpaceSplit> splitSpace(int parkCode, const Rect& space, int32_t cutXSize,
                                     int32_t cutYSize, int32_t k);

}  // namespace vornedit
