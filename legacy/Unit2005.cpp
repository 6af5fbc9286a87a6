/*
 * Turns a task into the lines of a Lindar 2005 file and such a file back into a task. The lines
 * carry no tags, so a value is known only by its place: each write function and its read
 * counterpart must go through the same lines in the same order, from the header with the counts
 * through raws, parts and jobs to the trailer. Raws and parts are read before the jobs, whose
 * indexes are checked against them and whose sizes come from them. ExportTask and ImportTask add
 * the file handling and return a warning, empty when there is nothing to tell.
 */
#include "legacy/Unit2005.h"

#include "legacy/CutValues.h"
#include "legacy/ExportLosses.h"
#include "legacy/FileIo.h"

#include <ctime>
#include <optional>

namespace legacy {
namespace {

constexpr std::string_view kVersionLine = "Version=3";
constexpr std::string_view kJobNamePrefix = "作业";

// Lines each record takes at the least, for checking counts against the
// length of the file.
constexpr int kRawLines = 5;
constexpr int kPartLines = 6;
// A job without cuts and spaces: raw index, repeat and the counts of groups, cuts and spaces.
constexpr int kJobLines = 5;
// Also the exact length of a group, since readJob skips groups by this number.
constexpr int kGroupLines = 3;
constexpr int kCutLines = 4;
constexpr int kSpaceLines = 6;

std::string nth(const char* kind, int32_t index)
{
    // Indexes count from 0, messages from 1: index 0 of "raw" becomes "raw 1".
    return std::string(kind) + " " + std::to_string(index + 1);
}

void writeRaw(CutLineWriter& out, const kw::IRaw& raw, const std::string& name)
{
    out.text(raw.Name(), name + "'s name");
    // Lengths go out in length units of 100: an XSize of 60050 is written as 600.5.
    out.length(raw.XSize());
    out.length(raw.YSize());
    out.integer(raw.LeftNumber());
    out.integer(raw.StockNumber());
}

void writePart(CutLineWriter& out, const kw::IPart& part, const std::string& name)
{
    out.text(part.Name(), name + "'s name");
    out.length(part.XSize());
    out.length(part.YSize());
    out.integer(part.LeftNumber());
    out.integer(part.PlanNumber());
    // flag() looks at the low 8 bits only; in -1 they are all set, so it reads back as true.
    out.integer(part.DirYX() ? -1 : 0);
}

void writeJob(CutLineWriter& out, const kw::IJob& job, const kw::IPartCollection& parts, const std::string& name)
{
    out.integer(job.RawIndex());
    out.integer(job.Repeat());
    // The reader skips kGroupLines lines for each group counted here, so 0 means that the cut
    // count follows at once.
    out.integer(0);  // no groups
    const auto cuts = job.Cuts();
    out.integer(cuts->Count());
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const auto cut = cuts->Item(i);
        // A cut's sizes are not written, the reader takes them from the part. A cut without a
        // valid part could not be restored, so it stops the export.
        const int32_t partIndex = cut->PartIndex();
        if (partIndex < 0 || partIndex >= parts.Count())
            throw CutFileError(name + ", " + nth("cut", i) + ": part index " + std::to_string(partIndex) +
                               " is out of range (the task has " + std::to_string(parts.Count()) + " parts)");
        const auto part = parts.Item(partIndex);
        // Judged by the sizes, not by Direction(): a 600 by 400 part placed as 400 by 600 gives 1.
        // A square part matches too and gives 1, which readCut allows for. Sizes that match
        // neither way give 0 and come back as the part's own.
        const bool turned = cut->XSize() == part->YSize() && cut->YSize() == part->XSize();
        out.integer(partIndex);
        out.length(cut->X());
        out.length(cut->Y());
        out.integer(turned ? 1 : 0);
    }
    const auto spaces = job.Spaces();
    out.integer(spaces->Count());
    for (int32_t i = 0; i < spaces->Count(); ++i) {
        const auto space = spaces->Item(i);
        out.text(space->Name(), name + ", " + nth("space", i) + "'s name");
        out.length(space->X());
        out.length(space->Y());
        out.length(space->XSize());
        out.length(space->YSize());
        out.integer(1);
    }
}

// The trailer holds the settings of the earlier product; the fixed lines
// are what it expects to find there.
void writeTrailer(CutLineWriter& out, const kw::ITask& task, const kw::IRaw& firstRaw, std::string_view taskPath,
                  double exportTime)
{
    // Converted with losses allowed, so a path that the code page cannot hold does not stop the
    // export. The units below are read back by the import and therefore go through text(), which
    // throws.
    out.informativeText(taskPath);
    out.real(exportTime);
    for (int i = 0; i < 5; ++i)
        out.fixedText("");
    out.fixedText("0");
    for (const int64_t value : {1, 0, 16777215, 1, 0, 16777215, 1, 0, 13421772})
        out.integer(value);
    out.text(task.LengthUnit(), "the length unit");
    out.text(task.AreaUnit(), "the area unit");
    out.integer(task.UnitRateLength());
    out.integer(task.UnitRateArea());
    out.integer(0);
    out.integer(0);  // no groups
    out.fixedText("");
    out.integer(firstRaw.MinCutSize());
    out.word(false);
    out.word(false);
    out.integer(0);
    out.integer(100);
    const int32_t parts = task.Parts()->Count();
    out.integer(parts);
    for (int32_t i = 0; i < parts; ++i)
        out.integer(0);
    // readTrailer stops after the part lines, so these last five lines are not read back.
    out.word(false);
    out.word(true);
    out.word(true);
    out.fixedText("0");
    out.fixedText("0");
}

void readRaw(CutLineReader& in, kw::IRaw& raw, const std::string& name)
{
    raw.setName(in.text(name + "'s name"));
    raw.setXSize(in.length(name + "'s X size"));
    raw.setYSize(in.length(name + "'s Y size"));
    // Must be an integer but is not stored. The line has to be consumed all the same, or the stock
    // number would be read from it.
    in.integer(name + "'s left number");
    raw.setStockNumber(in.integer(name + "'s stock number"));
}

void readPart(CutLineReader& in, kw::IPart& part, const std::string& name)
{
    part.setName(in.text(name + "'s name"));
    part.setXSize(in.length(name + "'s X size"));
    part.setYSize(in.length(name + "'s Y size"));
    in.integer(name + "'s left number");
    part.setPlanNumber(in.integer(name + "'s plan number"));
    part.setDirXY(true);
    part.setDirYX(in.flag(name + "'s turn flag"));
}

// An index read from the file must name an item the file defined; -1 is
// how a job without a raw is written.
void checkIndex(const CutLineReader& in, int32_t index, int32_t count, const char* kind, bool noneAllowed)
{
    // With a count of 3 the indexes 0 to 2 pass; with a count of 0 only an allowed -1 does.
    if ((index >= 0 && index < count) || (noneAllowed && index == -1))
        return;
    throw CutFileError("line " + std::to_string(in.lineNumber()) + ": " + kind + " index " + std::to_string(index) +
                       " is out of range (the file defines " + std::to_string(count) + " " + kind + "s)");
}

void readCut(CutLineReader& in, kw::ICut& cut, const kw::IPartCollection& parts, const std::string& name)
{
    const int32_t partIndex = in.integer(name + "'s part index");
    // Has to follow the read of the index directly, because the message takes its line from
    // lineNumber(), and has to come before parts.Item() uses the index.
    checkIndex(in, partIndex, parts.Count(), "part", false);
    cut.setPartIndex(partIndex);
    cut.setX(in.length(name + "'s X"));
    cut.setY(in.length(name + "'s Y"));
    const auto part = parts.Item(partIndex);
    const bool turned = in.flag(name + "'s turn flag");
    // With the flag set, a 600 by 400 part becomes a cut of 400 by 600.
    cut.setXSize(turned ? part->YSize() : part->XSize());
    cut.setYSize(turned ? part->XSize() : part->YSize());
    // A square part is written as turned either way; it lies as it is.
    cut.setDirection(turned && part->XSize() != part->YSize() ? kw::kDirYX : kw::kDirXY);
}

void readSpace(CutLineReader& in, kw::ISpace& space, const std::string& name)
{
    space.setName(in.text(name + "'s name"));
    space.setX(in.length(name + "'s X"));
    space.setY(in.length(name + "'s Y"));
    space.setXSize(in.length(name + "'s X size"));
    space.setYSize(in.length(name + "'s Y size"));
    in.integer(name + "'s last line");
}

void readJob(CutLineReader& in, kw::IJob& job, int32_t index, const kw::ITask& task)
{
    const std::string name = nth("job", index);
    const auto raws = task.Raws();
    const int32_t rawIndex = in.integer(name + "'s raw index");
    checkIndex(in, rawIndex, raws->Count(), "raw", true);
    job.setRawIndex(rawIndex);
    // The file holds no job names. countJobs in the export warning expects exactly this form, so
    // the two must change together.
    job.setName(std::string(kJobNamePrefix) + std::to_string(index + 1));
    // Without a raw the job keeps the sizes that Add() gave it.
    if (rawIndex >= 0) {
        const auto raw = raws->Item(rawIndex);
        job.setXSize(raw->XSize());
        job.setYSize(raw->YSize());
    }
    job.setRepeat(in.integer(name + "'s repeat"));
    // Groups are passed over unread; the product is taken in 64 bits so that it cannot overflow.
    in.skip(int64_t{kGroupLines} * in.count("the number of " + name + "'s groups", kGroupLines));

    const auto parts = task.Parts();
    const auto cuts = job.Cuts();
    const int32_t cutCount = in.count("the number of " + name + "'s cuts", kCutLines);
    for (int32_t i = 0; i < cutCount; ++i)
        readCut(in, *cuts->Add(), *parts, name + ", " + nth("cut", i));

    const auto spaces = job.Spaces();
    const int32_t spaceCount = in.count("the number of " + name + "'s spaces", kSpaceLines);
    for (int32_t i = 0; i < spaceCount; ++i)
        readSpace(in, *spaces->Add(), name + ", " + nth("space", i));
}

// The saw settings the file keeps once, for every raw.
struct SawSettings {
    int32_t cutWidth = 0;
    int32_t cutLength = 0;
    // Empty when the file ends before this value; the raws then keep their own minimum.
    std::optional<int32_t> minCutSize;
};

// Values of the trailer that the file ends before are left at the task's
// defaults and named in missing.
void readTrailer(CutLineReader& in, kw::ITask& task, SawSettings& saw, std::vector<std::string>& missing)
{
    // The end is tested before the read, because past it the reader returns 0 or an empty text,
    // which would overwrite the task's default.
    const auto present = [&](const char* what) {
        if (!in.atEnd())
            return true;
        missing.push_back(what);
        return false;
    };
    // The path, the export time, five empty lines, a "0" and nine integers: 1 + 1 + 5 + 1 + 9 = 17
    // lines before the length unit.
    in.skip(17);
    if (present("the length unit"))
        task.setLengthUnit(in.text("the length unit"));
    if (present("the area unit"))
        task.setAreaUnit(in.text("the area unit"));
    if (present("the rate per length unit"))
        task.setUnitRateLength(in.roundedReal("the rate per length unit"));
    if (present("the rate per area unit"))
        task.setUnitRateArea(in.roundedReal("the rate per area unit"));
    // Past the end this reads as 0, so a file that stops early gets through the unneeded lines
    // without an error.
    in.integer("trailer line 22");
    in.skip(int64_t{4} * in.integer("the number of trailer groups"));
    in.skip();
    if (present("the minimum cut size"))
        saw.minCutSize = in.roundedReal("the minimum cut size");
    in.skip(2);
    in.integer("trailer line 28");
    in.skip();
    const int32_t partLines = in.integer("the number of part lines");
    // This count is not checked against the rest of the file as count() does it, so atEnd() keeps
    // a too large one from looping over zeros.
    for (int32_t i = 0; i < partLines && !in.atEnd(); ++i)
        in.integer("a part line of the trailer");
}

}  // namespace

