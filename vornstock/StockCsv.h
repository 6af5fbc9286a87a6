// The library's boards and bands as CSV, one row each: a spreadsheet edits
// them and the import puts them back (a board or band already there is
// updated). The columns, in this order, are named on the first line:
// Kind ("board" or "band"), Material, Thickness, Name, Length, Width, Kerf,
// Min cut, Trim left, Trim right, Trim top, Trim bottom, Price, On hand;
// sizes in millimetres, '.' as the decimal mark. A band uses Name,
// Thickness, Width and Price (per metre).
#pragma once

#include <string>

#include "vornstock/StockLibrary.h"

namespace vornstock {

std::string ExportStockCsv(const StockLibrary& library);

struct ImportCount {
    int boards = 0, bands = 0;
};
// Reads all rows first: a row in error refuses the whole file with its line
// number, and nothing is imported.
ImportCount ImportStockCsv(StockLibrary& library, const std::string& text);

}  // namespace vornstock
