// Small text helpers of the platform layer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kw {

// text without leading and trailing blanks (spaces, tabs, line ends).
std::string trimmed(const std::string& text);
// The same as a view, for readers of typed numbers and lengths: only
// spaces, tabs and line ends count as blanks.
std::string_view trimmedView(std::string_view text);

// The whole number that text (blanks around it allowed) spells, if it fits
// in 32 bits.
std::optional<int32_t> parseInt32(const std::string& text);

}  // namespace kw
