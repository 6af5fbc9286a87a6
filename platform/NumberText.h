// Numbers as the user reads and types them: one notation everywhere, with
// the decimal point and digit grouping of the user's locale.
#pragma once

#include <string>
#include <string_view>

namespace kw {

struct NumberNotation {
    std::string decimalPoint = ".";
    std::string groupSeparator = ",";
};

struct NumberRead {
    enum Problem { None, NotANumber, Ambiguous };
    Problem problem = NotANumber;
    double value = 0;

    bool ok() const { return problem == None; }
};

// Reads a decimal number: an optional sign, digits and an optional decimal
// point with more digits, blanks around it allowed. Digits before the point
// may be grouped in threes by the group separator ("1.234.567,5" in German).
// A single group separator before exactly three digits and no decimal point
// ("1.500" in German, "1,500" in English) is Ambiguous: the other common
// notation reads it as a fraction, so it is refused rather than guessed.
NumberRead ReadDecimal(std::string_view text, const NumberNotation& notation);
// The same for whole numbers (no decimal point), within 32 bits.
NumberRead ReadInteger(std::string_view text, const NumberNotation& notation);

// The notation a program shows and reads numbers in: "." and "," until it
// takes its user's (kw::useUserNotation, from the locale).
const NumberNotation& displayNotation();
void setDisplayNotation(const NumberNotation& notation);

// value in fixed notation with decimals digits after the point (0..18),
// without grouping.
std::string WriteFixed(double value, int decimals, const NumberNotation& notation);
// The shortest text that reads back as value, without grouping.
std::string WriteGeneral(double value, const NumberNotation& notation);
// text, a number written with '.' as its point, with the notation's point.
std::string WithPoint(std::string text, const NumberNotation& notation);

}  // namespace kw
