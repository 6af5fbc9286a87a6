// Edit states, laying raws, creating, moving and parking cuts, merging free
// spaces and relabelling.
#include "LayoutFixture.h"

#include <array>
#include <functional>
#include <optional>

namespace vornedit {
namespace {

// --- snap state ---

TEST(ParkStateTest, EveryTransitionFollowsTheTable)
{
    using Op = void (TParkState::*)();
    // A row gives one operation's result for each starting code. Code 0 holds no edge, 1 to 4 hold
    // left, top, right and bottom, and 5 to 12 hold two edges in the order they were reached: 5 is
    // left then top, 6 is top then left.
    struct Row {
        const char* name;
        Op op;
        std::array<uint8_t, 13> to;  // result for codes 0..12
    };
    const Row rows[] = {
        {"ParkLeft", &TParkState::ParkLeft, {1, 1, 6, 1, 8, 5, 6, 7, 8, 1, 6, 1, 8}},
        {"ParkTop", &TParkState::ParkTop, {2, 5, 2, 9, 2, 5, 6, 5, 2, 9, 10, 9, 2}},
        {"ParkRight", &TParkState::ParkRight, {3, 3, 10, 3, 12, 3, 10, 3, 12, 9, 10, 11, 12}},
        {"ParkBottom", &TParkState::ParkBottom, {4, 7, 4, 11, 4, 7, 4, 7, 8, 11, 4, 11, 12}},
        {"UnparkLeft", &TParkState::UnparkLeft, {0, 0, 2, 3, 4, 2, 2, 4, 4, 9, 10, 11, 12}},
        {"UnparkTop", &TParkState::UnparkTop, {0, 1, 0, 3, 4, 1, 1, 7, 8, 3, 3, 11, 12}},
        {"UnparkRight", &TParkState::UnparkRight, {0, 1, 2, 0, 4, 5, 6, 7, 8, 2, 2, 4, 4}},
        {"UnparkBottom", &TParkState::UnparkBottom, {0, 1, 2, 3, 0, 5, 6, 1, 1, 9, 10, 3, 3}},
    };
    // Runs each operation from all 13 codes, setting the code directly so that no result depends
    // on an earlier transition. Reading one entry: ParkTop from 1 (left) gives 5, while ParkLeft
    // from 2 (top) gives 6.
    for (const Row& row : rows) {
        for (uint8_t from = 0; from <= 12; ++from) {
            SCOPED_TRACE(std::string(row.name) + " from " + std::to_string(from));
            TParkState park;
            park.Code = from;
            (park.*row.op)();
            EXPECT_EQ(park.Code, row.to[from]);
        }
    }
}

TEST(ParkStateTest, OppositeEdgeReplacesTheHeldOne)
{
    // A two-edge code is more than a set of edges, since its order decides what survives.
    // Replacing the second edge keeps the first, but replacing the first drops the second with it.
    TParkState park;
    park.Code = 10;  // top, then right
    park.ParkLeft();
    EXPECT_EQ(park.Code, 6);  // top, then left: the first edge remains
    park.Code = 9;            // right, then top
    park.ParkLeft();
    EXPECT_EQ(park.Code, 1);  // the first edge was replaced: only left remains
}

// --- the split of a space (1000 x 500 at the origin, kerf 4) ---

TEST(SplitSpaceTest, ParkingTable)
{
    const Rect s{0, 0, 1000, 500};
    // The size of the cut and the split expected for it. An empty expected value means that a cut
    // of this size cannot be parked with this code.
    struct Row {
        int code;
        int32_t cw, ch;
        std::optional<SpaceSplit> expected;
    };
    // With no edge held the cut must fill the space both ways, with left or right held its full
    // height, with top or bottom held its full width. With two edges the first one decides the
    // strips: code 5 leaves 500 - 200 - 4 = 296 below the cut at the cut's width and 1000 - 300 -
    // 4 = 696 beside it at full height, while code 6 gives the strip below the full width of 1000.
    const Row rows[] = {
        {0, 1000, 500, SpaceSplit{0, 0, std::nullopt, std::nullopt}},
        {0, 300, 500, std::nullopt},
        {1, 300, 500, SpaceSplit{0, 0, Rect{304, 0, 696, 500}, std::nullopt}},
        {1, 300, 200, std::nullopt},
        {2, 1000, 200, SpaceSplit{0, 0, Rect{0, 204, 1000, 296}, std::nullopt}},
        {2, 300, 200, std::nullopt},
        {3, 300, 500, SpaceSplit{700, 0, Rect{0, 0, 696, 500}, std::nullopt}},
        {4, 1000, 200, SpaceSplit{0, 300, Rect{0, 0, 1000, 296}, std::nullopt}},
        {5, 300, 200, SpaceSplit{0, 0, Rect{0, 204, 300, 296}, Rect{304, 0, 696, 500}}},
        {6, 300, 200, SpaceSplit{0, 0, Rect{304, 0, 696, 200}, Rect{0, 204, 1000, 296}}},
        {7, 300, 200, SpaceSplit{0, 300, Rect{0, 0, 300, 296}, Rect{304, 0, 696, 500}}},
        {8, 300, 200, SpaceSplit{0, 300, Rect{304, 300, 696, 200}, Rect{0, 0, 1000, 296}}},
        {9, 300, 200, SpaceSplit{700, 0, Rect{700, 204, 300, 296}, Rect{0, 0, 696, 500}}},
        {10, 300, 200, SpaceSplit{700, 0, Rect{0, 0, 696, 200}, Rect{0, 204, 1000, 296}}},
        {11, 300, 200, SpaceSplit{700, 300, Rect{700, 0, 300, 296}, Rect{0, 0, 696, 500}}},
        {12, 300, 200, SpaceSplit{700, 300, Rect{0, 300, 696, 200}, Rect{0, 0, 1000, 296}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("code " + std::to_string(row.code) + ", cut " + std::to_string(row.cw) + " x " +
                     std::to_string(row.ch));
        const auto split = splitSpace(row.code, s, row.cw, row.ch, 4);
        // Stops the test on a mismatch, because the lines below read both values and the expected
        // one may be empty.
        ASSERT_EQ(split.has_value(), row.expected.has_value());
        if (!split)
            continue;
        EXPECT_EQ(split->cutX, row.expected->cutX);
        EXPECT_EQ(split->cutY, row.expected->cutY);
        // The first rectangle takes the place of the space that was split and the second is
        // appended to the list, so swapping them would change the order of the spaces in a job.
        EXPECT_EQ(split->space, row.expected->space);
        EXPECT_EQ(split->added, row.expected->added);
    }
}

// A remainder thinner than one kerf would read as unlimited if kept with its
// negative size; it is dropped instead, and so is one of zero size.
TEST(SplitSpaceTest, UsedUpRemainderOfFiniteSpaceIsDropped)
{
    // The remainder is 302 - 300 - 4 = -2, and a negative size means unlimited.
    const auto narrow = splitSpace(1, Rect{0, 0, 302, 500}, 300, 500, 4);
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->space, std::nullopt);

    // Here the strip beside the cut is 304 - 300 - 4 = 0 wide and goes away, while the strip below
    // keeps its 296. The two remainders are judged separately.
    const auto exact = splitSpace(5, Rect{0, 0, 304, 500}, 300, 200, 4);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->space, (Rect{0, 204, 300, 296}));
    EXPECT_EQ(exact->added, std::nullopt);
}

TEST(SplitSpaceTest, UnlimitedRemainderStaysUnlimited)
{
    // The height of -1 stands for no limit. Taking the cut and the kerf off it must leave it
    // negative, and only the sign is checked because the exact negative value carries no meaning.
    // The limited width is still reckoned as usual: 1000 - 300 - 4 = 696.
    const auto split = splitSpace(6, Rect{0, 0, 1000, -1}, 300, 200, 4);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->space, (Rect{304, 0, 696, 200}));
    ASSERT_TRUE(split->added);
    EXPECT_LT(split->added->ySize, 0);
}

// --- edit states ---

class LogicEditTest : public LayoutFixture {};

TEST_F(LogicEditTest, OperationInWrongStateFailsAndKeepsState)
{
    // Gives the operations a job, a raw and a part at index 0, so that a refusal comes from the
    // state and not from a bad index.
    addJob();
    addRaw(1000, 500);
    addPart("A", 300, 200);
    // One operation with the single state that admits it, and whether it records a checkpoint even
    // when it is refused.
    struct Op {
        const char* name;
        std::function<std::optional<bool>(TLogicEdit&)> call;  // none for operations without result
        EditState required;
        bool checkpoint;
    };
    // Wraps calls that return bool so that they share one signature with the void ones. The
    // explicit return type is needed, since the lambda would otherwise return a plain bool.
    const auto result = [](auto f) {
        return [f](TLogicEdit& l) -> std::optional<bool> { return f(l); };
    };
    const auto noResult = [](auto f) {
        return [f](TLogicEdit& l) -> std::optional<bool> {
            f(l);
            return std::nullopt;
        };
    };
    const Op ops[] = {
        {"SetCurrentJob", result([](TLogicEdit& l) { return l.SetCurrentJob(0); }), Idle, false},
        {"BeginRawDrag", result([](TLogicEdit& l) { return l.BeginRawDrag(0); }), Idle, false},
        {"CancelRawDrag", result([](TLogicEdit& l) { return l.CancelRawDrag(); }), RawDrag, false},
        {"DropRawOnJob", result([](TLogicEdit& l) { return l.DropRawOnJob(); }), RawDrag, true},
        {"BeginPartPick", result([](TLogicEdit& l) { return l.BeginPartPick(0); }), Idle, false},
        {"CancelPartPick", result([](TLogicEdit& l) { return l.CancelPartPick(); }), PartPick, false},
        {"StartPartPlacement", result([](TLogicEdit& l) { return l.StartPartPlacement(); }), PartPick, false},
        {"PickUpSelectedCut", result([](TLogicEdit& l) { return l.PickUpSelectedCut(); }), Idle, false},
        {"MoveCut", result([](TLogicEdit& l) { return l.MoveCut(1, 1); }), Moving, false},
        {"PlaceCut", result([](TLogicEdit& l) { return l.PlaceCut(); }), Moving, true},
        {"SelectCut", result([](TLogicEdit& l) { return l.SelectCut(0); }), Idle, true},
        {"DeselectCut", result([](TLogicEdit& l) { return l.DeselectCut(0); }), Idle, true},
        {"TurnCut", result([](TLogicEdit& l) { return l.TurnCut(1); }), Idle, false},
        {"DeleteSelectedCuts", result([](TLogicEdit& l) { return l.DeleteSelectedCuts(); }), Idle, true},
        {"GroupSelectedCuts", result([](TLogicEdit& l) { return l.GroupSelectedCuts(); }), Idle, true},
        {"UngroupSelectedCuts", result([](TLogicEdit& l) { return l.UngroupSelectedCuts(); }), Idle, true},
        {"BeginBandSelect", noResult([](TLogicEdit& l) { l.BeginBandSelect(1, 1); }), Idle, false},
        {"TrackBandSelect", noResult([](TLogicEdit& l) { l.TrackBandSelect(1, 1); }), BandSelect, false},
        {"EndBandSelect", noResult([](TLogicEdit& l) { l.EndBandSelect(1, 1); }), BandSelect, true},
    };
    for (const Op& op : ops) {
        for (const EditState state : {Idle, RawDrag, PartPick, Moving, BandSelect}) {
            // The one state that admits the operation is skipped; the other four must refuse it.
            if (state == op.required)
                continue;
            SCOPED_TRACE(std::string(op.name) + " in state " + std::to_string(state));
            // The state is set by hand rather than reached through a drag or a pick, which keeps
            // the job without cuts and each round independent of the one before.
            logic.State = state;
            logic.LastError.clear();
            // The difference is measured for each call, since the counter runs on through the
            // whole table.
            const int checkpoints = history->checkpoints;
            const std::optional<bool> ok = op.call(logic);
            if (ok) {
                EXPECT_FALSE(*ok);
            }
            EXPECT_EQ(logic.LastError, kEditStateError);
            // DropRawOnJob ends in Idle even when it is refused, as a drop finishes the drag
            // whatever its outcome. The other operations leave the state as they found it.
            EXPECT_EQ(logic.State, std::string(op.name) == "DropRawOnJob" ? Idle : state);
            // The operations marked true take their checkpoint before they look at the state, so a
            // refused call still adds one.
            EXPECT_EQ(history->checkpoints - checkpoints, op.checkpoint ? 1 : 0);
        }
    }
    // None of the refused calls may have created a cut, StartPartPlacement above all.
    EXPECT_EQ(job()->Cuts()->Count(), 0);
}

TEST_F(LogicEditTest, ClearSelectionAndSelectAtPointDoNothingOutsideIdle)
{
    layoutOn(1000, 500);
    const int a = addCut(addPart("A", 300, 200), {0, 0, 300, 200}, Unparked, true);
    logic.State = Moving;
    // The cut covers (10, 10), so in Idle both calls below would have something to act on. Outside
    // Idle they return without setting LastError, unlike the operations in the table above.
    logic.CurrentCut = a;
    logic.ClearSelection();
    logic.SelectAtPoint(10, 10);
    EXPECT_EQ(cut(a)->Selected(), 1);
    EXPECT_EQ(logic.CurrentCut, a);
    EXPECT_EQ(logic.LastError, "");
    EXPECT_EQ(logic.State, Moving);
}

TEST_F(LogicEditTest, DragsAndPicksMoveBetweenStates)
{
    addJob();
    addRaw(1000, 500);
    EXPECT_TRUE(logic.BeginRawDrag(0));
    EXPECT_EQ(logic.State, RawDrag);
    EXPECT_EQ(logic.DragRaw, 0);
    EXPECT_TRUE(logic.CancelRawDrag());
    EXPECT_EQ(logic.State, Idle);

    // Cancelling the pick also puts PickPart back to -1, so no part stays marked as picked.
    EXPECT_TRUE(logic.BeginPartPick(3));
    EXPECT_EQ(logic.State, PartPick);
    EXPECT_EQ(logic.PickPart, 3);
    EXPECT_TRUE(logic.CancelPartPick());
    EXPECT_EQ(logic.State, Idle);
    EXPECT_EQ(logic.PickPart, -1);

    // The task has one raw, so looking up raw 5 throws. The state must still be Idle afterwards,
    // or the editor would be stuck in a drag that never began.
    EXPECT_THROW(logic.BeginRawDrag(5), kw::StoreError);
    EXPECT_EQ(logic.State, Idle);
}

TEST_F(LogicEditTest, ResetStateKeepsTargetSnapAndLiftedCut)
{
    layoutOn(1000, 500);
    pullPart(addPart("A", 300, 200));
    // The corner lies 2 from the left edge, which snaps, and 100 from the top, which does not,
    // hence code 1.
    moveCorner(2, 100);
    ASSERT_EQ(logic.TargetSpace, 0);
    ASSERT_EQ(logic.ParkCode(), 1);
    // ResetState only returns the state to Idle. The cut is not put down: it stays lifted and
    // selected, and the target and the snap remain readable.
    EXPECT_TRUE(logic.ResetState());
    EXPECT_EQ(logic.State, Idle);
    EXPECT_EQ(logic.TargetSpace, 0);
    EXPECT_EQ(logic.ParkCode(), 1);
    EXPECT_EQ(cut(0)->PlaceState(), Lifted);
    EXPECT_EQ(cut(0)->Selected(), 1);
}

// --- laying raws ---

TEST_F(LogicEditTest, DroppingRawsKeepsUsedNumbersAndReplacesSpaces)
{
    // A repeat of 3 makes the used number 3 for a single drop, which tells counting by repeats
    // from counting by jobs.
    addJob(3);
    const int first = addRaw(1000, 500);
    const int second = addRaw(2440, 1220);
    layRaw(first);
    EXPECT_EQ(task().Raws()->Item(first)->UsedNumber(), 3);
    EXPECT_EQ(spaces(), (std::vector<Rect>{{0, 0, 1000, 500}}));
    EXPECT_EQ(job()->Spaces()->Item(0)->Name(), "<1>");

    // The second drop takes the 3 back from the first raw before adding 3 to the second, and the
    // old space is replaced, not joined by a new one.
    layRaw(second);
    EXPECT_EQ(task().Raws()->Item(first)->UsedNumber(), 0);
    EXPECT_EQ(task().Raws()->Item(second)->UsedNumber(), 3);
    EXPECT_EQ(job()->RawIndex(), second);
    EXPECT_EQ(job()->XSize(), 2440);
    EXPECT_EQ(job()->YSize(), 1220);
    EXPECT_EQ(job()->CenterX(), 1220);
    EXPECT_EQ(job()->CenterY(), 610);
    EXPECT_EQ(spaces(), (std::vector<Rect>{{0, 0, 2440, 1220}}));
    EXPECT_EQ(logic.State, Idle);
    // One checkpoint for each drop, so each can be undone by itself.
    EXPECT_EQ(history->checkpoints, 2);
}

TEST_F(LogicEditTest, DroppingOnJobWithCutsFailsAndEndsIdle)
{
    layoutOn(1000, 500);
    addCut(addPart("A", 300, 200), {0, 0, 300, 200}, Unparked);
    const int other = addRaw(2000, 1000);
    // The drag itself may begin; the cuts in the job are looked at only on the drop. A refused
    // drop must leave the raw, both used numbers and the spaces as they were.
    ASSERT_TRUE(logic.BeginRawDrag(other));
    EXPECT_FALSE(logic.DropRawOnJob());
    EXPECT_EQ(logic.LastError, kJobNotEmpty);
    EXPECT_EQ(logic.State, Idle);
    EXPECT_EQ(job()->RawIndex(), 0);
    EXPECT_EQ(task().Raws()->Item(0)->UsedNumber(), 1);
    EXPECT_EQ(task().Raws()->Item(other)->UsedNumber(), 0);
    EXPECT_EQ(spaces(), (std::vector<Rect>{{0, 0, 1000, 500}}));
}

TEST_F(LogicEditTest, UnlimitedRawGetsSquareJob)
{
    // The scale matters only to the last row, where neither side is limited and the job gets 10 x
    // 10 = 100 units each way.
    task().setScale(10);
    struct Row {
        int32_t rawX, rawY;
        int32_t jobX, jobY;
    };
    // A single limited side is used for both sides of the job, so a raw of -1 x 600 gives a job of
    // 600 x 600.
    const Row rows[] = {
        {-1, 600, 600, 600},
        {800, -1, 800, 800},
        {-1, -1, 100, 100},  // ten display units each way
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.rawX) + " x " + std::to_string(row.rawY));
        addJob();
        layRaw(addRaw(row.rawX, row.rawY));
        EXPECT_EQ(job()->XSize(), row.jobX);
        EXPECT_EQ(job()->YSize(), row.jobY);
        EXPECT_EQ(job()->CenterX(), row.jobX / 2);
        EXPECT_EQ(job()->CenterY(), row.jobY / 2);
        // The square is only the size of the job. The free space keeps the raw's -1, so cuts are
        // not held to the square.
        EXPECT_EQ(spaces(), (std::vector<Rect>{{0, 0, row.rawX, row.rawY}}));
    }
}

