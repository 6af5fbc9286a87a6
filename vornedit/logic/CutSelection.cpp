// Selection, band selection, turning, deleting and grouping of the cuts of
// the current job. A group is a leader cut whose rectangle is the group's
// box, and members that keep their own rectangle relative to it; a group
// reference (GroupId) is an index into the job's cut list.
#include "vornedit/logic/LogicEdit.h"

#include "contract/Orientation.h"
#include "vornedit/logic/LayoutGeometry.h"

#include <algorithm>

namespace vornedit {
namespace {

// Strictly inside: a point on the border does not hit.
bool hits(const Rect& c, int32_t x, int32_t y)
{
    return c.x < x && x < int64_t{c.x} + c.xSize && c.y < y && y < int64_t{c.y} + c.ySize;
}

// Deleting cut `deleted` moves every later cut one index down; group
// references to them follow, so surviving groups keep pointing at their
// leaders.
void shiftGroupIds(kw::ICutCollection& cuts, int32_t deleted)
{
    for (int32_t i = 0; i < cuts.Count(); ++i) {
        const auto cut = cuts.Item(i);
        if (cut->GroupId() > deleted)
            cut->setGroupId(cut->GroupId() - 1);
    }
}

// Gives a grouped cut back its own rectangle, relative to where the group's
// box is now, and its own caption; it lies unparked.
void leaveGroup(kw::ICut& cut, const Rect& box)
{
    cut.setGroupRole(kNotGrouped);
    cut.setX(box.x + cut.GroupOffsetX());
    cut.setY(box.y + cut.GroupOffsetY());
    cut.setXSize(cut.OwnXSize());
    cut.setYSize(cut.OwnYSize());
    cut.setCaption(cut.OwnCaption());
    cut.setGroupId(-1);
    cut.setPlaceState(Unparked);
}

}  // namespace

// Cut i and every cut grouped under it.
void TLogicEdit::setSelected(int32_t i, int32_t selected)
{
    const auto cuts = job()->Cuts();
    cuts->Item(i)->setSelected(selected);
    for (int32_t m = 0; m < cuts->Count(); ++m) {
        const auto cut = cuts->Item(m);
        if (cut->GroupId() == i)
            cut->setSelected(selected);
    }
}

void TLogicEdit::toggleCut(int32_t i)
{
    if (job()->Cuts()->Item(i)->Selected() != 0)
        DeselectCut(i);
    else
        SelectCut(i);
}

void TLogicEdit::ClearSelection()
{
    checkpoint();
    if (State != Idle || CurrentJob < 0)
        return;
    const auto cuts = job()->Cuts();
    for (int32_t i = 0; i < cuts->Count(); ++i)
        cuts->Item(i)->setSelected(0);
    CurrentCut = -1;
}

bool TLogicEdit::SelectCut(int32_t i)
{
    checkpoint();
    if (!requireState(Idle))
        return false;
    if (i == -1)
        return true;
    setSelected(i, 1);
    CurrentCut = i;
    return true;
}

bool TLogicEdit::DeselectCut(int32_t i)
{
    checkpoint();
    if (!requireState(Idle))
        return false;
    if (CurrentCut == i)
        CurrentCut = -1;
    setSelected(i, 0);
    return true;
}

void TLogicEdit::SelectAtPoint(int32_t x, int32_t y)
{
    checkpoint();
    if (State != Idle)
        return;
    CurrentCut = -1;
    const auto cuts = job()->Cuts();
    // Lying and lifted cuts are drawn on top of parked ones, so they are
    // hit first.
    for (const bool onTopOnly : {true, false}) {
        for (int32_t i = cuts->Count() - 1; i >= 0; --i) {
            const auto cut = cuts->Item(i);
            if (cut->GroupRole() == kGroupMember || (onTopOnly && cut->PlaceState() == Parked))
                continue;
            if (!hits(rectOf(*cut), x, y))
                continue;
            GrabX = x - cut->X();
            GrabY = y - cut->Y();
            toggleCut(i);
            return;
        }
    }
}

void TLogicEdit::BeginBandSelect(int32_t x, int32_t y)
{
    if (!requireState(Idle))
        return;
    BandX1 = BandX2 = x;
    BandY1 = BandY2 = y;
    State = BandSelect;
}

void TLogicEdit::TrackBandSelect(int32_t x, int32_t y)
{
    if (!requireState(BandSelect))
        return;
    BandX2 = x;
    BandY2 = y;
}

void TLogicEdit::EndBandSelect(int32_t x, int32_t y)
{
    checkpoint();
    if (!requireState(BandSelect))
        return;
    BandX2 = x;
    BandY2 = y;
    State = Idle;
    const int64_t left = std::min(BandX1, BandX2);
    const int64_t right = std::max(BandX1, BandX2);
    const int64_t top = std::min(BandY1, BandY2);
    const int64_t bottom = std::max(BandY1, BandY2);
    const auto cuts = job()->Cuts();
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const Rect c = rectOf(*cuts->Item(i));
        const int64_t cRight = int64_t{c.x} + c.xSize;
        const int64_t cBottom = int64_t{c.y} + c.ySize;
        const bool apart = (c.x < left && cRight < left) || (c.x > right && cRight > right) ||
                           (c.y < top && cBottom < top) || (c.y > bottom && cBottom > bottom);
        if (!apart)
            toggleCut(i);
    }
}

int TLogicEdit::SelectedCount() const
{
    const auto cuts = job()->Cuts();
    int count = 0;
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const auto cut = cuts->Item(i);
        if (cut->Selected() == 1 && cut->GroupRole() != kGroupMember)
            ++count;
    }
    return count;
}

