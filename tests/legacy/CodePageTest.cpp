#include "legacy/CodePage.h"

#include <gtest/gtest.h>

namespace legacy {
namespace {

TEST(CodePage, ConvertsChineseBothWays)
{
    EXPECT_EQ(Utf8ToGbk("作业"), "\xD7\xF7\xD2\xB5");
    EXPECT_EQ(GbkToUtf8("\xD7\xF7\xD2\xB5"), "作业");
    const std::string mixed = "板材 A-1 (18mm) ￥€é";
    EXPECT_EQ(GbkToUtf8(Utf8ToGbk(mixed)), mixed);
    EXPECT_EQ(Utf8ToGbk(""), "");
}

TEST(CodePage, RejectsWhatTheOtherSideCannotHold)
{
    // An emoji has no place in code page 936.
    try {
        Utf8ToGbk("门板\xF0\x9F\x98\x80");
        FAIL() << "expected CodePageError";
    } catch (const CodePageError& e) {
        EXPECT_NE(std::string(e.what()).find("门板"), std::string::npos) << e.what();
    }
    // The message names the character, also at the start of the text.
    const struct {
        std::string text, message;
    } cases[] = {
        {"Böden", "the character 'ö' after \"B\" cannot be written in the GBK code page"},
        {"Ø35", "the character 'Ø' at its start cannot be written in the GBK code page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Utf8ToGbk(c.text);
            ADD_FAILURE() << "expected CodePageError";
        } catch (const CodePageError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_THROW(Utf8ToGbk("\xFF"), CodePageError);
    // A lead byte without its trail byte, and a byte no GBK character starts with.
    EXPECT_THROW(GbkToUtf8("ab\xD7"), CodePageError);
    EXPECT_THROW(GbkToUtf8("\xFF"), CodePageError);
}

TEST(CodePage, LossyConversionMarksWhatItDrops)
{
    EXPECT_EQ(Utf8ToGbkLossy("a\xF0\x9F\x98\x80" "b"), "a?b");
    EXPECT_EQ(Utf8ToGbkLossy("/home/作业\xFF.vnt"), "/home/\xD7\xF7\xD2\xB5?.vnt");
}

}  // namespace
}  // namespace legacy
