// Writing the raws and parts grid cells back to the task store, the walk to
// the next tab-stop column, and the clipboard text of the grids. No widgets
// here: the control's handlers call these and show what they report.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contract/TaskStore.h"
#include "vornedit/logic/ColSettings.h"

namespace vornedit {

// Reads numbers typed in the user's notation: optional spaces around,
// optional sign, digits, and for decimals the locale's decimal separator or
// '.', which is what the grids show. Group separators are not accepted, so
// a text is never read as a number other than the one typed.
struct NumberReader {
    char decimalPoint = '.';
    std::optional<double> decimal(const std::string& text) const;
    std::optional<int32_t> integer(const std::string& text) const;
};

// "LINE" 0, "CUBE" 2, anything else 1; letter case does not matter.
int32_t ParseType(const std::string& text);
// Empty: false; beginning with "Y" or "y", or exactly "1": true; else false.
bool ParseYesNo(const std::string& text);

// Parses text for a raws column kind and stores it in raw index, bracketed
// by the raw's Committed. An empty text changes nothing except in the Spec
// and Name columns. Returns false when the text is not a number or the
// store refused the value; the raw then keeps its value.
bool StoreRawCell(kw::ITask& task, int32_t index, int kind, const std::string& text,
                  const NumberReader& numbers);
// The same for parts; a text of exactly "-" (a negative number being typed)
// also changes nothing outside Spec and Name.
bool StorePartCell(kw::ITask& task, int32_t index, int kind, const std::string& text,
                   const NumberReader& numbers);

// Appends a copy of the last raw (part) with an empty name, sizes 0 and used
// number 0: the next item the user types. The used number is cleared first,
// since the store refuses new sizes while it is not 0.
void AppendRawCopy(kw::ITask& task);
void AppendPartCopy(kw::ITask& task);

// Where a tab-stop move goes from column current of a grid with colCount
// columns: the next column after current with TabStop set, else (wrapping to
// the next row) the first such column from 1 on; nullopt when none has it.
struct TabStopTarget {
    int column;
    bool nextRow;
};
template <class Columns>
std::optional<TabStopTarget> FindNextTabStop(const Columns& columns, int current, int colCount) {
    const int n = std::min(colCount, columns.Count());
    for (int c = current + 1; c < n; ++c)
        if (columns.Item(c).TabStop) return TabStopTarget{c, false};
    if (colCount < 2) return std::nullopt;
    for (int c = 1; c < n; ++c)
        if (columns.Item(c).TabStop) return TabStopTarget{c, true};
    return std::nullopt;
}

// "Copy All": a header line of captions, then one line per item with the
// cell text of each column; fields separated by tabs, every line ended by
// CR LF.
std::string GridClipboardText(const std::vector<std::string>& captions, int32_t itemCount,
                              const std::function<std::string(int32_t item, int column)>& cell);

// "Paste": walks text from the cell (startColumn, startRow). Every tab, CR
// or LF applies the field gathered so far at the current cell, then a tab
// moves one column right, a CR to the start column of the next row, a LF
// nowhere; the LF of a CR LF pair does nothing. A field not followed by one
// of them is not applied.
void WalkPasteText(const std::string& text, int startColumn, int startRow,
                   const std::function<void(int column, int row, const std::string& field)>& apply);

}  // namespace vornedit
