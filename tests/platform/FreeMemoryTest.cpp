/*
 * Checks the reading of available memory and the working budget drawn from it. The budget test
 * sets and clears an environment variable of the whole process, so it must leave none behind.
 */
#include "platform/FreeMemory.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kw {
namespace {

TEST(FreeMemoryTest, ReadsMemAvailableInBytes)
{
    const std::string meminfo =
        "MemTotal:       16318156 kB\n"
        "MemFree:         1200000 kB\n"
        "MemAvailable:    8123456 kB\n"
        "Buffers:          123456 kB\n";
    // The kB of this text count 1024 bytes each.
    EXPECT_EQ(parseMemAvailable(meminfo), 8123456ull * 1024);
    EXPECT_EQ(parseMemAvailable("MemTotal: 5 kB\nMemFree: 3 kB\n"), std::nullopt);
    EXPECT_EQ(parseMemAvailable(""), std::nullopt);
    // A unit other than kB gives no value rather than a wrongly scaled one.
    EXPECT_EQ(parseMemAvailable("MemAvailable: 5 MB\n"), std::nullopt);
}

TEST(FreeMemoryTest, SystemReportsSomeMemory)
{
    EXPECT_GT(FreePhysicalMemory(), 0u);
}

TEST(FreeMemoryTest, WorkingBudgetIsThreeQuartersOfTheFreeMemoryUnlessTheEnvironmentSetsIt)
{
    // Zero, trailing letters and an empty text do not count as a limit, and the budget then comes
    // from the free memory.
    const struct {
        const char* limit;  // KERFWISE_MEMORY_LIMIT, none when null
        std::uint64_t bytes;  // 0: from the free memory
    } cases[] = {{nullptr, 0}, {"6000000", 6000000}, {"0", 0}, {"12x", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit ? c.limit : "(none)");
        if (c.limit)
            setenv("KERFWISE_MEMORY_LIMIT", c.limit, 1);
        const std::uint64_t budget = WorkingMemoryBudget();
        unsetenv("KERFWISE_MEMORY_LIMIT");
        if (c.bytes != 0) {
            EXPECT_EQ(budget, c.bytes);
        } else {
            EXPECT_GT(budget, 0u);
            // The free memory is read anew here and may have moved since; the quarter left out of
            // the budget gives room for that.
            EXPECT_LT(budget, FreePhysicalMemory());
        }
    }
}

}  // namespace
}  // namespace kw
