#include "csv/ListExport.h"

#include <system_error>

#include "csv/FormulaGuard.h"
#include "platform/AtomicFile.h"
#include "platform/FileRead.h"

namespace csv {

namespace {

std::string length(const kw::ITask& task, int32_t v) {
    return v < 0 ? std::string("Infinite") : cutstats::DisplayLength(task, v);
}

std::string count(int32_t n) { return n < 0 ? std::string("Infinite") : std::to_string(n); }

std::string partsCsv(const kw::ITask& task) {
    std::string out = CsvLine({"No.", "Name", "Material", "Length", "Width", "Thickness", "Quantity", "Grain"});
    const auto parts = task.Parts();
    for (int32_t i = 0; i < parts->Count(); ++i) {
        const auto p = parts->Item(i);
        out += CsvLine({std::to_string(i + 1), p->Name(), p->Spec(), length(task, p->XSize()),
                        length(task, p->YSize()), length(task, p->ZSize()), count(p->PlanNumber()),
                        p->DirYX() ? "no" : "yes"});
    }
    return out;
}

std::string rawsCsv(const kw::ITask& task) {
    std::string out = CsvLine({"No.", "Name", "Material", "Length", "Width", "Thickness", "Stock", "Kerf", "Min cut"});
    const auto raws = task.Raws();
    for (int32_t i = 0; i < raws->Count(); ++i) {
        const auto r = raws->Item(i);
        out += CsvLine({std::to_string(i + 1), r->Name(), r->Spec(), length(task, r->XSize()),
                        length(task, r->YSize()), length(task, r->ZSize()), count(r->StockNumber()),
                        length(task, r->CutWidth()), length(task, r->MinCutSize())});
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
