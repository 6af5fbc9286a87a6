// A parts, raws or edge bands list read from a CSV table: which column holds
// what (found by the header names, changeable by the user), every row
// checked, and the items appended to a task only when all rows are good.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contract/TaskStore.h"
#include "csv/CsvReader.h"
#include "csv/Encoding.h"
#include "csv/Numbers.h"
#include "platform/FileRead.h"
#include "platform/SettingsStore.h"
#include "platform/Translatable.h"

namespace csv {

enum class ListKind { Parts, Raws, Bands };

// What a column of the file holds. Kerf, MinCut and UseFirst belong to raws
// only: their saw settings, and whether the optimiser takes them before other
// boards (offcuts in stock). A parts list names the band on each edge of the
// part upright; a raws list gives the strips trimmed off each edge; a bands
// list gives each band's name, thickness, width and extra length.
enum class Column {
    Ignore, Name, Length, Width, Thickness, Quantity, Material, Grain, Rotate, Kerf, MinCut, UseFirst,
    BandTop, BandBottom, BandLeft, BandRight, TrimLeft, TrimRight, TrimTop, TrimBottom, ExtraLength
};

inline constexpr Column kColumns[] = {
    Column::Ignore,     Column::Name,      Column::Length,    Column::Width,      Column::Thickness,
    Column::Quantity,   Column::Material,  Column::Grain,     Column::Rotate,     Column::Kerf,
    Column::MinCut,     Column::UseFirst,  Column::BandTop,   Column::BandBottom, Column::BandLeft,
    Column::BandRight,  Column::TrimLeft,  Column::TrimRight, Column::TrimTop,    Column::TrimBottom,
    Column::ExtraLength};

// Stable English key of a column ("length"), used in the settings.
std::string ColumnKey(Column c);
std::optional<Column> ColumnFromKey(const std::string& key);

// The column a header names (English, German or Chinese, usual synonyms,
// any case); Ignore for an unknown header.
Column ColumnFromHeader(const std::string& header);

// One column per header field; a second column of a kind is ignored.
std::vector<Column> GuessMapping(const std::vector<std::string>& header);

// The mapping for a header: the one the user chose for each header text
// before (kept in settings), else guessed from the names.
std::vector<Column> RememberedMapping(const kw::SettingsStore& settings, const std::vector<std::string>& header);
void RememberMapping(kw::SettingsStore& settings, const std::vector<std::string>& header,
                     const std::vector<Column>& mapping);

// How a header's columns map; GuessMapping, or RememberedMapping bound to
// the settings.
using MappingOf = std::function<std::vector<Column>(const std::vector<std::string>&)>;

// Drops the title lines a spreadsheet may have above the header, so that
// the header is the first record. The header is the first of the leading
// records whose mapping holds a length and a width, or a name and a
// thickness, width or extra length (a bands list); without such a record,
// the first that is not blank. Returns a warning naming the dropped lines
// that held text ("lines 1 to 2 above the header are not imported"), or
// none.
std::optional<kw::Message> DropLinesAboveHeader(CsvTable& table, const MappingOf& mappingOf);

// One row of the list in the task's internal units. A band's thickness is
// zSize, its width ySize.
struct ListItem {
    std::string name, material;
    int32_t xSize = 0, ySize = 0, zSize = 0;
    int32_t number = 1;  // plan or stock; -1 unlimited
    bool mayTurn = true;
    std::optional<int32_t> cutWidth, minCutSize;  // a raw's saw settings; none: the task's default
    bool useFirst = false;
    std::string bandTop, bandBottom, bandLeft, bandRight;  // band names, empty for none
    int32_t trimLeft = 0, trimRight = 0, trimTop = 0, trimBottom = 0;
    int32_t extraLength = 0;
};

struct ListReading {
    std::vector<ListItem> items;
    std::vector<Problem> problems;  // every refused row, by line and column
    std::vector<kw::Message> warnings;  // what was assumed for the whole file
    DecimalMark mark = DecimalMark::Unknown;
};

// Reads every row after the header (the first record). Sizes are in the
// task's display units; blank rows are skipped. A parts quantity left empty
// (or no quantity column, which is warned of) is 1, a raws stock left empty
// is unlimited; "Infinite" is unlimited. A size that would be 0 in the task's
// units and a row with more fields than the header are refused, as are trims
// that leave nothing of a raw and a band without a name. A band a parts list
// names that the task lacks is warned of: it is added with thickness 0 (a
// bands list gives its sizes). Names and materials lose the apostrophe that
// guards a formula (UnguardFormula). Columns whose content is not imported
// (an unknown header, a second column of a kind, saw settings in a parts
// list, grain in a raws list) are warned of; a column of row numbers ("No.",
// "Pos") is left out without a word. For a task that has raws, parts of a
// material (Spec and thickness) that no raw is of are warned of too.
ListReading ReadList(const CsvTable& table, const std::vector<Column>& mapping, const kw::ITask& task,
                     ListKind kind);

// Appends the items to the task's parts or raws (raws get the task's default
// cut length, and its default kerf and minimum cut size where the list has
// none). A part's bands are found by name (blanks around and letter case
// aside), a band the task lacks is added; a bands list gives the sizes of the
// bands it names and adds the others.
void AppendToTask(kw::ITask& task, const std::vector<ListItem>& items, ListKind kind);

// Reads the CSV file, in the code page given, into the task file: all rows
// or, on any problem, none (then throws CsvError listing every problem).
// mapping empty: from the header. A task file that would grow past
// taskReadLimit, which the task file reader refuses, is not written
// (StoreError). Returns the warnings in English.
std::vector<std::string> ImportCsvFile(const std::string& csvPath, const std::string& taskPath, ListKind kind,
                                       const std::vector<Column>& mapping = {},
                                       std::uintmax_t taskReadLimit = kw::kMaxFileSize,
                                       Encoding encoding = Encoding::Utf8);

}  // namespace csv
