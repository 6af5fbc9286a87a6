#include "csv/ListExport.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "cutstats/BandTotals.h"

#include "csv/FormulaGuard.h"
#include "platform/AtomicFile.h"
#include "platform/FileRead.h"

namespace csv {

namespace {

// Writes the lines of one list in one style.
class Writer {
public:
    Writer(const kw::ITask& task, const CsvStyle& style) : task_(task), style_(style) {}

    std::string length(int32_t v) const { return v < 0 ? std::string("Infinite") : shown(v); }
    std::string cutLength(int64_t v) const { return shown(v); }
    std::string offcuts(const std::vector<cutstats::OffcutSize>& o) const {
        return cutstats::OffcutList(task_, o, std::string(1, style_.decimalMark));
    }
    // Metres with two decimals, whatever the locale of the process.
    std::string metres(double m) const {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, m, std::chars_format::fixed, 2).ptr;
        return withMark(std::string(text, end));
    }
    std::string line(const std::vector<std::string>& fields) const { return CsvLine(fields, style_.separator); }

private:
    // A task in inches with fractions writes them ("23 3/4", as csvin reads
    // them); a length between its fractions keeps its exact decimals.
    std::string shown(int64_t v) const { return withMark(cutstats::DisplayLength(task_, v)); }
    std::string withMark(std::string text) const {
        std::replace(text.begin(), text.end(), '.', style_.decimalMark);
        return text;
    }

    const kw::ITask& task_;
    const CsvStyle& style_;
};

std::string count(int32_t n) { return n < 0 ? std::string("Infinite") : std::to_string(n); }

std::string bandName(const kw::ITask& task, int32_t band) {
    return band >= 0 && band < task.Bands()->Count() ? task.Bands()->Item(band)->Name() : std::string();
}

// The band columns follow only in a task with bands, the trim columns only
// where a raw is trimmed: a list without them reads as before.
std::string partsCsv(const kw::ITask& task, const Writer& w) {
    const bool bands = task.Bands()->Count() > 0;
    std::vector<std::string> header = {"No.", "Name", "Material", "Length", "Width", "Thickness", "Quantity", "Grain"};
    if (bands) header.insert(header.end(), {"Band top", "Band bottom", "Band left", "Band right"});
    std::string out = w.line(header);
    const auto parts = task.Parts();
    for (int32_t i = 0; i < parts->Count(); ++i) {
        const auto p = parts->Item(i);
        std::vector<std::string> row = {std::to_string(i + 1), p->Name(),           p->Spec(),
                                        w.length(p->XSize()),  w.length(p->YSize()), w.length(p->ZSize()),
                                        count(p->PlanNumber()), p->DirYX() ? "no" : "yes"};
        if (bands)
            row.insert(row.end(), {bandName(task, p->BandTop()), bandName(task, p->BandBottom()),
                                   bandName(task, p->BandLeft()), bandName(task, p->BandRight())});
        out += w.line(row);
    }
    return out;
}

bool hasTrims(const kw::IRaw& r) {
    return r.TrimLeft() > 0 || r.TrimRight() > 0 || r.TrimTop() > 0 || r.TrimBottom() > 0;
}

std::string rawsCsv(const kw::ITask& task, const Writer& w) {
    const auto raws = task.Raws();
    bool trims = false;
    for (int32_t i = 0; i < raws->Count(); ++i) trims = trims || hasTrims(*raws->Item(i));
    std::vector<std::string> header = {"No.",   "Name",  "Material", "Length",  "Width",
                                       "Thickness", "Stock", "Kerf", "Min cut", "Use first"};
    if (trims) header.insert(header.end(), {"Trim left", "Trim right", "Trim top", "Trim bottom"});
    std::string out = w.line(header);
    for (int32_t i = 0; i < raws->Count(); ++i) {
        const auto r = raws->Item(i);
        std::vector<std::string> row = {std::to_string(i + 1),     r->Name(),
                                        r->Spec(),                 w.length(r->XSize()),
                                        w.length(r->YSize()),      w.length(r->ZSize()),
                                        count(r->StockNumber()),   w.length(r->CutWidth()),
                                        w.length(r->MinCutSize()), r->UseFirst() ? "yes" : "no"};
        if (trims)
            row.insert(row.end(), {w.length(r->TrimLeft()), w.length(r->TrimRight()),
                                   w.length(r->TrimTop()), w.length(r->TrimBottom())});
        out += w.line(row);
    }
    return out;
}

// Every band of the task with its sizes, and the edges, pieces and metres of
// it in the task's jobs (nothing for a band no part placed carries).
std::string bandsCsv(const kw::ITask& task, const Writer& w) {
    std::string out = w.line({"Name", "Thickness", "Width", "Extra length", "Edges", "Pieces", "Metres"});
    const std::vector<kw::BandTotal> totals = kw::BandTotals(task);
    const auto bands = task.Bands();
    for (int32_t i = 0; i < bands->Count(); ++i) {
        const auto b = bands->Item(i);
        const auto t = std::find_if(totals.begin(), totals.end(), [i](const kw::BandTotal& t) { return t.band == i; });
        const kw::BandTotal used = t == totals.end() ? kw::BandTotal{i, 0, 0, 0.0} : *t;
        out += w.line({b->Name(), w.length(b->Thickness()), w.length(b->Width()), w.length(b->ExtraLength()),
                       std::to_string(used.edges), std::to_string(used.pieces), w.metres(used.metres)});
    }
    return out;
}

std::string cutsCsv(const kw::ITask& task, const cutstats::MinOffcut& min, const Writer& w) {
    std::string out = w.line({"Job", "Board", "Repeat", "Part No.", "Part", "X", "Y", "Length", "Width", "Turned"});
    const auto jobs = task.Jobs();
    const auto raws = task.Raws();
    const auto parts = task.Parts();
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto job = jobs->Item(j);
        const std::string board =
            job->RawIndex() >= 0 && job->RawIndex() < raws->Count() ? raws->Item(job->RawIndex())->Name() : "";
        const auto cuts = job->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c) {
            const auto cut = cuts->Item(c);
            const auto part = parts->Item(cut->PartIndex());
            out += w.line({job->Name(), board, std::to_string(job->Repeat()), part->Mark(), part->Name(),
                           w.length(cut->X()), w.length(cut->Y()), w.length(cut->XSize()), w.length(cut->YSize()),
                           cut->Direction() == kw::kDirYX ? "yes" : "no"});
        }
    }
    out += "\r\n";
    out += w.line({"Job", "Boards", "Saw cuts per board", "Cut length per board", "Saw cuts", "Cut length",
                   "Offcuts"});
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const cutstats::JobSawFigures f = cutstats::JobSawStats(task, j, min);
        out += w.line({jobs->Item(j)->Name(), std::to_string(jobs->Item(j)->Repeat()),
                       std::to_string(f.perBoard.cutCount), w.cutLength(f.perBoard.cutLength),
                       std::to_string(f.inAll.cutCount), w.cutLength(f.inAll.cutLength), w.offcuts(f.inAll.offcuts)});
    }
    const cutstats::SawFigures all = cutstats::TaskSawStats(task, min);
    out += w.line({"Total", "", "", "", std::to_string(all.cutCount), w.cutLength(all.cutLength),
                   w.offcuts(all.offcuts)});
    return out;
}

}  // namespace

