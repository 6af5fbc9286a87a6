/*
 * Turns lengths, counts and area units into display text, with negative numbers standing for
 * "Infinite", and raises the editor's error.
 */
#include "vornedit/logic/Common.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/NumberText.h"

namespace vornedit {

void RaiseEditError(const std::string& text)
{
    throw EditError(text);
}

std::string FormatLength(double value, int decimals)
{
    // Written as a negated test so that NaN, which fails every comparison, also shows as
    // "Infinite".
    if (!(value >= 0))
        return kInfiniteText;
    // Beyond 18 digits a double carries no more information; to_chars writes
    // a '.' whatever C locale the program set, and the display notation's
    // point replaces it.
    const int digits = std::clamp(decimals, 0, 18);
    const double shown = value == 0 ? 0.0 : value;  // no "-0"
    std::array<char, 400> buffer{};
    // Below 1e18 the fixed form needs at most 37 characters. From 1e18 on, decimals is ignored and
    // 17 digits follow the point, as in "1.00000000000000000e+18".
    const auto result = value < 1e18
        ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), shown,
                        std::chars_format::fixed, digits)
        : std::to_chars(buffer.data(), buffer.data() + buffer.size(), shown,
                        std::chars_format::scientific, 17);
    return kw::WithPoint(std::string(buffer.data(), result.ptr), kw::displayNotation());
}

std::string FormatLength(double value, const kw::LengthStyle& style)
{
    // A negative value takes this branch even in a fraction style, so "Infinite" is produced in
    // one place.
    if (style.fraction <= 0 || !(value >= 0))
        return FormatLength(value, style.decimals);
    return kw::WriteLength(value, style, kw::displayNotation());
}

std::string FormatCount(int n)
{
    return n < 0 ? std::string(kInfiniteText) : std::to_string(n);
}

std::string AreaUnitText(const std::string& unit)
{
    const auto bare = [](const std::string& text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.';
        });
    };
    if (bare(unit))
        return unit + "\u00b2";
    // For "m x m" both sides of the separator are "m", giving "m²"; "m x ft" falls through
    // unchanged.
    const auto times = unit.find(" x ");
    if (times != std::string::npos && unit.substr(0, times) == unit.substr(times + 3) && bare(unit.substr(0, times)))
        return unit.substr(0, times) + "\u00b2";
    return unit;
}

}  // namespace vornedit
