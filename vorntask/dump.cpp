// vorntask-dump: prints a task file's settings, edge bands, raws, parts and
// jobs. Columns of bands, trims and cut sizes appear only in tasks that use
// them.
//   vorntask-dump <task file>
#include "contract/Bands.h"
#include "contract/Lengths.h"
#include "contract/TaskStore.h"
#include "vorntask/DumpTable.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using kw::IPart;
using kw::IRawCollection;
using kw::ITask;

// A length in display units with the task's decimals; negative is unlimited.
std::string length(const ITask& task, int32_t v)
{
    // The unlimited marker has to be caught before ToDisplay, which would otherwise convert it
    // like a real length.
    if (v < 0)
        return "Infinite";
    // A fraction above 0 selects inches written as fractions; at 0 the length is printed as a
    // plain decimal number.
    if (task.LengthFraction() > 0)
        return kw::WriteLength(task.ToDisplay(v), kw::LengthStyleOf(task), kw::NumberNotation{});
    char text[64];
    // The * takes the number of decimals from the task at run time: with 2 decimals a display
    // value of 12.5 becomes "12.50". The buffer size bounds the write, so a longer text would be
    // cut short.
    std::snprintf(text, sizeof text, "%.*f", task.Decimals(), task.ToDisplay(v));
    return text;
}

// For numbers where a negative value means unlimited: -1 gives "Infinite", while 0 stays "0".
std::string count(int32_t v)
{
    return v < 0 ? "Infinite" : std::to_string(v);
}

// The type is the position in names, so the order of that array must follow the type values. The
// range check guards the lookup: 2 gives "Cube", while 3 falls outside and is printed as "3".
std::string typeName(int32_t type)
{
    static const char* const names[] = {"Line", "Rect", "Cube"};
    return type >= 0 && type <= 2 ? names[type] : std::to_string(type);
}

// The rate is a fraction of 1: 0.875 prints as "87.50%".
std::string percent(double rate)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", rate * 100);
    return text;
}

// Without bands not even the heading appears. The blank line after the table is written here and
// not in main, so a task without bands leaves no stray gap.
void printBands(const ITask& task)
{
    auto bands = task.Bands();
    if (bands->Count() == 0)
        return;
    std::cout << "Bands (" << bands->Count() << ")\n";
    kw::dump::TextTable table({"#", "Name", "Thickness", "Width", "Extra"});
    for (int32_t i = 0; i < bands->Count(); ++i) {
        auto b = bands->Item(i);
        table.addRow({std::to_string(i), b->Name(), length(task, b->Thickness()), length(task, b->Width()),
                      length(task, b->ExtraLength())});
    }
    std::cout << table.text() << '\n';
}

// One nonzero trim on one raw is enough to bring in the column; no raws at all gives false.
bool hasTrims(const IRawCollection& raws)
{
    for (int32_t i = 0; i < raws.Count(); ++i) {
        auto r = raws.Item(i);
        if (r->TrimLeft() != 0 || r->TrimRight() != 0 || r->TrimTop() != 0 || r->TrimBottom() != 0)
            return true;
    }
    return false;
}

void printRaws(const ITask& task)
{
    auto raws = task.Raws();
    // Settled once for the whole table, before the head is built, so that the head and every row
    // get the same number of cells.
    const bool trims = hasTrims(*raws);
    std::cout << "Raws (" << raws->Count() << ")\n";
    std::vector<std::string> head{"#", "Name", "Spec", "Type", "X", "Y", "Z", "Stock", "Used", "Left", "Kerf"};
    if (trims)
        head.push_back("Trims L/R/T/B");
    kw::dump::TextTable table(std::move(head));
    for (int32_t i = 0; i < raws->Count(); ++i) {
        auto r = raws->Item(i);
        std::vector<std::string> cells{std::to_string(i), r->Name(), r->Spec(), typeName(r->RawType()),
                                       length(task, r->XSize()), length(task, r->YSize()), length(task, r->ZSize()),
                                       count(r->StockNumber()), std::to_string(r->UsedNumber()),
                                       count(r->LeftNumber()), length(task, r->CutWidth())};
        // In a table with trims, a raw that has none still gets its cell, filled with four zero
        // lengths.
        if (trims)
            cells.push_back(length(task, r->TrimLeft()) + "/" + length(task, r->TrimRight()) + "/" +
                            length(task, r->TrimTop()) + "/" + length(task, r->TrimBottom()));
        table.addRow(std::move(cells));
    }
    std::cout << table.text();
}

