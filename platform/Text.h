// Small text helpers of the platform layer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kw {

// text without leading and trailing blanks (spaces, tabs, line ends).
std::string trimmed(const std::string& text);

// The whole number that text (blanks around it allowed) spells, if it fits
// in 32 bits.
std::optional<int32_t> parseInt32(const std::string& text);

}  // namespace kw
