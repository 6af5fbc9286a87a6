// The layout view's controller: owns the mouse state of the editing
// gestures (the point of the last press in a grid, what a drag carries, the
// view's hold on the mouse) and turns the events of the grids, the drawing
// surface and the view menu into calls of the edit logic. The decisions
// themselves live in Gestures.
#pragma once

#include <QAction>
#include <QMenu>
#include <QString>
#include <QTabBar>
#include <QWidget>
#include <Qt>
#include <cstdint>

#include "vornedit/control/ControlHost.h"

namespace vornedit {

class TDrawGrid;
class TJobTabs;
class TStatusPanes;

// What the layout view's controller needs of the control besides the
// common services.
class TLayoutViewHost : public virtual TControlHost {
public:
    // The job of the selected tab, or null.
    virtual std::shared_ptr<kw::IJob> selectedJob() const = 0;
    virtual TJobTabs& jobTabs() = 0;
    virtual void RedrawLayout() = 0;
    // Raises the edit logic's LastError when ok is false.
    virtual void CheckLogicResult(bool ok) = 0;
    virtual int32_t ScreenToLayoutX(int32_t sx) const = 0;
    virtual int32_t ScreenToLayoutY(int32_t sy) const = 0;
    // A message box, once the view has let the mouse go.
    virtual void showMessage(const QString& caption, const QString& text) = 0;

protected:
    ~TLayoutViewHost() = default;
};

// The control's widgets the layout view works with.
struct TLayoutViewWidgets {
    TDrawGrid& Raws;        // DrawGrid1
    TDrawGrid& Parts;       // DrawGrid2
    QWidget& Surface;       // Image1, the drawing surface
    QWidget& Panel;         // Panel13, the view around it
    QTabBar& Tabs;          // TabSet1
    TStatusPanes& Status;   // StatusBar1
    QMenu& Menu;            // PopupMenu3
};

class TLayoutView {
public:
    TLayoutView(TLayoutViewHost& host, const TLayoutViewWidgets& widgets);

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

    TLayoutViewHost& host_;
    TLayoutViewWidgets w_;
};

}  // namespace vornedit
