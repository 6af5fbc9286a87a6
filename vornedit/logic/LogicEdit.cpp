// Edit states, laying raws into jobs, creating, moving and parking cuts,
// merging free spaces and relabelling. Selection and groups are in
// CutSelection.cpp.
#include "vornedit/logic/LogicEdit.h"

#include "contract/Bands.h"
#include "contract/Lengths.h"
#include "contract/Material.h"
#include "contract/Orientation.h"
#include "vornedit/logic/LayoutGeometry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace vornedit {
namespace {

int32_t half(int32_t v) { return v / 2; }

// Saturates instead of wrapping, so a large positive sum cannot turn negative and be read as
// unlimited.
int32_t clampToInt32(int64_t v)
{
    if (v > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// An edge is near when it is less than 10 screen pixels away.
bool near(int64_t a, int64_t b, double zoom)
{
    // The zoom turns layout units into pixels: at zoom 0.5 a gap of 19 units is near (9.5 pixels),
    // one of 20 is not.
    return static_cast<double>(std::llabs(a - b)) * zoom < 10.0;
}

// Order of preference for a new cut: StartPartPlacement takes the first direction the part allows.
constexpr int32_t kDirectionOrder[] = {kw::kDirXY, kw::kDirYX, kw::kDirXZ,
                                       kw::kDirZX, kw::kDirYZ, kw::kDirZY};

// Size after joining a space of size a with one of size b, one kerf apart.
// A negative size means unlimited, and joining an unlimited space keeps the
// result unlimited.
int32_t joined(int32_t a, int32_t b, int32_t k)
{
    // For a = 100, b = -1, k = 5 the plain sum would be a finite 104; the cap at -1 keeps it
    // unlimited. The caller ensures that a is finite.
    const int64_t sum = int64_t{a} + b + k;
    return clampToInt32(b < 0 ? std::min<int64_t>(sum, -1) : sum);
}

}  // namespace

// --- common lookups ---

bool TLogicEdit::requireState(EditState wanted)
{
    // A mismatch leaves State as it is and only records the message; the calling operation decides
    // what to return.
    if (State == wanted)
        return true;
    LastError = kEditStateError;
    return false;
}

void TLogicEdit::checkpoint()
{
    if (!TaskHistory)
        throw kw::StoreError("No task is open");
    TaskHistory->Checkpoint();
}

std::shared_ptr<kw::ITask> TLogicEdit::task() const
{
    if (!TaskHistory)
        throw kw::StoreError("No task is open");
    return TaskHistory->Task();
}

std::shared_ptr<kw::IJob> TLogicEdit::job() const
{
    return task()->Jobs()->Item(CurrentJob);
}

// A job without a raw has no free space: nothing can be parked in it.
std::shared_ptr<kw::IRaw> TLogicEdit::rawOf(const kw::IJob& job) const
{
    if (job.RawIndex() < 0)
        return nullptr;
    return task()->Raws()->Item(job.RawIndex());
}

int32_t TLogicEdit::kerfOf(const kw::IJob& job) const
{
    const auto raw = rawOf(job);
    // Without a raw the kerf is 0, so spaces would have to touch exactly to merge.
    return raw ? raw->CutWidth() : 0;
}

// --- states ---

bool TLogicEdit::SetCurrentJob(int32_t index)
{
    if (!requireState(Idle))
        return false;
    CurrentJob = index;
    return true;
}

bool TLogicEdit::BeginRawDrag(int32_t rawIndex)
{
    if (!requireState(Idle))
        return false;
    // The item is fetched only for the store's index check; a throw here leaves DragRaw and State
    // untouched.
    task()->Raws()->Item(rawIndex);
    DragRaw = rawIndex;
    State = RawDrag;
    return true;
}

bool TLogicEdit::CancelRawDrag()
{
    if (!requireState(RawDrag))
        return false;
    State = Idle;
    return true;
}

bool TLogicEdit::DropRawOnJob()
{
    checkpoint();
    const bool dragging = requireState(RawDrag);
    State = Idle;
    if (!dragging)
        return false;

    const auto t = task();
    const auto j = job();
    if (j->Cuts()->Count() > 0) {
        LastError = kJobNotEmpty;
        return false;
    }
    const auto raw = t->Raws()->Item(DragRaw);
    if (const auto old = rawOf(*j))
        old->setUsedNumber(old->UsedNumber() - j->Repeat());
    const auto spaces = j->Spaces();
    while (spaces->Count() > 0)
        spaces->Delete(0);

    raw->setUsedNumber(raw->UsedNumber() + j->Repeat());
    j->setRawIndex(DragRaw);
    j->setXSize(raw->XSize());
    j->setYSize(raw->YSize());
    // An unlimited raw is shown as a square of its finite side, or of ten
    // display units when both sides are unlimited.
    if (j->XSize() < 0)
        j->setXSize(raw->YSize() > 0 ? raw->YSize() : 10 * t->Scale());
    if (j->YSize() < 0)
        j->setYSize(raw->XSize() > 0 ? raw->XSize() : 10 * t->Scale());
    j->setCenterX(half(j->XSize()));
    j->setCenterY(half(j->YSize()));
    // The free board is what lies inside the raw's trims.
    const kw::Rect32 usable = kw::UsableBoard(*raw);
    appendSpace(*spaces, Rect{usable.x, usable.y, usable.xSize, usable.ySize});
    RelabelTask();
    return true;
}

bool TLogicEdit::BeginPartPick(int32_t partIndex)
{
    if (!requireState(Idle))
        return false;
    // Has to come before the change to PartPick, because ClearSelection acts only in Idle.
    ClearSelection();
    PickPart = partIndex;
    State = PartPick;
    return true;
}

bool TLogicEdit::CancelPartPick()
{
    if (!requireState(PartPick))
        return false;
    State = Idle;
    PickPart = -1;
    return true;
}

bool TLogicEdit::ResetState()
{
    State = Idle;
    return true;
}

// --- creating, lifting, moving and parking cuts ---

bool TLogicEdit::StartPartPlacement()
{
    if (!requireState(PartPick))
        return false;
    const auto t = task();
    const auto part = t->Parts()->Item(PickPart);
    const auto j = job();
    part->setUsedNumber(part->UsedNumber() + j->Repeat());

    const auto cuts = j->Cuts();
    const auto cut = cuts->Add();
    cut->setPartIndex(PickPart);
    cut->setX(0);
    cut->setY(0);
    cut->setCaption(std::to_string(PickPart + 1) + ":" + part->Name());
    int32_t direction = kw::kDirXY;
    for (const int32_t code : kDirectionOrder) {
        if (kw::CutOrientationOf(*t, *part, code)->allowed) {
            direction = code;
            break;
        }
    }
    const kw::Orientation o = *kw::CutOrientationOf(*t, *part, direction);
    cut->setDirection(direction);
    cut->setXSize(o.xSize);
    cut->setYSize(o.ySize);
    cut->setGroupRole(kNotGrouped);
    cut->setPlaceState(Lifted);
    cut->setGroupId(-1);
    cut->setSelected(1);

    CurrentCut = cuts->Count() - 1;
    GrabX = half(o.xSize);
    GrabY = half(o.ySize);
    State = Moving;
    Park.Code = 0;
    // A stale target of an earlier move must not receive this cut.
    TargetSpace = -1;
    return true;
}

bool TLogicEdit::PickUpSelectedCut()
{
    if (!requireState(Idle))
        return false;
    if (CurrentCut == -1)
        return true;
    // ClearSelection resets CurrentCut to -1, so the index is kept here. SelectCut then restores
    // it and needs State to be Idle still, which is why Moving is set only further down.
    const int32_t a = CurrentCut;
    ClearSelection();
    SelectCut(a);

    const auto j = job();
    const auto cuts = j->Cuts();
    const auto cut = cuts->Item(a);
    // Only a parked cut has taken its rectangle out of the free spaces; giving back that of an
    // unparked one would list the same area twice. The test must precede the change to Lifted.
    if (cut->PlaceState() == Parked)
        appendSpace(*j->Spaces(), rectOf(*cut));
    cut->setPlaceState(Lifted);
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const auto member = cuts->Item(i);
        if (member->GroupId() == a)
            member->setPlaceState(Lifted);
    }
    MergeFreeSpaces();
    State = Moving;
    Park.Code = 0;
    // A stale target of an earlier move must not receive this cut (TurnCut
    // parks right after lifting, without a move in between).
    TargetSpace = -1;
    RelabelTask();
    return true;
}

bool TLogicEdit::MoveCut(int32_t x, int32_t y)
{
    if (!requireState(Moving))
        return false;
    if (CurrentJob == -1 || CurrentCut == -1)
        return true;
    const auto j = job();
    const auto c = j->Cuts()->Item(CurrentCut);
    if (c->PlaceState() == Unparked) {
        GrabX = x - c->X();
        GrabY = y - c->Y();
    } else {
        c->setX(x - GrabX);
        c->setY(y - GrabY);
    }
    c->setPlaceState(Lifted);
    TargetSpace = -1;
    ParkRefusal.clear();

    const auto raw = rawOf(*j);
    if (!raw)
        return true;
    const auto t = task();
    const auto part = t->Parts()->Item(c->PartIndex());
    const auto o = kw::CutOrientationOf(*t, *part, c->Direction());
    if (o && o->thickness != raw->ZSize()) {
        const auto size = [this](int32_t v) {
            if (task()->LengthFraction() > 0)
                return kw::WriteLength(task()->ToDisplay(v), kw::LengthStyleOf(*task()), kw::NumberNotation{});
            char text[32];
            std::snprintf(text, sizeof text, "%.15g", task()->ToDisplay(v));
            return std::string(text);
        };
        ParkRefusal = "Thickness " + size(o->thickness) + " differs from the raw's " + size(raw->ZSize());
        return true;
    }
    if (!kw::SameSpec(part->Spec(), raw->Spec())) {
        ParkRefusal = "Material '" + kw::TrimBlanks(part->Spec()) + "' differs from the raw's '" +
                      kw::TrimBlanks(raw->Spec()) + "'";
        return true;
    }

    const Rect cut = rectOf(*c);
    const auto spaces = j->Spaces();
    for (int32_t i = 0; i < spaces->Count(); ++i) {
        const Rect s = rectOf(*spaces->Item(i));
        const bool xInside = s.x < x && (x < int64_t{s.x} + s.xSize || s.xSize < 0);
        const bool yInside = s.y < y && (y < int64_t{s.y} + s.ySize || s.ySize < 0);
        const bool fits = (s.xSize >= cut.xSize || s.xSize < 0) && (s.ySize >= cut.ySize || s.ySize < 0);
        if (!(xInside && yInside && fits))
            continue;
        TargetSpace = i;
        const double z = j->Zoom();
        if (near(cut.x, s.x, z))
            Park.ParkLeft();
        else
            Park.UnparkLeft();
        // An unlimited side has no edge to snap to.
        if (s.xSize >= 0 && near(int64_t{cut.x} + cut.xSize, int64_t{s.x} + s.xSize, z))
            Park.ParkRight();
        else
            Park.UnparkRight();
        if (near(cut.y, s.y, z))
            Park.ParkTop();
        else
            Park.UnparkTop();
        if (s.ySize >= 0 && near(int64_t{cut.y} + cut.ySize, int64_t{s.y} + s.ySize, z))
            Park.ParkBottom();
        else
            Park.UnparkBottom();
        if (cut.xSize == s.xSize) {
            Park.UnparkLeft();
            Park.UnparkRight();
        }
        if (cut.ySize == s.ySize) {
            Park.UnparkTop();
            Park.UnparkBottom();
        }
        break;
    }
    return true;
}

bool TLogicEdit::PlaceCut()
{
    checkpoint();
    if (!requireState(Moving))
        return false;
    State = Idle;
    // Without a target the cut keeps its position, its Lifted state and its selection.
    if (TargetSpace == -1)
        return true;

    const auto j = job();
    const auto cuts = j->Cuts();
    const auto c = cuts->Item(CurrentCut);
    const auto spaces = j->Spaces();
    const auto s = spaces->Item(TargetSpace);
    // Parked is set only if splitSpace accepts the code. Code 0 with a cut smaller than the space
    // is refused, so the cut then lies unparked and the spaces stay as they were.
    c->setPlaceState(Unparked);
    // Example: a 300 x 200 cut with code 5 and kerf 5 in a space of 1000 x 600 at (0, 0) lands at
    // (0, 0). The space becomes 300 x 395 at (0, 205), and 695 x 600 at (305, 0) is appended.
    if (const auto split = splitSpace(Park.Code, rectOf(*s), c->XSize(), c->YSize(), kerfOf(*j))) {
        c->setX(split->cutX);
        c->setY(split->cutY);
        c->setPlaceState(Parked);
        if (split->space)
            setRect(*s, *split->space);
        else
            spaces->Delete(TargetSpace);
        if (split->added)
            appendSpace(*spaces, *split->added);
    }

    growUnlimitedJob(*j);
    // Members follow their leader's new state. This must precede ClearSelection, which resets the
    // CurrentCut compared here.
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const auto member = cuts->Item(i);
        if (member->GroupId() == CurrentCut)
            member->setPlaceState(c->PlaceState());
    }
    ClearSelection();
    CurrentCut = -1;
    TargetSpace = -1;
    MergeFreeSpaces();
    RelabelTask();
    return true;
}

