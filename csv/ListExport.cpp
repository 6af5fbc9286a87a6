/*
 * Builds tables from a task and writes them as CSV text or as a workbook. ExportTables chooses the
 * builder for a kind, and the builders make their measured cells through Writer, which pairs a
 * numeric value with its display text and format. CSV takes the text of each cell, while the
 * workbook receives the cells whole. The file functions load the task, build the complete output
 * in memory and then hand it to writeFile, so a failure while building leaves the target
 * untouched.
 */
#include "csv/ListExport.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "cutstats/BandTotals.h"
#include "cutstats/Costs.h"
#include "cutstats/MaterialUse.h"

#include "csv/FormulaGuard.h"
#include "csv/Workbook.h"
#include "platform/AtomicFile.h"
#include "platform/FileRead.h"

namespace csv {

namespace {

// The spreadsheet format that shows a number as text shows it: with as many
// decimals, or as a fraction of an inch ("23 3/4").
std::string formatFor(const std::string& text) {
    if (text.find('/') != std::string::npos) return "# ?\?/?\?";
    const size_t point = text.find('.');
    // One zero for each digit after the point: "12.50" has 5 characters with the point at 2, so 5
    // - 2 - 1 = 2 gives "0.00".
    return point == std::string::npos ? "0" : "0." + std::string(text.size() - point - 1, '0');
}

// For whole numbers, whose text holds no decimal mark and so needs no Writer.
Cell number(int64_t n) { return Cell::Number(static_cast<double>(n), std::to_string(n), "0"); }

// A negative count stands for no limit and becomes a word, not a number, in both outputs.
Cell count(int32_t n) { return n < 0 ? Cell("Infinite") : number(n); }

// Writes the cells of one list with one decimal mark.
class Writer {
public:
    // Keeps a reference to the task, which must outlive the Writer.
    Writer(const kw::ITask& task, char decimalMark) : task_(task), mark_(decimalMark) {}

    // Negative sizes mean no limit, as in count. Summed lengths go to cutLength directly, which
    // takes 64 bits and has no such case.
    Cell length(int32_t v) const { return v < 0 ? Cell("Infinite") : cutLength(v); }
    // The stored integer is divided by the scale to get the display value: 2375 at scale 10 is
    // 237.5. The lower bound of 1 keeps a scale of 0 from dividing by zero.
    Cell cutLength(int64_t v) const { return decimal(static_cast<double>(v) / std::max(1, task_.Scale()), cutstats::DisplayLength(task_, v)); }
    std::string offcuts(const std::vector<cutstats::OffcutSize>& o) const {
        return cutstats::OffcutList(task_, o, std::string(1, mark_));
    }
    // Metres with two decimals, whatever the locale of the process.
    Cell metres(double m) const {
        char text[32];
        // to_chars writes '.' in any locale but no terminating zero, so the string is cut at the
        // returned end.
        const auto end = std::to_chars(text, text + sizeof text, m, std::chars_format::fixed, 2).ptr;
        return decimal(m, std::string(text, end));
    }
    Cell money(double v) const { return decimal(v, cutstats::MoneyText(v)); }
    // A share as a percentage with two decimals ("25.00%").
    Cell percent(double share) const {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, share * 100, std::chars_format::fixed, 2).ptr;
        // The text shows share * 100 but the value stays the share, because a percent format
        // multiplies by 100 itself: 0.25 is shown as "25.00%".
        Cell c = decimal(share, std::string(text, end) + "%");
        // Replaces the derived format, which would be wrong here: formatFor counts the percent
        // sign as a decimal and gives "0.000" for "25.00%".
        c.format = "0.00%";
        return c;
    }

private:
    // pointText is the value as written with '.'; a task in inches with
    // fractions writes them ("23 3/4", as csvin reads them).
    Cell decimal(double value, std::string pointText) const {
        // The format is taken before the mark is replaced, since formatFor looks for '.'. With ','
        // as the mark, "2.5" gives format "0.0" and text "2,5"; in the other order the format
        // would be "0".
        std::string format = formatFor(pointText);
        std::replace(pointText.begin(), pointText.end(), '.', mark_);
        return Cell::Number(value, std::move(pointText), std::move(format));
    }

