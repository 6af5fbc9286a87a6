/*
 * Checks when the first line of a text file replaces the built-in status line: it must have more
 * than ten characters, counted as characters and not as UTF-8 bytes. The "\r" of a Windows line
 * end does not count, so ten characters and "\r\n" are still too few.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "vorn/StatusLine.h"

namespace {

TEST(LogoStatusLine, OnlyAFirstLineLongerThanTenCharactersCounts)
{
    const struct {
        const char* content;
        const char* expected;  // nullptr: the built-in line stays
    } cases[] = {
        {"1234567890\nsecond line that is long", nullptr},
        {"12345678901\nsecond", "12345678901"},
        {"1234567890\r\n", nullptr},
        {"12345678901\r\n", "12345678901"},
        {"数据已经修改保存吗吗吗", "数据已经修改保存吗吗吗"},  // 11 characters, 33 bytes
        {"数据已经修改保存吗吗", nullptr},                    // 10 characters, 30 bytes
        {"", nullptr},
    };
    const auto path = std::filesystem::temp_directory_path() / "vorn-logo-test.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        // Binary mode keeps "\r\n" exactly as the case gives it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.content;
        const auto line = vorn::logoStatusLine(path.string());
        if (c.expected)
            EXPECT_EQ(line.value_or("<none>"), c.expected);
        else
            EXPECT_FALSE(line);
    }
    std::filesystem::remove(path);
    // A missing file also leaves the built-in line.
    EXPECT_FALSE(vorn::logoStatusLine(path.string()));
}

}  // namespace