// A trimmed raw: the free board is what lies inside the trims; the job
// keeps the whole board's size (an unlimited side has no far trim).
TEST_F(LogicEditTest, DroppedRawIsFreeInsideItsTrims)
{
    struct Row {
        int32_t rawX, rawY;
        Rect free;
    };
    // The space starts at the left and top trims and loses both trims of each limited side: 1000 -
    // 10 - 20 = 970 and 500 - 5 - 15 = 480. The unlimited height still starts at 5 but stays -1.
    const Row rows[] = {
        {1000, 500, {10, 5, 970, 480}},
        {1000, -1, {10, 5, 970, -1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.rawX) + " x " + std::to_string(row.rawY));
        addJob();
        const int raw = addRaw(row.rawX, row.rawY);
        const auto r = task().Raws()->Item(raw);
        r->setTrimLeft(10);
        r->setTrimRight(20);
        r->setTrimTop(5);
        r->setTrimBottom(15);
        layRaw(raw);
        EXPECT_EQ(job()->XSize(), 1000);
        EXPECT_EQ(spaces(), (std::vector<Rect>{row.free}));
    }
}

// --- creating cuts ---

TEST_F(LogicEditTest, NewCutTakesFirstAllowedDirection)
{
    struct Row {
        int allowed;
        int32_t direction, xSize, ySize;
    };
    // The two letters of a direction name the part sizes that become the cut's width and height: a
    // part of 300 x 200 x 50 laid ZX measures 50 x 300. With ZX and YZ both allowed ZX comes
    // first, and with none allowed XY is used.
    const Row rows[] = {
        {0, kw::kDirXY, 300, 200},
        {kAllowXYAndYX, kw::kDirXY, 300, 200},
        {kw::kDirYX, kw::kDirYX, 200, 300},
        {kw::kDirXZ, kw::kDirXZ, 300, 50},
        {kw::kDirZX | kw::kDirYZ, kw::kDirZX, 50, 300},
        {kw::kDirYZ, kw::kDirYZ, 200, 50},
        {kw::kDirZY, kw::kDirZY, 50, 200},
    };
    layoutOn(1000, 500);
    for (const Row& row : rows) {
        SCOPED_TRACE("allowed " + std::to_string(row.allowed));
        pullPart(addPart("P", 300, 200, 50, row.allowed));
        const auto c = cut(logic.CurrentCut);
        EXPECT_EQ(c->Direction(), row.direction);
        EXPECT_EQ(c->XSize(), row.xSize);
        EXPECT_EQ(c->YSize(), row.ySize);
        // A pick can begin only in Idle, so the loop has to leave Moving first. Earlier cuts stay
        // in the job, which is why the cut is found through CurrentCut and not at index 0.
        logic.ResetState();
    }
}

