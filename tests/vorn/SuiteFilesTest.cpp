/*
 * Checks where a suite file is looked for, starting from the host's own folder. The test builds a
 * small installed tree in a temporary folder, then compares the paths found for both kinds of
 * file, and last the list of places tried.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "vorn/SuiteFiles.h"

namespace {

using vorn::SuiteRoom;

// An installed prefix: bin/ beside lib/kerfwise and share/kerfwise.
TEST(SuiteFiles, BesideTheHostFirstThenTheInstallsFolderForTheKind)
{
    const kw::test::TempDir dir;
    namespace fs = std::filesystem;
    for (const char* folder : {"prefix/bin", "prefix/lib/kerfwise", "prefix/share/kerfwise"})
        fs::create_directories(dir.path() / folder);
    // The slash at the end is part of the value: the expected paths below are made by appending
    // the bare file name to it.
    const std::string bin = dir.file("prefix/bin") + "/";
    dir.write("prefix/lib/kerfwise/vornedit.so", "");
    dir.write("prefix/lib/kerfwise/vorn.plugins", "");
    dir.write("prefix/share/kerfwise/Demo.vnt", "");
    dir.write("prefix/share/kerfwise/Manual.pdf", "");
    dir.write("prefix/bin/Manual.pdf", "");  // as a build tree has it

    const struct {
        SuiteRoom room;
        const char* name;
        std::optional<std::string> found;
    } cases[] = {
        {SuiteRoom::Libraries, "vornedit.so", dir.file("prefix/lib/kerfwise/vornedit.so")},
        {SuiteRoom::Libraries, "vorn.plugins", dir.file("prefix/lib/kerfwise/vorn.plugins")},
        {SuiteRoom::Data, "Demo.vnt", dir.file("prefix/share/kerfwise/Demo.vnt")},
        {SuiteRoom::Data, "Manual.pdf", bin + "Manual.pdf"},
        {SuiteRoom::Data, "vornedit.so", std::nullopt},  // each kind in its own folder
        {SuiteRoom::Libraries, "Kitchen.vnt", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vorn::findSuiteFile(bin, c.room, c.name), c.found) << c.name;
    // Kitchen.vnt exists nowhere in the tree, so the candidates are listed in search order without
    // regard to whether a file is there.
    EXPECT_EQ(vorn::suiteCandidates(bin, SuiteRoom::Data, "Kitchen.vnt"),
              (std::vector<std::string>{bin + "Kitchen.vnt", dir.file("prefix/share/kerfwise/Kitchen.vnt")}));
}

}  // namespace
