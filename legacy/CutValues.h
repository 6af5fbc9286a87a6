// The value forms of .cut files: reals in their fixed 23-character form,
// integer and real tokens, lengths in hundredths and the export date.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace legacy {

// Lengths in the file are the task's internal integers divided by this.
constexpr double kLengthFactor = 100.0;

// Exactly 23 characters: a blank or "-", one digit, ".", 14 digits, "E",
// the exponent's sign and four exponent digits (15 significant digits).
std::string FormatReal(double value);

// A decimal real token: optional sign, digits with an optional point and an
// optional exponent. No hexadecimal, "inf" or "nan".
std::optional<double> ParseReal(std::string_view token);

// value rounded to the nearest integer, a half to the even neighbour; empty
// when the result does not fit in 32 bits.
std::optional<int32_t> RoundHalfEven(double value);

// Days since 30 December 1899, the time of day as the fraction.
double DaysSince1899(const std::tm& localTime);

}  // namespace legacy
