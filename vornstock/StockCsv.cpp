/*
 * Writes the stock library's boards and bands as CSV and reads them back, with one fixed column
 * order for both directions. The import checks the header, finds one decimal mark for the whole
 * table, parses the rows into two lists and only then stores them in one transaction. A column's
 * position is its meaning, so kHeader, isNumberColumn and the indexes in both functions must
 * change together.
 */
#include "vornstock/StockCsv.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "csv/CsvReader.h"
#include "csv/ListExport.h"
#include "csv/Numbers.h"

namespace vornstock {

namespace {

const std::vector<std::string> kHeader = {"Kind",      "Material",   "Thickness", "Name",        "Length",
                                          "Width",     "Kerf",       "Min cut",   "Trim left",   "Trim right",
                                          "Trim top",  "Trim bottom", "Price",    "On hand"};

// Ten significant digits without trailing zeros: 18.50 gives "18.5" and 2800 gives "2800".
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

// Columns holding numbers: all but Kind, Material and Name.
bool isNumberColumn(size_t c) { return c >= 2 && c != 3; }

// An empty cell counts as 0, so optional sizes can be left blank. The count on hand must be whole
// and is read without the decimal mark.
double readNumber(const std::string& text, csv::DecimalMark mark, int line, const std::string& column) {
    if (text.empty()) return 0;
    const csv::NumberReading r = column == "On hand" ? csv::ReadWhole(text) : csv::ReadDecimal(text, mark);
    if (!r.value)
        throw StockError("line " + std::to_string(line) + ": " + column + " '" + text +
                         "' is no number of 0 or more");
    return *r.value;
}

// "Board" as a spreadsheet user types it is "board".
std::string lower(std::string text) {
    // tolower is undefined for negative values, which bytes of non-ASCII letters can be in a plain
    // char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::string ExportStockCsv(const StockLibrary& library) {
    // The leading bytes are the UTF-8 byte order mark, by which spreadsheets recognise the
    // encoding.
    std::string out = "\xEF\xBB\xBF" + csv::CsvLine(kHeader);
    for (const Board& b : library.Boards())
        out += csv::CsvLine({"board", b.spec, number(b.thickness), b.name, number(b.length), number(b.width),
                             number(b.kerf), number(b.minCut), number(b.trimLeft), number(b.trimRight),
                             number(b.trimTop), number(b.trimBottom), number(b.price), std::to_string(b.onHand)});
    for (const Band& b : library.Bands())
        out += csv::CsvLine({"band", "", number(b.thickness), b.name, "", number(b.width), "", "", "", "", "", "",
                             number(b.price), ""});
    return out;
}

ImportCount ImportStockCsv(StockLibrary& library, const std::string& text) {
    const csv::CsvTable table = csv::ReadCsv(text);
    if (table.records.empty() || table.records[0].fields != kHeader)
        throw StockError("line 1: expected the columns " + csv::CsvLine(kHeader).substr(0, csv::CsvLine(kHeader).size() - 2));
    // A spreadsheet set to a comma-decimal locale saves "42,50" between semicolons.
    std::vector<std::string> numbers;
    for (size_t r = 1; r < table.records.size(); ++r)
        for (size_t c = 0; c < table.records[r].fields.size(); ++c)
            if (isNumberColumn(c)) numbers.push_back(table.records[r].fields[c]);
    // Decided over all numeric cells, because a single "1,500" could mean 1.5 or 1500.
    const csv::DecimalMark mark = csv::DetectDecimalMark(numbers);
    std::vector<Board> boards;
    std::vector<Band> bands;
    for (size_t r = 1; r < table.records.size(); ++r) {
        std::vector<std::string> f = table.records[r].fields;
        const int line = table.records[r].lines.empty() ? static_cast<int>(r + 1) : table.records[r].lines[0];
        if (f.size() == 1 && f[0].empty()) continue;
        // A row that ends after Width gets empty cells for the rest, which then read as 0, and the
        // indexes below stay in range.
        f.resize(kHeader.size());
        std::vector<double> v(kHeader.size(), 0);
        for (size_t c = 0; c < kHeader.size(); ++c)
            if (isNumberColumn(c)) v[c] = readNumber(f[c], mark, line, kHeader[c]);
        const std::string kind = lower(f[0]);
        if (kind == "board") {
            if (f[1].empty() || v[4] <= 0 || v[5] <= 0)
                throw StockError("line " + std::to_string(line) + ": a board needs a material, a length and a width");
            // The leading 0 is the id, which PutBoard ignores: it finds the board by material,
            // name and size.
            boards.push_back({0, f[1], v[2], f[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                              static_cast<int64_t>(v[13])});
        } else if (kind == "band") {
            if (f[3].empty()) throw StockError("line " + std::to_string(line) + ": a band needs a name");
            bands.push_back({0, f[3], v[2], v[5], v[12]});
        } else {
            throw StockError("line " + std::to_string(line) + ": Kind must be 'board' or 'band', not '" + f[0] + "'");
        }
    }
    // PutBoard's own transaction joins this one, so a failure at any row undoes the rows stored
    // before it.
    library.Transaction([&] {
        for (const Board& b : boards) library.PutBoard(b);
        for (const Band& b : bands) library.PutBand(b);
    });
    // Counts rows, not distinct entries: the same board on two rows counts as 2.
    return {static_cast<int>(boards.size()), static_cast<int>(bands.size())};
}

}  // namespace vornstock