// Finished sizes of 300 x 200 with a band of 2 on the left and the top:
// a new cut, and the cut turned, measure what the saw cuts.
TEST_F(LogicEditTest, NewAndTurnedCutsHaveTheSizeTheSawCuts)
{
    layoutOn(1000, 500);
    task().setSizesAreFinished(true);
    task().Bands()->Add()->setThickness(2);
    const int door = addPart("Door", 300, 200);
    task().Parts()->Item(door)->setBandLeft(0);
    task().Parts()->Item(door)->setBandTop(0);
    // One band on each axis takes 2 off that axis: 300 - 2 = 298 and 200 - 2 = 198. The grab point
    // is the middle of the sawn size, 298 / 2 = 149, not of the finished one.
    pullPart(door);
    EXPECT_EQ(cutRect(0), (Rect{0, 0, 298, 198}));
    EXPECT_EQ(logic.GrabX, 149);
    // TurnCut needs Idle and works on the current cut, so the move is ended and the cut named
    // before the call.
    logic.ResetState();
    logic.CurrentCut = 0;
    ASSERT_TRUE(logic.TurnCut(kw::kDirYX)) << logic.LastError;
    EXPECT_EQ(cutRect(0), (Rect{0, 0, 198, 298}));
}

TEST_F(LogicEditTest, NewCutIsLiftedSelectedAndHeldByItsCentre)
{
    addJob(2);
    layRaw(addRaw(1000, 500));
    // Two parts come first so that the door has index 2; its caption counts from one and reads 3.
    addPart("A", 10, 10);
    addPart("B", 10, 10);
    const int door = addPart("Door", 301, 201);
    pullPart(door);
    ASSERT_EQ(job()->Cuts()->Count(), 1);
    const auto c = cut(0);
    EXPECT_EQ(c->Caption(), "3:Door");
    EXPECT_EQ(c->PartIndex(), door);
    EXPECT_EQ(c->PlaceState(), Lifted);
    EXPECT_EQ(c->Selected(), 1);
    EXPECT_EQ(c->GroupId(), -1);
    EXPECT_EQ(c->GroupRole(), kNotGrouped);
    EXPECT_EQ(logic.CurrentCut, 0);
    // The odd sizes show that half a unit is dropped: 301 / 2 = 150 and 201 / 2 = 100.
    EXPECT_EQ(logic.GrabX, 150);
    EXPECT_EQ(logic.GrabY, 100);
    EXPECT_EQ(logic.State, Moving);
    EXPECT_EQ(logic.ParkCode(), 0);
    // The part counts as used from the moment its cut exists, even while lifted, and once for each
    // of the job's 2 repeats.
    EXPECT_EQ(task().Parts()->Item(door)->UsedNumber(), 2);
}

