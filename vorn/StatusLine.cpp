#include "vorn/StatusLine.h"

#include <algorithm>
#include <fstream>

namespace vorn {

std::optional<std::string> logoStatusLine(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // Count characters, not bytes: UTF-8 continuation bytes do not start one.
    const auto characters =
        std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    if (characters <= 10)
        return std::nullopt;
    return line;
}

}  // namespace vorn
