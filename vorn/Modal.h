// How the host shows modal windows and opens documents and web addresses:
// the suite's one seam for modal boxes. Tests replace its functions to
// answer without a user.
#pragma once

#include "platform/ModalBoxes.h"

namespace vorn {

using Modal = kw::ModalBoxes;

}  // namespace vorn
