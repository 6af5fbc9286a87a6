/*
 * Covers the plug-in list from file to use: reading and writing its INI form, sorting entries into
 * menus and hook lists, shortening and resolving locations, and choosing between the user's and
 * the installed file. Count in [Root] bounds what is read, and writing leaves sections beyond it
 * in place. TypeId decides where an entry goes, and file order is kept within a list. The menu
 * tests work on entries in memory; the others use temporary folders.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/IniFile.h"
#include "tests/support/TestSupport.h"
#include "vorn/PluginList.h"

namespace {

using vorn::PluginEntry;
using vorn::PluginMenus;

class PluginListFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Seed and test name together give each test of a run its own folder.
        dir_ = std::filesystem::temp_directory_path() /
               ("vorn-plugins-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "vorn.plugins").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Replaces the whole file. The temporary stream closes at the end of the statement, so a
    // read() that follows sees the full text.
    void write(const std::string& text) { std::ofstream(path_) << text; }
    std::vector<PluginEntry> read() const { return vorn::readPluginEntries(kw::IniFile(path_)); }

    std::filesystem::path dir_;
    std::string path_;
};

TEST_F(PluginListFile, EntriesBeyondCountAndMissingKeysFollowTheDefaults)
{
    // Section 2 is complete but lies outside Count=2, so it is not read. Section 1 has only a
    // name: its type falls back to "0" and its other fields to empty strings.
    write("[Root]\nCount=2\n"
          "[Plugin[0]]\nTypeId=4\nTypeName=Data Export Plugin\nPluginName=Export\nLocation=/opt/x y/legacyout\n"
          "[Plugin[1]]\nPluginName=Bare\n"
          "[Plugin[2]]\nTypeId=1\nPluginName=Beyond\nLocation=/bin/true\n");
    const std::vector<PluginEntry> expected = {
        {"4", "Data Export Plugin", "Export", "/opt/x y/legacyout"},
        {"0", "", "Bare", ""},
    };
    EXPECT_EQ(read(), expected);
}

TEST_F(PluginListFile, MissingFileOrCountIsAnEmptyList)
{
    // SetUp creates only the folder, so at this point there is no file at all.
    EXPECT_TRUE(read().empty());
    write("[Plugin[0]]\nTypeId=1\n");
    EXPECT_TRUE(read().empty());
}

TEST_F(PluginListFile, WritingAShorterListKeepsOldSectionsBeyondCount)
{
    const std::vector<PluginEntry> three = {{"1", "Calculate Plugin", "Go", "/a"},
                                            {"0", "Tools Plugin", "T", "/b"},
                                            {"-1", "", "none", ""}};
    {
        kw::IniFile file(path_);
        vorn::writePluginEntries(file, three);
        file.save();
    }
    {
        // Loaded again from disk, so the shorter list is written over the three sections saved
        // above. That is how section 2 is still there afterwards.
        kw::IniFile file(path_);
        vorn::writePluginEntries(file, {three[0], three[1]});
        file.save();
    }
    EXPECT_EQ(read(), (std::vector<PluginEntry>{three[0], three[1]}));
    const kw::IniFile file(path_);
    EXPECT_EQ(file.readString("Root", "Count", ""), "2");
    EXPECT_EQ(file.readString("Plugin[2]", "PluginName", ""), "none");
}

TEST(PluginMenus, LaterCalculateAndPrintWinToolsKeepFileOrderUnknownTypesIgnored)
{
    // Types 42, x and -1 belong to no menu and are dropped without an error. Type 1 occurs twice,
    // and the later entry replaces the earlier one.
    const std::vector<PluginEntry> entries = {
        {"1", "", "First optimiser", "/calc1"},  {"0", "", "Tool A", "/toolA"},
        {"2", "", "Printer", "/print"},          {"42", "", "Unknown", "/unknown"},
        {"x", "", "Not a number", "/nan"},      {"-1", "", "No type", "/none"},
        {"1", "", "Second optimiser", "/calc2"}, {"0", "", "Tool B", "/toolB"},
        {"3", "", "Import", "/in"},              {"4", "", "Export", "/out"},
    };
    const PluginMenus menus = PluginMenus::build(entries);
    ASSERT_TRUE(menus.calculate);
    EXPECT_EQ(menus.calculate->pluginName, "Second optimiser");
    EXPECT_EQ(menus.calculate->location, "/calc2");
    ASSERT_TRUE(menus.print);
    EXPECT_EQ(menus.print->location, "/print");
    ASSERT_EQ(menus.tools.size(), 2u);
    EXPECT_EQ(menus.tools[0].pluginName, "Tool A");
    EXPECT_EQ(menus.tools[1].pluginName, "Tool B");
    ASSERT_EQ(menus.imports.size(), 1u);
    ASSERT_EQ(menus.exports.size(), 1u);
    // None of the ignored types may slip into a hook list either.
    for (const auto& hooks : menus.hooks)
        EXPECT_TRUE(hooks.empty());
}

TEST(PluginMenus, EventTypesFillTheirHookListsInFileOrder)
{
    std::vector<PluginEntry> entries;
    // Type n belongs to list n - 5: the two entries of type 7 end up in hooks[2] as /hook7-0 and
    // /hook7-1.
    for (int type = 5; type <= 10; ++type)
        for (int copy = 0; copy < 2; ++copy)
            entries.push_back({std::to_string(type), "", "", "/hook" + std::to_string(type) + "-" + std::to_string(copy)});
    const PluginMenus menus = PluginMenus::build(entries);
    for (int list = 0; list < vorn::kHookListCount; ++list) {
        SCOPED_TRACE(list);
        const std::string prefix = "/hook" + std::to_string(list + 5) + "-";
        EXPECT_EQ(menus.hooks[list], (std::vector<std::string>{prefix + "0", prefix + "1"}));
    }
    EXPECT_FALSE(menus.calculate);
    EXPECT_TRUE(menus.tools.empty());
}

TEST(PluginLocations, BelowTheProgramFolderTheyAreKeptRelativeAndResolvedAgainstIt)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "vorn-locations";
    // The folder name is fixed, so leftovers of a run that stopped early have to go first.
    fs::remove_all(folder);
    fs::create_directories(folder / "tools");
    // Must exist, because a bare name is resolved only when the program is found beside the host.
    // "tools/cut helper" is never created and is resolved all the same.
    std::ofstream(folder / "vorncalc") << "";
    // The trailing slash is part of the base: the expected paths below are plain concatenations.
    const std::string base = folder.string() + "/";

    // Paths are normalised before the base is taken off, so tools/../tools/ becomes tools/. A path
    // outside the folder stays absolute instead of turning into one that climbs with "..".
    const struct {
        std::string location, listed;
    } written[] = {
        {base + "vorncalc", "vorncalc"},
        {base + "tools/../tools/cut helper", "tools/cut helper"},
        {"/usr/bin/env", "/usr/bin/env"},
        {folder.parent_path().string() + "/other/prog", folder.parent_path().string() + "/other/prog"},
        {"", ""},
    };
    for (const auto& w : written)
        EXPECT_EQ(vorn::listedLocation(w.location, base), w.listed) << w.location;

    // The reverse direction: absolute and empty locations come back unchanged.
    const struct {
        std::string listed, resolved;
    } read[] = {
        {"vorncalc", base + "vorncalc"},
        {"tools/cut helper", base + "tools/cut helper"},
        {"/usr/bin/env", "/usr/bin/env"},
        {"sh", "sh"},  // a bare name not beside the host: left for the search path
        {"", ""},
    };
    for (const auto& r : read)
        EXPECT_EQ(vorn::resolveLocation(r.listed, base), r.resolved) << r.listed;
    fs::remove_all(folder);
}

// The user's list starts as a copy of the installed one when first written;
// from then on the host reads the user's list only.
TEST(PluginListFiles, TheUsersListIsACopyOfTheInstalledOneOnceWritten)
{
    const kw::test::TempDir dir;
    // The comment line matters to the comparison below, which is of the files' text and not only
    // of their entries.
    const std::string installed = dir.write("installed.plugins", "; the suite's list\n[Root]\nCount=1\n"
                                                                 "[Plugin[0]]\nTypeId=1\nPluginName=Go\n");
    const vorn::PluginListFiles lists{dir.file("config/kerfwise/vorn.plugins"), installed};
    // The user's file does not exist yet, so the installed one is current.
    EXPECT_EQ(lists.current(), installed);

    lists.prepareUserList();
    EXPECT_EQ(lists.current(), lists.user);
    EXPECT_EQ(dir.read("config/kerfwise/vorn.plugins"), dir.read("installed.plugins"));
    {
        // Empties the user's list but keeps its file. An existing file is enough to make it
        // current, so an empty list hides the installed entry instead of bringing it back.
        kw::IniFile file(lists.user);
        vorn::writePluginEntries(file, {});
        file.save();
    }
    lists.prepareUserList();  // the user's edits are not copied over again
    EXPECT_TRUE(vorn::readPluginEntries(kw::IniFile(lists.current())).empty());
    EXPECT_EQ(vorn::readPluginEntries(kw::IniFile(installed)).size(), 1u);
}

TEST(PluginListFiles, WithoutAnInstalledListTheUsersStartsEmptyAndAnUnwritableFolderThrows)
{
    const kw::test::TempDir dir;
    const vorn::PluginListFiles lists{dir.file("config/vorn.plugins"), dir.file("none.plugins")};
    // With nothing to copy, only the folder is made. The user's file is still missing, so
    // current() keeps naming the installed path even though that is missing too.
    lists.prepareUserList();
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("config")));
    EXPECT_EQ(lists.current(), lists.installed);

    // A plain file stands where the folder would have to be, so creating the folder fails whatever
    // rights the test runs with.
    dir.write("file", "");
    const vorn::PluginListFiles blocked{dir.file("file/vorn.plugins"), dir.file("none.plugins")};
    EXPECT_NE(kw::test::errorOf<std::runtime_error>([&] { blocked.prepareUserList(); })
                  .find("Cannot create the plug-in list '" + blocked.user + "'"),
              std::string::npos);
}

}  // namespace
