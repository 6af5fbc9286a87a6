// The editor control created by its class id through the component
// registration, seen through the host's EditorControl interface.
#pragma once

#include <memory>

#include "vorn/EditorControl.h"

namespace kw {
class SettingsStore;
}

namespace vorn {

// Creates the TaskEdit control in parent. Throws kw::com::ComError when the
// control is not registered or cannot be created.
std::unique_ptr<EditorControl> createTaskEdit(QWidget* parent, const kw::SettingsStore& registry);

}  // namespace vorn