// The layout of an unlimited raw shows 110 % of the extent its cuts use.
void TLogicEdit::growUnlimitedJob(kw::IJob& j)
{
    const auto raw = rawOf(j);
    const auto cuts = j.Cuts();
    if (!raw || cuts->Count() == 0)
        return;
    const bool unlimitedX = raw->XSize() < 0;
    const bool unlimitedY = raw->YSize() < 0;
    if (!unlimitedX && !unlimitedY)
        return;
    // Starting again from 1 lets the shown size shrink as well as grow when cuts have moved.
    if (unlimitedX)
        j.setXSize(1);
    if (unlimitedY)
        j.setYSize(1);
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const Rect c = rectOf(*cuts->Item(i));
        // Multiplied before dividing, in 64 bits: a cut at 1000 with size 500 gives 1650.
        const int64_t ex = (int64_t{c.x} + c.xSize) * 110 / 100;
        const int64_t ey = (int64_t{c.y} + c.ySize) * 110 / 100;
        if (unlimitedX && j.XSize() < ex)
            j.setXSize(clampToInt32(ex));
        if (unlimitedY && j.YSize() < ey)
            j.setYSize(clampToInt32(ey));
    }
}

// --- free spaces and labels ---

void TLogicEdit::MergeFreeSpaces()
{
    const auto j = job();
    const int32_t k = kerfOf(*j);
    const auto spaces = j->Spaces();
    bool merged = true;
    // Each merge deletes a space, which makes n and the indices stale, so both loops stop and the
    // scan starts over. It ends because the list gets shorter with each merge.
    while (merged) {
        merged = false;
        const int32_t n = spaces->Count();
        for (int32_t i = 0; i < n && !merged; ++i) {
            for (int32_t jj = 0; jj < n && !merged; ++jj) {
                if (jj == i)
                    continue;
                const auto a = spaces->Item(i);
                const Rect r = rectOf(*a);
                const Rect o = rectOf(*spaces->Item(jj));
                // The first space must end where the second begins; an
                // unlimited space has no end.
                if (r.y == o.y && r.ySize == o.ySize && r.xSize >= 0 && int64_t{r.x} + r.xSize + k == o.x) {
                    // With kerf 5, a space at X 0 of size 100 and one at X 105 of size 200 become
                    // one of size 305, the kerf between them included.
                    a->setXSize(joined(r.xSize, o.xSize, k));
                    merged = true;
                } else if (r.x == o.x && r.xSize == o.xSize && r.ySize >= 0 &&
                           int64_t{r.y} + r.ySize + k == o.y) {
                    a->setYSize(joined(r.ySize, o.ySize, k));
                    merged = true;
                }
                if (merged)
                    spaces->Delete(jj);
            }
        }
    }
}

