/*
 * Keeps the list of plug-ins in an ini file and sorts its entries into the host's menus and event
 * hooks. The list is read from the user's copy if there is one, else from the installed one;
 * prepareUserList makes that copy, so it belongs before the first write to the user's file.
 * Entries hold their type as text, and it becomes a number only when build() asks for it.
 * Locations are shortened by listedLocation and expanded again by resolveLocation.
 */
#include "vorn/PluginList.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "platform/IniFile.h"

namespace vorn {
namespace {

std::string sectionName(std::size_t index)
{
    return "Plugin[" + std::to_string(index) + "]";
}

}  // namespace

const std::array<const char*, 10> kPluginTypeNames = {
    "Tools Plugin",        "Calculate Plugin",    "Print Plugin",        "Data Import Plugin",
    "Data Export Plugin",  "On New File Plugin",  "On Open File Plugin", "On Save File Plugin",
    "On Print File Plugin", "On Close File Plugin"};

// The whole text has to be a number: "7" gives 7, while "7x", " 7" and an empty text give none.
// Whether the number is a known type is not checked here; build() sorts that out.
std::optional<int> PluginEntry::type() const
{
    int value = 0;
    const auto [end, error] = std::from_chars(typeId.data(), typeId.data() + typeId.size(), value);
    if (typeId.empty() || error != std::errc() || end != typeId.data() + typeId.size())
        return std::nullopt;
    return value;
}

std::string pluginListPath(const std::string& programPath)
{
    return programPath + ".plugins";
}

// Looks at the disk on each call, so the answer moves from installed to user as soon as the user's
// file exists.
const std::string& PluginListFiles::current() const
{
    std::error_code error;
    return std::filesystem::exists(user, error) ? user : installed;
}

void PluginListFiles::prepareUserList() const
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::exists(user, error))
        return;
    const fs::path folder = fs::path(user).parent_path();
    if (!folder.empty())
        fs::create_directories(folder, error);
    // One error code runs through these steps: a folder that cannot be made skips the copy and
    // ends in the throw below. Without an installed list nothing is copied and nothing thrown, so
    // the user's file can still be absent afterwards.
    if (!error && fs::exists(installed, error))
        fs::copy_file(installed, user, error);
    if (error)
        throw std::runtime_error("Cannot create the plug-in list '" + user + "': " + error.message());
}

// Paths are compared by component, not as text. With folder "/opt/suite/", "/opt/suite/tools/x"
// becomes "tools/x", but "/opt/suite2/x" would need "../suite2/x" and so stays absolute.
std::string listedLocation(const std::string& location, const std::string& folder)
{
    namespace fs = std::filesystem;
    if (location.empty() || folder.empty())
        return location;
    const fs::path program = fs::path(location).lexically_normal();
    const fs::path base = fs::path(folder).lexically_normal();
    if (!program.is_absolute() || !base.is_absolute())
        return location;
    const fs::path relative = program.lexically_relative(base);
    if (relative.empty() || *relative.begin() == "..")
        return location;
    return relative.string();
}

// The folder is simply put in front, so it must end with a separator. A name with a slash is taken
// as beside the host whether or not it exists; a bare name is returned unchanged when no such file
// is there.
std::string resolveLocation(const std::string& location, const std::string& folder)
{
    namespace fs = std::filesystem;
    if (location.empty() || fs::path(location).is_absolute())
        return location;
    const std::string beside = folder + location;
    if (location.find('/') == std::string::npos && !fs::exists(beside))
        return location;
    return beside;
}

std::vector<PluginEntry> readPluginEntries(const kw::IniFile& file)
{
    std::vector<PluginEntry> entries;
    // Count alone decides how many sections are read, from Plugin[0] on; zero or a negative number
    // gives an empty list.
    const int count = file.readInt("Root", "Count", 0);
    for (int i = 0; i < count; ++i) {
        const std::string section = sectionName(i);
        entries.push_back({file.readString(section, "TypeId", "0"), file.readString(section, "TypeName", ""),
                           file.readString(section, "PluginName", ""), file.readString(section, "Location", "")});
    }
    return entries;
}

// Sections beyond the new count are not removed here. After going from five entries to three,
// Plugin[3] and Plugin[4] are left alone, and readPluginEntries stops before them.
void writePluginEntries(kw::IniFile& file, const std::vector<PluginEntry>& entries)
{
    file.writeString("Root", "Count", std::to_string(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string section = sectionName(i);
        file.writeString(section, "TypeId", entries[i].typeId);
        file.writeString(section, "TypeName", entries[i].typeName);
        file.writeString(section, "PluginName", entries[i].pluginName);
        file.writeString(section, "Location", entries[i].location);
    }
}

// Tools, imports, exports and hooks gather their entries in list order, while calculate and print
// hold one each, so the last such entry wins. Entries without a numeric type or with an unknown
// one are passed over.
PluginMenus PluginMenus::build(const std::vector<PluginEntry>& entries)
{
    PluginMenus menus;
    for (const PluginEntry& entry : entries) {
        const auto type = entry.type();
        if (!type)
            continue;
        switch (*type) {
        case kToolsPlugin: menus.tools.push_back(entry); break;
        case kCalculatePlugin: menus.calculate = entry; break;
        case kPrintPlugin: menus.print = entry; break;
        case kDataImportPlugin: menus.imports.push_back(entry); break;
        case kDataExportPlugin: menus.exports.push_back(entry); break;
        default:
            // The event types 5..10 fill the hook lists in the same order.
            if (*type >= kOnNewFilePlugin && *type <= kSixthHookPlugin)
                menus.hooks[*type - kOnNewFilePlugin].push_back(entry.location);
            break;
        }
    }
    return menus;
}

}  // namespace vorn
