// Tables as a spreadsheet workbook (.xlsx): a sheet per table, its header
// rows bold and the first one frozen, numbers as numbers in their format,
// each column as wide as its longest text.
#pragma once

#include <string>
#include <vector>

#include "csv/Tables.h"

namespace csv {

// The bytes of the workbook file; throws std::runtime_error when the
// workbook cannot be made.
std::string WorkbookBytes(const std::vector<Table>& sheets);

}  // namespace csv