std::string WriteCutFile(const kw::ITask& task, std::string_view taskPath, double exportTime)
{
    const auto raws = task.Raws();
    const auto parts = task.Parts();
    const auto jobs = task.Jobs();
    // Kerf, cut length and minimum cut are taken from the first raw, so there must be one.
    if (raws->Count() == 0)
        throw CutFileError("The task has no raws; a Lindar 2005 task file needs at least one");
    const auto firstRaw = raws->Item(0);

    CutLineWriter out;
    out.fixedText(kVersionLine);
    out.integer(raws->Count());
    out.integer(parts->Count());
    out.integer(jobs->Count());
    // Kerf and cut length are plain integers, not divided by the length factor like the sizes: 35
    // is written as 35, not 0.35. ReadCutFile matches this with roundedReal instead of length, and
    // the minimum cut in the trailer is treated the same way.
    out.integer(firstRaw->CutWidth());
    out.integer(firstRaw->CutLength());
    out.integer(0);
    out.integer(0);
    for (int32_t i = 0; i < raws->Count(); ++i)
        writeRaw(out, *raws->Item(i), nth("raw", i));
    for (int32_t i = 0; i < parts->Count(); ++i)
        writePart(out, *parts->Item(i), nth("part", i));
    for (int32_t i = 0; i < jobs->Count(); ++i)
        writeJob(out, *jobs->Item(i), *parts, nth("job", i));
    writeTrailer(out, task, *firstRaw, taskPath, exportTime);
    return out.content();
}

