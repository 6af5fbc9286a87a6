#include "csv/FormulaGuard.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace csv {

namespace {

constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// A sign, digits and at most one decimal mark: what a spreadsheet reads as
// a number rather than as a formula.
bool isNumber(std::string_view cell) {
    if (!cell.empty() && (cell.front() == '-' || cell.front() == '+')) cell.remove_prefix(1);
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    return std::any_of(cell.begin(), cell.end(), digit) &&
           std::all_of(cell.begin(), cell.end(), [&](char c) { return digit(c) || c == '.' || c == ','; }) &&
           std::count_if(cell.begin(), cell.end(), [](char c) { return c == '.' || c == ','; }) <= 1;
}

// The cell begins, after any apostrophes, with what starts a formula. A
// cell that already begins with apostrophes before such a character gets
// one more, so taking one off on reading is never ambiguous.
bool startsFormula(std::string_view cell) {
    const size_t first = cell.find_first_not_of('\'');
    return first != std::string_view::npos && kFormulaStarts.find(cell[first]) != std::string_view::npos;
}

}  // namespace

std::string GuardFormula(std::string cell) {
    if (startsFormula(cell) && !isNumber(cell)) cell.insert(0, 1, '\'');
    return cell;
}

std::string UnguardFormula(std::string cell) {
    if (cell.starts_with('\'') && startsFormula(cell)) cell.erase(0, 1);
    return cell;
}

}  // namespace csv
