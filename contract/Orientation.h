// How a part lies in a cut of each direction code: which of its sizes run
// along X and Y, which one is the thickness that must equal the raw's ZSize,
// and whether the part allows the code.
#pragma once

#include <cstdint>
#include <optional>

#include "contract/Bands.h"
#include "contract/TaskStore.h"

namespace kw {

struct Orientation {
    bool allowed;       // the part's flag for the code
    int32_t xSize;      // the cut's X size
    int32_t ySize;      // the cut's Y size
    int32_t thickness;  // the part size that must equal the raw's Z size
};

// The orientation of part for code (1, 2, 4, 8, 16, 32) with x and y laid
// as the part's X and Y sizes; the thickness is always the part's own size.
// None for other codes.
inline std::optional<Orientation> OrientationOf(const IPart& part, int32_t code, int32_t x, int32_t y)
{
    const int32_t z = part.ZSize();
    switch (code) {
    case kDirXY: return Orientation{part.DirXY(), x, y, z};
    case kDirYX: return Orientation{part.DirYX(), y, x, z};
    case kDirXZ: return Orientation{part.DirXZ(), x, z, part.YSize()};
    case kDirZX: return Orientation{part.DirZX(), z, x, part.YSize()};
    case kDirYZ: return Orientation{part.DirYZ(), y, z, part.XSize()};
    case kDirZY: return Orientation{part.DirZY(), z, y, part.XSize()};
    default: return std::nullopt;
    }
}

// The orientation of part for code at the sizes the saw cuts (smaller by
// its bands when the task's sizes are finished sizes).
inline std::optional<Orientation> CutOrientationOf(const ITask& task, const IPart& part, int32_t code)
{
    return OrientationOf(part, code, CutXSize(task, part), CutYSize(task, part));
}

}  // namespace kw