// --- moving ---

TEST_F(LogicEditTest, SnapDistanceIsMeasuredInScreenPixels)
{
    layoutOn(1000, 500);
    job()->setZoom(0.5);
    const int part = addPart("A", 300, 200);
    // At zoom 0.5 a distance of 19 units is 9.5 pixels and snaps, while 20 units are 10 pixels and
    // do not. The space is the target in both cases, since being a target does not depend on a
    // snap.
    for (const auto& [distance, code] : {std::pair{19, 1}, std::pair{20, 0}}) {
        SCOPED_TRACE(distance);
        pullPart(part);
        moveCorner(distance, 100);
        EXPECT_EQ(logic.TargetSpace, 0);
        EXPECT_EQ(logic.ParkCode(), code);
        logic.ResetState();
    }
}

TEST_F(LogicEditTest, TargetIsTheFirstFittingSpaceStrictlyUnderThePointer)
{
    layoutOn(1000, 500);
    // The spaces overlap on purpose, so that several of them lie under one pointer position and
    // their order decides.
    setSpaces({{0, 0, 100, 100}, {0, 0, 1000, 500}, {500, 0, 500, 500}});
    pullPart(addPart("A", 300, 200));
    struct Row {
        int32_t x, y;
        int target;
    };
    const Row rows[] = {
        {50, 50, 1},    // the first space is too small for the cut
        {600, 50, 1},   // the second space comes first
        {0, 50, -1},    // on the left border
        {1000, 50, -1}, // on the right border
        {50, 500, -1},  // on the bottom border
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.x) + ", " + std::to_string(row.y));
        // These are positions of the pointer, not of the cut's corner. At (50, 50) the cut, held
        // at (150, 100), starts at (-100, -50) and sticks out of the space, yet the space is still
        // the target.
        ASSERT_TRUE(logic.MoveCut(row.x, row.y));
        EXPECT_EQ(logic.TargetSpace, row.target);
    }
}

