/*
 * Creates objects from class ids: the registration record gives a library path, the library's
 * entry point gives a class factory, and the factory makes the object. Each step that fails throws
 * a ComError.
 */
#include "platform/ComLibrary.h"

#include <dlfcn.h>

#include "platform/ComRegistry.h"

namespace kw::com {

ComPtr<IClassFactory> classFactoryFromLibrary(const std::string& path, const Guid& clsid) {
    // RTLD_NOW makes a library with unresolved functions fail here instead of at a later call;
    // RTLD_LOCAL keeps its symbols from being used by libraries loaded afterwards.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // dlerror may return null, which must not be appended to a string.
        const char* why = dlerror();
        throw ComError(CLASS_E_CLASSNOTAVAILABLE,
                       "Cannot load library '" + path + "': " + (why ? why : "unknown error"));
    }
    auto getClassObject =
        reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    if (!getClassObject)
        throw ComError(CLASS_E_CLASSNOTAVAILABLE,
                       "Library '" + path + "' has no entry point DllGetClassObject");
    ComPtr<IClassFactory> factory;
    const HRESULT h = getClassObject(&clsid, &IID_IClassFactory, factory.out());
    // A success code with a null factory is refused too; E_FAIL then stands in, so the ComError
    // carries a failing code.
    if (FAILED(h) || !factory)
        throw ComError(FAILED(h) ? h : E_FAIL,
                       "Library '" + path + "' does not serve class " + clsid.toString());
    return factory;
}

ComPtr<IUnknown> createInstance(const SettingsStore& store, const Guid& clsid, const Guid& iid) {
    const auto record = readClassRecord(store, clsid);
    if (!record)
        throw ComError(REGDB_E_CLASSNOTREG, "Class " + clsid.toString() + " is not registered");
    ComPtr<IClassFactory> factory = classFactoryFromLibrary(record->libraryPath, clsid);
    ComPtr<IUnknown> object;
    const HRESULT h = factory->CreateInstance(nullptr, iid, object.out());
    if (FAILED(h) || !object) {
        std::string message = "Cannot create an object of class " + clsid.toString();
        if (auto info = GetErrorInfo()) message += ": " + info->description;
        throw ComError(FAILED(h) ? h : E_FAIL, message);
    }
    // The pointer is typed IUnknown but is the one the factory returned for iid.
    return object;
}

}  // namespace kw::com
