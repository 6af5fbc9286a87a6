/*
 * Checks the list of recent files and how it is kept in a settings store. Changes reach the store
 * as they are made, which the tests see by building a second RecentFiles on the same settings.
 * Entries are stored under numbered keys, and reading starts at File1.
 */
#include <gtest/gtest.h>

#include "platform/SettingsStore.h"
#include "vorn/RecentFiles.h"

namespace {

using Files = std::vector<std::string>;

TEST(RecentFiles, NewestFirstListedOnceAtMostTenAndKeptInTheSettings)
{
    const auto settings = kw::makeMemorySettingsStore();
    vorn::RecentFiles recent(*settings);
    EXPECT_TRUE(recent.files().empty());
    recent.add("/tasks/a.vnt");
    recent.add("/tasks/b.vnt");
    recent.add("/tasks/./a.vnt");  // the same file again moves to the front
    EXPECT_EQ(recent.files(), (Files{"/tasks/a.vnt", "/tasks/b.vnt"}));

    // Ten new files on top of two make twelve, so the two oldest must go.
    for (int i = 0; i < 10; ++i)
        recent.add("/tasks/" + std::to_string(i) + ".vnt");
    ASSERT_EQ(recent.files().size(), vorn::RecentFiles::kLimit);
    EXPECT_EQ(recent.files().front(), "/tasks/9.vnt");
    EXPECT_EQ(recent.files().back(), "/tasks/0.vnt");  // a.vnt and b.vnt dropped off

    recent.remove("/tasks/5.vnt");
    EXPECT_EQ(vorn::RecentFiles(*settings).files(), recent.files());
    EXPECT_EQ(recent.files().size(), 9u);
    recent.clear();
    EXPECT_TRUE(vorn::RecentFiles(*settings).files().empty());
}

TEST(RecentFiles, ReadingSkipsDuplicatesAndStopsAtAGap)
{
    const auto settings = kw::makeMemorySettingsStore();
    settings->writeString("recent files", "File1", "/a.vnt");
    settings->writeString("recent files", "File2", "/a.vnt");
    settings->writeString("recent files", "File3", "/b.vnt");
    // File4 is missing, so reading ends there. The duplicate in File2 is skipped without ending
    // it.
    settings->writeString("recent files", "File5", "/after-gap.vnt");
    EXPECT_EQ(vorn::RecentFiles(*settings).files(), (Files{"/a.vnt", "/b.vnt"}));
}

}  // namespace
