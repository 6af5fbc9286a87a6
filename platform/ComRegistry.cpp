/*
 * Stores class and type library records as sections of a settings store and reads them back.
 * Writers, readers and removers all build the section name from the id through classSection or
 * typeLibSection, so changing either format would orphan the records already stored. Functions
 * that change the store flush it before they return, while the readers take it const and return
 * nullopt when the library entry they rely on is missing.
 */
#include "platform/ComRegistry.h"

namespace kw::com {

std::string classSection(const Guid& clsid) { return "CLSID " + clsid.toString(); }

std::string typeLibSection(const Guid& libid) { return "TypeLib " + libid.toString(); }

void writeClassRecord(SettingsStore& store, const ClassRecord& r) {
    const std::string s = classSection(r.clsid);
    store.writeString(s, "Class", r.name);
    store.writeString(s, "InprocServer", r.libraryPath);
    store.writeString(s, "ThreadingModel", r.threadingModel);
    store.writeBool(s, "Control", r.control);
    // The store holds signed integers, so the bits are cast here and cast back in readClassRecord:
    // 0x80000000 is written as -2147483648 and read as 0x80000000 again.
    store.writeInt(s, "MiscStatus", static_cast<int32_t>(r.miscStatus));
    store.writeInt(s, "ToolboxBitmap", r.toolboxBitmap);
    store.writeString(s, "TypeLib", r.typeLib.toString());
    store.writeString(s, "Version", r.typeLibVersion);
    store.flush();
}

std::optional<ClassRecord> readClassRecord(const SettingsStore& store, const Guid& clsid) {
    const std::string s = classSection(clsid);
    ClassRecord r;
    r.clsid = clsid;
    r.libraryPath = store.readString(s, "InprocServer", "");
    // The library path decides whether the class counts as registered: a missing key and an empty
    // value both end here, whatever else the section holds.
    if (r.libraryPath.empty()) return std::nullopt;
    r.name = store.readString(s, "Class", "");
    r.threadingModel = store.readString(s, "ThreadingModel", "");
    r.control = store.readBool(s, "Control", false);
    r.miscStatus = static_cast<uint32_t>(store.readInt(s, "MiscStatus", 0));
    r.toolboxBitmap = store.readInt(s, "ToolboxBitmap", 0);
    // An id that does not parse leaves a default Guid in the record instead of rejecting the whole
    // class.
    r.typeLib = Guid::parse(store.readString(s, "TypeLib", "")).value_or(Guid{});
    r.typeLibVersion = store.readString(s, "Version", "");
    return r;
}

void removeClassRecord(SettingsStore& store, const Guid& clsid) {
    store.removeSection(classSection(clsid));
    store.flush();
}

void writeTypeLibRecord(SettingsStore& store, const TypeLibRecord& r) {
    const std::string s = typeLibSection(r.libid);
    store.writeString(s, "Version", r.version);
    store.writeString(s, "HelpString", r.helpString);
    store.writeString(s, "Library", r.libraryPath);
    store.writeBool(s, "Control", r.control);
    store.flush();
}

std::optional<TypeLibRecord> readTypeLibRecord(const SettingsStore& store, const Guid& libid) {
    const std::string s = typeLibSection(libid);
    // Here the presence of the key decides, not its value.
    if (!store.contains(s, "Library")) return std::nullopt;
    return TypeLibRecord{libid, store.readString(s, "Version", ""),
                         store.readString(s, "HelpString", ""),
                         store.readString(s, "Library", ""), store.readBool(s, "Control", false)};
}

void removeTypeLibRecord(SettingsStore& store, const Guid& libid) {
    store.removeSection(typeLibSection(libid));
    store.flush();
}

}  // namespace kw::com
