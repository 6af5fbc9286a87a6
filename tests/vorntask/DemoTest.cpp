// The sample task shipped in data/ loads and describes a sensible job.
#include "contract/TaskStore.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(DemoTaskTest, LoadsAsACabinetJobWithoutLayouts)
{
    auto task = CoTask::Create();
    task->LoadFromFile(KW_DATA_DIR "/Demo.vnt");
    EXPECT_EQ(task->Scale(), 100);
    ASSERT_EQ(task->Raws()->Count(), 2);
    EXPECT_EQ(task->Raws()->Item(0)->XSize(), 244000);
    EXPECT_EQ(task->Raws()->Item(1)->YSize(), 207000);
    EXPECT_GE(task->Parts()->Count(), 12);
    EXPECT_EQ(task->Jobs()->Count(), 0);
    int fixed = 0;
    for (int32_t i = 0; i < task->Parts()->Count(); ++i) {
        auto part = task->Parts()->Item(i);
        EXPECT_GT(part->PlanNumber(), 0);
        // Every part fits on some board in some allowed orientation.
        bool fits = false;
        for (int32_t r = 0; r < task->Raws()->Count(); ++r) {
            auto raw = task->Raws()->Item(r);
            fits = fits || (part->XSize() <= raw->XSize() && part->YSize() <= raw->YSize()) ||
                   (part->DirYX() && part->YSize() <= raw->XSize() && part->XSize() <= raw->YSize());
        }
        EXPECT_TRUE(fits) << part->Name();
        fixed += part->DirYX() ? 0 : 1;
    }
    EXPECT_GT(fixed, 0) << "some parts must not turn";
}

}  // namespace
}  // namespace kw
