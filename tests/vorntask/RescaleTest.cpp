// A finer internal unit keeps every length of a task, layouts included.
#include <gtest/gtest.h>

#include "contract/TaskStore.h"
#include "vorntask/Rescale.h"
#include "vorntask/TaskFile.h"

namespace {

// The lengths are at the default scale of 100 and fit together: the cut starts at 2387, one part
// width of 2375 plus the cut width of 12, and the space starts where it ends, at 4762.
std::shared_ptr<kw::ITask> usedTask()
{
    auto task = kw::CoTask::Create();
    task->setDefaultCutWidth(3);
    task->Bands()->Add()->setThickness(2);
    const auto raw = task->Raws()->Add();
    raw->setXSize(9600);
    raw->setYSize(-1);
    raw->setCutWidth(12);
    raw->setTrimLeft(50);
    const auto part = task->Parts()->Add();
    part->setXSize(2375);
    part->setYSize(1150);
    const auto job = task->Jobs()->Add();
    job->setRawIndex(0);
    job->setXSize(9600);
    job->setYSize(-1);
    const auto cut = job->Cuts()->Add();
    cut->setPartIndex(0);
    cut->setX(2387);
    cut->setXSize(2375);
    cut->setYSize(1150);
    const auto space = job->Spaces()->Add();
    space->setX(4762);
    space->setYSize(-1);
    // No used number is set above, so the 1 that the test expects for raw and part has to come
    // from the job and its cut.
    task->LayoutsChanged();
    return task;
}

TEST(RescaleLengths, EveryLengthKeepsItsValueAndUnlimitedStaysUnlimited)
{
    const auto task = usedTask();
    // From 100 to 1600 the factor is 16: 3 becomes 48 and 2387 becomes 38192, while -1 is a
    // marker, not a length, and must not become -16.
    kw::RescaleLengths(*task, 1600);
    EXPECT_EQ(task->Scale(), 1600);
    EXPECT_EQ(task->DefaultCutWidth(), 48);
    EXPECT_EQ(task->DefaultCutLength(), -1);
    EXPECT_EQ(task->Bands()->Item(0)->Thickness(), 32);
    const auto raw = task->Raws()->Item(0);
    EXPECT_EQ(raw->XSize(), 153600);
    EXPECT_EQ(raw->YSize(), -1);
    EXPECT_EQ(raw->CutWidth(), 192);
    EXPECT_EQ(raw->TrimLeft(), 800);
    EXPECT_EQ(raw->UsedNumber(), 1);
    EXPECT_EQ(task->Parts()->Item(0)->XSize(), 38000);
    EXPECT_EQ(task->Parts()->Item(0)->UsedNumber(), 1);
    const auto job = task->Jobs()->Item(0);
    EXPECT_EQ(job->XSize(), 153600);
    EXPECT_EQ(job->YSize(), -1);
    EXPECT_EQ(job->Cuts()->Item(0)->X(), 38192);
    EXPECT_EQ(job->Cuts()->Item(0)->YSize(), 18400);
    EXPECT_EQ(job->Spaces()->Item(0)->X(), 76192);
    EXPECT_EQ(job->Spaces()->Item(0)->YSize(), -1);
}

TEST(RescaleLengths, AScaleThatIsNoMultipleOrOverflowsChangesNothing)
{
    const auto task = usedTask();
    // Times 16 this is 3200000000, above the 32-bit maximum of 2147483647. At scale 150 it would
    // still fit, so that call is refused because 150 is no multiple of 100.
    task->Raws()->Item(0)->setCutLength(200000000);
    const std::string before = kw::store::taskToJson(*task).dump();
    EXPECT_THROW(kw::RescaleLengths(*task, 150), kw::StoreError);
    EXPECT_THROW(kw::RescaleLengths(*task, 1600), kw::StoreError);
    EXPECT_EQ(kw::store::taskToJson(*task).dump(), before);
}

}  // namespace