bool TLogicEdit::TurnCut(int32_t d)
{
    if (!requireState(Idle))
        return false;
    if (SelectedCount() != 1) {
        LastError = kOnlyOneSelectedCut;
        return false;
    }
    const auto c = job()->Cuts()->Item(CurrentCut);
    if (c->GroupRole() != kNotGrouped) {
        LastError = kCannotRotateGroup;
        return false;
    }
    const auto t = task();
    const auto o = kw::CutOrientationOf(*t, *t->Parts()->Item(c->PartIndex()), d);
    if (!o || !o->allowed)
        return true;
    // Lifting and placing without a target gives the cut's area back and
    // leaves it lifted, selected and current at its corner.
    if (!PickUpSelectedCut() || !PlaceCut())
        return false;
    c->setDirection(d);
    c->setXSize(o->xSize);
    c->setYSize(o->ySize);
    return true;
}

bool TLogicEdit::DeleteSelectedCuts()
{
    checkpoint();
    if (!requireState(Idle))
        return false;
    UngroupSelectedCuts();
    const auto j = job();
    const auto parts = task()->Parts();
    const auto cuts = j->Cuts();
    const auto spaces = j->Spaces();
    // From the last index down, so the cuts not yet visited keep their
    // indices.
    for (int32_t i = cuts->Count() - 1; i >= 0; --i) {
        const auto cut = cuts->Item(i);
        if (cut->Selected() != 1)
            continue;
        const auto part = parts->Item(cut->PartIndex());
        part->setUsedNumber(part->UsedNumber() - j->Repeat());
        if (cut->PlaceState() == Parked)
            appendSpace(*spaces, rectOf(*cut));
        cuts->Delete(i);
        shiftGroupIds(*cuts, i);
    }
    CurrentCut = -1;
    MergeFreeSpaces();
    // Group numbers and space names follow the new order.
    RelabelTask();
    return true;
}

bool TLogicEdit::GroupSelectedCuts()
{
    checkpoint();
    if (!requireState(Idle))
        return false;
    if (CurrentCut == -1)
        return true;
    UngroupSelectedCuts();
    const auto j = job();
    const auto cuts = j->Cuts();
    const auto spaces = j->Spaces();
    const auto leader = cuts->Item(CurrentCut);
    leader->setGroupRole(kLeaderOfOnePart);

    const Rect own = rectOf(*leader);
    int64_t left = own.x;
    int64_t top = own.y;
    int64_t right = int64_t{own.x} + own.xSize;
    int64_t bottom = int64_t{own.y} + own.ySize;
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const auto cut = cuts->Item(i);
        if (cut->Selected() == 0)
            continue;
        const Rect c = rectOf(*cut);
        left = std::min<int64_t>(left, c.x);
        top = std::min<int64_t>(top, c.y);
        right = std::max(right, int64_t{c.x} + c.xSize);
        bottom = std::max(bottom, int64_t{c.y} + c.ySize);
    }
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const auto cut = cuts->Item(i);
        if (cut->Selected() == 0)
            continue;
        cut->setGroupOffsetX(static_cast<int32_t>(cut->X() - left));
        cut->setGroupOffsetY(static_cast<int32_t>(cut->Y() - top));
        cut->setOwnXSize(cut->XSize());
        cut->setOwnYSize(cut->YSize());
        cut->setOwnCaption(cut->Caption());
    }
    // A new group is never parked: its box is moved and parked like one cut.
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const auto cut = cuts->Item(i);
        if (cut->Selected() == 0)
            continue;
        if (cut->PlaceState() == Parked) {
            appendSpace(*spaces, rectOf(*cut));
            cut->setPlaceState(Unparked);
        }
        cut->setGroupId(CurrentCut);
        if (cut->PartIndex() != leader->PartIndex())
            leader->setGroupRole(kLeaderOfMixedParts);
        if (i != CurrentCut)
            cut->setGroupRole(kGroupMember);
    }
    leader->setX(static_cast<int32_t>(left));
    leader->setY(static_cast<int32_t>(top));
    leader->setXSize(static_cast<int32_t>(right - left));
    leader->setYSize(static_cast<int32_t>(bottom - top));
    RelabelTask();
    MergeFreeSpaces();
    return true;
}

bool TLogicEdit::UngroupSelectedCuts()
{
    checkpoint();
    if (!requireState(Idle))
        return false;
    const auto j = job();
    const auto cuts = j->Cuts();
    const auto spaces = j->Spaces();
    // Members first, placed relative to where their leader's box is now. A
    // member of a selected leader comes apart even when a band toggled it
    // off: once the leader is dissolved it would otherwise be left pointing
    // at a cut that leads nothing, hidden and out of reach.
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const auto cut = cuts->Item(i);
        if (cut->GroupRole() != kGroupMember)
            continue;
        const auto leader = cuts->Item(cut->GroupId());
        if (cut->Selected() != 1 && leader->Selected() != 1)
            continue;
        leaveGroup(*cut, rectOf(*leader));
    }
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const auto cut = cuts->Item(i);
        if (cut->Selected() != 1 || cut->GroupRole() == kNotGrouped)
            continue;
        if (cut->PlaceState() == Parked)
            appendSpace(*spaces, rectOf(*cut));
        leaveGroup(*cut, rectOf(*cut));
    }
    MergeFreeSpaces();
    return true;
}

}  // namespace vornedit
