// Selection by click and band, turning, deleting and grouping of cuts.
#include "LayoutFixture.h"

#include <set>

namespace vornedit {
namespace {

// Each test starts with an empty 1000 x 500 layout and one part "A" of 300 x 200. Cuts added
// directly may have other sizes, since their rectangle is given with them.
class CutSelectionTest : public LayoutFixture {
protected:
    void SetUp() override
    {
        layoutOn(1000, 500);
        part = addPart("A", 300, 200);
    }

    // Reads the flags of the cuts themselves, so the result does not depend on CurrentCut. Hidden
    // group members are included.
    std::set<int> selected()
    {
        std::set<int> result;
        for (int i = 0; i < job()->Cuts()->Count(); ++i) {
            if (cut(i)->Selected() == 1)
                result.insert(i);
        }
        return result;
    }

    // Parks a new 300 x 200 cut of part in the space's top-left corner.
    void parkAtOrigin()
    {
        pullPart(part);
        moveCorner(2, 100);
        // At (2, 2) the corner of the space is near enough to become the target. The cut itself
        // stays at (2, 2) until PlaceCut moves it to (0, 0).
        moveCorner(2, 2);
        ASSERT_TRUE(logic.PlaceCut());
    }

    // Groups the selected cuts under leader.
    void group(int leader)
    {
        // Grouping takes its leader from CurrentCut, and the other selected cuts become members.
        logic.CurrentCut = leader;
        ASSERT_TRUE(logic.GroupSelectedCuts());
    }

    void click(int32_t x, int32_t y)
    {
        // SelectAtPoint toggles and leaves other cuts alone, so a plain click has to clear the
        // selection first.
        logic.ClearSelection();
        logic.SelectAtPoint(x, y);
    }

    void band(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        logic.BeginBandSelect(x1, y1);
        ASSERT_EQ(logic.State, BandSelect);
        // Passes through the midpoint, as a drag would, before the band ends at its second corner.
        logic.TrackBandSelect((x1 + x2) / 2, (y1 + y2) / 2);
        logic.EndBandSelect(x2, y2);
        ASSERT_EQ(logic.State, Idle);
    }

