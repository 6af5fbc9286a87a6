// A parts, raws or edge bands list read from a CSV table: which column holds
// what (found by the header names, changeable by the user), every row
// checked, and the items appended to a task only when all rows are good.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contract/TaskStore.h"
#include "csv/CsvReader.h"
#include "csv/Numbers.h"
#include "platform/FileRead.h"
#include "platform/SettingsStore.h"

namespace csv {

enum class ListKind { Parts, Raws, Bands };

// What a column of the file holds. A parts list names the band on each edge
// of the part upright; a raws list gives the strips trimmed off each edge; a
// bands list gives each band's name, thickness, width and extra length.
enum class Column {
    Ignore, Name, Length, Width, Thickness, Quantity, Material, Grain, Rotate,
    BandTop, BandBottom, BandLeft, BandRight, TrimLeft, TrimRight, TrimTop, TrimBottom, ExtraLength
};

inline constexpr Column kColumns[] = {
    Column::Ignore,    Column::Name,       Column::Length,   Column::Width,     Column::Thickness,
    Column::Quantity,  Column::Material,   Column::Grain,    Column::Rotate,    Column::BandTop,
    Column::BandBottom, Column::BandLeft,  Column::BandRight, Column::TrimLeft, Column::TrimRight,
    Column::TrimTop,   Column::TrimBottom, Column::ExtraLength};

// Stable English key of a column ("length"), used in the settings.
std::string ColumnKey(Column c);
std::optional<Column> ColumnFromKey(const std::string& key);

// The column a header names (English or Chinese, usual synonyms, any case);
// Ignore for an unknown header.
Column ColumnFromHeader(const std::string& header);

// One column per header field; a second column of a kind is ignored.
std::vector<Column> GuessMapping(const std::vector<std::string>& header);

// The mapping for a header: the one the user chose for each header text
// before (kept in settings), else guessed from the names.
std::vector<Column> RememberedMapping(const kw::SettingsStore& settings, const std::vector<std::string>& header);
void RememberMapping(kw::SettingsStore& settings, const std::vector<std::string>& header,
                     const std::vector<Column>& mapping);

// One row of the list in the task's internal units. A band's thickness is
// zSize, its width ySize.
struct ListItem {
    std::string name, material;
    int32_t xSize = 0, ySize = 0, zSize = 0;
    int32_t number = 1;  // plan or stock; -1 unlimited
    bool mayTurn = true;
    std::string bandTop, bandBottom, bandLeft, bandRight;  // band names, empty for none
    int32_t trimLeft = 0, trimRight = 0, trimTop = 0, trimBottom = 0;
    int32_t extraLength = 0;
};

struct ListReading {
    std::vector<ListItem> items;
    std::vector<Problem> problems;  // every refused row, by line and column
    std::vector<std::string> warnings;  // what was assumed for the whole file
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
// guards a formula (UnguardFormula).
ListReading ReadList(const CsvTable& table, const std::vector<Column>& mapping, const kw::ITask& task,
                     ListKind kind);

// Appends the items to the task's parts or raws (raws get the task's default
// kerf, cut length and minimum cut size). A part's bands are found by name
// (blanks around and letter case aside), a band the task lacks is added; a
// bands list gives the sizes of the bands it names and adds the others.
void AppendToTask(kw::ITask& task, const std::vector<ListItem>& items, ListKind kind);

// Reads the CSV file into the task file: all rows or, on any problem, none
// (then throws CsvError listing every problem). mapping empty: from the
// header. A task file that would grow past taskReadLimit, which the task
// file reader refuses, is not written (StoreError). Returns the warnings.
std::vector<std::string> ImportCsvFile(const std::string& csvPath, const std::string& taskPath, ListKind kind,
                                       const std::vector<Column>& mapping = {},
                                       std::uintmax_t taskReadLimit = kw::kMaxFileSize);

}  // namespace csv
