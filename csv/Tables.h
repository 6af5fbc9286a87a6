// A list as a table of cells, from which both the CSV text and the
// spreadsheet workbook are written, so that the two always agree. A number
// keeps its text (as the CSV writes it) beside its value and the number
// format that shows it with as many decimals.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace csv {

struct Cell {
    Cell(std::string t = {}) : text(std::move(t)) {}
    Cell(const char* t) : text(t) {}
    // A number shown as text; format is a spreadsheet number format ("0",
    // "0.0", "0.00%").
    static Cell Number(double value, std::string text, std::string format) {
        Cell c(std::move(text));
        c.number = value;
        c.format = std::move(format);
        return c;
    }

    std::string text;
    std::optional<double> number;
    std::string format;
};

using Row = std::vector<Cell>;

struct Table {
    Table(std::string sheetName, Row header) : name(std::move(sheetName)), rows{std::move(header)} {}

    std::string name;  // the sheet's name in a workbook
    std::vector<Row> rows;  // the first is the header
    // Further header rows of a table made of several parts (none usually).
    std::vector<size_t> headings;
};

}  // namespace csv
