// How the layout view scales a job: fit styles, fixed scales and the user's
// own zoom. Part of the control's type library, kept apart so that the view
// geometry needs nothing else of it.
#pragma once

#include <cstdint>

namespace vornedit {

enum ZoomStyle : int32_t {
    zsFitPage = 0, zsFitWidth = 1, zsFitHeight = 2, zs25 = 3, zs50 = 4, zs75 = 5,
    zs100 = 6, zs150 = 7, zs200 = 8, zs300 = 9, zs400 = 10, zsCustom = 11
};

}  // namespace vornedit