// The band index on each edge, "-" for none: "0/-/1/1".
std::string edgeBands(const IPart& part)
{
    const kw::EdgeBands b = kw::PartBands(part);
    std::string text;
    // The order must match the "Bands T/B/L/R" heading. Text is empty only before the first edge,
    // so the slash goes between entries: band 2 on top alone gives "2/-/-/-".
    for (int32_t band : {b.top, b.bottom, b.left, b.right})
        text += (text.empty() ? "" : "/") + (band < 0 ? std::string("-") : std::to_string(band));
    return text;
}

void printParts(const ITask& task)
{
    auto parts = task.Parts();
    // Depends on the task's band list, not on the parts: if bands exist but a part uses none, its
    // cell reads "-/-/-/-".
    const bool bands = task.Bands()->Count() > 0;
    std::cout << "Parts (" << parts->Count() << ")\n";
    std::vector<std::string> head{"Mark", "Name", "Spec", "Type", "X", "Y", "Z", "Plan", "Used", "Left", "Turn"};
    if (bands)
        head.push_back("Bands T/B/L/R");
    if (task.SizesAreFinished())
        head.push_back("Cut X x Y");
    kw::dump::TextTable table(std::move(head));
    for (int32_t i = 0; i < parts->Count(); ++i) {
        auto p = parts->Item(i);
        std::vector<std::string> cells{p->Mark(), p->Name(), p->Spec(), typeName(p->PartType()),
                                       length(task, p->XSize()), length(task, p->YSize()), length(task, p->ZSize()),
                                       count(p->PlanNumber()), std::to_string(p->UsedNumber()),
                                       count(p->LeftNumber()), p->DirYX() ? "yes" : "no"};
        if (bands)
            cells.push_back(edgeBands(*p));
        // The optional cells must be added under the same conditions and in the same order as
        // their headings above, bands first, or values land under the wrong column.
        if (task.SizesAreFinished())
            cells.push_back(length(task, kw::CutXSize(task, *p)) + " x " + length(task, kw::CutYSize(task, *p)));
        table.addRow(std::move(cells));
    }
    std::cout << table.text();
}

void printJobs(const ITask& task)
{
    auto jobs = task.Jobs();
    auto raws = task.Raws();
    std::cout << "Jobs (" << jobs->Count() << ")\n";
    if (jobs->Count() == 0)
        return;
    kw::dump::TextTable table({"#", "Name", "Raw", "Repeat", "Cuts", "Spaces", "Rate"});
    for (int32_t i = 0; i < jobs->Count(); ++i) {
        auto j = jobs->Item(i);
        // A negative index means the job has no raw, so it is tested before the lookup.
        std::string raw = j->RawIndex() >= 0 ? raws->Item(j->RawIndex())->Name() : "(none)";
        // Cuts and spaces are counted as the job holds them, not multiplied by Repeat: 3 cuts
        // repeated 4 times show as 3.
        table.addRow({std::to_string(i), j->Name(), raw, std::to_string(j->Repeat()),
                      std::to_string(j->Cuts()->Count()), std::to_string(j->Spaces()->Count()),
                      percent(j->JobRate())});
    }
    // The task rate comes only with a job table; a task without jobs ends at "Jobs (0)".
    std::cout << table.text() << "Task rate: " << percent(task.TaskRate()) << '\n';
}

}  // namespace

// Exits with 0 after a full dump, 1 on a StoreError and 2 on wrong usage. Messages go to stderr,
// which keeps stdout for the dump.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: vorntask-dump <task file>\n";
        return 2;
    }
    try {
        auto task = kw::CoTask::Create();
        // Loading comes before the first output, so a file refused with a StoreError leaves stdout
        // empty.
        task->LoadFromFile(argv[1]);
        // Feet are mentioned only along with a fraction: 16 with feet adds ", inches to 1/16 with
        // feet".
        std::cout << "Task " << argv[1] << ": lengths in " << task->LengthUnit() << ", scale " << task->Scale()
                  << ", decimals " << task->Decimals()
                  << (task->LengthFraction() > 0 ? ", inches to 1/" + std::to_string(task->LengthFraction()) +
                                                       (task->LengthInFeet() ? " with feet" : "")
                                                 : std::string())
                  << (task->SizesAreFinished() ? ", finished sizes (parts are cut smaller by their bands)" : "")
                  << "\n\n";
        printBands(*task);
        printRaws(*task);
        std::cout << '\n';
        printParts(*task);
        std::cout << '\n';
        printJobs(*task);
        return 0;
    } catch (const kw::StoreError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
