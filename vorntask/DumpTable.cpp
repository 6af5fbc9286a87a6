/*
 * Collects rows of text cells and lays them out as an aligned table. Cells are escaped when a row
 * is added, so the widths measured later are those of the text really printed. The layout takes
 * two passes over the rows, because a column's width is known only once its last cell has been
 * measured.
 */
#include "vorntask/DumpTable.h"

#include <algorithm>
#include <clocale>
#include <cwchar>
#include <locale.h>

namespace kw::dump {

namespace {

std::string escaped(const std::string& cell) {
    std::string out;
    for (const char c : cell) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // The cast keeps the bytes of multi-byte UTF-8 characters, negative where char is
            // signed, from being taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) out += '?';
            else out += c;
        }
    }
    return out;
}

// The C.UTF-8 locale for the width of a character, whatever the program's
// locale is.
locale_t utf8Locale() {
    // Created on the first call and kept for the program's life. It is null where the system lacks
    // the locale; TerminalWidth then works in the current one.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

int TerminalWidth(const std::string& utf8) {
    const locale_t locale = utf8Locale();
    // Switches the locale of the calling thread only; the previous one is put back before
    // returning.
    const locale_t previous = locale ? uselocale(locale) : static_cast<locale_t>(nullptr);
    int width = 0;
    std::mbstate_t state{};
    for (size_t i = 0; i < utf8.size();) {
        wchar_t c = 0;
        const size_t n = std::mbrtowc(&c, utf8.data() + i, utf8.size() - i, &state);
        // A NUL, an invalid byte and a sequence cut off at the end each count as one column and
        // advance one byte, so the loop ends on any input. The state is reset because it is
        // undefined after an error.
        if (n == 0 || n == static_cast<size_t>(-1) || n == static_cast<size_t>(-2)) {
            state = {};
            ++width;
            ++i;
            continue;
        }
        const int w = wcwidth(c);
        width += w < 0 ? 1 : w;
        i += n;
    }
    if (previous) uselocale(previous);
    return width;
}

TextTable::TextTable(std::vector<std::string> header) { addRow(std::move(header)); }

void TextTable::addRow(std::vector<std::string> cells) {
    for (std::string& cell : cells) cell = escaped(cell);
    rows_.push_back(std::move(cells));
}

std::string TextTable::text() const {
    std::vector<int> widths;
    for (const auto& row : rows_) {
        // Rows may differ in length; the widths grow to the longest.
        if (widths.size() < row.size()) widths.resize(row.size(), 0);
        for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], TerminalWidth(row[c]));
    }
    std::string out;
    for (const auto& row : rows_) {
        std::string line = " ";
        for (size_t c = 0; c < row.size(); ++c) {
            line += " " + row[c];
            // Pads by terminal columns, not bytes: one two-column character in a column of width 5
            // gets three blanks.
            line.append(static_cast<size_t>(widths[c] - TerminalWidth(row[c])), ' ');
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + '\n';
    }
    return out;
}

}  // namespace kw::dump
