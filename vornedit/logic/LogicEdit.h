// Model side of hand-editing a cutting layout: the editor control turns mouse
// gestures and menu commands into calls of TLogicEdit, which changes the task
// only through the task store.
//
// A layout is a guillotine free-space list: a job starts with one space that
// covers its raw; a cut parked into a space carves it into at most two
// remainders, one saw kerf (the raw's CutWidth) apart from the cut; a freed
// cut gives its rectangle back and spaces one kerf apart merge again.
//
// Coordinates are integers in the task's internal length unit; X grows to the
// right, Y downwards. A negative raw or space size means unlimited.
//
// Operations that can fail return false and leave their message in LastError;
// the caller then calls ResetState and raises the message (RaiseEditError).
// Failures of the task store (bad indices, no current job) are thrown as
// kw::StoreError and stop the operation where the store failed.
#pragma once

#include "contract/TaskStore.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vornedit {

// Edit states of TLogicEdit.
enum EditState : uint8_t {
    Idle = 0,        // nothing in progress
    RawDrag = 1,     // a raw row is dragged onto the layout
    PartPick = 2,    // a part row is pressed in the parts grid
    Moving = 3,      // a cut follows the pointer
    BandSelect = 4,  // a selection band is drawn
};

// Values of ICut::PlaceState.
enum CutPlaceState : int32_t {
    Parked = 0,    // its rectangle is taken out of the free spaces
    Unparked = 1,  // lying on the layout without taking space
    Lifted = 2,    // being moved
};

// Values of ICut::GroupRole.
enum CutGroupRole : int32_t {
    kNotGrouped = 0,
    kLeaderOfMixedParts = 1,  // leader of a group with at least one other part
    kLeaderOfOnePart = 2,     // leader of a group whose cuts are all of its part
    kGroupMember = 3,
};

// Messages of failed edit operations, as the user sees them.
inline constexpr const char* kEditStateError = "Edit State Error";
inline constexpr const char* kJobNotEmpty = "Job is not empty";
inline constexpr const char* kOnlyOneSelectedCut = "Operation only for one selected cut";
inline constexpr const char* kCannotRotateGroup = "Can not rotate a group";

// Against which edges of the target space a moving cut is snapped, and in
// which order they were reached:
//   0 none, 1 left, 2 top, 3 right, 4 bottom,
//   5 left then top,     6 top then left,
//   7 left then bottom,  8 bottom then left,
//   9 right then top,    10 top then right,
//   11 right then bottom, 12 bottom then right.
// Reaching the edge opposite to a held one replaces it; when the replaced
// edge was the first one, only the new edge remains.
class TParkState {
public:
    uint8_t Code = 0;

    void ParkLeft();
    void ParkTop();
    void ParkRight();
    void ParkBottom();
    void UnparkLeft();
    void UnparkTop();
    void UnparkRight();
    void UnparkBottom();
};

class TLogicEdit {
public:
    TLogicEdit() = default;

    // The document being edited; the control sets it with its task history.
    std::shared_ptr<kw::ITaskHistory> TaskHistory;
    EditState State = Idle;
    // Snap state of the cut being moved.
    TParkState Park;
    // Index of the raw being dragged (RawDrag).
    int32_t DragRaw = -1;
    // Index of the part picked in the parts grid (PartPick).
    int32_t PickPart = 0;
    // Index of the job (layout tab) being edited, -1 none.
    int32_t CurrentJob = -1;
    // Index in the current job's cuts of the last selected or the moving cut, -1 none.
    int32_t CurrentCut = -1;
    // Index in the current job's spaces where the moving cut would be parked, -1 none.
    int32_t TargetSpace = -1;
    // Offset from the moving cut's corner (X, Y) to the pointer.
    int32_t GrabX = 0;
    int32_t GrabY = 0;
    // Corners of the selection band.
    int32_t BandX1 = 0;
    int32_t BandY1 = 0;
    int32_t BandX2 = 0;
    int32_t BandY2 = 0;
    // Message of the last failed operation.
    std::string LastError;
    // Why the moving cut cannot be parked on its job's raw (another
    // material or thickness), empty when it can; set by MoveCut.
    std::string ParkRefusal;

    // --- edit states, raws, parts, moving and parking ---

