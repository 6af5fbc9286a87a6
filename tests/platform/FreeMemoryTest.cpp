/*
 * Checks that available memory is read from text in the form of Linux's /proc/meminfo, and that
 * the running system reports some.
 */
#include "platform/FreeMemory.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(FreeMemoryTest, ReadsMemAvailableInBytes)
{
    const std::string meminfo =
        "MemTotal:       16318156 kB\n"
        "MemFree:         1200000 kB\n"
        "MemAvailable:    8123456 kB\n"
        "Buffers:          123456 kB\n";
    // A kB counts 1024 bytes here, so 8123456 becomes 8318418944.
    EXPECT_EQ(parseMemAvailable(meminfo), 8123456ull * 1024);
    EXPECT_EQ(parseMemAvailable("MemTotal: 5 kB\nMemFree: 3 kB\n"), std::nullopt);
    EXPECT_EQ(parseMemAvailable(""), std::nullopt);
    // Another unit is refused, not misread as kB.
    EXPECT_EQ(parseMemAvailable("MemAvailable: 5 MB\n"), std::nullopt);
}

TEST(FreeMemoryTest, SystemReportsSomeMemory)
{
    EXPECT_GT(FreePhysicalMemory(), 0u);
}

}  // namespace
}  // namespace kw
