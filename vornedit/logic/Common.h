// Formatting of lengths and counts that may be unlimited, and the error the
// editor control raises for a refused edit.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/LengthText.h"

namespace vornedit {

// Text shown for an unlimited length or count.
inline constexpr const char* kInfiniteText = "Infinite";

// A refused edit operation; the control shows its text in an error box.
class EditError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws EditError carrying text.
[[noreturn]] void RaiseEditError(const std::string& text);

// value >= 0: fixed notation with decimals digits after the point (0..18),
// the point of kw::displayNotation(); negative: "Infinite".
std::string FormatLength(double value, int decimals);
// The same in a task's style: with fractions "23 3/4" (kw::WriteLength).
std::string FormatLength(double value, const kw::LengthStyle& style);

// n < 0: "Infinite"; otherwise the decimal integer.
std::string FormatCount(int n);

// An area unit as shown: a square of one unit ("m x m") or a bare length
// unit ("m", "in.") shows as its square ("m²"); anything else as it is.
std::string AreaUnitText(const std::string& unit);

}  // namespace vornedit
