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
#include "platform/NumberText.h"
#include "vornedit/logic/ColSettings.h"

namespace vornedit {

// Reads numbers typed in the grids in one notation, the display notation
// (kw::ReadDecimal): the locale's decimal point, groups of three before it;
// a text that the other common notation reads differently ("1.500" where
// "," is the point) is refused as ambiguous rather than guessed.
struct NumberReader {
    kw::NumberNotation notation = kw::displayNotation();
    kw::NumberRead decimal(const std::string& text) const { return kw::ReadDecimal(text, notation); }
    kw::NumberRead integer(const std::string& text) const { return kw::ReadInteger(text, notation); }
};

// What storing a cell's text did.
enum class CellStore {
    Stored,
    NotANumber,  // a number column's text is not a number
    Ambiguous,   // ... or reads differently in the other notation
    Inexact,     // a length is finer than the task's fraction of an inch
    Refused,     // the store refused the value
    UnknownBand, // a band column's text names none of the task's bands
    BadTrim,     // a trim is negative, or the trims across the board leave nothing
    InsideTrims, // a size leaves nothing of the board inside the trims across it
};

// The text that stands for no band in the band columns' drop-down; in a
// cell no band shows as an empty text, and both read back as none.
inline constexpr const char* kNoBandText = "(none)";

// "LINE" 0, "CUBE" 2, anything else 1; letter case does not matter.
int32_t ParseType(const std::string& text);
// Empty: false; beginning with "Y" or "y", or exactly "1": true; else false.
bool ParseYesNo(const std::string& text);

// Parses text for a raws column kind and stores it in raw index, bracketed
// by the raw's Committed. A trim is refused when it is negative or when the
// two trims across a limited size would together reach that size, and a
// limited size when it would not exceed the two trims across it. An empty
// text changes nothing except in the Spec and Name columns. Unless Stored, the raw keeps its value.
CellStore StoreRawCell(kw::ITask& task, int32_t index, int kind, const std::string& text,
                       const NumberReader& numbers);
// The same for parts; a text of exactly "-" (a negative number being typed)
// also changes nothing outside Spec, Name and the band columns. A band
// column takes a band's name; empty or kNoBandText clears the edge.
CellStore StorePartCell(kw::ITask& task, int32_t index, int kind, const std::string& text,
                        const NumberReader& numbers);

// Whether storing text in a column of kind changes nothing: an empty text,
// or "-" (a negative number being typed), outside the Spec and Name columns.
bool StoresNothing(int kind, const std::string& text);

// The item the grids show in an empty list: a raw with the task's default
// type and saw settings, a plain part. Nothing when the list has items.
void AddFirstRaw(kw::ITask& task);
void AddFirstPart(kw::ITask& task);

// The band index on the edge a band column kind names, and setting it.
int32_t PartBand(const kw::IPart& part, int kind);
void SetPartBand(kw::IPart& part, int kind, int32_t band);

// Appends a copy of the last raw (part) with an empty name, sizes 0 and used
// number 0 (a raw without trims): the next item the user types. The used number is cleared first,
// since the store refuses new sizes while it is not 0.
void AppendRawCopy(kw::ITask& task);
void AppendPartCopy(kw::ITask& task);

// Where a tab-stop move goes from column current of a grid with colCount
// columns: the next column after current that is a stop (TabStop set) and
// takes input (takesInput: its cells can be edited or, for check columns,
// toggled), else (wrapping to the next row) the first such column from 1
// on; nullopt when none is. Stops that take no input are passed over, so
// every one that does is reached. Backwards (Shift+Tab) the same towards
// column 1, wrapping to the last such column of the previous row.
struct TabStopTarget {
    int column;
    bool nextRow;  // backwards: the previous row
};
template <class Columns, class TakesInput>
std::optional<TabStopTarget> FindTabStop(const Columns& columns, int current, int colCount, bool backwards,
                                         TakesInput takesInput) {
    const int n = std::min(colCount, columns.Count());
    const auto stop = [&](int c) { return columns.Item(c).TabStop && takesInput(columns.Item(c)); };
    const int step = backwards ? -1 : 1;
    for (int c = current + step; c >= 1 && c < n; c += step)
        if (stop(c)) return TabStopTarget{c, false};
    if (colCount < 2) return std::nullopt;
    for (int c = backwards ? n - 1 : 1; c >= 1 && c < n; c += step)
        if (stop(c)) return TabStopTarget{c, true};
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
