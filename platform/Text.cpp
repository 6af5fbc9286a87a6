/*
 * Trims blanks from text and parses whole 32-bit numbers strictly.
 */
#include "platform/Text.h"

#include <cctype>
#include <charconv>

namespace kw {

std::string trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n\v\f";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string_view trimmedView(std::string_view text)
{
    // Unlike trimmed, this leaves \v and \f in place. The result points into the caller's text and
    // must not outlive it.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<int32_t> parseInt32(const std::string& text)
{
    const std::string t = trimmed(text);
    const char* first = t.data();
    const char* last = t.data() + t.size();
    // std::from_chars refuses '+', so it is skipped, but only before a digit; otherwise "+-5"
    // would read as -5.
    if (t.size() > 1 && t[0] == '+' && std::isdigit(static_cast<unsigned char>(t[1])))
        ++first;
    int32_t value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    // Refuses empty text, trailing characters as in "12x", and overflow such as 2147483648.
    if (error != std::errc() || end != last || first == last)
        return std::nullopt;
    return value;
}

}  // namespace kw