TEST_F(LogicEditTest, ThicknessMustMatchTheRaw)
{
    // Raw thickness 18; the part size that lies across the thickness
    // depends on the direction.
    struct Row {
        int allowed;
        int32_t x, y, z;
        bool parkable;
    };
    // The size that the direction leaves out lies across the board and must equal 18. For XZ and
    // ZX that is the part's Y size, for YZ and ZY its X size, so the Z size of 200 does no harm
    // there.
    const Row rows[] = {
        {kw::kDirXY, 300, 200, 18, true},
        {kw::kDirXY, 300, 200, 12, false},
        {kw::kDirXZ, 300, 18, 200, true},
        {kw::kDirZX, 300, 12, 200, false},
        {kw::kDirYZ, 18, 300, 200, true},
        {kw::kDirZY, 12, 300, 200, false},
    };
    layoutOn(1000, 500);
    for (const Row& row : rows) {
        SCOPED_TRACE("allowed " + std::to_string(row.allowed) + ", z " + std::to_string(row.z));
        pullPart(addPart("P", row.x, row.y, row.z, row.allowed));
        // The corner stays well inside the board, so a target of -1 can only come from the
        // thickness.
        moveCorner(100, 100);
        EXPECT_EQ(logic.TargetSpace, row.parkable ? 0 : -1);
        logic.ResetState();
    }
}

TEST_F(LogicEditTest, MaterialMustMatchTheRawAndTheRefusalSaysWhy)
{
    // An empty refusal means that the cut may be parked. Case and outer blanks do not count when
    // materials are compared, but an empty material does differ from a named one.
    const struct {
        const char* spec;
        int32_t z;
        const char* refusal;
    } rows[] = {
        {"Birch 18", 1800, ""},
        {"  BIRCH 18 ", 1800, ""},
        {"Oak 18", 1800, "Material 'Oak 18' differs from the raw's 'Birch 18'"},
        {"", 1800, "Material '' differs from the raw's 'Birch 18'"},
        {"Birch 18", 1200, "Thickness 12 differs from the raw's 18"},
    };
    addJob();
    // The refusal gives thicknesses in display units, so the stored 1200 and 1800 appear as 12 and
    // 18.
    const int raw = addRaw(1000, 500, 1800);  // 18 mm at scale 100
    task().Raws()->Item(raw)->setSpec("Birch 18");
    layRaw(raw);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.spec);
        const int part = addPart("P", 300, 200, row.z);
        task().Parts()->Item(part)->setSpec(row.spec);
        pullPart(part);
        moveCorner(100, 100);
        // Reads the first character of the refusal, which is zero for an empty text: no refusal
        // expects space 0 as the target, any text expects none.
        EXPECT_EQ(logic.TargetSpace, *row.refusal ? -1 : 0);
        EXPECT_EQ(logic.ParkRefusal, row.refusal);
        logic.ResetState();
    }
}

TEST_F(LogicEditTest, CutOfWrongThicknessStaysLiftedAndSelected)
{
    layoutOn(1000, 500);
    pullPart(addPart("A", 300, 200, 12));
    moveCorner(0, 0);
    ASSERT_EQ(logic.TargetSpace, -1);
    // PlaceCut reports success although nothing was parked. The move is over, but the cut stays
    // current and selected, so it can be picked up again at once.
    EXPECT_TRUE(logic.PlaceCut());
    EXPECT_EQ(logic.State, Idle);
    EXPECT_EQ(logic.CurrentCut, 0);
    EXPECT_EQ(cut(0)->PlaceState(), Lifted);
    EXPECT_EQ(cut(0)->Selected(), 1);
    EXPECT_EQ(spaces(), (std::vector<Rect>{{0, 0, 1000, 500}}));
}

TEST_F(LogicEditTest, CutInJobWithoutRawCannotBeParked)
{
    addJob();
    pullPart(addPart("A", 300, 200));
    // The corner is at (0, 0), where a board would offer its left and top edges, but without a raw
    // the job has no space to aim at.
    moveCorner(0, 0);
    EXPECT_EQ(logic.TargetSpace, -1);
    EXPECT_TRUE(logic.PlaceCut());
    EXPECT_EQ(cut(0)->PlaceState(), Lifted);
}

