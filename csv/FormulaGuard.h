// Cells that a spreadsheet would run as a formula ("=1+1", "@SUM(A1)",
// "-x", a leading tab or carriage return) are written with a leading
// apostrophe, which makes a spreadsheet take them as text; numbers ("-5")
// stay numbers. Reading such a file back takes the apostrophe off again, so
// that any text comes back exactly as it was written.
#pragma once

#include <string>

namespace csv {

std::string GuardFormula(std::string cell);
std::string UnguardFormula(std::string cell);

}  // namespace csv
