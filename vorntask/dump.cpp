// vorntask-dump: prints a task file's settings, raws, parts and jobs.
//   vorntask-dump <task file>
#include "contract/TaskStore.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

using kw::ITask;

// A length in display units with the task's decimals; negative is unlimited.
std::string length(const ITask& task, int32_t v)
{
    // Tested before conversion, so an unlimited length is never shown as a negative number.
    if (v < 0)
        return "Infinite";
    char text[64];
    // The precision comes from the task: with 2 decimals, a display value of 12.5 prints as 12.50.
    // The buffer size limits the output, so a longer text is cut.
    std::snprintf(text, sizeof text, "%.*f", task.Decimals(), task.ToDisplay(v));
    return text;
}

// Zero is a real count and prints as 0; only negative values mean no limit.
std::string count(int32_t v)
{
    return v < 0 ? "Infinite" : std::to_string(v);
}

std::string typeName(int32_t type)
{
    static const char* const names[] = {"Line", "Rect", "Cube"};
    // The range test guards the array index. A type outside it prints as its number, for example
    // 7.
    return type >= 0 && type <= 2 ? names[type] : std::to_string(type);
}

// Takes a fraction, not a percentage: 0.875 prints as 87.50%.
std::string percent(double rate)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", rate * 100);
    return text;
}

// Prints a row of left-aligned columns of the given widths.
void row(std::initializer_list<std::pair<std::string, int>> cells)
{
    // Each cell is preceded by one space. A width is a minimum: longer text is kept whole and
    // shifts the cells after it to the right.
    std::string line = " ";
    for (const auto& [text, width] : cells) {
        line += " " + text;
        // The comparison is signed and comes first because width - text.size() is unsigned and
        // would wrap to a huge count for text longer than its column.
        if (static_cast<int>(text.size()) < width)
            line.append(width - text.size(), ' ');
    }
    // Drops the padding left by short or empty last cells.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    std::cout << line << '\n';
}

// The heading and the rows carry their widths separately, so a column must be changed in both. The
// # column is the index that a job's rawIndex refers to.
void printRaws(const ITask& task)
{
    auto raws = task.Raws();
    std::cout << "Raws (" << raws->Count() << ")\n";
    row({{"#", 3}, {"Name", 22}, {"Spec", 20}, {"Type", 5}, {"X", 9}, {"Y", 9}, {"Z", 6}, {"Stock", 9},
         {"Used", 5}, {"Left", 9}, {"Kerf", 0}});
    for (int32_t i = 0; i < raws->Count(); ++i) {
        auto r = raws->Item(i);
        row({{std::to_string(i), 3}, {r->Name(), 22}, {r->Spec(), 20}, {typeName(r->RawType()), 5},
             {length(task, r->XSize()), 9}, {length(task, r->YSize()), 9}, {length(task, r->ZSize()), 6},
             {count(r->StockNumber()), 9}, {std::to_string(r->UsedNumber()), 5}, {count(r->LeftNumber()), 9},
             {length(task, r->CutWidth()), 0}});
    }
}

// The Turn column shows the DirYX flag alone; the other directions are not printed.
void printParts(const ITask& task)
{
    auto parts = task.Parts();
    std::cout << "Parts (" << parts->Count() << ")\n";
    row({{"Mark", 4}, {"Name", 24}, {"Spec", 20}, {"Type", 5}, {"X", 9}, {"Y", 9}, {"Z", 6}, {"Plan", 9},
         {"Used", 5}, {"Left", 9}, {"Turn", 0}});
    for (int32_t i = 0; i < parts->Count(); ++i) {
        auto p = parts->Item(i);
        row({{p->Mark(), 4}, {p->Name(), 24}, {p->Spec(), 20}, {typeName(p->PartType()), 5},
             {length(task, p->XSize()), 9}, {length(task, p->YSize()), 9}, {length(task, p->ZSize()), 6},
             {count(p->PlanNumber()), 9}, {std::to_string(p->UsedNumber()), 5}, {count(p->LeftNumber()), 9},
             {p->DirYX() ? "yes" : "no", 0}});
    }
}

void printJobs(const ITask& task)
{
    auto jobs = task.Jobs();
    auto raws = task.Raws();
    std::cout << "Jobs (" << jobs->Count() << ")\n";
    // Without jobs the task rate is left out too.
    if (jobs->Count() == 0)
        return;
    row({{"#", 3}, {"Name", 16}, {"Raw", 22}, {"Repeat", 7}, {"Cuts", 5}, {"Spaces", 7}, {"Rate", 0}});
    for (int32_t i = 0; i < jobs->Count(); ++i) {
        auto j = jobs->Item(i);
        // An index of -1 must not reach Item, so such a job shows "(none)" instead of a raw's
        // name.
        std::string raw = j->RawIndex() >= 0 ? raws->Item(j->RawIndex())->Name() : "(none)";
        row({{std::to_string(i), 3}, {j->Name(), 16}, {raw, 22}, {std::to_string(j->Repeat()), 7},
             {std::to_string(j->Cuts()->Count()), 5}, {std::to_string(j->Spaces()->Count()), 7},
             {percent(j->JobRate()), 0}});
    }
    std::cout << "Task rate: " << percent(task.TaskRate()) << '\n';
}

}  // namespace

// Exits with 0 on success, 1 when a StoreError is caught and 2 on wrong usage.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: vorntask-dump <task file>\n";
        return 2;
    }
    try {
        auto task = kw::CoTask::Create();
        // Loading comes before the first output, so a file that cannot be read leaves standard
        // output empty and only the error stream gets the message.
        task->LoadFromFile(argv[1]);
        std::cout << "Task " << argv[1] << ": lengths in " << task->LengthUnit() << ", scale " << task->Scale()
                  << ", decimals " << task->Decimals() << "\n\n";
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
