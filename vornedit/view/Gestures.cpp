/*
 * Answers questions about pointer gestures from plain values and read-only task objects, keeping
 * no state and changing nothing. Need yields the board count that StockAllows is meant to be asked
 * with, and the two view functions map an edit state and pointer position to an action the caller
 * must carry out.
 */
#include "vornedit/view/Gestures.h"

#include <cstdlib>

namespace vornedit {

bool IsPullToRight(int32_t downX, int32_t downY, int32_t x, int32_t y) {
    // Widened to 64 bits so the differences cannot overflow. From (10, 10), a move to (15, 14)
    // pulls since 4 < 5; (15, 15) does not.
    return std::abs(int64_t{y} - downY) < int64_t{x} - downX;
}

int32_t TRawDragGesture::Need(const kw::IJob* selected) {
    return selected ? selected->Repeat() : 1;
}

bool TRawDragGesture::StockAllows(const kw::IRaw& raw, int32_t need) {
    const int32_t stock = raw.StockNumber();
    // Stock 10 with 8 used allows a need of 2 but not 3.
    return stock < 0 || int64_t{stock} >= int64_t{raw.UsedNumber()} + need;
}

bool TRawDragGesture::ViewAccepts(int32_t jobCount, const kw::IJob* selected) {
    if (jobCount == 0) return true;
    return selected && selected->Cuts()->Count() == 0;
}

bool TPartPullGesture::LeftAllows(const kw::IPart& part, int32_t repeat) {
    return part.PlanNumber() < 0 || part.LeftNumber() >= repeat;
}

bool GridAcceptsDrag(uint8_t gridKind, uint8_t dragKind) { return gridKind == dragKind; }

ViewMove ViewMoveAction(EditState state, const TViewPoint& p, bool leftDown, bool shift) {
    // With the button up the edit state is not consulted. With it down, a pointer outside the view
    // still moves or bands.
    if (!p.Inside() && !leftDown) return ViewMove::ReleaseCapture;
    if (!leftDown) return ViewMove::Reset;
    if (!shift) {
        if (state == Idle) return ViewMove::PickUp;
        if (state == Moving) return ViewMove::Move;
        return ViewMove::None;
    }
    if (state == Idle) return ViewMove::StartBand;
    if (state == BandSelect) return ViewMove::TrackBand;
    return ViewMove::None;
}

ViewRelease ViewReleaseAction(EditState state, const TViewPoint& p) {
    if (state == Moving) return p.Inside() ? ViewRelease::Place : ViewRelease::PlaceAndDelete;
    if (state == BandSelect) return ViewRelease::EndBand;
    return ViewRelease::None;
}

int TDirectionMenu::ItemOf(int32_t direction) {
    for (size_t i = 0; i < kCodes.size(); ++i)
        if (kCodes[i] == direction) return static_cast<int>(i);
    return -1;
}

std::array<bool, 6> TDirectionMenu::Allowed(const kw::IPart& part) {
    // Keep this in the order of kCodes, so that an item number from ItemOf fits both arrays.
    return {part.DirXY(), part.DirYX(), part.DirXZ(), part.DirZX(), part.DirYZ(), part.DirZY()};
}

}  // namespace vornedit