CsvStyle StyleFor(const kw::NumberNotation& notation) {
    return notation.decimalPoint == "," ? CsvStyle{';', ','} : CsvStyle{};
}

std::string CsvLine(const std::vector<std::string>& fields, char separator) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += separator;
        const std::string f = GuardFormula(fields[i]);
        // A number with a decimal comma in a ';' file stays a number, unquoted.
        const bool plainNumber = separator != ',' && !f.empty() && f.find_first_not_of("0123456789,") == std::string::npos;
        if (plainNumber || (f.find_first_of(",;\t\"\r\n") == std::string::npos && f.find(' ') != 0)) {
            line += f;
            continue;
        }
        line += '"';
        for (const char c : f) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    return line + "\r\n";
}

std::string ExportCsv(const kw::ITask& task, ExportKind kind, const cutstats::MinOffcut& min, const CsvStyle& style) {
    const Writer w(task, style);
    std::string body;
    switch (kind) {
    case ExportKind::Parts: body = partsCsv(task, w); break;
    case ExportKind::Raws: body = rawsCsv(task, w); break;
    case ExportKind::Cuts: body = cutsCsv(task, min, w); break;
    case ExportKind::Bands: body = bandsCsv(task, w); break;
    }
    return "\xEF\xBB\xBF" + body;
}

void ExportCsvFile(const std::string& taskPath, const std::string& outPath, ExportKind kind,
                   const cutstats::MinOffcut& min, const CsvStyle& style) {
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(taskPath);
    task->Refresh();
    const std::string text = ExportCsv(*task, kind, min, style);
    try {
        kw::writeFileAtomically(outPath, text, kw::kMaxFileSize);
    } catch (const std::system_error& e) {
        throw std::runtime_error("Cannot write '" + outPath + "': " + e.what());
    }
}

}  // namespace csv