    const kw::ITask& task_;
    char mark_;
};

// An index outside the task's bands, such as a negative one for an edge without a band, gives an
// empty name.
std::string bandName(const kw::ITask& task, int32_t band) {
    return band >= 0 && band < task.Bands()->Count() ? task.Bands()->Item(band)->Name() : std::string();
}

std::string rawName(const kw::ITask& task, const kw::IJob& job) {
    return job.RawIndex() >= 0 && job.RawIndex() < task.Raws()->Count() ? task.Raws()->Item(job.RawIndex())->Name()
                                                                          : std::string();
}

// The band columns follow only in a task with bands, the trim columns only
// where a raw is trimmed: a list without them reads as before.
Table partsTable(const kw::ITask& task, const Writer& w) {
    // One flag governs both header and rows, so the optional columns stay aligned.
    const bool bands = task.Bands()->Count() > 0;
    Row header = {"No.", "Name", "Material", "Length", "Width", "Thickness", "Quantity", "Grain"};
    if (bands) header.insert(header.end(), {"Band top", "Band bottom", "Band left", "Band right"});
    Table out("Parts", header);
    const auto parts = task.Parts();
    for (int32_t i = 0; i < parts->Count(); ++i) {
        const auto p = parts->Item(i);
        // Numbered from 1, while the task's indexes start at 0. The cells must keep the order of
        // the header above.
        Row row = {number(i + 1),         p->Name(),           p->Spec(),
                   w.length(p->XSize()),  w.length(p->YSize()), w.length(p->ZSize()),
                   count(p->PlanNumber()), p->DirYX() ? "no" : "yes"};
        if (bands)
            row.insert(row.end(), {bandName(task, p->BandTop()), bandName(task, p->BandBottom()),
                                   bandName(task, p->BandLeft()), bandName(task, p->BandRight())});
        out.rows.push_back(std::move(row));
    }
    return out;
}

bool hasTrims(const kw::IRaw& r) {
    return r.TrimLeft() > 0 || r.TrimRight() > 0 || r.TrimTop() > 0 || r.TrimBottom() > 0;
}

Table rawsTable(const kw::ITask& task, const Writer& w) {
    const auto raws = task.Raws();
    bool trims = false;
    // A pass of its own, because the header is fixed before the first row. One trimmed raw gives
    // the four columns to all raws, and the untrimmed ones show their zeros there.
    for (int32_t i = 0; i < raws->Count(); ++i) trims = trims || hasTrims(*raws->Item(i));
    Row header = {"No.", "Name", "Material", "Length", "Width", "Thickness", "Stock", "Kerf", "Min cut", "Use first"};
    if (trims) header.insert(header.end(), {"Trim left", "Trim right", "Trim top", "Trim bottom"});
    Table out("Raws", header);
    for (int32_t i = 0; i < raws->Count(); ++i) {
        const auto r = raws->Item(i);
        Row row = {number(i + 1),           r->Name(),
                   r->Spec(),               w.length(r->XSize()),
                   w.length(r->YSize()),    w.length(r->ZSize()),
                   count(r->StockNumber()), w.length(r->CutWidth()),
                   w.length(r->MinCutSize()), r->UseFirst() ? "yes" : "no"};
        if (trims)
            row.insert(row.end(), {w.length(r->TrimLeft()), w.length(r->TrimRight()), w.length(r->TrimTop()),
                                   w.length(r->TrimBottom())});
        out.rows.push_back(std::move(row));
    }
    return out;
}

// Costs are headed with the task's currency, when it has one.
Table costsTable(const kw::ITask& task, const Writer& w) {
    // A task with the currency "EUR" gets "Boards cost (EUR)"; without one the headings stay bare.
    const std::string unit = task.Currency().empty() ? "" : " (" + task.Currency() + ")";
    Table out("Costs", {"Material", "Thickness", "Boards", "Remnants", "Boards cost" + unit, "Band metres",
                        "Band cost" + unit, "Cut metres", "Cut cost" + unit, "Total" + unit});
    const cutstats::CostTable table = cutstats::ComputeCosts(task);
    // Shared by the material rows and the total, so both fill the same columns in the same order.
    const auto row = [&](const std::string& material, Cell thickness, const cutstats::MaterialCost& r) {
        out.rows.push_back({material, std::move(thickness), number(r.boards), number(r.remnants), w.money(r.boardCost),
                            w.metres(r.bandMetres), w.money(r.bandCost), w.metres(r.cutMetres), w.money(r.cutCost),
                            w.money(r.total())});
    };
    for (const cutstats::MaterialCost& r : table.rows) row(r.specText, w.length(r.thickness), r);
    // The thickness is blank because the sum runs over all materials.
    row("Total", Cell(""), table.sum());
    return out;
}

// Every band of the task with its sizes, and the edges, pieces and metres of
// it in the task's jobs (nothing for a band no part placed carries).
Table bandsTable(const kw::ITask& task, const Writer& w) {
    Table out("Bands", {"Name", "Thickness", "Width", "Extra length", "Edges", "Pieces", "Metres"});
    const std::vector<kw::BandTotal> totals = kw::BandTotals(task);
    const auto bands = task.Bands();
    for (int32_t i = 0; i < bands->Count(); ++i) {
        const auto b = bands->Item(i);
        // Totals are matched by the band index they carry, not by their place in the list, which
        // may leave out unused bands.
        const auto t = std::find_if(totals.begin(), totals.end(), [i](const kw::BandTotal& t) { return t.band == i; });
        // A band without a total still gets its row, with zeros for edges, pieces and metres, so
        // the list can serve as a full list of the task's bands.
        const kw::BandTotal used = t == totals.end() ? kw::BandTotal{i, 0, 0, 0.0} : *t;
        out.rows.push_back({b->Name(), w.length(b->Thickness()), w.length(b->Width()), w.length(b->ExtraLength()),
                            number(used.edges), number(used.pieces), w.metres(used.metres)});
    }
    return out;
}

// Returns two tables, the single cuts and the saw figures. A job's repeat is a column in the
// first; its cuts are listed once, not once per board.
std::vector<Table> cutsTables(const kw::ITask& task, const cutstats::MinOffcut& min, const Writer& w) {
    Table cuts("Cuts", {"Job", "Board", "Repeat", "Part No.", "Part", "X", "Y", "Length", "Width", "Turned"});
    const auto jobs = task.Jobs();
    const auto parts = task.Parts();
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto job = jobs->Item(j);
        const std::string board = rawName(task, *job);
        const auto jobCuts = job->Cuts();
        for (int32_t c = 0; c < jobCuts->Count(); ++c) {
            const auto cut = jobCuts->Item(c);
            // The part index is used without a range test, unlike the band and raw indexes, so the
            // cuts must refer to existing parts.
            const auto part = parts->Item(cut->PartIndex());
            cuts.rows.push_back({job->Name(), board, number(job->Repeat()), part->Mark(), part->Name(),
                                 w.length(cut->X()), w.length(cut->Y()), w.length(cut->XSize()),
                                 w.length(cut->YSize()), cut->Direction() == kw::kDirYX ? "yes" : "no"});
        }
    }
    Table saw("Saw cuts",
              {"Job", "Boards", "Saw cuts per board", "Cut length per board", "Saw cuts", "Cut length", "Offcuts"});
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        // Holds the figures for one board (perBoard) and for all boards of the job (inAll); the
        // offcuts column takes the latter.
        const cutstats::JobSawFigures f = cutstats::JobSawStats(task, j, min);
        saw.rows.push_back({jobs->Item(j)->Name(), number(jobs->Item(j)->Repeat()), number(f.perBoard.cutCount),
                            w.cutLength(f.perBoard.cutLength), number(f.inAll.cutCount),
                            w.cutLength(f.inAll.cutLength), w.offcuts(f.inAll.offcuts)});
    }
    const cutstats::SawFigures all = cutstats::TaskSawStats(task, min);
    // Three blanks stand under Boards and the two per-board columns, which have no meaning for the
    // whole task. The totals come from TaskSawStats, not from adding up the rows above.
    saw.rows.push_back({"Total", "", "", "", number(all.cutCount), w.cutLength(all.cutLength), w.offcuts(all.offcuts)});
    return {cuts, saw};
}

