/*
 * Reads and writes numbers in a given notation without consulting the C locale for parsing.
 * Reading strips the sign and group separators, rebuilds the number with '.' as its point and
 * hands that to std::from_chars; writing goes the other way, formatting with '.' and swapping in
 * the notation's point last. One process-wide notation is kept here for callers that show numbers
 * to the user.
 */
#include "platform/NumberText.h"

#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kw {
namespace {

// Empty text passes, which lets ".5" and "5." through; ReadDecimal itself refuses a number with no
// digits on either side.
bool allDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The digits of a whole part with its group separators checked and removed;
// groups counts the separators. False when the grouping is not in threes.
bool ungroup(std::string_view whole, std::string_view separator, std::string& digits, int& groups)
{
    groups = 0;
    digits.clear();
    std::size_t start = 0;
    while (true) {
        // An empty separator means no grouping, so the whole part is taken as one group.
        const std::size_t at = separator.empty() ? std::string_view::npos : whole.find(separator, start);
        const std::string_view group = whole.substr(start, at == std::string_view::npos ? whole.npos : at - start);
        if (!allDigits(group))
            return false;
        const bool first = start == 0;
        // "1,234,567" passes with groups 2; "1234,567" fails on its first group and "1,23" on its
        // last. Without a separator the length is free.
        if (groups > 0 || at != std::string_view::npos) {
            // Grouped: the first group has one to three digits, the others three.
            if (first ? (group.empty() || group.size() > 3) : group.size() != 3)
                return false;
        }
        digits += group;
        if (at == std::string_view::npos)
            return true;
        ++groups;
        start = at + separator.size();
    }
}

}  // namespace

NumberRead ReadDecimal(std::string_view text, const NumberNotation& notation)
{
    text = trimmedView(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The split is at the first point; a second point or a group separator after it then fails the
    // digit check on the fraction.
    const std::size_t point = text.find(notation.decimalPoint);
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + notation.decimalPoint.size());
    std::string digits;
    int groups = 0;
    if (!ungroup(whole, notation.groupSeparator, digits, groups) || !allDigits(fraction) ||
        digits.size() + fraction.size() == 0)
        return {};
    // A second separator or a decimal point settles the notation, so "1,234,567" and "1,500.0" are
    // read in English.
    if (groups == 1 && point == std::string_view::npos)
        return {NumberRead::Ambiguous, 0};
    // std::from_chars takes no leading '+', so a plus is dropped. ".5" becomes "0.5".
    std::string plain = (negative ? "-" : "") + (digits.empty() ? std::string("0") : digits);
    if (!fraction.empty())
        plain += "." + std::string(fraction);
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // A number out of double's range ends here too and reads as NotANumber.
    if (error != std::errc() || end != plain.data() + plain.size())
        return {};
    return {NumberRead::None, value};
}

NumberRead ReadInteger(std::string_view text, const NumberNotation& notation)
{
    // Refuses "5.0" as well, although its value is whole.
    if (text.find(notation.decimalPoint) != std::string_view::npos)
        return {};
    const NumberRead read = ReadDecimal(text, notation);
    if (read.ok() && (read.value < std::numeric_limits<int32_t>::min() ||
                      read.value > std::numeric_limits<int32_t>::max()))
        return {};
    return read;
}

namespace {

NumberNotation& currentNotation()
{
    // displayNotation returns a reference to this one object, so a later setDisplayNotation shows
    // through references already held.
    static NumberNotation notation;
    return notation;
}

}  // namespace

const NumberNotation& displayNotation()
{
    return currentNotation();
}

void setDisplayNotation(const NumberNotation& notation)
{
    currentNotation() = notation;
}

std::string WriteFixed(double value, int decimals, const NumberNotation& notation)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                 std::clamp(decimals, 0, 18));
    // A value too long for the buffer, such as 1e70, takes this path, where decimals no longer
    // applies.
    if (r.ec != std::errc())
        return WithPoint(std::to_string(value), notation);
    return WithPoint(std::string(buffer, r.ptr), notation);
}

std::string WriteGeneral(double value, const NumberNotation& notation)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return WithPoint(std::string(buffer, r.ptr), notation);
}

std::string WithPoint(std::string text, const NumberNotation& notation)
{
    // Text without a point, as from 0 decimals, passes unchanged.
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, notation.decimalPoint);
    return text;
}

}  // namespace kw
