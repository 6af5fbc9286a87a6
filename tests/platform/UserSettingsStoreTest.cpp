// The per-user store writes $XDG_CONFIG_HOME/kerfwise.ini; the tests point
// XDG_CONFIG_HOME at a temporary folder before Qt first looks at it.
#include "platform/UserSettingsStore.h"
#include "tests/platform/SettingsRoundTrip.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace kw {
namespace {

class UserSettingsStoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // One folder serves the whole suite, so the tests share a single kerfwise.ini and a later
        // test may find what an earlier one wrote.
        dir = new test::TempDir;
        ::setenv("XDG_CONFIG_HOME", dir->path().c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }

    static test::TempDir* dir;
};

test::TempDir* UserSettingsStoreTest::dir = nullptr;

TEST_F(UserSettingsStoreTest, EveryNameAndValueSurvivesTheFile)
{
    // The writing store is a temporary, gone at the end of this statement; the store made for the
    // last check must therefore get its values from the file.
    test::writeTable(*makeUserSettingsStore());
    ASSERT_TRUE(std::filesystem::exists(dir->file("kerfwise.ini")));
    EXPECT_NE(dir->read("kerfwise.ini").find("named like a section"), std::string::npos);
    test::expectTable(*makeUserSettingsStore());
}

TEST_F(UserSettingsStoreTest, TypedValuesAndFallbacks)
{
    auto store = makeUserSettingsStore();
    test::expectTypedValues(*store);
    // This store is still alive, so its values are flushed before a second store reads the file.
    store->flush();
    EXPECT_EQ(makeUserSettingsStore()->readInt("taskedit", "n", 0), -12);
}

TEST_F(UserSettingsStoreTest, ValueTypedIntoTheFileWithCommasReadsAsText)
{
    // Opening the stream truncates the shared file. "2,3" has no blank after the comma, yet "2, 3"
    // is expected back.
    std::ofstream(dir->file("kerfwise.ini")) << "[calc]\nStrategies=1, 2,3\n";
    EXPECT_EQ(makeUserSettingsStore()->readString("calc", "Strategies", ""), "1, 2, 3");
}

}  // namespace
}  // namespace kw
