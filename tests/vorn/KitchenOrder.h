// A small kitchen order on oak boards, saved as a task file: job 1 is a
// sound layout; job 2 fails the layout check five times — a melamine back on
// oak that overlaps both shelves, a door past the board's right edge and a
// shelf on top of the other shelf.
#pragma once

#include <initializer_list>
#include <string>

#include "contract/TaskStore.h"

namespace vorn_test {

struct KitchenPart {
    const char* name;
    const char* spec;
    int32_t x, y, z;
};

struct KitchenCut {
    int part;
    int32_t x, y;
};

// Returns file.
inline std::string writeKitchenOrder(const std::string& file)
{
    auto task = kw::CoTask::Create();
    task->setScale(1);
    task->setDecimals(0);
    task->setShowSizes(true);
    task->setShowCaptions(true);
    auto raw = task->Raws()->Add();
    raw->setName("Oak 2800");
    raw->setSpec("Oak veneer");
    raw->setXSize(2800);
    raw->setYSize(2070);
    raw->setZSize(19);
    raw->setStockNumber(10);
    raw->setCutWidth(4);
    const KitchenPart parts[] = {{"Base side", "Oak veneer", 720, 560, 19},
                              {"Shelf", "Oak veneer", 764, 300, 19},
                              {"Door", "Oak veneer", 716, 397, 19},
                              {"Back", "Melamine white", 1000, 720, 18}};
    for (const KitchenPart& p : parts) {
        auto part = task->Parts()->Add();
        part->setName(p.name);
        part->setSpec(p.spec);
        part->setXSize(p.x);
        part->setYSize(p.y);
        part->setZSize(p.z);
        part->setPlanNumber(4);
    }
    const auto addJob = [&](std::initializer_list<KitchenCut> cuts) {
        auto job = task->Jobs()->Add();
        job->setName("Job " + std::to_string(task->Jobs()->Count()));
        job->setRawIndex(0);
        job->setRepeat(1);
        job->setXSize(2800);
        job->setYSize(2070);
        for (const KitchenCut& c : cuts) {
            const auto part = task->Parts()->Item(c.part);
            auto cut = job->Cuts()->Add();
            cut->setPartIndex(c.part);
            cut->setDirection(kw::kDirXY);
            cut->setX(c.x);
            cut->setY(c.y);
            cut->setXSize(part->XSize());
            cut->setYSize(part->YSize());
            cut->setGroupId(-1);
            cut->setCaption(part->Name());
        }
    };
    addJob({{0, 0, 0}, {0, 724, 0}, {1, 0, 564}, {1, 768, 564}, {2, 0, 868}, {2, 720, 868}});
    addJob({{0, 0, 0}, {3, 724, 0}, {2, 2300, 0}, {1, 0, 564}, {1, 400, 700}});
    task->LayoutsChanged();
    task->SaveToFile(file);
    return file;
}

}  // namespace vorn_test
