// Which parts the layouts leave short, by how many pieces, and why.
#include <gtest/gtest.h>

#include "TaskBuilder.h"
#include "contract/TaskStore.h"
#include "vorncalc/model/LeftOut.h"

namespace vorncalc {
namespace {

using namespace vorncalc::testing;
using Reason = TLeftOutPart::Reason;

// Oak boards 2800 x 2070 (one in stock, laid out once), birch boards
// (unlimited, unused) and hdf boards (none in stock); each part row below is placed `placed` times on the
// oak job.
TEST(LeftOutParts, NamesMissingPiecesAndTheirReason)
{
    struct Row {
        const char* name;
        const char* spec;
        int32_t x, y, plan, placed;
    };
    const std::vector<Row> rows = {
        {"Worktop", "oak", 3000, 600, 2, 0},      // larger than every oak board
        {"Glass", "glass", 100, 100, 1, 0},       // no board of its material
        {"Door", "Oak", 700, 400, 5, 2},          // the one oak board is used
        {"Shelf", "birch", 500, 300, 4, 0},       // birch left: simply not placed
        {"Side", "oak", 700, 500, 2, 2},          // all placed
        {"Filler", "oak", 100, 100, -1, 0},       // unlimited: never short
        {"Spare", "oak", 100, 100, 0, 0},         // not wanted
        {"Back", "hdf", 500, 500, 3, 0},          // hdf boards, none in stock
    };
    const auto task = kw::CoTask::Create();
    AddRaw(*task, 2800, 2070, 1)->setSpec("oak");
    AddRaw(*task, 2440, 1220, -1)->setSpec("birch");
    AddRaw(*task, 2440, 1220, 0)->setSpec("hdf");
    const auto job = task->Jobs()->Add();
    job->setRawIndex(0);
    job->setRepeat(1);
    for (const Row& r : rows) {
        AddPart(*task, r.name, r.x, r.y, r.plan)->setSpec(r.spec);
        for (int32_t n = 0; n < r.placed; ++n) job->Cuts()->Add()->setPartIndex(task->Parts()->Count() - 1);
    }
    task->LayoutsChanged();
    EXPECT_EQ(LeftOutParts(*task), (std::vector<TLeftOutPart>{{0, 2, Reason::TooLarge},
                                                              {1, 1, Reason::NoMaterial},
                                                              {2, 3, Reason::StockUsedUp},
                                                              {3, 4, Reason::NotPlaced},
                                                              {7, 3, Reason::NoStock}}));
}

}  // namespace
}  // namespace vorncalc
