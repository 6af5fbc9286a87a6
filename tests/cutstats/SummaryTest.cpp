#include <gtest/gtest.h>

#include "cutstats/Summary.h"
#include "platform/NumberText.h"

namespace cutstats {
namespace {

// The display notation of a program that took a German locale, for one test.
class GermanNotation {
public:
    GermanNotation() : saved_(kw::displayNotation()) { kw::setDisplayNotation({",", "."}); }
    ~GermanNotation() { kw::setDisplayNotation(saved_); }

private:
    kw::NumberNotation saved_;
};

SummaryFigures figures() {
    SummaryFigures f;
    f.rawArea = 6;
    f.partArea = 1.5;
    f.rawNumber = 3;
    f.partNumber = 12;
    return f;
}

TEST(FormatSummary, WritesTheFiveLinesInTheDisplayNotation) {
    const SummaryTexts t = FormatSummary(figures(), "m\u00b2");
    EXPECT_EQ(t.rawArea, "Total Raw Area = 6.00 m\u00b2");
    EXPECT_EQ(t.rawNumber, "Total Raw Number = 3");
    EXPECT_EQ(t.partArea, "Total Part Area = 1.50 m\u00b2");
    EXPECT_EQ(t.partNumber, "Total Part Number = 12");
    EXPECT_EQ(t.rate, "Total Rate = 25.00%");

    const GermanNotation german;
    EXPECT_EQ(FormatSummary(figures(), "m\u00b2").rate, "Total Rate = 25,00%");
    // No board: no rate to divide by.
    EXPECT_EQ(FormatSummary({}, "m\u00b2").rate, "Total Rate = 0%");
}

// A translation may put the unit first; a unit that looks like a marker is
// shown as it is, not filled in again.
TEST(FormatSummary, FillsEachMarkerOnceWhereverTheWordsPutIt) {
    SummaryWords words;
    words.rawArea = "%2 of boards: %1";
    words.partNumber = "%1 parts, 100%";
    const SummaryTexts t = FormatSummary(figures(), "%1 sq", words);
    EXPECT_EQ(t.rawArea, "%1 sq of boards: 6.00");
    EXPECT_EQ(t.partArea, "Total Part Area = 1.50 %1 sq");
    EXPECT_EQ(t.partNumber, "12 parts, 100%");
}

}  // namespace
}  // namespace cutstats
