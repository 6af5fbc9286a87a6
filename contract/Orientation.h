// How a part lies in a cut of each direction code: which of its sizes run
// along X and Y, which one is the thickness that must equal the raw's ZSize,
// and whether the part allows the code.
#pragma once

#include <cstdint>
#include <optional>

#include "contract/TaskStore.h"

namespace kw {

struct Orientation {
    bool allowed;       // the part's flag for the code
    int32_t xSize;      // the cut's X size
    int32_t ySize;      // the cut's Y size
    int32_t thickness;  // the part size that must equal the raw's Z size
};

// The orientation of part for code (1, 2, 4, 8, 16, 32); none for other codes.
inline std::optional<Orientation> OrientationOf(const IPart& part, int32_t code)
{
    const int32_t x = part.XSize();
    const int32_t y = part.YSize();
    const int32_t z = part.ZSize();
    switch (code) {
    case kDirXY: return Orientation{part.DirXY(), x, y, z};
    case kDirYX: return Orientation{part.DirYX(), y, x, z};
    case kDirXZ: return Orientation{part.DirXZ(), x, z, y};
    case kDirZX: return Orientation{part.DirZX(), z, x, y};
    case kDirYZ: return Orientation{part.DirYZ(), y, z, x};
    case kDirZY: return Orientation{part.DirZY(), z, y, x};
    default: return std::nullopt;
    }
}

}  // namespace kw