std::vector<std::string> ReadCutFile(std::string_view content, kw::ITask& task)
{
    CutLineReader in{std::string(content)};
    if (in.fixedText() != kVersionLine)
        throw CutFileError("not a Lindar 2005 task file (its first line is not \"" + std::string(kVersionLine) +
                           "\")");
    // Each count is checked against the lines left before a record is added. Past the end numbers
    // read as 0 and texts as empty, so a wrong count could otherwise fill the task with blank
    // records.
    const int32_t rawCount = in.count("the number of raws", kRawLines);
    const int32_t partCount = in.count("the number of parts", kPartLines);
    const int32_t jobCount = in.count("the number of jobs", kJobLines);
    SawSettings saw;
    saw.cutWidth = in.roundedReal("the cut width");
    saw.cutLength = in.roundedReal("the cut length");
    in.ignoredNumber();
    in.integer("header line 8");

    std::vector<std::string> missing;
    // A StoreError from the task becomes a CutFileError with the line last read; a CutFileError
    // passes through as it is. Either way the task may be left partly filled.
    try {
        const auto raws = task.Raws();
        for (int32_t i = 0; i < rawCount; ++i)
            readRaw(in, *raws->Add(), nth("raw", i));
        const auto parts = task.Parts();
        for (int32_t i = 0; i < partCount; ++i)
            readPart(in, *parts->Add(), nth("part", i));
        const auto jobs = task.Jobs();
        for (int32_t i = 0; i < jobCount; ++i)
            readJob(in, *jobs->Add(), i, task);
        readTrailer(in, task, saw, missing);
        // The raws get their saw settings last, because the minimum cut is known only once the
        // trailer has been read.
        for (int32_t i = 0; i < raws->Count(); ++i) {
            const auto raw = raws->Item(i);
            raw->setCutWidth(saw.cutWidth);
            raw->setCutLength(saw.cutLength);
            if (saw.minCutSize)
                raw->setMinCutSize(*saw.minCutSize);
        }
    } catch (const kw::StoreError& e) {
        throw CutFileError("line " + std::to_string(in.lineNumber()) + ": " + e.what());
    }
    return missing;
}

