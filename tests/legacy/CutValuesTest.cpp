/*
 * Checks the value conversions behind the .cut text format: writing reals, parsing them, rounding
 * to 32-bit integers and counting days. Inputs and expected results mostly sit in tables, and a
 * scoped trace names the failing row. The tests share no state, so their order does not matter.
 */
#include "legacy/CutValues.h"

#include <gtest/gtest.h>

namespace legacy {
namespace {

// The 23 characters are a sign or blank, one digit, the point, fourteen decimals, E, a sign and
// four exponent digits. Rounding can carry: 9.999999999999999 has sixteen digits and becomes 10.
TEST(FormatReal, WritesTwentyThreeCharactersRoundedToFifteenDigits)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12.5, " 1.25000000000000E+0001"},
        {0.0, " 0.00000000000000E+0000"},
        {-0.0, " 0.00000000000000E+0000"},
        {-3.0, "-3.00000000000000E+0000"},
        {1250 / 100.0, " 1.25000000000000E+0001"},
        {2147483647 / 100.0, " 2.14748364700000E+0007"},
        {-2147483648 / 100.0, "-2.14748364800000E+0007"},
        {0.01, " 1.00000000000000E-0002"},
        {1.0 / 3.0, " 3.33333333333333E-0001"},
        {2.0 / 3.0, " 6.66666666666667E-0001"},
        {9.999999999999999, " 1.00000000000000E+0001"},
        {1e300, " 1.00000000000000E+0300"},
        {46000.5, " 4.60005000000000E+0004"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatReal(c.value), c.text);
        EXPECT_EQ(FormatReal(c.value).size(), 23u);
    }
}

TEST(ParseReal, AcceptsDecimalTokensOnly)
{
    EXPECT_EQ(ParseReal("1.25000000000000E+0001"), 12.5);
    EXPECT_EQ(ParseReal("-3.00000000000000E+0000"), -3.0);
    EXPECT_EQ(ParseReal("1250"), 1250.0);
    EXPECT_EQ(ParseReal("+.5"), 0.5);
    EXPECT_EQ(ParseReal("5."), 5.0);
    EXPECT_EQ(ParseReal("2e-3"), 0.002);
    // The whole token must be a finite decimal number, with digits after any E; 1e999 is refused
    // because it overflows a double.
    for (const char* bad : {"", ".", "-", "e5", "1e", "1e+", "inf", "nan", "0x1p3", "1.2.3", "1,5", "+-1", "1e999"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseReal(bad));
    }
}

TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbourWithin32Bits)
{
    const struct {
        double value;
        int32_t rounded;
    } cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},        {-0.5, 0},        {-1.5, -2},
                 {12.5, 12}, {37.5, 38}, {1249.9999, 1250}, {2147483647.4, INT32_MAX}, {-2147483648.0, INT32_MIN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded);
    }
    // The limit applies after rounding: 2147483647.4 still gives INT32_MAX, but 2147483647.5 would
    // become 2147483648 and yields no value.
    EXPECT_FALSE(RoundHalfEven(2147483647.5));
    EXPECT_FALSE(RoundHalfEven(-2147483649.0));
    EXPECT_FALSE(RoundHalfEven(1e300));
}

// Day 0 is 30 December 1899. 1 March 1900 is day 61, as 1900 had no 29 February, and 18:00 adds
// 0.75.
TEST(DaysSince1899, CountsDaysAndTheTimeOfDayAsFraction)
{
    const struct {
        int year, month, day, hour, minute;
        double days;
    } cases[] = {
        {1899, 12, 30, 0, 0, 0.0},     {1899, 12, 31, 18, 0, 1.75}, {1900, 3, 1, 0, 0, 61.0},
        {2000, 1, 1, 12, 0, 36526.5},  {2000, 3, 1, 0, 0, 36586.0}, {2026, 12, 15, 6, 0, 46371.25},
        {1899, 12, 29, 0, 0, -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        std::tm t{};
        t.tm_year = c.year - 1900;
        t.tm_mon = c.month - 1;
        t.tm_mday = c.day;
        t.tm_hour = c.hour;
        t.tm_min = c.minute;
        EXPECT_DOUBLE_EQ(DaysSince1899(t), c.days);
    }
}

}  // namespace
}  // namespace legacy