// Per job, a row for each piece as the cut tree sees it (a grouped cut at
// its place in the group) and then one for each offcut kept.
Table layoutTable(const kw::ITask& task, const cutstats::MinOffcut& min, const Writer& w) {
    Table out("Layout", {"Job", "Boards", "Raw No.", "Board", "Piece", "Part No.", "Part", "X", "Y", "Length", "Width",
                         "Turned"});
    const auto jobs = task.Jobs();
    const auto parts = task.Parts();
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto job = jobs->Item(j);
        const bool hasRaw = job->RawIndex() >= 0 && job->RawIndex() < task.Raws()->Count();
        // The four leading cells shared by the job's rows. The raw number is the index plus 1,
        // matching "No." in the raws list, and is blank when the index is out of range.
        const Row board = {job->Name(), number(job->Repeat()), hasRaw ? number(job->RawIndex() + 1) : Cell(),
                           rawName(task, *job)};
        // Appends the four place and size cells. The row comes in by value, so callers move theirs
        // in and take the result back.
        const auto place = [&](Row row, const cutstats::Rect& r) {
            row.insert(row.end(), {w.length(r.x), w.length(r.y), w.length(r.xSize), w.length(r.ySize)});
            return row;
        };
        // Runs parallel to the job's cuts: boxes[c] is the box of cut c, so both must keep the
        // same order and length.
        const std::vector<cutstats::Rect> boxes = cutstats::CutBoxes(*job);
        const auto cuts = job->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c) {
            const auto cut = cuts->Item(c);
            const auto part = parts->Item(cut->PartIndex());
            Row row = board;
            row.insert(row.end(), {"part", part->Mark(), part->Name()});
            row = place(std::move(row), boxes[static_cast<size_t>(c)]);
            // Only pieces have a "Turned" cell. Offcut rows stop after the width, one cell short
            // of the header.
            row.push_back(cut->Direction() == kw::kDirYX ? "yes" : "no");
            out.rows.push_back(std::move(row));
        }
        // These offcuts have a position on the board, unlike the sizes with counts in the cuts
        // list.
        for (const cutstats::Rect& offcut : cutstats::JobSawStats(task, j, min).offcuts) {
            Row row = board;
            row.insert(row.end(), {"offcut", "", ""});
            out.rows.push_back(place(std::move(row), offcut));
        }
    }
    return out;
}

