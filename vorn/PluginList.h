// The plug-in list: the entries of "<program path>.plugins" and the menu
// commands and hook lists they turn into.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kw {
class IniFile;
}

namespace vorn {

enum PluginType : int {
    kToolsPlugin = 0,
    kCalculatePlugin = 1,
    kPrintPlugin = 2,
    kDataImportPlugin = 3,
    kDataExportPlugin = 4,
    kOnNewFilePlugin = 5,
    kOnOpenFilePlugin = 6,
    kOnSaveFilePlugin = 7,
    kOnPrintFilePlugin = 8,
    kOnCloseFilePlugin = 9,
    kSixthHookPlugin = 10,
};

// The type names the manager offers, in TypeId order (type 10 has none).
extern const std::array<const char*, 10> kPluginTypeNames;

// One entry as the file holds it; TypeId stays text so that the manager
// writes back exactly what it read.
struct PluginEntry {
    std::string typeId = "0";
    std::string typeName;
    std::string pluginName;
    std::string location;

    // The TypeId as a number; nullopt when it is not one.
    std::optional<int> type() const;
    bool operator==(const PluginEntry&) const = default;
};

std::string pluginListPath(const std::string& programPath);

// The list the host reads and the manager writes: the user's own once there
// is one, else the installed default. The user's list begins as a copy of
// the default when it is first written, rather than both being read and
// merged: so a default entry the user removed or moved stays removed or
// moved, and the file the manager shows is the one the host runs.
struct PluginListFiles {
    std::string user;       // in the user's config folder
    std::string installed;  // the default that comes with the suite

    // The file the list is read from.
    const std::string& current() const;
    // Before the user's list is written: makes its folder, and copies the
    // installed list there when the user has none yet. Throws
    // std::runtime_error naming the file when that fails.
    void prepareUserList() const;
};
// A location as the list keeps it: below folder (the program's folder, with
// its final separator) relative to it, so a moved or copied install runs
// its own plug-ins; anything else as it is.
std::string listedLocation(const std::string& location, const std::string& folder);
// The program a listed location names: a relative one is taken from folder;
// a bare name that is not there is left for the search path.
std::string resolveLocation(const std::string& location, const std::string& folder);
// Reads "Count" of "Root" and the sections "Plugin[0]" .. "Plugin[Count-1]".
std::vector<PluginEntry> readPluginEntries(const kw::IniFile& file);
// Sets "Count" and writes one section per entry; sections of a longer,
// earlier list stay but are beyond "Count".
void writePluginEntries(kw::IniFile& file, const std::vector<PluginEntry>& entries);

// The hook lists, run after their events.
enum HookList : int { kHookNew, kHookOpen, kHookSave, kHookAfterRun, kHookClose, kHookSixth, kHookListCount };

// What the entries add to the host's menus, in file order.
struct PluginMenus {
    std::optional<PluginEntry> calculate;  // the last "Calculate Plugin"
    std::optional<PluginEntry> print;      // the last "Print Plugin"
    std::vector<PluginEntry> tools;
    std::vector<PluginEntry> imports;
    std::vector<PluginEntry> exports;
    std::array<std::vector<std::string>, kHookListCount> hooks;

    static PluginMenus build(const std::vector<PluginEntry>& entries);
};

}  // namespace vorn
