/*
 * Words the errors for refused changes, copies items property by property and derives numbers from
 * them, such as what is left of a stock or how full a board is. Each Assign reads its source
 * through the interface and writes the fields directly, so the rule kept by checkUnused does not
 * stop a copy. The target's position in its list is not copied, since the list alone hands it out.
 */
#include "vorntask/Items.h"

#include <algorithm>

namespace kw::store {

// The count is the caller's limit: with 3 items a failed read names (0..2), while a failed insert
// passes 4 and names (0..3), as inserting at the end is allowed.
void throwIndexError(const char* kind, int32_t index, int32_t count)
{
    std::string range = count > 0 ? "(0.." + std::to_string(count - 1) + ")" : "(the list is empty)";
    throw StoreError(std::string(kind) + " index " + std::to_string(index) + " is out of range " + range);
}

void throwReferencedError(const char* kind, int32_t index, int32_t job)
{
    throw StoreError(std::string(kind) + " " + std::to_string(index) + " cannot be removed: job " +
                     std::to_string(job) + " uses it");
}

// Setting the value an item already has passes even while it is in use. An item outside a list has
// no number to name, so the message says "this raw" or "this part".
void checkUnused(const char* kind, int32_t slot, int32_t used, int32_t oldValue, int32_t newValue)
{
    if (used == 0 || oldValue == newValue)
        return;
    std::string which = slot >= 0 ? std::string(kind) + " " + std::to_string(slot) : std::string("this ") + kind;
    throw StoreError("Cannot change the type or sizes of " + which + ": layouts use it " +
                     std::to_string(used) + " times");
}

namespace {

// Unlimited when the total is negative, else what the used number leaves.
int32_t leftOf(int32_t total, int32_t used)
{
    // Overuse is not clamped: a total of 10 with 4 used leaves 6, with 12 used it gives -2.
    return total < 0 ? -1 : total - used;
}

}  // namespace

int32_t RawImpl::LeftNumber() const
{
    return leftOf(stockNumber_, UsedNumber());
}

void RawImpl::Assign(const IRaw& s)
{
    assignShared(s);
    // The type is copied here and not in assignShared, because raws and parts name its getter
    // differently.
    type_ = s.RawType();
    stockNumber_ = s.StockNumber();
    cutWidth_ = s.CutWidth();
    cutLength_ = s.CutLength();
    minCutSize_ = s.MinCutSize();
    useFirst_ = s.UseFirst();
    trimLeft_ = s.TrimLeft();
    trimRight_ = s.TrimRight();
    trimTop_ = s.TrimTop();
    trimBottom_ = s.TrimBottom();
    price_ = s.Price();
    stockId_ = s.StockId();
}

int32_t PartImpl::LeftNumber() const
{
    return leftOf(planNumber_, UsedNumber());
}

std::string PartImpl::Mark() const
{
    // Marks count from 1, list positions from 0: the part at position 0 has the mark "1". A part
    // outside a list has an empty mark.
    return slotIndex() >= 0 ? std::to_string(slotIndex() + 1) : std::string();
}

void PartImpl::Assign(const IPart& s)
{
    assignShared(s);
    type_ = s.PartType();
    dirID_ = s.DirID();
    dirXY_ = s.DirXY();
    dirYX_ = s.DirYX();
    dirXZ_ = s.DirXZ();
    dirZX_ = s.DirZX();
    dirYZ_ = s.DirYZ();
    dirZY_ = s.DirZY();
    planNumber_ = s.PlanNumber();
    bandTop_ = s.BandTop();
    bandBottom_ = s.BandBottom();
    bandLeft_ = s.BandLeft();
    bandRight_ = s.BandRight();
}

void BandImpl::Assign(const IBand& s)
{
    name_ = s.Name();
    thickness_ = s.Thickness();
    width_ = s.Width();
    extraLength_ = s.ExtraLength();
    price_ = s.Price();
}

void CutImpl::Assign(const ICut& s)
{
    // Copied as a plain number, so it means the same part only where the part list has the same
    // order as the source's.
    partIndex_ = s.PartIndex();
    direction_ = s.Direction();
    assignRect(s);
    groupId_ = s.GroupId();
    groupRole_ = s.GroupRole();
    selected_ = s.Selected();
    placeState_ = s.PlaceState();
    groupOffsetX_ = s.GroupOffsetX();
    groupOffsetY_ = s.GroupOffsetY();
    ownXSize_ = s.OwnXSize();
    ownYSize_ = s.OwnYSize();
    caption_ = s.Caption();
    ownCaption_ = s.OwnCaption();
}

void SpaceImpl::Assign(const ISpace& s)
{
    assignRect(s);
    name_ = s.Name();
}

void JobImpl::Assign(const IJob& s)
{
    if (&s == this)
        return;
    rawIndex_ = s.RawIndex();
    name_ = s.Name();
    // Fills the job's own lists with new items and shares none with the source, so later edits of
    // one job do not reach the other.
    cuts_->copyFrom(*s.Cuts());
    spaces_->copyFrom(*s.Spaces());
    repeat_ = s.Repeat();
    xSize_ = s.XSize();
    ySize_ = s.YSize();
    centerX_ = s.CenterX();
    centerY_ = s.CenterY();
    zoom_ = s.Zoom();
}

double JobImpl::cutArea() const
{
    double area = 0;
    for (const auto& c : cuts_->items()) {
        // A group leader's rectangle is the group's box; every grouped cut
        // keeps its own size in OwnXSize and OwnYSize.
        bool grouped = c->GroupRole() != 0;
        // The sizes become doubles before they are multiplied; 50000 by 50000 would already
        // overflow int32_t.
        double w = grouped ? c->OwnXSize() : c->XSize();
        double h = grouped ? c->OwnYSize() : c->YSize();
        area += std::max(w, 0.0) * std::max(h, 0.0);
    }
    return area;
}

double JobImpl::boardArea() const
{
    // A job without a raw or without a width has no area, which makes JobRate return 0.
    if (rawIndex_ < 0 || xSize_ <= 0)
        return 0;
    // A board of unlimited length counts as long as the layout reaches.
    double length = ySize_;
    if (ySize_ < 0) {
        // Cuts that end at 1200 and 3000 give a length of 3000; without cuts it stays 0.
        length = 0;
        for (const auto& c : cuts_->items())
            length = std::max(length, static_cast<double>(c->Y()) + c->YSize());
    }
    return static_cast<double>(xSize_) * length;
}

double JobImpl::JobRate() const
{
    double board = boardArea();
    // Guards the division. Cuts of 600 on a board of 800 give 0.75; both areas are for one board,
    // whatever Repeat says.
    return board > 0 ? cutArea() / board : 0.0;
}

}  // namespace kw::store
