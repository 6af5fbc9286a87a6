// vorntask-dump: prints a task file's settings, edge bands, raws, parts and
// jobs. Columns of bands, trims and cut sizes appear only in tasks that use
// them.
//   vorntask-dump <task file>
#include "contract/Bands.h"
#include "contract/TaskStore.h"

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
    if (v < 0)
        return "Infinite";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", task.Decimals(), task.ToDisplay(v));
    return text;
}

std::string count(int32_t v)
{
    return v < 0 ? "Infinite" : std::to_string(v);
}

std::string typeName(int32_t type)
{
    static const char* const names[] = {"Line", "Rect", "Cube"};
    return type >= 0 && type <= 2 ? names[type] : std::to_string(type);
}

std::string percent(double rate)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", rate * 100);
    return text;
}

using Cells = std::vector<std::pair<std::string, int>>;

// Prints a row of left-aligned columns of the given widths.
void row(const Cells& cells)
{
    std::string line = " ";
    for (const auto& [text, width] : cells) {
        line += " " + text;
        if (static_cast<int>(text.size()) < width)
            line.append(width - text.size(), ' ');
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    std::cout << line << '\n';
}

void printBands(const ITask& task)
{
    auto bands = task.Bands();
    if (bands->Count() == 0)
        return;
    std::cout << "Bands (" << bands->Count() << ")\n";
    row({{"#", 3}, {"Name", 22}, {"Thickness", 10}, {"Width", 9}, {"Extra", 0}});
    for (int32_t i = 0; i < bands->Count(); ++i) {
        auto b = bands->Item(i);
        row({{std::to_string(i), 3}, {b->Name(), 22}, {length(task, b->Thickness()), 10},
             {length(task, b->Width()), 9}, {length(task, b->ExtraLength()), 0}});
    }
    std::cout << '\n';
}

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
    const bool trims = hasTrims(*raws);
    std::cout << "Raws (" << raws->Count() << ")\n";
    Cells head{{"#", 3}, {"Name", 22}, {"Spec", 20}, {"Type", 5}, {"X", 9}, {"Y", 9}, {"Z", 6}, {"Stock", 9},
               {"Used", 5}, {"Left", 9}, {"Kerf", 6}};
    if (trims)
        head.push_back({"Trims L/R/T/B", 0});
    row(head);
    for (int32_t i = 0; i < raws->Count(); ++i) {
        auto r = raws->Item(i);
        Cells cells{{std::to_string(i), 3}, {r->Name(), 22}, {r->Spec(), 20}, {typeName(r->RawType()), 5},
                    {length(task, r->XSize()), 9}, {length(task, r->YSize()), 9}, {length(task, r->ZSize()), 6},
                    {count(r->StockNumber()), 9}, {std::to_string(r->UsedNumber()), 5}, {count(r->LeftNumber()), 9},
                    {length(task, r->CutWidth()), 6}};
        if (trims)
            cells.push_back({length(task, r->TrimLeft()) + "/" + length(task, r->TrimRight()) + "/" +
                                 length(task, r->TrimTop()) + "/" + length(task, r->TrimBottom()),
                             0});
        row(cells);
    }
}

// The band index on each edge, "-" for none: "0/-/1/1".
std::string edgeBands(const IPart& part)
{
    const kw::EdgeBands b = kw::PartBands(part);
    std::string text;
    for (int32_t band : {b.top, b.bottom, b.left, b.right})
        text += (text.empty() ? "" : "/") + (band < 0 ? std::string("-") : std::to_string(band));
    return text;
}

void printParts(const ITask& task)
{
    auto parts = task.Parts();
    const bool bands = task.Bands()->Count() > 0;
    std::cout << "Parts (" << parts->Count() << ")\n";
    Cells head{{"Mark", 4}, {"Name", 24}, {"Spec", 20}, {"Type", 5}, {"X", 9}, {"Y", 9}, {"Z", 6}, {"Plan", 9},
               {"Used", 5}, {"Left", 9}, {"Turn", 5}};
    if (bands)
        head.push_back({"Bands T/B/L/R", 14});
    if (task.SizesAreFinished())
        head.push_back({"Cut X x Y", 0});
    row(head);
    for (int32_t i = 0; i < parts->Count(); ++i) {
        auto p = parts->Item(i);
        Cells cells{{p->Mark(), 4}, {p->Name(), 24}, {p->Spec(), 20}, {typeName(p->PartType()), 5},
                    {length(task, p->XSize()), 9}, {length(task, p->YSize()), 9}, {length(task, p->ZSize()), 6},
                    {count(p->PlanNumber()), 9}, {std::to_string(p->UsedNumber()), 5}, {count(p->LeftNumber()), 9},
                    {p->DirYX() ? "yes" : "no", 5}};
        if (bands)
            cells.push_back({edgeBands(*p), 14});
        if (task.SizesAreFinished())
            cells.push_back(
                {length(task, kw::CutXSize(task, *p)) + " x " + length(task, kw::CutYSize(task, *p)), 0});
        row(cells);
    }
}

void printJobs(const ITask& task)
{
    auto jobs = task.Jobs();
    auto raws = task.Raws();
    std::cout << "Jobs (" << jobs->Count() << ")\n";
    if (jobs->Count() == 0)
        return;
    row({{"#", 3}, {"Name", 16}, {"Raw", 22}, {"Repeat", 7}, {"Cuts", 5}, {"Spaces", 7}, {"Rate", 0}});
    for (int32_t i = 0; i < jobs->Count(); ++i) {
        auto j = jobs->Item(i);
        std::string raw = j->RawIndex() >= 0 ? raws->Item(j->RawIndex())->Name() : "(none)";
        row({{std::to_string(i), 3}, {j->Name(), 16}, {raw, 22}, {std::to_string(j->Repeat()), 7},
             {std::to_string(j->Cuts()->Count()), 5}, {std::to_string(j->Spaces()->Count()), 7},
             {percent(j->JobRate()), 0}});
    }
    std::cout << "Task rate: " << percent(task.TaskRate()) << '\n';
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: vorntask-dump <task file>\n";
        return 2;
    }
    try {
        auto task = kw::CoTask::Create();
        task->LoadFromFile(argv[1]);
        std::cout << "Task " << argv[1] << ": lengths in " << task->LengthUnit() << ", scale " << task->Scale()
                  << ", decimals " << task->Decimals()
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
