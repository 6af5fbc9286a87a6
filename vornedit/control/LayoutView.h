// The layout view's controller: owns the mouse state of the editing
// gestures (the point of the last press in a grid, what a drag carries, the
// view's hold on the mouse) and turns the events of the grids, the drawing
// surface and the view menu into calls of the edit logic. The decisions
// themselves live in Gestures.
#pragma once

#include <QAction>
#include <Qt>
#include <cstdint>

namespace vornedit {

class TTaskEdit;

class TLayoutView {
public:
    explicit TLayoutView(TTaskEdit& edit);
    // Hooks the grids, the surface, the drop targets and the view menu.
    void Connect();

    // Dragging a raw from the raws grid onto the view.
    void RawsMouseDown(int x, int y);
    void RawsMouseMove(Qt::MouseButtons buttons, int x, int y);
    void RawsMouseUp();
    bool RawsDragOver() const;
    void RawsDragDrop();
    bool ViewDragOver() const;
    void ViewDragDrop();
    // Pulling a part from the parts grid into the view.
    void PartsMouseDown(int x, int y);
    void PartsMouseMove(Qt::MouseButtons buttons, int x, int y);
    void PartsMouseUp();
    bool PartsDragOver() const;
    // Selecting, moving and parking cuts in the view.
    void SurfaceMouseMove();
    void ViewMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void ViewMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void ViewMouseUp(int x, int y);
    // The view menu.
    void DeleteCuts();
    void Turn(int32_t direction);
    void Group();
    void Ungroup();

    // A box cannot be answered while the view holds the mouse: lets it go.
    void ReleaseView();

    // Point of the last press in either grid, in the grid's pixels.
    int32_t GridDownX = 0;
    int32_t GridDownY = 0;
    // What the current drag from a grid carries (kDragRaw, kDragPart).
    uint8_t DragKind = 0;

private:
    // The part pull of the current press was refused and said so.
    bool pullRefused_ = false;
    QAction* viewAction(const char* name) const;
    void captureView();
    void redrawAndRecapture();
    bool active() const;

    TTaskEdit& edit_;
};

}  // namespace vornedit
