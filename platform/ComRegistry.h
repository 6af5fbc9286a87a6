// Registration records of component classes and type libraries, kept in the
// settings store: one section per class ("CLSID {...}") and per type library
// ("TypeLib {...}"). A container finds a class's library through its record.
#pragma once

#include <optional>
#include <string>

#include "platform/ComLite.h"
#include "platform/SettingsStore.h"

namespace kw::com {

struct ClassRecord {
    Guid clsid;
    std::string name;             // the class's help string
    std::string libraryPath;      // the shared library that serves it
    std::string threadingModel;   // "Apartment"
    bool control = false;         // usable as a control in a container
    uint32_t miscStatus = 0;      // container hints (simple frame, acts like label, ...)
    int32_t toolboxBitmap = 0;    // resource number of the toolbox picture
    Guid typeLib;
    std::string typeLibVersion;   // "1.0"
};

struct TypeLibRecord {
    Guid libid;
    std::string version;
    std::string helpString;
    std::string libraryPath;
    bool control = false;
};

std::string classSection(const Guid& clsid);
std::string typeLibSection(const Guid& libid);

void writeClassRecord(SettingsStore& store, const ClassRecord& record);
// Nothing when the class is not registered or its record has no library.
std::optional<ClassRecord> readClassRecord(const SettingsStore& store, const Guid& clsid);
void removeClassRecord(SettingsStore& store, const Guid& clsid);

void writeTypeLibRecord(SettingsStore& store, const TypeLibRecord& record);
std::optional<TypeLibRecord> readTypeLibRecord(const SettingsStore& store, const Guid& libid);
void removeTypeLibRecord(SettingsStore& store, const Guid& libid);

}  // namespace kw::com
