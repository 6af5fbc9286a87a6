/*
 * Checks how lengths and counts are turned into text, and that RaiseEditError throws an EditError
 * with the given message.
 */
#include "vornedit/logic/Common.h"

#include <gtest/gtest.h>

namespace vornedit {
namespace {

TEST(CommonTest, FormatLength)
{
    struct Row {
        double value;
        int decimals;
        const char* text;
    };
    // Anything below zero is infinite, even -0.001, which would round to 0. Negative zero is not
    // below zero and loses its sign. 0.125 lies exactly halfway and goes to the even digit, 0.12.
    const Row rows[] = {
        {-1, 2, "Infinite"}, {-0.001, 0, "Infinite"}, {12.5, 2, "12.50"}, {0, 0, "0"},
        {-0.0, 1, "0.0"},    {2.345, 1, "2.3"},       {1220, 0, "1220"},  {0.125, 2, "0.12"},
        {7, 25, "7.000000000000000000"},  // at most 18 decimals
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.value) + " with " + std::to_string(row.decimals));
        EXPECT_EQ(FormatLength(row.value, row.decimals), row.text);
    }
}

TEST(CommonTest, FormatCount)
{
    EXPECT_EQ(FormatCount(-1), "Infinite");
    EXPECT_EQ(FormatCount(0), "0");
    EXPECT_EQ(FormatCount(1234), "1234");
}

TEST(CommonTest, RaiseEditErrorCarriesTheText)
{
    try {
        RaiseEditError("Job is not empty");
        FAIL() << "RaiseEditError returned";
    } catch (const EditError& e) {
        EXPECT_STREQ(e.what(), "Job is not empty");
    }
}

}  // namespace
}  // namespace vornedit
