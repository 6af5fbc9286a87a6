// Numbers as spreadsheets write them: a decimal point or a decimal comma,
// never thousands separators. Which mark a file uses is read from its
// numbers; a number that reads differently with either mark ("1.500": 1.5 or
// 1500?) is refused unless the file's other numbers tell.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Translatable.h"

namespace csv {

enum class DecimalMark { Unknown, Point, Comma };

// The mark of the first number whose reading does not depend on it.
DecimalMark DetectDecimalMark(const std::vector<std::string>& numbers);

struct NumberReading {
    std::optional<double> value;
    kw::Message problem;  // why there is no value
};

// A number >= 0 with the file's decimal mark; blanks around it are allowed.
NumberReading ReadDecimal(std::string_view text, DecimalMark mark);

// A whole number >= 0 (at most 9 digits).
NumberReading ReadWhole(std::string_view text);

}  // namespace csv