TEST_F(LogicEditTest, UnlimitedSideHasNoEdgeToSnapTo)
{
    addJob();
    layRaw(addRaw(-1, 600));
    pullPart(addPart("A", 300, 200));
    // Held near its right end, the cut's right edge lies a few units right of
    // the space's start, where the unlimited size (-1) would put a right edge
    // if it were taken as a length; snapping there would park the cut at -301.
    logic.GrabX = 298;
    // The corner goes to 2 - 298 = -296, which puts the right edge at -296 + 300 = 4, just 5 units
    // from -1. Vertically the cut runs from 200 to 400, far from both edges, so no other snap can
    // hide a wrong one.
    ASSERT_TRUE(logic.MoveCut(2, 300));
    ASSERT_EQ(cutRect(0).x + cutRect(0).xSize, 4);
    EXPECT_EQ(logic.TargetSpace, 0);
    EXPECT_EQ(logic.ParkCode(), 0);
}

// --- parking ---

class ParkingTest : public LogicEditTest {
protected:
    // Leaves one job that holds a raw of 1000 x 500 as its single space, with one part of 300 x
    // 200, which is the start that the positions and remainders below are reckoned from.
    void SetUp() override
    {
        layoutOn(1000, 500);
        part = addPart("A", 300, 200);
    }
    int part = 0;
};

TEST_F(ParkingTest, LeftBeforeTopSplitsOffTheStripBesideTheCut)
{
    pullPart(part);
    moveCorner(2, 100);  // left edge reached
    moveCorner(2, 2);    // then the top edge
    ASSERT_EQ(logic.ParkCode(), 5);
    // Taken after the setup and the moves, so that the comparison covers PlaceCut alone. It asks
    // for at least one checkpoint and leaves open whether more are taken.
    const int checkpoints = history->checkpoints;
    EXPECT_TRUE(logic.PlaceCut());
    EXPECT_GE(history->checkpoints, checkpoints + 1);
    EXPECT_EQ(cutRect(0), (Rect{0, 0, 300, 200}));
    EXPECT_EQ(cut(0)->PlaceState(), Parked);
    // The left edge came first, so the strip beside the cut keeps the full height of 500 and the
    // strip below is only as wide as the cut: 200 + 4 = 204 and 500 - 204 = 296.
    EXPECT_EQ(spaces(), (std::vector<Rect>{{0, 204, 300, 296}, {304, 0, 696, 500}}));
    EXPECT_EQ(job()->Spaces()->Item(1)->Name(), "<2>");
    // Parking ends the selection and clears both the current cut and the target. A cut that finds
    // no target keeps its selection instead.
    EXPECT_EQ(cut(0)->Selected(), 0);
    EXPECT_EQ(logic.CurrentCut, -1);
    EXPECT_EQ(logic.TargetSpace, -1);
    EXPECT_EQ(logic.State, Idle);
}

TEST_F(ParkingTest, TopBeforeLeftSplitsOffTheStripBelowTheCut)
{
    pullPart(part);
    // Reaches only the top edge; the next move adds the left one. The two corners end at the same
    // place as in the test above, and only the path differs.
    moveCorner(100, 2);
    moveCorner(2, 2);
    ASSERT_EQ(logic.ParkCode(), 6);
    EXPECT_TRUE(logic.PlaceCut());
    EXPECT_EQ(cutRect(0), (Rect{0, 0, 300, 200}));
    // With the top first, the strip below takes the full width of 1000 and the one beside the cut
    // is only 200 high.
    EXPECT_EQ(spaces(), (std::vector<Rect>{{304, 0, 696, 200}, {0, 204, 1000, 296}}));
}

TEST_F(ParkingTest, ExactFitUsesUpTheSpace)
{
    setSpaces({{500, 0, 300, 200}, {0, 300, 1000, 200}});
    pullPart(part);
    // The cut is as large as the first space. No edge is snapped, although the corner lies 5 below
    // the space's top, and code 0 is enough because the cut fills the space both ways.
    moveCorner(510, 5);
    ASSERT_EQ(logic.ParkCode(), 0);
    EXPECT_TRUE(logic.PlaceCut());
    // Parking moved the cut from (510, 5) onto the corner of its space. That space is then gone,
    // and the other one is untouched.
    EXPECT_EQ(cutRect(0), (Rect{500, 0, 300, 200}));
    EXPECT_EQ(cut(0)->PlaceState(), Parked);
    EXPECT_EQ(spaces(), (std::vector<Rect>{{0, 300, 1000, 200}}));
}

TEST_F(ParkingTest, LeftOnlyNeedsTheFullHeight)
{
    setSpaces({{0, 0, 1000, 200}});
    pullPart(part);
    // The cut is as high as the space, so touching the top adds no second edge and the code stays
    // 1.
    moveCorner(3, 0);
    ASSERT_EQ(logic.ParkCode(), 1);
    EXPECT_TRUE(logic.PlaceCut());
    EXPECT_EQ(cut(0)->PlaceState(), Parked);
    EXPECT_EQ(spaces(), (std::vector<Rect>{{304, 0, 696, 200}}));

    // A cut lower than its space, snapped only to the left, is not parked.
    pullPart(addPart("B", 300, 100));
    // The corner lies 2 from the space's left edge at 304 and 50 below its top, so only the left
    // snaps.
    moveCorner(306, 50);
    ASSERT_EQ(logic.ParkCode(), 1);
    EXPECT_TRUE(logic.PlaceCut());
    // Unparked differs from Lifted: the cut had a target and was put down where it was, but with
    // 100 of 200 in height the split was refused, so the space stays whole.
    EXPECT_EQ(cut(1)->PlaceState(), Unparked);
    EXPECT_EQ(cutRect(1), (Rect{306, 50, 300, 100}));
    EXPECT_EQ(spaces(), (std::vector<Rect>{{304, 0, 696, 200}}));
}