std::string MissingValuesWarning(const std::vector<std::string>& missing)
{
    if (missing.empty())
        return {};
    std::string names;
    // One name stands alone, two are joined by "and", and from three on commas stand before the
    // "and".
    for (std::size_t i = 0; i < missing.size(); ++i)
        names += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
    return "The file ends before its trailer is complete: " + names + " were missing and keep their defaults.";
}

std::string ExportTask(const std::string& taskPath, const std::string& outPath)
{
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(taskPath);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The content is complete before outPath is touched, so a task that cannot be written leaves
    // an existing file there as it was.
    std::string content;
    try {
        content = WriteCutFile(*task, taskPath, DaysSince1899(local));
    } catch (const CutFileError& e) {
        throw CutFileError("Cannot export to '" + outPath + "': " + e.what());
    }
    WriteFileAtomically(outPath, content);
    // Losses do not fail the export; the file is already written when they are collected.
    return ExportLossesWarning(FindExportLosses(*task));
}

std::string ImportTask(const std::string& cutPath, const std::string& taskPath)
{
    const auto task = kw::CoTask::Create();
    // FindExportLosses relies on this 2 when it reports any other number of decimals as lost.
    task->setDecimals(2);
    const std::string content = ReadWholeFile(cutPath);
    std::vector<std::string> missing;
    try {
        missing = ReadCutFile(content, *task);
    } catch (const CutFileError& e) {
        throw CutFileError("Cannot import '" + cutPath + "': " + e.what());
    }
    // Both calls precede the save, so whatever they change in the task is saved with it. A file
    // that could not be read in full has thrown before this point and leaves taskPath untouched.
    task->Refresh();
    task->LayoutsChanged();
    task->SaveToFile(taskPath);
    return MissingValuesWarning(missing);
}

}  // namespace legacy
