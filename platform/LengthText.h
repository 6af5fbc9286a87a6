// Lengths as a task shows and reads them: decimals of its display unit, or
// inches with fractions ("23 3/4", with feet "1' 11 3/4\"") as a shop's tape
// measure reads them.
#pragma once

#include <string>
#include <string_view>

#include "platform/NumberText.h"

namespace kw {

// The smallest fractions of an inch a task can measure in.
inline constexpr int kLengthFractions[] = {8, 16, 32, 64};

struct LengthStyle {
    int decimals = 2;
    // 0: decimals; 8, 16, 32 or 64: inches to this fraction of an inch.
    int fraction = 0;
    // With fractions: lengths of a foot and more as feet and inches.
    bool feet = false;
};

// Whether fraction is one of kLengthFractions.
bool IsLengthFraction(int fraction);

// value (display units) as text. Decimals: kw::WriteFixed. Fractions: the
// whole inches and the rest in lowest terms ("23 3/4", "3/4", "-5 1/8");
// with feet "1' 11 3/4\"", "11 3/4\"", "2' 0\"". A value that is no whole
// number of the smallest fraction shows the nearest one after a "≈".
std::string WriteLength(double value, const LengthStyle& style, const NumberNotation& notation);

struct LengthRead {
    // Inexact: a length that is no whole number of the smallest fraction.
    enum Problem { None, NotANumber, Ambiguous, Inexact };
    Problem problem = NotANumber;
    double value = 0;  // the length read; for Inexact the length the text says

    bool ok() const { return problem == None; }
};

// Reads a length. Decimals: kw::ReadDecimal. Fractions: an optional sign,
// then feet (a number and "'", optionally "-" after it) and/or inches: a
// decimal ("23.75"), a whole number with a fraction ("23 3/4", "23-3/4"),
// a fraction alone, or a whole number; an optional '"' after the inches.
// "1' 11-3/4\"", "1'11.75\"" and "23 3/4\"" all read; blanks around the
// parts are allowed.
LengthRead ReadLength(std::string_view text, const LengthStyle& style, const NumberNotation& notation);

// The whole numbers of the smallest fraction nearest below and above value.
struct NearestLengths {
    double below = 0, above = 0;
};
NearestLengths NearestFractions(double value, int fraction);

}  // namespace kw
