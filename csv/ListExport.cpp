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

std::string length(const kw::ITask& task, int32_t v) {
    return v < 0 ? std::string("Infinite") : cutstats::DisplayLength(task, v);
}

std::string count(int32_t n) { return n < 0 ? std::string("Infinite") : std::to_string(n); }

std::string bandName(const kw::ITask& task, int32_t band) {
    return band >= 0 && band < task.Bands()->Count() ? task.Bands()->Item(band)->Name() : std::string();
}

// The band columns follow only in a task with bands, the trim columns only
// where a raw is trimmed: a list without them reads as before.
std::string partsCsv(const kw::ITask& task) {
    const bool bands = task.Bands()->Count() > 0;
    std::vector<std::string> header = {"No.", "Name", "Material", "Length", "Width", "Thickness", "Quantity", "Grain"};
    if (bands) header.insert(header.end(), {"Band top", "Band bottom", "Band left", "Band right"});
    std::string out = CsvLine(header);
    const auto parts = task.Parts();
    for (int32_t i = 0; i < parts->Count(); ++i) {
        const auto p = parts->Item(i);
        std::vector<std::string> row = {std::to_string(i + 1),     p->Name(),
                                        p->Spec(),                 length(task, p->XSize()),
                                        length(task, p->YSize()),  length(task, p->ZSize()),
                                        count(p->PlanNumber()),    p->DirYX() ? "no" : "yes"};
        if (bands)
            row.insert(row.end(), {bandName(task, p->BandTop()), bandName(task, p->BandBottom()),
                                   bandName(task, p->BandLeft()), bandName(task, p->BandRight())});
        out += CsvLine(row);
    }
    return out;
}

bool hasTrims(const kw::IRaw& r) {
    return r.TrimLeft() > 0 || r.TrimRight() > 0 || r.TrimTop() > 0 || r.TrimBottom() > 0;
}

std::string rawsCsv(const kw::ITask& task) {
    const auto raws = task.Raws();
    bool trims = false;
    for (int32_t i = 0; i < raws->Count(); ++i) trims = trims || hasTrims(*raws->Item(i));
    std::vector<std::string> header = {"No.", "Name", "Material", "Length", "Width", "Thickness", "Stock"};
    if (trims) header.insert(header.end(), {"Trim left", "Trim right", "Trim top", "Trim bottom"});
    std::string out = CsvLine(header);
    for (int32_t i = 0; i < raws->Count(); ++i) {
        const auto r = raws->Item(i);
        std::vector<std::string> row = {std::to_string(i + 1),    r->Name(),
                                        r->Spec(),                length(task, r->XSize()),
                                        length(task, r->YSize()), length(task, r->ZSize()),
                                        count(r->StockNumber())};
        if (trims)
            row.insert(row.end(), {length(task, r->TrimLeft()), length(task, r->TrimRight()),
                                   length(task, r->TrimTop()), length(task, r->TrimBottom())});
        out += CsvLine(row);
    }
    return out;
}

// Metres with two decimals and a decimal point whatever the user's locale.
std::string metres(double m) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, m, std::chars_format::fixed, 2).ptr;
    return std::string(text, end);
}

// Every band of the task with its sizes, and the edges, pieces and metres of
// it in the task's jobs (nothing for a band no part placed carries).
std::string bandsCsv(const kw::ITask& task) {
    std::string out = CsvLine({"Name", "Thickness", "Width", "Extra length", "Edges", "Pieces", "Metres"});
    const std::vector<kw::BandTotal> totals = kw::BandTotals(task);
    const auto bands = task.Bands();
    for (int32_t i = 0; i < bands->Count(); ++i) {
        const auto b = bands->Item(i);
        const auto t = std::find_if(totals.begin(), totals.end(), [i](const kw::BandTotal& t) { return t.band == i; });
        const kw::BandTotal used = t == totals.end() ? kw::BandTotal{i, 0, 0, 0.0} : *t;
        out += CsvLine({b->Name(), length(task, b->Thickness()), length(task, b->Width()),
                        length(task, b->ExtraLength()), std::to_string(used.edges), std::to_string(used.pieces),
                        metres(used.metres)});
    }
    return out;
}

std::string cutsCsv(const kw::ITask& task, const cutstats::MinOffcut& min) {
    std::string out = CsvLine({"Job", "Board", "Repeat", "Part No.", "Part", "X", "Y", "Length", "Width", "Turned"});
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
            out += CsvLine({job->Name(), board, std::to_string(job->Repeat()), part->Mark(), part->Name(),
                            length(task, cut->X()), length(task, cut->Y()), length(task, cut->XSize()),
                            length(task, cut->YSize()), cut->Direction() == kw::kDirYX ? "yes" : "no"});
        }
    }
    out += "\r\n";
    out += CsvLine({"Job", "Boards", "Saw cuts per board", "Cut length per board", "Saw cuts", "Cut length",
                    "Offcuts"});
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const cutstats::JobSawFigures f = cutstats::JobSawStats(task, j, min);
        out += CsvLine({jobs->Item(j)->Name(), std::to_string(jobs->Item(j)->Repeat()),
                        std::to_string(f.perBoard.cutCount), cutstats::DisplayLength(task, f.perBoard.cutLength),
                        std::to_string(f.inAll.cutCount), cutstats::DisplayLength(task, f.inAll.cutLength),
                        cutstats::OffcutList(task, f.inAll.offcuts)});
    }
    const cutstats::SawFigures all = cutstats::TaskSawStats(task, min);
    out += CsvLine({"Total", "", "", "", std::to_string(all.cutCount), cutstats::DisplayLength(task, all.cutLength),
                    cutstats::OffcutList(task, all.offcuts)});
    return out;
}

}  // namespace

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        const std::string f = GuardFormula(fields[i]);
        if (f.find_first_of(",;\t\"\r\n") == std::string::npos && f.find(' ') != 0) {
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

std::string ExportCsv(const kw::ITask& task, ExportKind kind, const cutstats::MinOffcut& min) {
    std::string body;
    switch (kind) {
    case ExportKind::Parts: body = partsCsv(task); break;
    case ExportKind::Raws: body = rawsCsv(task); break;
    case ExportKind::Cuts: body = cutsCsv(task, min); break;
    case ExportKind::Bands: body = bandsCsv(task); break;
    }
    return "\xEF\xBB\xBF" + body;
}

void ExportCsvFile(const std::string& taskPath, const std::string& outPath, ExportKind kind,
                   const cutstats::MinOffcut& min) {
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(taskPath);
    task->Refresh();
    const std::string text = ExportCsv(*task, kind, min);
    try {
        kw::writeFileAtomically(outPath, text, kw::kMaxFileSize);
    } catch (const std::system_error& e) {
        throw std::runtime_error("Cannot write '" + outPath + "': " + e.what());
    }
}

}  // namespace csv