// The figures of the whole task: boards and use per material, the saw cuts,
// and the bands to order.
Table totalsTable(const kw::ITask& task, const cutstats::MinOffcut& min, const Writer& w) {
    // Puts several sections with different columns into one table, parted by empty rows. The index
    // of each further heading row is noted in headings.
    Table out("Totals", {"Material", "Thickness", "Boards", "Use"});
    for (const cutstats::MaterialUse& u : cutstats::ComputeMaterialUse(task))
        out.rows.push_back({u.specText, w.length(u.material.ZSize), number(u.figures.rawNumber),
                            w.percent(cutstats::UseOf(u.figures))});
    const cutstats::SummaryFigures all = cutstats::ComputeSummary(task);
    // The use of the whole task is worked out from its own summed figures, not as an average of
    // the material rows, which would ignore their different sizes.
    out.rows.push_back({"Total", "", number(all.rawNumber), w.percent(cutstats::UseOf(all))});
    const cutstats::SawFigures saw = cutstats::TaskSawStats(task, min);
    out.rows.push_back({});
    // Taken after the empty row and before the heading is added, so the current row count is the
    // index the heading gets. With 4 rows present it records 4, and the heading becomes rows[4].
    out.headings.push_back(out.rows.size());
    out.rows.push_back({"Saw cuts", "Cut length"});
    out.rows.push_back({number(saw.cutCount), w.cutLength(saw.cutLength)});
    // Without offcuts the section is left out whole, heading and empty row included.
    if (!saw.offcuts.empty()) {
        out.rows.push_back({});
        out.headings.push_back(out.rows.size());
        out.rows.push_back({"Offcuts of", "Thickness", "Length", "Width", "Count"});
        for (const cutstats::OffcutSize& o : saw.offcuts)
            out.rows.push_back({o.specText, w.length(o.material.ZSize), w.length(o.xSize), w.length(o.ySize),
                                number(o.count)});
    }
    const std::vector<kw::BandTotal> bands = kw::BandTotals(task);
    // An early return, so the band section has to stay last; a section added below it would be
    // missing from tasks without banded parts.
    if (bands.empty()) return out;
    out.rows.push_back({});
    out.headings.push_back(out.rows.size());
    out.rows.push_back({"Band", "Edges", "Pieces", "Metres"});
    for (const kw::BandTotal& b : bands)
        out.rows.push_back({bandName(task, b.band), number(b.edges), number(b.pieces), w.metres(b.metres)});
    return out;
}

// Keeps only the display text; the numeric value and format have no place in CSV.
std::vector<std::string> texts(const Row& row) {
    std::vector<std::string> fields;
    for (const Cell& c : row) fields.push_back(c.text);
    return fields;
}

