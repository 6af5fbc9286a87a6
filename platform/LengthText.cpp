/*
 * Converts between lengths and text, either as plain decimals or on a grid of inch fractions. Both
 * directions multiply by the fraction and round, so they work in counts of the smallest fraction:
 * writing splits the count into feet, inches and a reduced fraction, reading checks that the typed
 * length falls on the grid. The parsing helpers return nothing for bad text and report an
 * ambiguous number through a reference.
 */
#include "platform/LengthText.h"

#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>

namespace kw {
namespace {

constexpr const char* kApprox = "\u2248";
// Beyond this many fractions a double no longer counts them one by one.
constexpr double kMaxTicks = 1e15;

// Up to nine digits and nothing else.
std::optional<int64_t> readDigits(std::string_view text)
{
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int64_t v = 0;
    for (const char c : text)
        v = v * 10 + (c - '0');
    return v;
}

// A number without a sign, its reading's problem when it is none.
std::optional<double> readUnsigned(std::string_view text, const NumberNotation& notation,
                                   LengthRead::Problem& problem)
{
    text = trimmedView(text);
    // The caller has already taken the sign and ReadDecimal would accept another; without this
    // test "--5" would read as 5.
    if (text.empty() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    const NumberRead read = ReadDecimal(text, notation);
    // Other failures leave problem alone, so the caller's starting value, NotANumber, stands.
    if (read.problem == NumberRead::Ambiguous)
        problem = LengthRead::Ambiguous;
    if (!read.ok())
        return std::nullopt;
    return read.value;
}

// Inches: "23.75", "23 3/4", "23-3/4", "3/4" or "23".
std::optional<double> readInches(std::string_view text, const NumberNotation& notation,
                                 LengthRead::Problem& problem)
{
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos)
        return readUnsigned(text, notation, problem);
    const std::string_view before = text.substr(0, slash);
    // The last blank or hyphen parts the whole inches from the numerator: "23-3/4" gives 23 and 3.
    const std::size_t gap = before.find_last_of(" -");
    const std::string_view whole = gap == std::string_view::npos ? std::string_view() : trimmedView(before.substr(0, gap));
    const auto numerator = readDigits(trimmedView(gap == std::string_view::npos ? before : before.substr(gap + 1)));
    const auto denominator = readDigits(trimmedView(text.substr(slash + 1)));
    if (!numerator || !denominator || *denominator == 0)
        return std::nullopt;
    double value = static_cast<double>(*numerator) / static_cast<double>(*denominator);
    if (gap != std::string_view::npos) {
        // "23 5/4" is a slip of the finger more likely than 24 1/4.
        const auto inches = readDigits(whole);
        // The size test applies when whole inches are present; "5/4" alone still reads as 1.25.
        if (!inches || *numerator >= *denominator)
            return std::nullopt;
        value += static_cast<double>(*inches);
    }
    return value;
}

LengthRead readFeetAndInches(std::string_view text, const NumberNotation& notation)
{
    LengthRead result;
    text = trimmedView(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text = trimmedView(text.substr(1));
    }
    double total = 0;
    bool feet = false;
    if (const std::size_t mark = text.find('\''); mark != std::string_view::npos) {
        const auto value = readUnsigned(text.substr(0, mark), notation, result.problem);
        if (!value)
            return result;
        total = *value * 12;
        feet = true;
        text = trimmedView(text.substr(mark + 1));
        // A separator here, not a minus: 1'-6" is 18 inches.
        if (!text.empty() && text.front() == '-')
            text = trimmedView(text.substr(1));
    }
    if (!text.empty() && text.back() == '"') {
        text = trimmedView(text.substr(0, text.size() - 1));
        // An inch mark with no number before it is refused, even after valid feet.
        if (text.empty())
            return result;
    }
    if (!text.empty()) {
        const auto inches = readInches(text, notation, result.problem);
        if (!inches)
            return result;
        total += *inches;
    } else if (!feet) {
        // Feet alone make a length, 2' being 24 inches, but a text with neither part does not.
        return result;
    }
    // The sign covers feet and inches together: -1' 6" is -18.
    return {LengthRead::None, negative ? -total : total};
}

}  // namespace

bool IsLengthFraction(int fraction)
{
    return std::find(std::begin(kLengthFractions), std::end(kLengthFractions), fraction) !=
           std::end(kLengthFractions);
}

std::string WriteLength(double value, const LengthStyle& style, const NumberNotation& notation)
{
    const int fraction = style.fraction;
    const double ticks = std::abs(value) * fraction;
    // Keeps the cast to int64_t below in range. NaN needs the finite test, because its comparison
    // with kMaxTicks is false.
    if (fraction <= 0 || !std::isfinite(ticks) || ticks > kMaxTicks)
        return WriteFixed(value, style.decimals, notation);
    const double nearest = std::nearbyint(ticks);
    // The tolerance grows with the count, as the rounding error of a double does, so computed
    // values a few bits off the grid still count as exact.
    const bool exact = std::abs(ticks - nearest) <= 1e-9 * std::max(1.0, ticks);
    const auto count = static_cast<int64_t>(nearest);
    // 23.75 in sixteenths is a count of 380: whole 23, rest 12, common divisor 4, hence "23 3/4".
    const int64_t whole = count / fraction;
    const int64_t rest = count % fraction;
    const int64_t common = std::gcd(rest, int64_t{fraction});
    const std::string part = rest == 0 ? "" : std::to_string(rest / common) + "/" + std::to_string(fraction / common);
    // No minus on a value that rounds to zero: -0.01 in eighths shows as "≈0".
    std::string text = std::string(exact ? "" : kApprox) + (value < 0 && count > 0 ? "-" : "");
    const auto inchesWith = [&](int64_t inches) {
        if (inches == 0 && rest != 0)
            return part;
        return std::to_string(inches) + (rest == 0 ? "" : " " + part);
    };
    if (!style.feet)
        return text + inchesWith(whole);
    // 23 whole inches give 1' and leave 11; below a foot the feet are left out.
    if (whole >= 12)
        text += std::to_string(whole / 12) + "' ";
    return text + inchesWith(whole % 12) + "\"";
}

LengthRead ReadLength(std::string_view text, const LengthStyle& style, const NumberNotation& notation)
{
    if (style.fraction <= 0) {
        const NumberRead read = ReadDecimal(text, notation);
        return {read.problem == NumberRead::None        ? LengthRead::None
                : read.problem == NumberRead::Ambiguous ? LengthRead::Ambiguous
                                                        : LengthRead::NotANumber,
                read.value};
    }
    LengthRead read = readFeetAndInches(text, notation);
    if (!read.ok())
        return read;
    const double ticks = read.value * style.fraction;
    const double nearest = std::nearbyint(ticks);
    // 23.7 in sixteenths is 379.2 ticks, 0.2 off the grid, so it comes back as Inexact with 23.7
    // kept as its value.
    if (std::abs(ticks - nearest) > 1e-9 * std::max(1.0, std::abs(ticks)))
        return {LengthRead::Inexact, read.value};
    // The exact fraction, free of the decimal reading's last bits.
    return {LengthRead::None, nearest / style.fraction};
}

NearestLengths NearestFractions(double value, int fraction)
{
    // Floor and ceil keep the order for negative values too: -0.3 in eighths is -2.4, giving
    // -0.375 and -0.25. A value on the grid gives itself twice. fraction must be above 0.
    return {std::floor(value * fraction) / fraction, std::ceil(value * fraction) / fraction};
}

}  // namespace kw
