// Registration of the editor control library that ships with the host.
#pragma once

#include <string>

namespace kw {
class SettingsStore;
}

namespace vorn {

// The control library that comes with the host in programFolder (which ends
// with a separator): beside it, else in the install's library folder; the
// one beside it when neither is there.
std::string controlLibraryIn(const std::string& programFolder);

// Registers the control library at path by calling its DllRegisterServer.
// Throws std::runtime_error naming the library when it cannot be loaded or
// its registration fails.
void registerControlLibrary(const std::string& path);

// Registers the library at path unless registry already names it as the
// control's server, so that a host always uses the control it came with.
// Returns whether it registered.
bool ensureControlRegistered(const kw::SettingsStore& registry, const std::string& path);

}  // namespace vorn
