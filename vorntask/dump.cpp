// vorntask-dump: prints a task file's settings, raws, parts and jobs.
//   vorntask-dump <task file>
#include "contract/TaskStore.h"
#include "vorntask/DumpTable.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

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

void printRaws(const ITask& task)
{
    auto raws = task.Raws();
    std::cout << "Raws (" << raws->Count() << ")\n";
    kw::dump::TextTable table({"#", "Name", "Spec", "Type", "X", "Y", "Z", "Stock", "Used", "Left", "Kerf"});
    for (int32_t i = 0; i < raws->Count(); ++i) {
        auto r = raws->Item(i);
        table.addRow({std::to_string(i), r->Name(), r->Spec(), typeName(r->RawType()), length(task, r->XSize()),
                      length(task, r->YSize()), length(task, r->ZSize()), count(r->StockNumber()),
                      std::to_string(r->UsedNumber()), count(r->LeftNumber()), length(task, r->CutWidth())});
    }
    std::cout << table.text();
}

void printParts(const ITask& task)
{
    auto parts = task.Parts();
    std::cout << "Parts (" << parts->Count() << ")\n";
    kw::dump::TextTable table({"Mark", "Name", "Spec", "Type", "X", "Y", "Z", "Plan", "Used", "Left", "Turn"});
    for (int32_t i = 0; i < parts->Count(); ++i) {
        auto p = parts->Item(i);
        table.addRow({p->Mark(), p->Name(), p->Spec(), typeName(p->PartType()), length(task, p->XSize()),
                      length(task, p->YSize()), length(task, p->ZSize()), count(p->PlanNumber()),
                      std::to_string(p->UsedNumber()), count(p->LeftNumber()), p->DirYX() ? "yes" : "no"});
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
        std::string raw = j->RawIndex() >= 0 ? raws->Item(j->RawIndex())->Name() : "(none)";
        table.addRow({std::to_string(i), j->Name(), raw, std::to_string(j->Repeat()),
                      std::to_string(j->Cuts()->Count()), std::to_string(j->Spaces()->Count()),
                      percent(j->JobRate())});
    }
    std::cout << table.text() << "Task rate: " << percent(task.TaskRate()) << '\n';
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
