// Decisions of the layout's mouse gestures, without widgets or mouse events.
#include <gtest/gtest.h>

#include "tests/vornedit/TaskEditFixture.h"
#include "vornedit/view/Gestures.h"

using namespace vornedit;

namespace {

// The pointer must have moved right by more than it moved up or down: 5 across and 4 down starts a
// drag, 5 and 5 does not. A move to the left never starts one here, however level it is.
TEST(GestureTest, DragStartsOnlyToTheRightMoreAcrossThanUpOrDown) {
    const struct {
        int dx, dy;
        bool starts;
    } cases[] = {
        {5, 0, true},   {5, 4, true},   {5, -4, true}, {5, 5, false},  {5, -5, false},
        {0, 8, false},  {0, -8, false}, {-8, 0, false}, {-8, 1, false}, {0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dy " << c.dy);
        EXPECT_EQ(IsPullToRight(100, 50, 100 + c.dx, 50 + c.dy), c.starts);
    }
}

TEST(GestureTest, StockCheckCountsTheSelectedJobsRepeat) {
    auto history = kw::test::makeHistory();
    auto task = history->Task();
    auto raw = task->Raws()->Item(0);
    auto job = kw::test::addJob(*task, 2);
    // Without a selected job one board is needed; with one, as many as the job is repeated.
    EXPECT_EQ(TRawDragGesture::Need(nullptr), 1);
    EXPECT_EQ(TRawDragGesture::Need(job.get()), 2);

    const struct {
        int32_t stock, used, need;
        // Allowed while used + need does not exceed the stock: 3 + 2 = 5 of 5 passes, 4 + 2 = 6
        // does not. A stock of -1 is unlimited, so 1000 used boards do not matter.
        bool allowed;
    } cases[] = {
        {5, 4, 2, false}, {5, 4, 1, true}, {5, 3, 2, true}, {0, 0, 1, false}, {-1, 1000, 50, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stock " << c.stock << " used " << c.used << " need " << c.need);
        raw->setStockNumber(c.stock);
        raw->setUsedNumber(c.used);
        EXPECT_EQ(TRawDragGesture::StockAllows(*raw, c.need), c.allowed);
    }
}

TEST(GestureTest, LeftNumberCheckOfAPulledPart) {
    auto history = kw::test::makeHistory();
    auto part = kw::test::addPart(*history->Task(), 300, 200);
    const struct {
        int32_t plan, used, repeat;
        // The same rule on the planned number: 3 planned less 1 used leaves 2, enough for a job
        // repeated twice but not three times. A plan of -1 sets no limit.
        bool allowed;
    } cases[] = {
        {3, 3, 1, false}, {-1, 3, 1, true}, {3, 1, 2, true}, {3, 1, 3, false}, {-1, 0, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "plan " << c.plan << " used " << c.used << " repeat " << c.repeat);
        part->setPlanNumber(c.plan);
        part->setUsedNumber(c.used);
        EXPECT_EQ(TPartPullGesture::LeftAllows(*part, c.repeat), c.allowed);
    }
}

TEST(GestureTest, ViewTakesARawOnlyWithoutJobsOrOnAnEmptySelectedJob) {
    auto history = kw::test::makeHistory();
    auto task = history->Task();
    // The first argument is the number of jobs, the second the selected job or null. With jobs
    // present but none selected there is nothing the raw could go to, so the view refuses it.
    EXPECT_TRUE(TRawDragGesture::ViewAccepts(0, nullptr));
    auto job = kw::test::addJob(*task);
    EXPECT_FALSE(TRawDragGesture::ViewAccepts(1, nullptr));
    EXPECT_TRUE(TRawDragGesture::ViewAccepts(1, job.get()));
    kw::test::addCut(*job, {0, 0, 100, 100});
    // One cut is enough to make the selected job refuse another raw.
    EXPECT_FALSE(TRawDragGesture::ViewAccepts(1, job.get()));
}

TEST(GestureTest, GridsTakeOnlyTheirOwnKindOfDrag) {
    EXPECT_TRUE(GridAcceptsDrag(kDragRaw, kDragRaw));
    EXPECT_FALSE(GridAcceptsDrag(kDragPart, kDragRaw));
    EXPECT_TRUE(GridAcceptsDrag(kDragPart, kDragPart));
    EXPECT_FALSE(GridAcceptsDrag(kDragRaw, kDragPart));
}

TEST(GestureTest, PointerMoveInTheView) {
    // A point carries the view's width and height behind its coordinates. The border counts as
    // inside: x = 400 of 400 is still in the view, 401 is out.
    const TViewPoint in{10, 10, 400, 300}, edge{400, 300, 400, 300}, out{401, 10, 400, 300};
    const struct {
        EditState state;
        TViewPoint p;
        bool left, shift;
        ViewMove action;
    } cases[] = {
        {Idle, in, true, false, ViewMove::PickUp},
        {Moving, in, true, false, ViewMove::Move},
        {Moving, out, true, false, ViewMove::Move},  // a pulled part moves outside too
        {PartPick, in, true, false, ViewMove::None},
        {BandSelect, in, true, false, ViewMove::None},
        {Idle, in, true, true, ViewMove::StartBand},
        {BandSelect, out, true, true, ViewMove::TrackBand},
        {Moving, in, true, true, ViewMove::None},
        {Moving, in, false, false, ViewMove::Reset},
        {RawDrag, edge, false, true, ViewMove::Reset},
        {Moving, out, false, false, ViewMove::ReleaseCapture},
    };
    // The rows show the order of the decisions. Without the left button the state does not matter:
    // inside the view the gesture is reset, outside it the mouse capture is released. With the
    // button down, Shift decides between the selection band and moving, so a cut being moved stays
    // put while Shift is held.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << int(c.state) << " x " << c.p.x << " left " << c.left
                                        << " shift " << c.shift);
        EXPECT_EQ(ViewMoveAction(c.state, c.p, c.left, c.shift), c.action);
    }
}

TEST(GestureTest, ButtonReleaseInTheView) {
    const struct {
        EditState state;
        TViewPoint p;
        ViewRelease action;
    } cases[] = {
        {Moving, {0, 0, 400, 300}, ViewRelease::Place},
        {Moving, {400, 300, 400, 300}, ViewRelease::Place},
        {Moving, {-1, 10, 400, 300}, ViewRelease::PlaceAndDelete},
        {Moving, {10, 301, 400, 300}, ViewRelease::PlaceAndDelete},
        {BandSelect, {-5, -5, 400, 300}, ViewRelease::EndBand},
        {Idle, {10, 10, 400, 300}, ViewRelease::None},
        {PartPick, {10, 10, 400, 300}, ViewRelease::None},
    };
    // A moved cut is placed on release, and also deleted when the pointer is outside: -1 and 301
    // are one pixel beyond the view. A selection band ends wherever the button is released, even
    // at (-5, -5).
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << int(c.state) << " x " << c.p.x << " y " << c.p.y);
        EXPECT_EQ(ViewReleaseAction(c.state, c.p), c.action);
    }
}

TEST(GestureTest, DirectionItems) {
    EXPECT_EQ(TDirectionMenu::ItemOf(kw::kDirXY), 0);
    EXPECT_EQ(TDirectionMenu::ItemOf(kw::kDirZY), 5);
    // A value that is no direction gives -1, which callers must not use as an index.
    EXPECT_EQ(TDirectionMenu::ItemOf(3), -1);
    auto history = kw::test::makeHistory();
    auto part = kw::test::addPart(*history->Task(), 300, 200);
    part->setDirXY(true);
    part->setDirYX(false);
    part->setDirXZ(false);
    part->setDirZX(true);
    part->setDirYZ(false);
    part->setDirZY(true);
    // The array follows the menu's order XY, YX, XZ, ZX, YZ, ZY, the same order in which the flags
    // are set above.
    EXPECT_EQ(TDirectionMenu::Allowed(*part), (std::array<bool, 6>{true, false, false, true, false, true}));
}

}  // namespace
