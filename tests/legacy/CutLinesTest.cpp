/*
 * Checks the writer and reader of the .cut format, which holds one value per line without labels.
 * Since a value is known only by its position, many tests are about how many lines a call uses up
 * and which line an error names. The callers pass a description such as "raw 1's X size" that has
 * to turn up in the message. The reader is lenient with blank lines before numbers and with a
 * missing end, but strict with counts.
 */
#include "legacy/CutLines.h"

#include <gtest/gtest.h>

namespace legacy {
namespace {

// Expects f to throw CutFileError whose message holds every piece.
template <class F>
void expectError(F f, std::initializer_list<std::string> pieces)
{
    try {
        f();
        ADD_FAILURE() << "expected CutFileError";
    } catch (const CutFileError& e) {
        // The pieces are searched for separately, so their order in the message is free.
        for (const auto& piece : pieces)
            EXPECT_NE(std::string(e.what()).find(piece), std::string::npos) << e.what() << " lacks " << piece;
    }
}

TEST(CutLineWriter, WritesOneValuePerLineWithCrLf)
{
    CutLineWriter out;
    out.fixedText("Version=3");
    out.integer(-1);
    out.integer(16777215);
    // Lengths are passed in hundredths: 1250 is written as 12.5. A positive number gets a blank
    // where the minus sign would stand.
    out.length(1250);
    out.length(-100);
    out.word(true);
    out.word(false);
    // An empty text still takes a line of its own; leaving it out would shift the values after it.
    out.text("", "a name");
    out.text("作业", "a name");
    EXPECT_EQ(out.content(),
              "Version=3\r\n-1\r\n16777215\r\n 1.25000000000000E+0001\r\n-1.00000000000000E+0000\r\n"
              "TRUE\r\nFALSE\r\n\r\n\xD7\xF7\xD2\xB5\r\n");
}

TEST(CutLineWriter, NamesTheValueAndLineATextFailsOn)
{
    CutLineWriter out;
    out.integer(1);
    expectError([&] { out.text("\xF0\x9F\x98\x80", "part 3's name"); }, {"line 2", "part 3's name"});
    expectError([&] { out.text("two\nlines", "raw 1's name"); }, {"line 2", "raw 1's name", "line break"});
    expectError([&] { out.text("cr\r", "the area unit"); }, {"line 2", "the area unit", "line break"});
    // This kind of text is not refused: the line break and the emoji each become a question mark.
    out.informativeText("/a\nb\xF0\x9F\x98\x80.vnt");
    EXPECT_EQ(out.content(), "1\r\n/a?b?.vnt\r\n");
}

TEST(CutLineReader, ReadsTextsWholeAndNumbersByToken)
{
    // A number takes the first token and drops the rest of its line, so the next text starts on a
    // fresh line. A bare line feed ends a line as well.
    CutLineReader in("Name with  blanks \r\n  42 trailing words\r\n\xD7\xF7\xD2\xB5\n-7\r\n\r\n");
    EXPECT_EQ(in.text("a name"), "Name with  blanks ");
    EXPECT_EQ(in.integer("a number"), 42);
    EXPECT_EQ(in.text("a name"), "作业");
    EXPECT_EQ(in.integer("a number"), -7);
    EXPECT_EQ(in.text("a name"), "");
    EXPECT_TRUE(in.atEnd());
}

TEST(CutLineReader, BlankLinesBeforeANumberAreSkippedAndShiftLaterValues)
{
    CutLineReader in("1\r\n\r\n   \r\n2\r\n3\r\n");
    EXPECT_EQ(in.integer("a"), 1);
    EXPECT_EQ(in.integer("b"), 2);
    EXPECT_EQ(in.lineNumber(), 4u);
    EXPECT_EQ(in.text("c"), "3");
}

TEST(CutLineReader, PastTheEndNumbersAreZeroAndTextsEmpty)
{
    CutLineReader in("5");
    EXPECT_EQ(in.integer("a"), 5);
    EXPECT_EQ(in.integer("b"), 0);
    EXPECT_EQ(in.real("c"), 0.0);
    EXPECT_EQ(in.length("d"), 0);
    EXPECT_EQ(in.text("e"), "");
    EXPECT_FALSE(in.flag("f"));
    // Each read past the end still counts as a line, and this is the seventh call. A count is
    // refused there instead of being taken as 0.
    expectError([&] { in.count("the number of parts", 6); }, {"line 7", "the number of parts", "end of the file"});
}

TEST(CutLineReader, LengthsAreHundredthsRoundedHalfToEven)
{
    CutLineReader in(" 1.25000000000000E+0001\r\n0.125\r\n0.375\r\n0.3749\r\n-2.5E-0001\r\n21474836.48\r\n");
    EXPECT_EQ(in.length("a"), 1250);
    // 12.5 and 37.5 hundredths are exact ties, as 0.125 and 0.375 have exact binary forms; they go
    // to the even neighbours 12 and 38.
    EXPECT_EQ(in.length("b"), 12);
    EXPECT_EQ(in.length("c"), 38);
    EXPECT_EQ(in.length("d"), 37);
    EXPECT_EQ(in.length("e"), -25);
    // 2147483648 hundredths, one more than a 32-bit integer holds.
    expectError([&] { in.length("raw 1's X size"); }, {"line 6", "raw 1's X size", "out of range"});
}

TEST(CutLineReader, FlagsAreSetByTheirLowEightBits)
{
    const struct {
        const char* line;
        // 256 and -256 have a zero low byte and so read as false, though neither is zero; 257
        // leaves 1.
        bool set;
    } cases[] = {{"0", false}, {"1", true}, {"-1", true}, {"256", false}, {"257", true}, {"-256", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CutLineReader in(c.line);
        EXPECT_EQ(in.flag("a flag"), c.set);
    }
}

TEST(CutLineReader, CountsAreWholeLinesThatTheRestOfTheFileCanHold)
{
    // The second argument is the least number of lines per item. Two raws of 2 lines need just the
    // 4 that follow, while 3 raws below would need 6 and only 5 are left.
    CutLineReader in(" 2 \r\n1\r\n1\r\n1\r\n1\r\n");
    EXPECT_EQ(in.count("the number of raws", 2), 2);
    CutLineReader tooMany("3\r\n1\r\n1\r\n1\r\n1\r\n1\r\n");
    expectError([&] { tooMany.count("the number of raws", 2); }, {"line 1", "the number of raws", "3"});
    for (const char* bad : {"", "1 2", "x", "-1", "1.0"}) {
        SCOPED_TRACE(bad);
        CutLineReader in(std::string("\r\n") + bad + "\r\n0\r\n");
        in.skip();
        expectError([&] { in.count("the number of jobs", 1); }, {"line 2", "the number of jobs"});
    }
}

TEST(CutLineReader, BadNumbersNameTheLineAndWhatWasExpected)
{
    CutLineReader in("1\r\n\r\nabc 5\r\n");
    in.integer("a");
    // The blank line is passed over but counted, and the message quotes the token, not the whole
    // line.
    expectError([&] { in.integer("raw 2's stock number"); }, {"line 3", "raw 2's stock number", "\"abc\""});
    CutLineReader real("1.5x\r\n");
    expectError([&] { real.real("part 1's X size"); }, {"line 1", "part 1's X size", "\"1.5x\""});
    // No GBK character starts with this byte. The failure has to arrive as a CutFileError, the one
    // type that expectError catches.
    CutLineReader notGbk("\xFF\r\n");
    expectError([&] { notGbk.text("space 1's name"); }, {"line 1", "space 1's name"});
}

TEST(CutLineReader, IgnoredNumbersMayBeAnything)
{
    CutLineReader in("not a number\r\n7\r\n");
    // Uses up the whole line, so the next read starts at the 7.
    in.ignoredNumber();
    EXPECT_EQ(in.integer("a"), 7);
}

}  // namespace
}  // namespace legacy