    int part = 0;
};

// --- selecting by click ---

TEST_F(CutSelectionTest, LyingCutIsHitBeforeParkedOne)
{
    // Both cuts cover (150, 100), and the unparked one wins. The grab point is measured from its
    // corner: 150 - 100 and 100 - 50 give 50 and 50.
    const int lying = addCut(part, {100, 50, 300, 200}, Unparked);
    const int parked = addCut(part, {0, 0, 300, 200}, Parked);
    click(150, 100);
    EXPECT_EQ(logic.CurrentCut, lying);
    EXPECT_EQ(selected(), std::set<int>{lying});
    EXPECT_EQ(logic.GrabX, 50);
    EXPECT_EQ(logic.GrabY, 50);

    // Left of the unparked cut, which starts at x = 100, only the parked one is hit.
    click(50, 50);
    EXPECT_EQ(logic.CurrentCut, parked);
    EXPECT_EQ(selected(), std::set<int>{parked});
}

TEST_F(CutSelectionTest, BorderDoesNotHit)
{
    const int c = addCut(part, {100, 100, 300, 200}, Parked);
    struct Row {
        int32_t x, y;
        bool hit;
    };
    // The cut spans 100 to 400 across and 100 to 300 down. The first four points lie on its edges
    // and miss, the last two lie one unit inside and hit.
    const Row rows[] = {
        {100, 150, false}, {400, 150, false}, {200, 100, false}, {200, 300, false},
        {101, 150, true},  {399, 299, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.x) + ", " + std::to_string(row.y));
        click(row.x, row.y);
        EXPECT_EQ(logic.CurrentCut, row.hit ? c : -1);
    }
}

TEST_F(CutSelectionTest, ClickTogglesWithoutTouchingOthers)
{
    const int a = addCut(part, {0, 0, 100, 100}, Unparked);
    const int b = addCut(part, {200, 0, 100, 100}, Unparked);
    click(50, 50);
    logic.SelectAtPoint(250, 50);  // Shift held: no ClearSelection
    EXPECT_EQ(selected(), (std::set<int>{a, b}));
    EXPECT_EQ(logic.CurrentCut, b);

    // The second hit on a switches it off. CurrentCut becomes -1 even though b is still selected.
    logic.SelectAtPoint(50, 50);
    EXPECT_EQ(selected(), std::set<int>{b});
    EXPECT_EQ(logic.CurrentCut, -1);
}

TEST_F(CutSelectionTest, ClickOnGroupSelectsAndDeselectsAllOfIt)
{
    const int leader = addCut(part, {0, 0, 100, 100}, Unparked, true);
    addCut(part, {200, 300, 50, 50}, Unparked, true);
    const int single = addCut(part, {600, 0, 100, 100}, Unparked);
    group(leader);
    logic.ClearSelection();

    click(220, 320);  // inside the member, which is part of the leader's box
    EXPECT_EQ(logic.CurrentCut, leader);
    EXPECT_EQ(selected(), (std::set<int>{0, 1}));
    logic.SelectAtPoint(650, 50);
    EXPECT_EQ(logic.SelectedCount(), 2);  // the group counts once
    // A hit on the leader takes the whole group out of the selection, member included, and leaves
    // the single cut selected.
    logic.SelectAtPoint(10, 10);
    EXPECT_EQ(selected(), std::set<int>{single});
}

// --- band selection ---

TEST_F(CutSelectionTest, BandSelectsTheSameFromEitherSide)
{
    const int a = addCut(part, {0, 0, 100, 100}, Parked);
    const int b = addCut(part, {200, 0, 100, 100}, Parked);
    addCut(part, {500, 300, 50, 50}, Parked);
    // Lies within the band's x range but starts at y = 200, below the band's end at 60, so both
    // directions have to overlap.
    addCut(part, {120, 200, 50, 50}, Parked);
    struct Row {
        int32_t x1, y1, x2, y2;
    };
    // The band's left edge equals a's right edge: touching counts.
    for (const Row& row : {Row{100, 50, 250, 60}, Row{250, 60, 100, 50}, Row{100, 60, 250, 50}}) {
        // The third row runs from bottom left to top right, so the two axes must be put in order
        // separately.
        SCOPED_TRACE(std::to_string(row.x1) + " -> " + std::to_string(row.x2));
        logic.ClearSelection();
        band(row.x1, row.y1, row.x2, row.y2);
        EXPECT_EQ(selected(), (std::set<int>{a, b}));
    }
}

// --- turning ---

TEST_F(CutSelectionTest, TurnNeedsExactlyOneUngroupedCut)
{
    // Both cuts are selected, so the turn is refused even though CurrentCut names one of them.
    addCut(part, {0, 0, 100, 100}, Unparked, true);
    addCut(part, {200, 0, 100, 100}, Unparked, true);
    logic.CurrentCut = 1;
    EXPECT_FALSE(logic.TurnCut(kw::kDirYX));
    EXPECT_EQ(logic.LastError, kOnlyOneSelectedCut);

    logic.ClearSelection();
    EXPECT_FALSE(logic.TurnCut(kw::kDirYX));
    EXPECT_EQ(logic.LastError, kOnlyOneSelectedCut);

    ASSERT_TRUE(logic.SelectCut(0));
    ASSERT_TRUE(logic.SelectCut(1));
    group(1);
    // The group counts as one selected cut. The turn therefore gets past the first check and is
    // refused for being a group.
    EXPECT_EQ(logic.SelectedCount(), 1);
    EXPECT_FALSE(logic.TurnCut(kw::kDirYX));
    EXPECT_EQ(logic.LastError, kCannotRotateGroup);
    EXPECT_EQ(logic.State, Idle);
}

TEST_F(CutSelectionTest, TurnedParkedCutIsLiftedAtItsCorner)
{
    parkAtOrigin();
    click(10, 10);
    ASSERT_EQ(logic.CurrentCut, 0);
    EXPECT_TRUE(logic.TurnCut(kw::kDirYX));
    EXPECT_EQ(cut(0)->Direction(), kw::kDirYX);
    EXPECT_EQ(cutRect(0), (Rect{0, 0, 200, 300}));
    EXPECT_EQ(cut(0)->PlaceState(), Lifted);
    EXPECT_EQ(cut(0)->Selected(), 1);
    EXPECT_EQ(logic.CurrentCut, 0);
    EXPECT_EQ(logic.State, Idle);
    // The turned cut no longer occupies its place, so the two spaces around it have merged into
    // the full board.
    EXPECT_EQ(spaces(), (std::vector<Rect>{{0, 0, 1000, 500}}));
}

TEST_F(CutSelectionTest, TurnThePartDoesNotAllowChangesNothing)
{
    parkAtOrigin();
    click(10, 10);
    // TurnCut returns true for these codes as well, so only the unchanged cut and spaces show that
    // nothing was turned.
    for (const int32_t code : {int32_t{kw::kDirXZ}, 3, 64}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(logic.TurnCut(code));
        EXPECT_EQ(cut(0)->Direction(), kw::kDirXY);
        EXPECT_EQ(cut(0)->PlaceState(), Parked);
        // The cut of 300 x 200 is followed by a gap of 4, so the spaces start at 304 and 204, with
        // 1000 - 304 = 696 and 500 - 204 = 296 left.
        EXPECT_EQ(spaces(), (std::vector<Rect>{{0, 204, 300, 296}, {304, 0, 696, 500}}));
    }
}

TEST_F(CutSelectionTest, TurnAfterAbandonedMoveDoesNotParkIntoOldTarget)
{
    pullPart(part);
    moveCorner(2, 100);
    moveCorner(2, 2);
    // Makes sure that there is an old target at all, otherwise the test would prove nothing.
    ASSERT_EQ(logic.TargetSpace, 0);
    ASSERT_EQ(logic.ParkCode(), 5);
    logic.ResetState();  // the gesture was abandoned
    EXPECT_TRUE(logic.TurnCut(kw::kDirYX));
    EXPECT_EQ(cut(0)->PlaceState(), Lifted);
    // The corner stays at (2, 2). A cut parked into the old target would have moved to (0, 0).
    EXPECT_EQ(cutRect(0), (Rect{2, 2, 200, 300}));
    EXPECT_EQ(spaces(), (std::vector<Rect>{{0, 0, 1000, 500}}));
}

// --- deleting ---

TEST_F(CutSelectionTest, DeleteGivesBackAreaAndUsedNumbers)
{
    // With repeat 5 each cut stands for five pieces. Three cuts make 15 used, and deleting two of
    // them leaves 15 - 2 * 5 = 5.
    job()->setRepeat(5);
    task().Parts()->Item(part)->setUsedNumber(15);
    // These are the spaces around the parked cut 0. Once its area is given back they join into
    // one, which is named "<1>".
    setSpaces({{304, 0, 696, 500}, {0, 204, 300, 296}});
    addCut(part, {0, 0, 300, 200}, Parked, true);
    addCut(part, {400, 0, 300, 200}, Unparked);
    addCut(part, {500, 100, 300, 200}, Unparked, true);
    logic.CurrentCut = 2;
    EXPECT_TRUE(logic.DeleteSelectedCuts());
    EXPECT_EQ(task().Parts()->Item(part)->UsedNumber(), 5);
    ASSERT_EQ(job()->Cuts()->Count(), 1);
    EXPECT_EQ(cutRect(0), (Rect{400, 0, 300, 200}));
    // The current cut was one of those deleted, and its index must not end up pointing at another
    // cut.
    EXPECT_EQ(logic.CurrentCut, -1);
    EXPECT_EQ(spaces(), (std::vector<Rect>{{0, 0, 1000, 500}}));
    EXPECT_EQ(job()->Spaces()->Item(0)->Name(), "<1>");
}

TEST_F(CutSelectionTest, DeleteOfSelectedGroupDeletesEveryMember)
{
    task().Parts()->Item(part)->setUsedNumber(3);
    addCut(part, {0, 0, 100, 100}, Unparked, true);
    addCut(part, {200, 0, 100, 100}, Unparked, true);
    addCut(part, {0, 200, 100, 100}, Unparked, true);
    group(1);
    EXPECT_TRUE(logic.DeleteSelectedCuts());
    EXPECT_EQ(job()->Cuts()->Count(), 0);
    // The number falls by one for each of the three cuts, so members are counted as well as the
    // leader.
    EXPECT_EQ(task().Parts()->Item(part)->UsedNumber(), 0);
}

TEST_F(CutSelectionTest, DeleteKeepsSurvivingGroupsPointingAtTheirLeaders)
{
    // 0 deleted, 1 member of 3, 2 deleted, 3 leader, 4 member of 3, 5 deleted
    task().Parts()->Item(part)->setUsedNumber(6);
    addCut(part, {0, 0, 10, 10}, Unparked, true);
    addCut(part, {100, 100, 50, 50}, Unparked, true);
    addCut(part, {20, 0, 10, 10}, Unparked, true);
    addCut(part, {200, 100, 50, 50}, Unparked, true);
    addCut(part, {300, 100, 50, 50}, Unparked, true);
    addCut(part, {40, 0, 10, 10}, Unparked, true);
    // addCut selected all six cuts. Taking out the single ones leaves 1, 3 and 4 for the group.
    for (const int i : {0, 2, 5})
        cut(i)->setSelected(0);
    group(3);
    logic.ClearSelection();
    for (const int i : {0, 2, 5})
        ASSERT_TRUE(logic.SelectCut(i));

    EXPECT_TRUE(logic.DeleteSelectedCuts());
    ASSERT_EQ(job()->Cuts()->Count(), 3);
    // The leader moves from index 3 to 1, because cuts 0 and 2 before it are gone. The group id is
    // the leader's index, so all three cuts must change from 3 to 1.
    EXPECT_EQ(cut(1)->GroupRole(), kLeaderOfOnePart);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cut(i)->GroupId(), 1);
    }
    // The leader is counted as a member too.
    EXPECT_EQ(TLogicEdit::CountGroupMembers(*job()->Cuts(), 1), 3);
    EXPECT_EQ(cut(1)->Caption(), "1:A X 3");

    // The group still moves and comes apart as one.
    click(220, 120);
    EXPECT_EQ(selected(), (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(logic.UngroupSelectedCuts());
    EXPECT_EQ(cutRect(0), (Rect{100, 100, 50, 50}));
    EXPECT_EQ(cutRect(2), (Rect{300, 100, 50, 50}));
}

// A band can toggle a member off after its leader selected it. Dissolving
// the leader must not leave that member behind as a hidden member of nothing.
TEST_F(CutSelectionTest, DeleteOfGroupWithBandToggledMemberKeepsTheMemberVisible)
{
    task().Parts()->Item(part)->setUsedNumber(2);
    addCut(part, {0, 0, 100, 100}, Unparked, true);
    addCut(part, {200, 300, 50, 50}, Unparked, true);
    group(0);
    logic.ClearSelection();
    band(10, 10, 220, 320);  // touches the box first, then the member again
    ASSERT_EQ(cut(0)->Selected(), 1);
    ASSERT_EQ(cut(1)->Selected(), 0);

    EXPECT_TRUE(logic.DeleteSelectedCuts());
    ASSERT_EQ(job()->Cuts()->Count(), 1);
    // The remaining cut was index 1 and is now 0. It has left the group and keeps its own place
    // and size, and only the leader's piece is taken off the used number.
    EXPECT_EQ(cut(0)->GroupRole(), kNotGrouped);
    EXPECT_EQ(cut(0)->GroupId(), -1);
    EXPECT_EQ(cutRect(0), (Rect{200, 300, 50, 50}));
    EXPECT_EQ(cut(0)->PlaceState(), Unparked);
    EXPECT_EQ(task().Parts()->Item(part)->UsedNumber(), 1);
}

// --- grouping ---

TEST_F(CutSelectionTest, GroupFormsBoxAndGivesParkedAreaBack)
{
    // The spaces match the parked leader of 100 x 100 with a gap of 4. Grouping unparks it, so
    // they must merge again.
    setSpaces({{104, 0, 896, 100}, {0, 104, 1000, 396}});
    const int leader = addCut(part, {0, 0, 100, 100}, Parked, true);
    const int member = addCut(part, {200, 300, 50, 50}, Unparked, true);
    group(leader);

    // The box reaches from the leader's corner to the member's far corner: 200 + 50 = 250 across
    // and 300 + 50 = 350 down.
    EXPECT_EQ(cutRect(leader), (Rect{0, 0, 250, 350}));
    EXPECT_EQ(cut(leader)->GroupRole(), kLeaderOfOnePart);
    EXPECT_EQ(cut(leader)->GroupId(), leader);
    // The leader's rectangle now describes the box, so its own size is kept separately for
    // ungrouping.
    EXPECT_EQ(cut(leader)->OwnXSize(), 100);
    EXPECT_EQ(cut(leader)->PlaceState(), Unparked);
    EXPECT_EQ(cut(leader)->Caption(), "1:A X 2");
    EXPECT_EQ(cut(member)->GroupRole(), kGroupMember);
    EXPECT_EQ(cut(member)->GroupId(), leader);
    EXPECT_EQ(cut(member)->GroupOffsetX(), 200);
    EXPECT_EQ(cut(member)->GroupOffsetY(), 300);
    EXPECT_EQ(spaces(), (std::vector<Rect>{{0, 0, 1000, 500}}));
}

TEST_F(CutSelectionTest, GroupOfDifferentPartsIsNumbered)
{
    const int other = addPart("B", 50, 50);
    addCut(part, {0, 0, 100, 100}, Unparked, true);
    addCut(other, {200, 0, 50, 50}, Unparked, true);
    group(0);
    EXPECT_EQ(cut(0)->GroupRole(), kLeaderOfMixedParts);
    // With different parts in the group the caption carries no part name or count, only the
    // number.
    EXPECT_EQ(cut(0)->Caption(), "1");
}

TEST_F(CutSelectionTest, GroupWithoutCurrentCutDoesNothing)
{
    addCut(part, {0, 0, 100, 100}, Unparked, true);
    logic.CurrentCut = -1;
    // Having no leader is not an error: the call returns true and the selected cut stays
    // ungrouped.
    EXPECT_TRUE(logic.GroupSelectedCuts());
    EXPECT_EQ(cut(0)->GroupRole(), kNotGrouped);
}

TEST_F(CutSelectionTest, UngroupRestoresEveryCutWhereTheBoxIsNow)
{
    addCut(part, {0, 0, 100, 100}, Parked, true);
    addCut(part, {200, 300, 50, 50}, Unparked, true);
    // The member's caption must survive grouping. The leader's is replaced while the group exists
    // and becomes "1:A" again afterwards.
    cut(1)->setCaption("own");
    group(0);
    EXPECT_TRUE(logic.UngroupSelectedCuts());
    EXPECT_EQ(cutRect(0), (Rect{0, 0, 100, 100}));
    EXPECT_EQ(cutRect(1), (Rect{200, 300, 50, 50}));
    EXPECT_EQ(cut(0)->Caption(), "1:A");
    EXPECT_EQ(cut(1)->Caption(), "own");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cut(i)->GroupRole(), kNotGrouped);
        EXPECT_EQ(cut(i)->GroupId(), -1);
        // Cut 0 was parked before it was grouped, but ungrouping does not park it again.
        EXPECT_EQ(cut(i)->PlaceState(), Unparked);
    }

    // Moved as a whole, the group comes apart at its new place.
    ASSERT_TRUE(logic.SelectCut(1));
    group(0);
    // Only the leader is moved. The member's place follows from its offset: 500 + 200 = 700 and
    // 100 + 300 = 400.
    cut(0)->setX(500);
    cut(0)->setY(100);
    EXPECT_TRUE(logic.UngroupSelectedCuts());
    EXPECT_EQ(cutRect(0), (Rect{500, 100, 100, 100}));
    EXPECT_EQ(cutRect(1), (Rect{700, 400, 50, 50}));
}

TEST_F(CutSelectionTest, UngroupOfParkedGroupGivesBoxBack)
{
    // The spaces are those left beside a parked box of 250 x 350, again with a gap of 4.
    // Ungrouping has to give back the area of the whole box, not only that of the two cuts.
    setSpaces({{254, 0, 746, 500}, {0, 354, 250, 146}});
    addCut(part, {0, 0, 100, 100}, Unparked, true);
    addCut(part, {200, 300, 50, 50}, Unparked, true);
    group(0);
    cut(0)->setPlaceState(Parked);
    cut(1)->setPlaceState(Parked);
    EXPECT_TRUE(logic.UngroupSelectedCuts());
    EXPECT_EQ(spaces(), (std::vector<Rect>{{0, 0, 1000, 500}}));
}

}  // namespace
}  // namespace vornedit
