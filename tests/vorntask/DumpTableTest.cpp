/*
 * Checks that a text table pads its columns by width on screen rather than by bytes, so names with
 * Chinese characters or line breaks leave the next column straight.
 */
#include <gtest/gtest.h>

#include "vorntask/DumpTable.h"

namespace kw::dump {
namespace {

TEST(DumpTableTest, ColumnsStayStraightWithLongWideAndMultiLineNames) {
    TextTable table({"#", "Name", "Rate"});
    table.addRow({"0", "作业1", "97.12%"});
    table.addRow({"1", "Melamine white 2800x2070", "8.75%"});
    table.addRow({"2", "Door, left\nupper", "1%"});
    EXPECT_EQ(table.text(),
              "  # Name                     Rate\n"
              "  0 作业1                    97.12%\n"
              "  1 Melamine white 2800x2070 8.75%\n"
              "  2 Door, left\\nupper        1%\n");
}

TEST(DumpTableTest, TerminalWidthCountsCharactersNotBytes) {
    // 侧板 takes six bytes but four columns, and the stray byte \xFF still counts as one.
    const struct {
        std::string text;
        int width;
    } cases[] = {{"", 0}, {"Oak", 3}, {"Tür", 3}, {"侧板", 4}, {"\xFF", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TerminalWidth(c.text), c.width);
    }
}

}  // namespace
}  // namespace kw::dump
