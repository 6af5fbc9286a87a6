// What the calculation window asks of the desktop: modal message boxes and
// the default browser, through the suite's one seam for them. Tests put
// recording functions in its place, so a window driven offscreen never
// waits on a modal box.
#pragma once

#include "platform/ModalBoxes.h"

namespace vorncalc {

using Desktop = kw::ModalBoxes;

}  // namespace vorncalc
