// A plain-text table for the terminal: left-aligned columns as wide as
// their widest cell, counted in terminal columns (a Chinese character takes
// two), so that long and non-Latin names keep the columns straight.
#pragma once

#include <string>
#include <vector>

namespace kw::dump {

class TextTable {
public:
    explicit TextTable(std::vector<std::string> header);

    // Control characters of a cell (a name with a line break) are shown
    // escaped, "\n", so that a row stays one line.
    void addRow(std::vector<std::string> cells);

    // Each line indented by two blanks, columns one blank apart, no
    // trailing blanks.
    std::string text() const;

private:
    std::vector<std::vector<std::string>> rows_;  // the header first
};

// The columns a UTF-8 text takes in a terminal (wcwidth in the C.UTF-8
// locale; a character it cannot tell counts as one).
int TerminalWidth(const std::string& utf8);

}  // namespace kw::dump
