// The user's settings, kept by Qt in INI format in the user's configuration
// folder as "kerfwise.ini" ($XDG_CONFIG_HOME/kerfwise.ini, by default
// ~/.config/kerfwise.ini). Library kw_platform_qt.
#pragma once

#include "platform/SettingsStore.h"

#include <memory>

namespace kw {

// Section and value names may hold any text ("rawedit[3]", "Raws Editor",
// Chinese, "/"); they are stored so that they read back unchanged.
std::unique_ptr<SettingsStore> makeUserSettingsStore();

}  // namespace kw
