/*
 * Extracts the available memory from the text of /proc/meminfo, with the parsing kept apart from
 * the reading of the file.
 */
#include "platform/FreeMemory.h"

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
        // The "kB" here means 1024 bytes, so 2048 gives 2097152. The limit keeps the product from
        // wrapping round to a small number.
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
    // A file that cannot be opened leaves the text empty, which ends in the same fallback.
    return parseMemAvailable(text.str()).value_or(std::numeric_limits<std::uint64_t>::max());
}

}  // namespace kw
