// The task's parts list, raws list, cut list or edge bands as CSV text that a
// spreadsheet opens as it is: UTF-8 with a byte order mark, CRLF line ends,
// sizes in display units, ',' between fields and '.' as the decimal mark, or
// for a user whose numbers have a decimal comma ';' and ',' (what a
// spreadsheet in such a locale reads). The same tables also go into a
// spreadsheet workbook, with numbers as numbers and a sheet of totals.
#pragma once

#include <string>

#include "contract/TaskStore.h"
#include "csv/Tables.h"
#include "cutstats/SawStats.h"
#include "platform/NumberText.h"

namespace csv {

enum class ExportKind { Parts, Raws, Cuts, Bands, Layout, Costs };

struct CsvStyle {
    char separator = ',';
    char decimalMark = '.';
};

// The style for the notation the user reads numbers in.
CsvStyle StyleFor(const kw::NumberNotation& notation);

// One CSV line (with its CRLF) of the fields, quoted where they need it;
// a field a spreadsheet would run as a formula is guarded (GuardFormula).
std::string CsvLine(const std::vector<std::string>& fields, char separator = ',');

// Parts and raws with the header that the import reads back. The cut list:
// per job, board, repeat and each cut's part, position, size and turn; then
// per job and in all the saw cuts, cut length and offcuts above min. The
// bands: each band's name and sizes, which a bands import reads back, and its
// edges, pieces and metres in the task's jobs. The layout: per job a row for
// each piece placed (its raw, part, place, size and turn) and for each
// offcut above min. The costs: per material the boards (remnants among
// them), band metres and cut metres with their costs, and the total.
// decimalMark stands in every number for '.'.
std::vector<Table> ExportTables(const kw::ITask& task, ExportKind kind, const cutstats::MinOffcut& min,
                                char decimalMark = '.');

// The task's totals: boards and use per material, saw cuts and cut length,
// the offcuts per material and size, and each band in use with its edges, pieces and metres.
Table TotalsTable(const kw::ITask& task, const cutstats::MinOffcut& min, char decimalMark = '.');

// The tables of ExportTables as CSV, a blank line between two tables.
std::string ExportCsv(const kw::ITask& task, ExportKind kind, const cutstats::MinOffcut& min,
                      const CsvStyle& style = {});

// Writes ExportCsv of the task file into outPath, replacing it only once
// complete, and only with a file small enough for csvin to read.
void ExportCsvFile(const std::string& taskPath, const std::string& outPath, ExportKind kind,
                   const cutstats::MinOffcut& min, const CsvStyle& style = {});

// Writes the tables of ExportTables, a sheet each, and the totals into a
// workbook at outPath, replacing it only once complete.
void ExportWorkbookFile(const std::string& taskPath, const std::string& outPath, ExportKind kind,
                        const cutstats::MinOffcut& min, char decimalMark = '.');

}  // namespace csv