    // Idle: CurrentJob := index (not checked; -1 allowed).
    bool SetCurrentJob(int32_t index);
    // Idle -> RawDrag. A bad raw index throws from the store.
    bool BeginRawDrag(int32_t rawIndex);
    // RawDrag -> Idle.
    bool CancelRawDrag();
    // Checkpoint; RawDrag. Lays the dragged raw into the current job: one
    // free space covering the raw. Fails with "Job is not empty" when the job
    // has cuts. Always ends Idle.
    bool DropRawOnJob();
    // Idle -> PartPick; clears the selection.
    bool BeginPartPick(int32_t partIndex);
    // PartPick -> Idle; PickPart := -1.
    bool CancelPartPick();
    // PartPick -> Moving. Appends a lifted, selected cut of the picked part,
    // held by its centre, and makes it current.
    bool StartPartPlacement();
    // Idle -> Moving. Lifts the current cut with its group, giving a parked
    // cut's area back to the free spaces. True and nothing done when there is
    // no current cut.
    bool PickUpSelectedCut();
    // Moving. Moves the current cut with the pointer (layout units), finds the
    // target space under the pointer and updates the snap state.
    bool MoveCut(int32_t x, int32_t y);
    // Checkpoint; Moving -> Idle. Parks the current cut into TargetSpace as
    // Park says; without a target the cut stays lifted where it lies.
    bool PlaceCut();
    // Any state -> Idle; nothing else changes. Returns true.
    bool ResetState();
    // Park.Code, for the snap guides of the layout view.
    int ParkCode() const { return Park.Code; }
    // Joins spaces of the current job that lie one kerf apart.
    void MergeFreeSpaces();
    // Captions of group leaders and names of spaces ("<1>", "<2>", ...) over
    // all jobs.
    void RelabelTask();

    // --- selection and groups ---

    // Checkpoint. In Idle with a current job: deselects every cut and
    // CurrentCut := -1; in other states nothing happens.
    void ClearSelection();
    // Checkpoint; Idle. Selects cut i and its group members; CurrentCut := i.
    // i = -1 does nothing.
    bool SelectCut(int32_t i);
    // Checkpoint; Idle. Deselects cut i and its group members.
    bool DeselectCut(int32_t i);
    // Checkpoint. In Idle: toggles the topmost cut strictly containing the
    // point (lying and lifted cuts first) and sets the grab offset to it.
    void SelectAtPoint(int32_t x, int32_t y);
    // Idle -> BandSelect.
    void BeginBandSelect(int32_t x, int32_t y);
    // BandSelect.
    void TrackBandSelect(int32_t x, int32_t y);
    // Checkpoint; BandSelect -> Idle. Toggles every cut touching the band.
    void EndBandSelect(int32_t x, int32_t y);
    // Selected cuts of the current job; a selected group counts once.
    int SelectedCount() const;
    // Idle. Turns the one selected cut to direction d (1, 2, 4, 8, 16, 32)
    // when its part allows it; the cut ends lifted at its corner. Fails with
    // "Operation only for one selected cut" or "Can not rotate a group".
    bool TurnCut(int32_t d);
    // Checkpoint; Idle. Dissolves selected groups, then deletes every
    // selected cut, giving parked areas back to the free spaces.
    bool DeleteSelectedCuts();
    // Checkpoint; Idle. Makes the selected cuts one group led by the current
    // cut; the group lies unparked.
    bool GroupSelectedCuts();
    // Checkpoint; Idle. Dissolves the selected groups at their current place;
    // every former member lies unparked.
    bool UngroupSelectedCuts();
    // Cuts of the list whose GroupId is leader (the leader counts itself).
    static int CountGroupMembers(const kw::ICutCollection& cuts, int32_t leader);

private:
    bool requireState(EditState wanted);
    void checkpoint();
    std::shared_ptr<kw::ITask> task() const;
    std::shared_ptr<kw::IJob> job() const;
    std::shared_ptr<kw::IRaw> rawOf(const kw::IJob& job) const;
    int32_t kerfOf(const kw::IJob& job) const;
    void growUnlimitedJob(kw::IJob& job);
    void setSelected(int32_t i, int32_t selected);
    void toggleCut(int32_t i);
};

}  // namespace vornedit
