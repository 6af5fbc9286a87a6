// Creating objects of registered classes: the class record names the shared
// library, which is loaded and asked for its class factory.
#pragma once

#include <string>

#include "platform/ComLite.h"
#include "platform/SettingsStore.h"

namespace kw::com {

// The class factory of clsid from the library at path. A loaded library stays
// loaded for the life of the process: objects and their code may outlive any
// one caller. Throws ComError when the library cannot be loaded, lacks the
// entry point or does not serve the class.
ComPtr<IClassFactory> classFactoryFromLibrary(const std::string& path, const Guid& clsid);

// Resolves clsid through its registration record in store and creates an
// object asking for iid. Throws ComError with a message naming the class
// when it is not registered or cannot be created.
ComPtr<IUnknown> createInstance(const SettingsStore& store, const Guid& clsid, const Guid& iid);

}  // namespace kw::com