TEST_F(ParkingTest, SpaceUsedUpToLessThanAKerfIsRemoved)
{
    // Only 302 - 300 = 2 is left beside the cut, less than the kerf of 4, so no usable strip
    // remains and the list ends up empty.
    setSpaces({{0, 0, 302, 200}});
    pullPart(part);
    moveCorner(1, 0);
    EXPECT_TRUE(logic.PlaceCut());
    EXPECT_EQ(cut(0)->PlaceState(), Parked);
    EXPECT_EQ(spaces(), std::vector<Rect>{});
}

TEST_F(ParkingTest, WithoutTargetNothingChanges)
{
    pullPart(part);
    // The pointer is far outside the board, so no space lies under it. The cut stays lifted,
    // current and selected.
    moveCorner(2000, 2000);
    ASSERT_EQ(logic.TargetSpace, -1);
    EXPECT_TRUE(logic.PlaceCut());
    EXPECT_EQ(logic.CurrentCut, 0);
    EXPECT_EQ(cut(0)->Selected(), 1);
    EXPECT_EQ(cut(0)->PlaceState(), Lifted);
    EXPECT_EQ(spaces(), (std::vector<Rect>{{0, 0, 1000, 500}}));
}

TEST_F(ParkingTest, LiftingGivesTheAreaBackAndMerges)
{
    pullPart(part);
    moveCorner(2, 100);
    moveCorner(2, 2);
    ASSERT_TRUE(logic.PlaceCut());
    // Placing the cut cleared the selection, so it has to be selected again before it can be
    // picked up.
    ASSERT_TRUE(logic.SelectCut(0));
    EXPECT_TRUE(logic.PickUpSelectedCut());
    EXPECT_EQ(logic.State, Moving);
    EXPECT_EQ(logic.ParkCode(), 0);
    EXPECT_EQ(cut(0)->PlaceState(), Lifted);
    // The returned 300 x 200 first joins the strip below it, 200 + 4 + 296 = 500, and the
    // resulting 300 x 500 then joins the strip beside it, 300 + 4 + 696 = 1000.
    EXPECT_EQ(spaces(), (std::vector<Rect>{{0, 0, 1000, 500}}));
}

TEST_F(ParkingTest, PickUpWithoutCurrentCutDoesNothing)
{
    // Having no current cut is not an error: the call succeeds, but no move begins.
    EXPECT_TRUE(logic.PickUpSelectedCut());
    EXPECT_EQ(logic.State, Idle);
}

TEST_F(ParkingTest, GroupMembersFollowTheLeader)
{
    // The two cuts span 0 to 250 across and 0 to 350 down, and this box of 250 x 350 is what the
    // group is parked with.
    const int a = addCut(part, {0, 0, 100, 100}, Unparked, true);
    addCut(part, {200, 300, 50, 50}, Unparked, true);
    // The current cut becomes the leader, and it is the one that the pick-up below takes hold of.
    logic.CurrentCut = a;
    ASSERT_TRUE(logic.GroupSelectedCuts());
    ASSERT_TRUE(logic.PickUpSelectedCut());
    EXPECT_EQ(cut(1)->PlaceState(), Lifted);
    // Both edges come within reach in the same move. The left one is then taken first, giving code
    // 5 and not 6.
    moveCorner(1, 1);
    ASSERT_EQ(logic.ParkCode(), 5);
    ASSERT_TRUE(logic.PlaceCut());
    // The leader's rectangle is the box of the whole group, so the space is split by it: 350 + 4 =
    // 354 leaves 146 below, and 250 + 4 = 254 leaves 746 beside.
    EXPECT_EQ(cutRect(a), (Rect{0, 0, 250, 350}));
    EXPECT_EQ(cut(a)->PlaceState(), Parked);
    EXPECT_EQ(cut(1)->PlaceState(), Parked);
    EXPECT_EQ(spaces(), (std::vector<Rect>{{0, 354, 250, 146}, {254, 0, 746, 500}}));
}

// --- unlimited raws ---

TEST_F(LogicEditTest, UnlimitedLayoutShowsTenthMoreThanUsed)
{
    addJob();
    layRaw(addRaw(-1, 600));
    ASSERT_EQ(job()->XSize(), 600);
    pullPart(addPart("A", 500, 600));
    // The cut is as high as the raw, so holding the left edge alone is enough to park it.
    moveCorner(2, 0);
    ASSERT_EQ(logic.ParkCode(), 1);
    EXPECT_TRUE(logic.PlaceCut());
    EXPECT_EQ(cutRect(0), (Rect{0, 0, 500, 600}));
    // The unlimited side shows 500 + 50 = 550, while the limited side keeps its 600. The job's
    // size thus shrank from 600, although the free space is still unlimited.
    EXPECT_EQ(job()->XSize(), 550);
    EXPECT_EQ(job()->YSize(), 600);
    ASSERT_EQ(spaces().size(), 1u);
    EXPECT_LT(spaces()[0].xSize, 0);

    // Lifting the cut again gives back one unlimited space.
    ASSERT_TRUE(logic.SelectCut(0));
    ASSERT_TRUE(logic.PickUpSelectedCut());
    ASSERT_EQ(spaces().size(), 1u);
    EXPECT_EQ(spaces()[0].x, 0);
    // The finite area given back joins the unlimited rest, and the sum must not turn into a finite
    // size.
    EXPECT_LT(spaces()[0].xSize, 0);
}

// --- free spaces and labels ---