void writeFile(const std::string& outPath, const std::string& data, std::uintmax_t readLimit) {
    try {
        kw::writeFileAtomically(outPath, data, readLimit);
    } catch (const std::system_error& e) {
        throw std::runtime_error("Cannot write '" + outPath + "': " + e.what());
    }
}

// The task is refreshed after loading and before a table reads it; both file exports start here.
std::shared_ptr<kw::ITask> loadTask(const std::string& taskPath) {
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(taskPath);
    task->Refresh();
    return task;
}

}  // namespace

// A decimal comma needs another separator, or each decimal number would need quotes. Any notation
// other than "," gets the defaults ',' and '.'.
CsvStyle StyleFor(const kw::NumberNotation& notation) {
    return notation.decimalPoint == "," ? CsvStyle{';', ','} : CsvStyle{};
}

std::string CsvLine(const std::vector<std::string>& fields, char separator) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += separator;
        // Guarded before the quoting test, so that an added apostrophe ends up inside the quotes:
        // =A1;B1 is written as "'=A1;B1".
        const std::string f = GuardFormula(fields[i]);
        // A number with a decimal comma in a ';' file stays a number, unquoted.
        const bool plainNumber = separator != ',' && !f.empty() && f.find_first_not_of("0123456789,") == std::string::npos;
        // All three possible separators force quotes, whichever is in use, so that DetectSeparator
        // does not count one inside a text field. A leading space is quoted too. In a ';' file 2,5
        // stays bare, while in a ',' file it is quoted.
        if (plainNumber || (f.find_first_of(",;\t\"\r\n") == std::string::npos && f.find(' ') != 0)) {
            line += f;
            continue;
        }
        line += '"';
        for (const char c : f) {
            // A quote inside the field is doubled, as ReadCsv expects: 3" pipe becomes "3"" pipe".
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    // An empty row gives just the line break, which makes the blank lines between the sections of
    // a table.
    return line + "\r\n";
}

std::vector<Table> ExportTables(const kw::ITask& task, ExportKind kind, const cutstats::MinOffcut& min,
                                char decimalMark) {
    const Writer w(task, decimalMark);
    // Cuts is the one kind that gives two tables. The offcut limit matters only to Cuts and
    // Layout.
    switch (kind) {
    case ExportKind::Parts: return {partsTable(task, w)};
    case ExportKind::Raws: return {rawsTable(task, w)};
    case ExportKind::Cuts: return cutsTables(task, min, w);
    case ExportKind::Bands: return {bandsTable(task, w)};
    case ExportKind::Layout: return {layoutTable(task, min, w)};
    case ExportKind::Costs: return {costsTable(task, w)};
    }
    // Reached only by a value outside the enum, which gives no tables.
    return {};
}

Table TotalsTable(const kw::ITask& task, const cutstats::MinOffcut& min, char decimalMark) {
    return totalsTable(task, min, Writer(task, decimalMark));
}

std::string ExportCsv(const kw::ITask& task, ExportKind kind, const cutstats::MinOffcut& min, const CsvStyle& style) {
    // The byte order mark tells a spreadsheet that the text is UTF-8.
    std::string out = "\xEF\xBB\xBF";
    for (const Table& table : ExportTables(task, kind, min, style.decimalMark)) {
        // The mark is 3 bytes long, so a larger size means that a table has been written and a
        // blank line is due. A change to the prefix must change this number.
        if (out.size() > 3) out += "\r\n";
        for (const Row& row : table.rows) out += CsvLine(texts(row), style.separator);
    }
    return out;
}

void ExportCsvFile(const std::string& taskPath, const std::string& outPath, ExportKind kind,
                   const cutstats::MinOffcut& min, const CsvStyle& style) {
    // The loaded task is a temporary that lives until the whole statement ends, so it outlasts the
    // building of the text.
    writeFile(outPath, ExportCsv(*loadTask(taskPath), kind, min, style), kw::kMaxFileSize);
}

void ExportWorkbookFile(const std::string& taskPath, const std::string& outPath, ExportKind kind,
                        const cutstats::MinOffcut& min, char decimalMark) {
    // Held in a variable because two calls read it; the file is loaded just once for all sheets.
    const auto task = loadTask(taskPath);
    std::vector<Table> sheets = ExportTables(*task, kind, min, decimalMark);
    // Added after the list's own tables, so the totals are the last sheet.
    sheets.push_back(TotalsTable(*task, min, decimalMark));
    writeFile(outPath, WorkbookBytes(sheets), kw::kMaxFileSize);
}

}  // namespace csv
