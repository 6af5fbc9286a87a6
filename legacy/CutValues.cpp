/*
 * Converts between numbers and the text forms of .cut files, without depending on the locale's
 * decimal point. FormatReal builds the fixed-width real that ParseReal reads back once the leading
 * blank is gone. RoundHalfEven brings parsed reals to 32-bit integers, and DaysSince1899 yields
 * the day number that is written as a real.
 */
#include "legacy/CutValues.h"

#include <cctype>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace legacy {
namespace {

// Drops one leading "+"; empty when another sign follows it.
std::optional<std::string_view> withoutPlus(std::string_view token)
{
    if (token.empty() || token.front() != '+')
        return token;
    token.remove_prefix(1);
    // Without this check, "+-5" would lose its plus and pass as -5.
    if (!token.empty() && (token.front() == '+' || token.front() == '-'))
        return std::nullopt;
    return token;
}

}  // namespace

std::string FormatReal(double value)
{
    if (value == 0)
        value = 0;  // no "-0"
    char digits[32];
    // "d.ddddddddddddddde+XX" with the sign, correctly rounded.
    const auto result =
        std::to_chars(digits, digits + sizeof digits, std::fabs(value), std::chars_format::scientific, 14);
    const std::string_view text(digits, result.ptr - digits);
    const size_t e = text.find('e');
    int exponent = 0;
    // Starts behind the "e" and the sign, because from_chars takes no plus. For 12.5 the text is
    // "1.25000000000000e+01", the exponent reads as 1 and the result is " 1.25000000000000E+0001".
    std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);
    char out[32];
    std::snprintf(out, sizeof out, "%c%.*sE%c%04d", std::signbit(value) ? '-' : ' ',
                  static_cast<int>(e), text.data(), text[e + 1], exponent);
    return out;
}

std::optional<double> ParseReal(std::string_view text)
{
    const auto stripped = withoutPlus(text);
    if (!stripped)
        return std::nullopt;
    const std::string_view token = *stripped;
    // from_chars would also take "inf", "nan" and a leading "+"; accept only
    // digits, one point and an exponent here.
    size_t i = token.empty() || token.front() != '-' ? 0 : 1;
    size_t mantissaDigits = 0;
    for (; i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])); ++i)
        ++mantissaDigits;
    if (i < token.size() && token[i] == '.')
        for (++i; i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])); ++i)
            ++mantissaDigits;
    // "5." and ".5" pass, while ".", "-" and an empty token stop here.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
        ++i;
        if (i < token.size() && (token[i] == '+' || token[i] == '-'))
            ++i;
        const size_t start = i;
        while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])))
            ++i;
        if (i == start)
            return std::nullopt;
    }
    if (i != token.size())
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // A value beyond the range of double, such as 1E+9999, sets ec and is refused.
    if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int32_t> RoundHalfEven(double value)
{
    // nearbyint rounds by the current mode; the default mode rounds a half to even.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(mode);
    // Written as a negated test so that NaN is refused too. 2147483647.5 rounds to 2147483648, one
    // above the largest int32_t, and gives an empty result.
    if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(rounded);
}

// Counts years from March, so that a leap day is the last day of its year. For 1970-01-01, year is
// 1969, era 4, yearOfEra 369, dayOfYear 306 and dayOfEra 135080; 4 * 146097 + 135080 - 719468 is
// 0, and noon on that day returns 25569.5.
double DaysSince1899(const std::tm& t)
{
    // Days from the civil date (proleptic Gregorian calendar) to 1970-01-01,
    // then the offset of 30 December 1899 from that day.
    const int year = t.tm_year + 1900 - (t.tm_mon < 2 ? 1 : 0);
    const int month = t.tm_mon + 1;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = year - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + t.tm_mday - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const long daysSince1970 = static_cast<long>(era) * 146097 + dayOfEra - 719468;
    constexpr long k1899To1970 = 25569;
    const double seconds = t.tm_hour * 3600.0 + t.tm_min * 60.0 + t.tm_sec;
    return static_cast<double>(daysSince1970 + k1899To1970) + seconds / 86400.0;
}

}  // namespace legacy