TEST_F(LogicEditTest, SpacesOneKerfApartMerge)
{
    layoutOn(1000, 500, 4);
    struct Row {
        std::vector<Rect> before;
        std::vector<Rect> after;
    };
    // Two spaces merge only when the gap is exactly the kerf and their edges line up: 300 + 4 =
    // 304 merges, while 303, 305 or a height of 150 beside 200 do not. The merged size takes in
    // the kerf, 300 + 4 + 100 = 404. Merging goes on until nothing fits: the space at 608 can join
    // the first only after the one at 304 has made it 604 wide.
    const Row rows[] = {
        {{{0, 0, 300, 200}, {304, 0, 100, 200}}, {{0, 0, 404, 200}}},
        {{{304, 0, 100, 200}, {0, 0, 300, 200}}, {{0, 0, 404, 200}}},
        {{{0, 0, 300, 200}, {303, 0, 100, 200}}, {{0, 0, 300, 200}, {303, 0, 100, 200}}},
        {{{0, 0, 300, 200}, {305, 0, 100, 200}}, {{0, 0, 300, 200}, {305, 0, 100, 200}}},
        {{{0, 0, 300, 200}, {304, 0, 100, 150}}, {{0, 0, 300, 200}, {304, 0, 100, 150}}},
        {{{0, 0, 300, 200}, {0, 204, 300, 96}}, {{0, 0, 300, 300}}},
        {{{0, 0, 300, 200}, {608, 0, 100, 200}, {304, 0, 300, 200}}, {{0, 0, 708, 200}}},
        // The strip beside a parked cut and the strip below it give back the
        // whole space once the cut's area is returned.
        {{{0, 204, 300, 296}, {304, 0, 696, 500}, {0, 0, 300, 200}}, {{0, 0, 1000, 500}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.before));
        setSpaces(row.before);
        logic.MergeFreeSpaces();
        EXPECT_EQ(spaces(), row.after);
    }
}

TEST_F(LogicEditTest, JoiningAFiniteSpaceToAnUnlimitedOneStaysUnlimited)
{
    layoutOn(1000, 500, 4);
    // Adding the sizes as plain numbers would give 300 + 4 - 1 = 303, a finite space in place of
    // an unlimited one.
    setSpaces({{0, 0, 300, 500}, {304, 0, -1, 500}});
    logic.MergeFreeSpaces();
    ASSERT_EQ(spaces().size(), 1u);
    EXPECT_EQ(spaces()[0].x, 0);
    EXPECT_LT(spaces()[0].xSize, 0);
}

TEST_F(LogicEditTest, RelabellingCountsAcrossJobs)
{
    layoutOn(1000, 500);
    // Replaces the space named by the drop with two that the next job's numbering has to go on
    // from.
    setSpaces({{0, 0, 100, 100}, {200, 0, 100, 100}});
    const int a = addPart("A", 100, 100);
    const int mixed = addCut(a, {0, 0, 10, 10}, Unparked);
    cut(mixed)->setGroupRole(kLeaderOfMixedParts);
    layoutOn(2000, 1000);
    const int door = addPart("Door", 100, 100);
    const int second = addCut(a, {0, 0, 10, 10}, Unparked);
    cut(second)->setGroupRole(kLeaderOfMixedParts);
    const int leader = addCut(door, {0, 0, 10, 10}, Unparked);
    cut(leader)->setGroupRole(kLeaderOfOnePart);
    // The own caption says 3 although the door is the second part. The label must be built from
    // this text and not from the part's index.
    cut(leader)->setOwnCaption("3:Door");
    // Adds three cuts to the leader, so the group has four members, all carrying the leader's
    // index as their group. That count is the 4 in the leader's caption.
    for (int i = 0; i < 4; ++i)
        cut(i == 0 ? leader : addCut(door, {0, 0, 10, 10}, Unparked))->setGroupId(leader);

    // Spaces and groups of mixed parts are numbered separately, and both numberings run on from
    // job to job: the second job starts at <3> for its space and at 2 for its group.
    logic.RelabelTask();
    const auto first = task().Jobs()->Item(0);
    EXPECT_EQ(first->Spaces()->Item(0)->Name(), "<1>");
    EXPECT_EQ(first->Spaces()->Item(1)->Name(), "<2>");
    EXPECT_EQ(job()->Spaces()->Item(0)->Name(), "<3>");
    EXPECT_EQ(first->Cuts()->Item(mixed)->Caption(), "1");
    EXPECT_EQ(cut(second)->Caption(), "2");
    EXPECT_EQ(cut(leader)->Caption(), "3:Door X 4");
    // A member that does not lead gets the plain caption of its part, counted from one.
    EXPECT_EQ(cut(leader + 1)->Caption(), "2:Door");
}

// --- with the store's own undo history ---

// Each change is preceded by a checkpoint, so one undo step takes it back.
TEST(LogicEditUndoTest, OneUndoRevertsDropAndDelete)
{
    const auto history = kw::CoTaskHistory::Create();
    const auto task = history->Task();
    TLogicEdit logic;
    logic.TaskHistory = history;
    // The two raws differ in length, so the size of the space shows which of them is laid after
    // the undo.
    for (const int32_t size : {1000, 2000}) {
        const auto raw = task->Raws()->Add();
        raw->setXSize(size);
        raw->setYSize(500);
    }
    task->Parts()->Add()->setName("A");
    task->Jobs()->Add();
    ASSERT_TRUE(logic.SetCurrentJob(0));
    ASSERT_TRUE(logic.BeginRawDrag(0));
    ASSERT_TRUE(logic.DropRawOnJob());
    ASSERT_TRUE(logic.BeginRawDrag(1));
    ASSERT_TRUE(logic.DropRawOnJob());

    // One step must take back the whole drop: the job's raw, its space and both used numbers. If
    // any of them had been changed before the checkpoint, it would keep its new value here.
    ASSERT_TRUE(history->Undo());
    const auto job = task->Jobs()->Item(0);
    EXPECT_EQ(job->RawIndex(), 0);
    EXPECT_EQ(job->Spaces()->Item(0)->XSize(), 1000);
    EXPECT_EQ(task->Raws()->Item(0)->UsedNumber(), 1);
    EXPECT_EQ(task->Raws()->Item(1)->UsedNumber(), 0);

    ASSERT_TRUE(logic.BeginPartPick(0));
    ASSERT_TRUE(logic.StartPartPlacement());
    // The cut was never moved, so it has no target and stays lifted and selected, which is what
    // lets the next call delete it.
    ASSERT_TRUE(logic.PlaceCut());
    ASSERT_TRUE(logic.DeleteSelectedCuts());
    ASSERT_EQ(task->Jobs()->Item(0)->Cuts()->Count(), 0);
    ASSERT_TRUE(history->Undo());
    // The job is read from the task again after the undo. The deleted cut is back, and so is the
    // part's used number of 1 that the deletion had taken away.
    EXPECT_EQ(task->Jobs()->Item(0)->Cuts()->Count(), 1);
    EXPECT_EQ(task->Parts()->Item(0)->UsedNumber(), 1);
}

}  // namespace
}  // namespace vornedit
