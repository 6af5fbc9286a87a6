// Undo history: checkpoints, undo, redo and the saved state.
#include "contract/TaskStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace kw {
namespace {

// The raw count stands for the whole task state: editTo(n) makes a state that state() can
// recognise later. Each test starts with a new history and an empty task, state 0.
class HistoryTest : public ::testing::Test {
protected:
    // Records a checkpoint, then changes the task's raw count to n.
    void editTo(int32_t n)
    {
        // The checkpoint stores the state before the change, so an undo leads back to it.
        history->Checkpoint();
        auto raws = history->Task()->Raws();
        while (raws->Count() < n)
            raws->Add();
        while (raws->Count() > n)
            raws->Delete(raws->Count() - 1);
    }
    int32_t state() const { return history->Task()->Raws()->Count(); }

    std::shared_ptr<ITaskHistory> history = CoTaskHistory::Create();
};

TEST_F(HistoryTest, UndoAndRedoWalkThroughTheCheckpoints)
{
    // Held across the undo and redo steps to show that they change this object's content and do
    // not replace it.
    auto task = history->Task();
    EXPECT_FALSE(history->CanUndo());
    EXPECT_FALSE(history->Undo());
    editTo(1);
    editTo(2);
    editTo(3);
    EXPECT_TRUE(history->Undo());
    EXPECT_EQ(state(), 2);
    EXPECT_TRUE(history->Undo());
    EXPECT_EQ(state(), 1);
    EXPECT_TRUE(history->Redo());
    EXPECT_EQ(state(), 2);
    EXPECT_TRUE(history->Redo());
    EXPECT_EQ(state(), 3);
    EXPECT_FALSE(history->Redo());
    EXPECT_EQ(history->Task(), task) << "the history keeps one task object";
}

// After the undo the state is 1 with 2 left to redo. editTo(5) records 1 again and discards that
// step, so the last undo returns to 1.
TEST_F(HistoryTest, NewCheckpointDropsRedoSteps)
{
    editTo(1);
    editTo(2);
    history->Undo();
    EXPECT_TRUE(history->CanRedo());
    editTo(5);
    EXPECT_FALSE(history->CanRedo());
    history->Undo();
    EXPECT_EQ(state(), 1);
}

// Each action is one Undo step, whether it checkpoints before the change,
// after it or both, and Undo always changes the task.
TEST_F(HistoryTest, EqualCheckpointsAreOneStep)
{
    history->Checkpoint();
    history->Checkpoint();
    EXPECT_FALSE(history->CanUndo());
    EXPECT_FALSE(history->Undo()) << "nothing changed since the first checkpoint";

    for (int32_t n = 1; n <= 3; ++n) {
        editTo(n);
        history->Checkpoint();
        history->Checkpoint();
    }
    EXPECT_TRUE(history->Undo());
    EXPECT_EQ(state(), 2);
    EXPECT_TRUE(history->Undo());
    EXPECT_EQ(state(), 1);
    history->Checkpoint();
    EXPECT_TRUE(history->CanRedo()) << "a checkpoint without a change keeps the redo steps";
    EXPECT_TRUE(history->Redo());
    EXPECT_EQ(state(), 2);
}

// A change not followed by a checkpoint is recorded by Undo, so Redo brings
// it back; Redo is refused while such a change would be dropped.
TEST_F(HistoryTest, UndoKeepsUnrecordedChangesForRedo)
{
    editTo(1);
    history->Task()->Raws()->Item(0)->setName("typed");
    EXPECT_TRUE(history->Undo());
    EXPECT_EQ(state(), 0);
    EXPECT_TRUE(history->Redo());
    EXPECT_EQ(history->Task()->Raws()->Item(0)->Name(), "typed");

    EXPECT_TRUE(history->Undo());
    history->Task()->Raws()->Add();
    EXPECT_FALSE(history->CanRedo());
    EXPECT_FALSE(history->Redo());
    EXPECT_EQ(state(), 1);
}

// The window moves and zooms the view of a job at every redraw.
TEST_F(HistoryTest, TheViewOfAJobIsNoChange)
{
    auto task = history->Task();
    auto job = task->Jobs()->Add();
    history->Checkpoint();
    history->MarkSaved();
    job->setCenterX(500);
    job->setCenterY(300);
    job->setZoom(0.25);
    EXPECT_FALSE(history->Modified());
    EXPECT_FALSE(history->CanUndo());
    job->setRepeat(2);
    EXPECT_TRUE(history->Modified());
}

TEST_F(HistoryTest, DepthIsBounded)
{
    // The checkpoints record the states 0 to 249. With 200 kept, the oldest left is 250 - 200 =
    // 50, where undoing ends.
    for (int32_t i = 1; i <= 250; ++i)
        editTo(i);
    int undos = 0;
    while (history->Undo())
        ++undos;
    EXPECT_EQ(undos, 200);
    EXPECT_EQ(state(), 50);
}

TEST_F(HistoryTest, ModifiedComparesWithTheSavedState)
{
    EXPECT_FALSE(history->Modified());
    editTo(1);
    EXPECT_TRUE(history->Modified());
    history->MarkSaved();
    EXPECT_FALSE(history->Modified());
    editTo(2);
    EXPECT_TRUE(history->Modified());
    history->Undo();
    EXPECT_FALSE(history->Modified());
    // Modified() looks at the task's current content, so an edit that bypasses Checkpoint() counts
    // too.
    history->Task()->Raws()->Item(0)->setName("changed without a checkpoint");
    EXPECT_TRUE(history->Modified());
}

TEST_F(HistoryTest, UndoRestoresLayoutsAndSettings)
{
    auto task = history->Task();
    task->Raws()->Add();
    task->Parts()->Add();
    auto job = task->Jobs()->Add();
    job->setRawIndex(0);
    job->Cuts()->Add()->setPartIndex(0);
    // Taken with the job and cut in place and the scale at its default of 100; the undo must bring
    // back both.
    history->Checkpoint();
    task->Jobs()->Clear();
    task->setScale(10);
    history->Undo();
    ASSERT_EQ(task->Jobs()->Count(), 1);
    EXPECT_EQ(task->Jobs()->Item(0)->Cuts()->Item(0)->PartIndex(), 0);
    EXPECT_EQ(task->Scale(), 100);
}

// Every stored field counts as a change, also the edge bands, finished
// sizes and trims: a change the comparison missed would leave Save disabled
// and be dropped as a step equal to the one before.
TEST_F(HistoryTest, EveryStoredFieldIsAChange)
{
    const std::vector<std::pair<const char*, std::function<void(ITask&)>>> changes = {
        {"band added", [](ITask& t) { t.Bands()->Add(); }},
        {"band thickness", [](ITask& t) { t.Bands()->Item(0)->setThickness(20); }},
        {"band name", [](ITask& t) { t.Bands()->Item(0)->setName("ABS 1 mm"); }},
        {"part band", [](ITask& t) { t.Parts()->Item(0)->setBandTop(0); }},
        {"raw trim", [](ITask& t) { t.Raws()->Item(0)->setTrimLeft(100); }},
        {"finished sizes", [](ITask& t) { t.setSizesAreFinished(true); }},
    };
    auto task = history->Task();
    task->Raws()->Add();
    task->Parts()->Add();
    task->Bands()->Add();
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        history->MarkSaved();
        history->Checkpoint();
        change(*task);
        EXPECT_TRUE(history->Modified());
        history->Checkpoint();
        EXPECT_TRUE(history->Undo()) << "the change is a step of its own";
        EXPECT_FALSE(history->Modified());
        EXPECT_TRUE(history->Redo());
    }
}

}  // namespace
}  // namespace kw