void TLogicEdit::RelabelTask()
{
    const auto jobs = task()->Jobs();
    // Both counters run on across jobs, so group numbers and space names do not restart with each
    // layout.
    int n = 0;
    int m = 0;
    for (int32_t ji = 0; ji < jobs->Count(); ++ji) {
        const auto j = jobs->Item(ji);
        const auto cuts = j->Cuts();
        for (int32_t i = 0; i < cuts->Count(); ++i) {
            const auto cut = cuts->Item(i);
            // Other cuts keep their captions. The one-part form builds on OwnCaption, so
            // relabelling again does not pile up suffixes: "2:Shelf" with three members gives
            // "2:Shelf X 3" each time.
            if (cut->GroupRole() == kLeaderOfMixedParts)
                cut->setCaption(std::to_string(++n));
            else if (cut->GroupRole() == kLeaderOfOnePart)
                cut->setCaption(cut->OwnCaption() + " X " + std::to_string(CountGroupMembers(*cuts, i)));
        }
        const auto spaces = j->Spaces();
        for (int32_t i = 0; i < spaces->Count(); ++i)
            spaces->Item(i)->setName("<" + std::to_string(++m) + ">");
    }
}

// GroupId holds a position in this same list, so leader must be an index into cuts; removing an
// earlier cut would shift what it refers to.
int TLogicEdit::CountGroupMembers(const kw::ICutCollection& cuts, int32_t leader)
{
    int count = 0;
    for (int32_t i = 0; i < cuts.Count(); ++i) {
        if (cuts.Item(i)->GroupId() == leader)
            ++count;
    }
    return count;
}

}  // namespace vornedit
