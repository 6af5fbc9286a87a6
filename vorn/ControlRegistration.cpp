/*
 * Finds the editor control library and makes the class registry point at it. controlLibraryIn
 * gives a path that ensureControlRegistered compares with the recorded server, calling
 * registerControlLibrary only when the two differ. A library that fails to load or register ends
 * in an exception, a missing file in a plain false.
 */
#include "vorn/ControlRegistration.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

#include "platform/ComRegistry.h"
#include "vorn/SuiteFiles.h"
#include "vornedit/control/vornedit_TLB.h"

namespace vorn {

std::string controlLibraryIn(const std::string& programFolder)
{
    const char kLibrary[] = "vornedit.so";
    return findSuiteFile(programFolder, SuiteRoom::Libraries, kLibrary).value_or(programFolder + kLibrary);
}

void registerControlLibrary(const std::string& path)
{
    // The library stays loaded: the control is created from it right after.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw std::runtime_error("Cannot load the editor control library '" + path + "': " + dlerror());
    using Entry = kw::com::HRESULT (*)();
    const auto registerServer = reinterpret_cast<Entry>(dlsym(library, "DllRegisterServer"));
    if (!registerServer)
        throw std::runtime_error("'" + path + "' is not a control library: it has no DllRegisterServer");
    const kw::com::HRESULT result = registerServer();
    if (kw::com::FAILED(result)) {
        const auto info = kw::com::GetErrorInfo();
        throw std::runtime_error("Cannot register the editor control '" + path +
                                 "': " + (info ? info->description : std::string("registration failed")));
    }
}

bool ensureControlRegistered(const kw::SettingsStore& registry, const std::string& path)
{
    std::error_code error;
    // False here means that there is nothing to register, not that the control is already known.
    if (!std::filesystem::exists(path, error))
        return false;
    const auto record = kw::com::readClassRecord(registry, vornedit::CLSID_TaskEdit);
    // The files themselves are compared, so a symbolic link or another spelling of the path counts
    // as the same library. If the recorded file is gone, the comparison fails without throwing and
    // the library is registered anew.
    if (record && std::filesystem::equivalent(record->libraryPath, path, error))
        return false;
    registerControlLibrary(path);
    return true;
}

}  // namespace vorn
