// Edge bands and trims as the searches and drawings see them: cut sizes from
// finished sizes, the bands of a turned cut, the usable board, and the part
// indices kept right when bands go or move.
#include "contract/Bands.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

// Parts name their bands by index into the task's list, with -1 for none, so a change to the list
// must be followed by BandMoved or BandDeleted with the same indices before the parts are read
// again. Top and bottom bands reduce the Y size, left and right ones the X size, and only while
// the task's sizes are marked as finished. Most tests share the fixture's one part of 60000 x
// 40000; the undo test builds its own task inside a history.
class BandsTest : public ::testing::Test {
protected:
    // Bands 0, 1, 2 of thickness 100, 200, 50.
    BandsTest()
    {
        for (int32_t thickness : {100, 200, 50})
            task->Bands()->Add()->setThickness(thickness);
        part->setXSize(60000);
        part->setYSize(40000);
    }
    void setBands(const EdgeBands& b)
    {
        part->setBandTop(b.top);
        part->setBandBottom(b.bottom);
        part->setBandLeft(b.left);
        part->setBandRight(b.right);
    }

    // The task must be declared before the part, whose initialiser adds it to that task.
    std::shared_ptr<ITask> task = CoTask::Create();
    std::shared_ptr<IPart> part = task->Parts()->Add();
};

TEST_F(BandsTest, FinishedSizesAreCutSmallerByTheBandsAcrossThem)
{
    struct Case {
        const char* name;
        EdgeBands bands;
        int32_t cutX, cutY;
    };
    // Bare braces give top, bottom, left, right. For {2, 0, 1, 0}, Y is 40000 - 50 - 100 = 39850
    // and X is 60000 - 200 - 100 = 59700.
    const Case cases[] = {
        {"no bands", {}, 60000, 40000},
        {"top only: Y", {.top = 0}, 60000, 39900},
        {"top and bottom", {.top = 0, .bottom = 1}, 60000, 39700},
        {"left only: X", {.left = 1}, 59800, 40000},
        {"left and right", {.left = 1, .right = 2}, 59750, 40000},
        {"all four, one band", {0, 0, 0, 0}, 59800, 39800},
        {"all four, mixed", {2, 0, 1, 0}, 59700, 39850},
        {"unknown band counts as none", {.top = 7, .left = 2}, 59950, 40000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setBands(c.bands);
        task->setSizesAreFinished(true);
        EXPECT_EQ(CutXSize(*task, *part), c.cutX);
        EXPECT_EQ(CutYSize(*task, *part), c.cutY);
        task->setSizesAreFinished(false);
        EXPECT_EQ(CutXSize(*task, *part), 60000);
        EXPECT_EQ(CutYSize(*task, *part), 40000);
    }
    // A part thinner than its bands is cut to nothing, never to a negative size.
    setBands({.left = 1, .right = 1});
    // Two bands of 200 on a part of 300 would leave -100.
    part->setXSize(300);
    task->setSizesAreFinished(true);
    EXPECT_EQ(CutXSize(*task, *part), 0);
}

TEST_F(BandsTest, ATurnedCutCarriesEachBandOneEdgeClockwise)
{
    setBands({.top = 0, .bottom = 1, .left = 2, .right = -1});
    EXPECT_EQ(PartBands(*part), (EdgeBands{0, 1, 2, -1}));
    EXPECT_EQ(CutBands(*part, kDirXY), (EdgeBands{0, 1, 2, -1}));
    // Top -> right, right -> bottom, bottom -> left, left -> top.
    EXPECT_EQ(CutBands(*part, kDirYX), (EdgeBands{.top = 2, .bottom = -1, .left = 1, .right = 0}));
}

TEST_F(BandsTest, UsableBoardLiesInsideTheTrims)
{
    auto raw = task->Raws()->Add();
    raw->setXSize(244000);
    raw->setYSize(122000);
    EXPECT_EQ(UsableBoard(*raw), (Rect32{0, 0, 244000, 122000}));
    raw->setTrimLeft(1000);
    raw->setTrimRight(500);
    raw->setTrimTop(800);
    raw->setTrimBottom(200);
    // The last two numbers are sizes, not the far corner: 244000 - 1000 - 500 = 242500 and 122000
    // - 800 - 200 = 121000.
    EXPECT_EQ(UsableBoard(*raw), (Rect32{1000, 800, 242500, 121000}));
    raw->setYSize(-1);
    EXPECT_EQ(UsableBoard(*raw), (Rect32{1000, 800, 242500, -1})) << "unlimited Y stays unlimited";
}

TEST_F(BandsTest, PartsKeepTheirBandsWhenBandsAreDeletedOrMoved)
{
    setBands({.top = 0, .bottom = 1, .left = 2, .right = -1});
    task->Bands()->Move(2, 0);
    // The thicknesses now run 50, 100, 200, so index 0 becomes 1, 1 becomes 2 and 2 becomes 0.
    BandMoved(*task, 2, 0);
    EXPECT_EQ(PartBands(*part), (EdgeBands{1, 2, 0, -1}));
    EXPECT_EQ(CutYSize(*task, *part), 40000);
    task->setSizesAreFinished(true);
    EXPECT_EQ(CutXSize(*task, *part), 59950) << "the left edge still has the 50 band";

    task->Bands()->Delete(1);
    // The band of 100 is gone and leaves 50, 200. The top edge loses its band, and the bottom edge
    // goes from index 2 to 1.
    BandDeleted(*task, 1);
    EXPECT_EQ(PartBands(*part), (EdgeBands{-1, 1, 0, -1}));
    EXPECT_EQ(CutYSize(*task, *part), 39800) << "the bottom edge still has the 200 band";
}

TEST_F(BandsTest, UndoRestoresBandsTrimsAndFinishedSizes)
{
    auto history = CoTaskHistory::Create();
    auto t = history->Task();
    t->Bands()->Add()->setName("white");
    t->Raws()->Add()->setTrimLeft(1000);
    t->Parts()->Add()->setBandTop(0);
    history->MarkSaved();
    // The checkpoint must come before the edits, as it is the state Undo goes back to. That state
    // was also marked as saved, so the task counts as unmodified after the undo.
    history->Checkpoint();
    t->Bands()->Item(0)->setName("oak");
    t->Raws()->Item(0)->setTrimLeft(0);
    t->Parts()->Item(0)->setBandTop(-1);
    t->setSizesAreFinished(true);
    EXPECT_TRUE(history->Modified());
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(t->Bands()->Item(0)->Name(), "white");
    EXPECT_EQ(t->Raws()->Item(0)->TrimLeft(), 1000);
    EXPECT_EQ(t->Parts()->Item(0)->BandTop(), 0);
    EXPECT_FALSE(t->SizesAreFinished());
    EXPECT_FALSE(history->Modified());
}

}  // namespace
}  // namespace kw
