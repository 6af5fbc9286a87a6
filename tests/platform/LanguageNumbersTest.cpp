// The user's language and the notation of numbers: which catalogue a
// program loads, and how typed numbers are read and shown.
#include <gtest/gtest.h>

#include "platform/Language.h"
#include "platform/NumberText.h"
#include "platform/Translatable.h"

namespace {

TEST(Language, KerfwiseLangOverridesTheLocale)
{
    // A known override wins. Otherwise the language part of the locale decides, whatever its
    // country or encoding, and anything but Chinese or German falls back to English.
    const struct {
        const char* override;
        const char* locale;
        kw::Language expected;
    } cases[] = {
        {"", "zh_CN.UTF-8", kw::Language::Chinese},
        {"", "zh_TW", kw::Language::Chinese},
        {"", "de_DE.UTF-8", kw::Language::German},
        {"", "de_AT", kw::Language::German},
        {"", "fr_FR.UTF-8", kw::Language::English},
        {"", "", kw::Language::English},
        {"", "C", kw::Language::English},
        {"en", "zh_CN.UTF-8", kw::Language::English},
        {"zh", "en_GB.UTF-8", kw::Language::Chinese},
        {"de", "zh_CN.UTF-8", kw::Language::German},
        {"en", "de_DE.UTF-8", kw::Language::English},
        {"fr", "zh_CN.UTF-8", kw::Language::Chinese},  // unknown override: the locale decides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.override) + " / " + c.locale);
        EXPECT_EQ(kw::pickLanguage(c.override, c.locale), c.expected);
    }
}

// A message of Qt-free code in English: nested messages filled in first,
// an argument that holds a marker left as it is, a marker without an
// argument kept.
TEST(Message, EnglishFillsInEachArgumentOnce)
{
    const kw::Message part{"ctx", "part %1", {"7"}};
    // All markers are filled in one pass. In the second case %1 brings in the text 100%2, whose %2
    // must not turn into x. In the third, %1 takes the 90, the percent sign after it stays, and %3
    // has no argument and stays too.
    const struct {
        kw::Message message;
        const char* english;
    } cases[] = {
        {{"ctx", "%1 overlaps %2", {part, "Shelf"}}, "part 7 overlaps Shelf"},
        {{"ctx", "%2 before %1", {"100%2", "x"}}, "x before 100%2"},
        {{"ctx", "rate %1% of %3", {"90"}}, "rate 90% of %3"},
        {kw::Message("plain %1 text"), "plain %1 text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(c.message.English(), c.english);
    }
}

// The decimal mark comes first, then the mark between groups of three digits.
const kw::NumberNotation kEnglish{".", ","};
const kw::NumberNotation kGerman{",", "."};
// The group mark takes several bytes in UTF-8, so a reader cannot treat it as a single char.
const kw::NumberNotation kFrench{",", "\u202f"};

TEST(NumberText, ReadsTheLocalesNotationAndRefusesAmbiguousText)
{
    using P = kw::NumberRead::Problem;
    // One group mark before three final digits is ambiguous: 1,500 may mean 1500, or 1.5 in
    // another notation. A second group or a decimal mark settles it, as in 1.234.567 or 1.500,25.
    // Groups of another length, as in 1,5 or 1,23,456, are no number.
    const struct {
        const char* text;
        const kw::NumberNotation* notation;
        P problem;
        double value;
    } cases[] = {
        {"2440.5", &kEnglish, P::None, 2440.5},
        {" -12 ", &kEnglish, P::None, -12},
        {"+.5", &kEnglish, P::None, 0.5},
        {"1,234,567.25", &kEnglish, P::None, 1234567.25},
        {"1,500", &kEnglish, P::Ambiguous, 0},
        {"1,5", &kEnglish, P::NotANumber, 0},
        {"2440,50", &kGerman, P::None, 2440.5},
        {"1.500", &kGerman, P::Ambiguous, 0},
        {"1.500,25", &kGerman, P::None, 1500.25},
        {"1.234.567", &kGerman, P::None, 1234567},
        {"1.5", &kGerman, P::NotANumber, 0},
        {"1\u202f500,5", &kFrench, P::None, 1500.5},
        {"abc", &kEnglish, P::NotANumber, 0},
        {"12a", &kEnglish, P::NotANumber, 0},
        {"", &kEnglish, P::NotANumber, 0},
        {"-", &kEnglish, P::NotANumber, 0},
        {"1.2.3", &kEnglish, P::NotANumber, 0},
        {"1,23,456", &kEnglish, P::NotANumber, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const kw::NumberRead read = kw::ReadDecimal(c.text, *c.notation);
        EXPECT_EQ(read.problem, c.problem);
        // The value is compared only after a successful read.
        if (c.problem == P::None) {
            EXPECT_DOUBLE_EQ(read.value, c.value);
        }
    }
    EXPECT_EQ(kw::ReadInteger("1000000", kEnglish).value, 1000000);
    EXPECT_EQ(kw::ReadInteger("2.5", kEnglish).problem, P::NotANumber);
    // Digits alone are not enough: a value too large for the integer is refused like any other
    // text that is no number.
    EXPECT_EQ(kw::ReadInteger("99999999999", kEnglish).problem, P::NotANumber);
}

TEST(NumberText, WritesWithTheLocalesDecimalPointAndReadsItBack)
{
    EXPECT_EQ(kw::WriteFixed(2440.5, 2, kEnglish), "2440.50");
    EXPECT_EQ(kw::WriteFixed(2440.5, 2, kGerman), "2440,50");
    EXPECT_EQ(kw::WriteFixed(12, 0, kGerman), "12");
    EXPECT_EQ(kw::WriteGeneral(3.5, kGerman), "3,5");
    // Written without a group mark; 1.500 would be refused as ambiguous when read back.
    EXPECT_EQ(kw::WriteGeneral(1500, kGerman), "1500");
    for (const double v : {0.1, 2.125, 1234567.75, -3.0})
        for (const auto* n : {&kEnglish, &kGerman, &kFrench}) {
            const kw::NumberRead back = kw::ReadDecimal(kw::WriteGeneral(v, *n), *n);
            EXPECT_TRUE(back.ok()) << v;
            // Compared exactly, so the writer must keep enough digits: 1234567.75 needs nine.
            EXPECT_EQ(back.value, v);
        }
}

}  // namespace
