/*
 * Works out how many bytes a computation may fill. A valid environment setting wins; otherwise the
 * budget is a share of what the system reports as available, and a report without a usable amount
 * counts as practically unlimited memory.
 */
#include "platform/FreeMemory.h"

#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace kw {

std::optional<std::uint64_t> parseMemAvailable(const std::string& meminfo)
{
    std::istringstream in(meminfo);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key;
        std::uint64_t amount = 0;
        std::string unit;
        if (!(fields >> key >> amount) || key != "MemAvailable:")
            continue;
        fields >> unit;
        if (unit.empty())
            return amount;
        // The bound keeps the product within 64 bits; another unit or a larger amount gives no
        // result.
        if (unit == "kB" && amount <= std::numeric_limits<std::uint64_t>::max() / 1024)
            return amount * 1024;
        return std::nullopt;
    }
    return std::nullopt;
}

std::uint64_t FreePhysicalMemory()
{
    std::ifstream file("/proc/meminfo");
    std::stringstream text;
    text << file.rdbuf();
    return parseMemAvailable(text.str()).value_or(std::numeric_limits<std::uint64_t>::max());
}

std::uint64_t WorkingMemoryBudget()
{
    if (const char* limit = std::getenv("KERFWISE_MEMORY_LIMIT")) {
        char* end = nullptr;
        const unsigned long long bytes = std::strtoull(limit, &end, 10);
        if (end != limit && *end == '\0' && bytes > 0)
            return bytes;
    }
    const std::uint64_t free = FreePhysicalMemory();
    // Dividing first keeps the fallback, the largest 64-bit value, from overflowing.
    return free / 4 * 3;
}

}  // namespace kw
