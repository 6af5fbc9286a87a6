// Decisions of the layout's mouse gestures, apart from any widget: which way
// the pointer went since a press in a grid, whether stock allows a gesture,
// what a drop may do and which edit-logic call a pointer move or release in
// the layout view leads to. The control's handlers ask these and act.
#pragma once

#include <array>
#include <cstdint>

#include "contract/TaskStore.h"
#include "vornedit/logic/LogicEdit.h"

namespace vornedit {

// Text and caption of a refused gesture.
inline constexpr const char* kNotAllowedText = "Operation is not allowed!";
inline constexpr const char* kErrorCaption = "Error";

// Mime type of a raw dragged from the raws grid; the data is the raw index.
inline constexpr const char* kRawMimeType = "application/x-kerfwise-raw";

// What the current drag from a grid carries (the control's DragKind).
enum DragKindValue : uint8_t { kDragRaw = 0, kDragPart = 1 };

// A drag from a grid starts only when the pointer went to the right, more
// across than up or down, since the press at (downX, downY).
bool IsPullToRight(int32_t downX, int32_t downY, int32_t x, int32_t y);

// Dragging a raw onto the layout.
struct TRawDragGesture {
    // Boards the drag would take: 1 without a selected job, else its Repeat.
    static int32_t Need(const kw::IJob* selected);
    // Unlimited stock (negative) always allows; otherwise the used boards
    // plus need must not exceed it.
    static bool StockAllows(const kw::IRaw& raw, int32_t need);
    // The view takes a raw when the task has no job or the selected job has
    // no cuts.
    static bool ViewAccepts(int32_t jobCount, const kw::IJob* selected);
};

// Pulling a part into the layout.
struct TPartPullGesture {
    // Unplanned parts (negative PlanNumber) always allow; otherwise as many
    // parts must be left as the job repeats.
    static bool LeftAllows(const kw::IPart& part, int32_t repeat);
};

// A grid accepts a drag of its own kind only (raws grid 0, parts grid 1), so
// a raw cannot be dropped on the parts grid.
bool GridAcceptsDrag(uint8_t gridKind, uint8_t dragKind);

// Pointer positions of the layout view, in view pixels.
struct TViewPoint {
    int32_t x, y;
    int32_t width, height;
    bool Inside() const { return x >= 0 && x <= width && y >= 0 && y <= height; }
};

// What a pointer move in the layout view leads to.
enum class ViewMove {
    None,            // nothing to do
    PickUp,          // PickUpSelectedCut, then redraw
    Move,            // MoveCut to the pointer, then redraw
    StartBand,       // SelectAtPoint and BeginBandSelect, then redraw
    TrackBand,       // TrackBandSelect, then redraw
    Reset,           // ResetState
    ReleaseCapture,  // the pointer left the view with the button up
};
ViewMove ViewMoveAction(EditState state, const TViewPoint& p, bool leftDown, bool shift);

// What releasing the button in the layout view leads to.
enum class ViewRelease {
    None,
    Place,           // PlaceCut
    PlaceAndDelete,  // PlaceCut then DeleteSelectedCuts: released outside the view
    EndBand,         // EndBandSelect
};
ViewRelease ViewReleaseAction(EditState state, const TViewPoint& p);

// The six direction items of the view menu ("Dir XY" .. "Dir ZY").
struct TDirectionMenu {
    static constexpr std::array<int32_t, 6> kCodes{kw::kDirXY, kw::kDirYX, kw::kDirXZ,
                                                   kw::kDirZX, kw::kDirYZ, kw::kDirZY};
    // The item of a direction code, -1 for none.
    static int ItemOf(int32_t direction);
    // Which items the part allows.
    static std::array<bool, 6> Allowed(const kw::IPart& part);
};

}  // namespace vornedit
