// Lengths in inches with fractions: every denominator, feet, negative and
// inexact values, shown and read back; decimals stay as they are.
#include <gtest/gtest.h>

#include "platform/LengthText.h"

namespace {

// Two tables check how a length becomes text and how text becomes a length, each row under its own
// style. The style picks decimals or a denominator and whether feet are split off; the notation
// passed beside it gives the decimal mark first. A last test feeds written text straight back to
// the reader, so both directions must agree.
const kw::NumberNotation kEnglish{".", ","};
const kw::NumberNotation kGerman{",", "."};

// The 2 counts decimals and has no effect once a denominator is set; a fraction of 0 selects
// decimals instead.
kw::LengthStyle inches(int fraction, bool feet = false) { return {2, fraction, feet}; }

TEST(LengthText, ShowsFractionsInLowestTermsWithAndWithoutFeet)
{
    // With feet, 23.75 splits into 12 and 11.75, and 12/16 is reduced to 3/4. A zero fraction is
    // dropped, but 24 keeps its 0 inches. 23.7 is 379.2 sixteenths, so 379 of them are shown with
    // the mark; 1/64 is a quarter of a sixteenth and rounds to a marked 0.
    const struct {
        double value;
        kw::LengthStyle style;
        const char* text;
    } cases[] = {
        {23.75, inches(16), "23 3/4"},
        {23.75, inches(16, true), "1' 11 3/4\""},
        {0.125, inches(8), "1/8"},
        {5.0625, inches(16), "5 1/16"},
        {0.03125, inches(32), "1/32"},
        {96.015625, inches(64), "96 1/64"},
        {96.015625, inches(64, true), "8' 1/64\""},
        {0.5, inches(16, true), "1/2\""},
        {24, inches(16, true), "2' 0\""},
        {11, inches(16, true), "11\""},
        {0, inches(16), "0"},
        {-5.125, inches(8), "-5 1/8"},
        {-13.5, inches(16, true), "-1' 1 1/2\""},
        // Not a whole number of sixteenths: the nearest, marked.
        {23.7, inches(16), "\u224823 11/16"},
        {1.0 / 64, inches(16), "\u22480"},
        // Decimals are the fixed notation of the locale.
        {23.75, {2, 0, false}, "23.75"},
        {23.75, {1, 0, true}, "23.8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kw::WriteLength(c.value, c.style, kEnglish), c.text);
    }
    EXPECT_EQ(kw::WriteLength(23.75, {2, 0, false}, kGerman), "23,75");
}

TEST(LengthText, ReadsEveryShopNotationAndRefusesInexactOrMalformedText)
{
    using P = kw::LengthRead::Problem;
    // A hyphen between feet and inches only separates, so 1'-2" is 14, while a leading minus
    // covers every part: -1' 1 1/2" is -(12 + 1.5). 12/16 passes unreduced, but 5/4 after a whole
    // number is refused.
    const struct {
        const char* text;
        kw::LengthStyle style;
        P problem;
        double value;
    } cases[] = {
        {"23 3/4", inches(16), P::None, 23.75},
        {"23-3/4", inches(16), P::None, 23.75},
        {"23.75", inches(16), P::None, 23.75},
        {"23 3/4\"", inches(16), P::None, 23.75},
        {"1' 11-3/4\"", inches(16), P::None, 23.75},
        {"1'11.75\"", inches(16), P::None, 23.75},
        {"1'-11 3/4\"", inches(16), P::None, 23.75},
        {"2'", inches(16), P::None, 24},
        {" 3/4 ", inches(16), P::None, 0.75},
        {"12/16", inches(16), P::None, 0.75},
        {"5 1/8", inches(8), P::None, 5.125},
        {"1/32", inches(32), P::None, 0.03125},
        {"96 1/64", inches(64), P::None, 96.015625},
        {"-5 1/8", inches(8), P::None, -5.125},
        {"-1", inches(16), P::None, -1},
        {"-1' 1 1/2\"", inches(16), P::None, -13.5},
        {"1,234", inches(16), P::Ambiguous, 0},
        // Finer than the task measures: refused with the value it says.
        {"1/32", inches(16), P::Inexact, 0.03125},
        {"23.7", inches(16), P::Inexact, 23.7},
        {"1/3", inches(64), P::Inexact, 1.0 / 3},
        {"23 5/4", inches(16), P::NotANumber, 0},
        {"23 3/0", inches(16), P::NotANumber, 0},
        {"3/", inches(16), P::NotANumber, 0},
        {"23 3", inches(16), P::NotANumber, 0},
        {"1' 2'", inches(16), P::NotANumber, 0},
        {"1'-2\"", inches(16), P::None, 14},
        {"\"", inches(16), P::NotANumber, 0},
        {"'", inches(16), P::NotANumber, 0},
        {"--1", inches(16), P::NotANumber, 0},
        {"", inches(16), P::NotANumber, 0},
        // Decimals read as numbers do: a fraction is no number there.
        {"23.7", {2, 0, false}, P::None, 23.7},
        {"23 3/4", {2, 0, false}, P::NotANumber, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const kw::LengthRead read = kw::ReadLength(c.text, c.style, kEnglish);
        EXPECT_EQ(read.problem, c.problem);
        // Inexact still delivers the value that was typed; under the other problems the 0 in the
        // row is a filler.
        if (read.problem == P::None || read.problem == P::Inexact) {
            EXPECT_DOUBLE_EQ(read.value, c.value);
        }
    }
    EXPECT_EQ(kw::ReadLength("23,75", inches(16), kGerman).value, 23.75);
}

TEST(LengthText, EveryFractionShownReadsBackExactly)
{
    // For a denominator such as 16, steps of 3 share no factor with it, so each remainder still
    // comes up between -3 and 30 inches.
    for (const int fraction : kw::kLengthFractions)
        for (const bool feet : {false, true})
            for (int ticks = -3 * fraction; ticks <= 30 * fraction; ticks += 3) {
                // Over a power of two the quotient is exact in a double, so plain equality can
                // hold after the round trip.
                const double value = static_cast<double>(ticks) / fraction;
                const std::string text = kw::WriteLength(value, inches(fraction, feet), kEnglish);
                SCOPED_TRACE(text);
                const kw::LengthRead read = kw::ReadLength(text, inches(fraction, feet), kEnglish);
                ASSERT_TRUE(read.ok());
                EXPECT_EQ(read.value, value);
            }
    // 23.7 lies between 379/16 and 380/16.
    const kw::NearestLengths near = kw::NearestFractions(23.7, 16);
    EXPECT_EQ(near.below, 23.6875);
    EXPECT_EQ(near.above, 23.75);
}

}  // namespace
