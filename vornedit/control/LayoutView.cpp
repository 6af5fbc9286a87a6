#include "vornedit/control/LayoutView.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

#include "vornedit/control/DrawGrid.h"
#include "vornedit/view/Gestures.h"
#include "vornedit/control/JobTabs.h"
#include "vornedit/control/StatusPanes.h"
#include "vornedit/logic/LogicEdit.h"
#include "vornedit/view/EditSteps.h"
#include "vornedit/logic/Common.h"

namespace vornedit {

namespace {

// The order is part of the contract: ViewMouseDown uses the index from TDirectionMenu::ItemOf and
// the positions in TDirectionMenu::Allowed directly as indices into this table.
constexpr const char* kDirectionActions[] = {"DirXY1", "DirYX1", "DirXZ1",
                                             "DirZX1", "DirYZ1", "DirZY1"};

// Whether row is a data row of a grid over count items.
bool isDataRow(int row, int32_t count) { return row >= 1 && row <= count; }

}  // namespace

TLayoutView::TLayoutView(TLayoutViewHost& host, const TLayoutViewWidgets& widgets)
    : host_(host), w_(widgets) {
    for (const char* name : kDirectionActions) viewAction(name)->setCheckable(true);
}

bool TLayoutView::active() const { return host_.task() != nullptr; }

QAction* TLayoutView::viewAction(const char* name) const {
    return w_.Menu.findChild<QAction*>(name);
}

void TLayoutView::captureView() {
    if (QWidget::mouseGrabber() != &w_.Surface) w_.Surface.grabMouse();
}

void TLayoutView::ReleaseView() {
    if (QWidget::mouseGrabber() == &w_.Surface) w_.Surface.releaseMouse();
}

void TLayoutView::redrawAndRecapture() {
    host_.RedrawLayout();
    ReleaseView();
    QCoreApplication::processEvents();
    captureView();
}

// --- dragging a raw onto the view ---

void TLayoutView::RawsMouseDown(int x, int y) {
    if (!active()) return;
    GridDownX = x;
    GridDownY = y;
    TDrawGrid& grid = w_.Raws;
    const int row = grid.MouseToCell(QPoint(x, y)).y();
    if (!isDataRow(row, host_.task()->Raws()->Count())) return;
    grid.setCurrent(std::max(1, grid.Col()), row);
    grid.Invalidate();
}

void TLayoutView::RawsMouseMove(Qt::MouseButtons buttons, int x, int y) {
    if (!active()) return;
    TLogicEdit& logic = host_.logic();
    const auto raws = host_.task()->Raws();
    const int row = w_.Raws.Row();
    if (raws->Count() == 0 || !isDataRow(row, raws->Count())) return;
    if (!(buttons & Qt::LeftButton) || logic.State != Idle) {
        logic.ResetState();
        return;
    }
    if (!IsPullToRight(GridDownX, GridDownY, x, y)) return;
    const auto job = host_.selectedJob();
    if (!TRawDragGesture::StockAllows(*raws->Item(row - 1), TRawDragGesture::Need(job.get()))) {
        host_.showMessage(kErrorCaption, kNotAllowedText);
        return;
    }
    DragKind = kDragRaw;
    // The platform's drag runs to its drop before it returns, so the logic
    // enters its drag state first.
    host_.CheckLogicResult(logic.BeginRawDrag(row - 1));
    auto* drag = new QDrag(&w_.Raws);
    auto* mime = new QMimeData;
    mime->setData(kRawMimeType, QByteArray::number(row - 1));
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}

void TLayoutView::RawsMouseUp() {
    if (active()) host_.logic().ResetState();
}

bool TLayoutView::RawsDragOver() const { return active() && GridAcceptsDrag(kDragRaw, DragKind); }

bool TLayoutView::PartsDragOver() const { return active() && GridAcceptsDrag(kDragPart, DragKind); }

void TLayoutView::RawsDragDrop() {
    if (!active()) return;
    if (DragKind == kDragRaw)
        host_.logic().CancelRawDrag();
    else
        host_.logic().CancelPartPick();
}

bool TLayoutView::ViewDragOver() const {
    if (!active() || DragKind != kDragRaw) return false;
    const auto job = host_.selectedJob();
    return TRawDragGesture::ViewAccepts(host_.task()->Jobs()->Count(), job.get());
}

void TLayoutView::ViewDragDrop() {
    if (!active() || DragKind != kDragRaw) return;
    TLogicEdit& logic = host_.logic();
    host_.steps().Step([&] {
        if (host_.task()->Jobs()->Count() == 0) {
            // The first job is made for the raw.
            const int index = host_.jobTabs().AppendJob();
            host_.CheckLogicResult(logic.CancelRawDrag());
            host_.CheckLogicResult(logic.SetCurrentJob(index));
            host_.CheckLogicResult(logic.BeginRawDrag(w_.Raws.Row() - 1));
            host_.CheckLogicResult(logic.DropRawOnJob());
            host_.jobTabs().Select(index);
        } else {
            host_.CheckLogicResult(logic.DropRawOnJob());
        }
    });
    host_.Refresh();
}

// --- pulling a part into the view ---

void TLayoutView::PartsMouseDown(int x, int y) {
    if (!active()) return;
    GridDownX = x;
    GridDownY = y;
    TDrawGrid& grid = w_.Parts;
    const QPoint cell = grid.MouseToCell(QPoint(x, y));
    if (!isDataRow(cell.y(), host_.task()->Parts()->Count())) return;
    grid.setCurrent(std::max(1, grid.Col()), cell.y());
    grid.Invalidate();
    if (cell.x() != 0) return;
    DragKind = kDragPart;
    pullRefused_ = false;
    host_.logic().BeginPartPick(cell.y() - 1);
    host_.RedrawLayout();
}

void TLayoutView::PartsMouseMove(Qt::MouseButtons buttons, int x, int y) {
    TLogicEdit& logic = host_.logic();
    if (!active() || !(buttons & Qt::LeftButton) || logic.State != PartPick) return;
    if (!IsPullToRight(GridDownX, GridDownY, x, y)) {
        logic.ResetState();
        return;
    }
    TDrawGrid& grid = w_.Parts;
    const auto job = host_.selectedJob();
    const auto part = host_.task()->Parts()->Item(grid.Row() - 1);
    // Without a job there is no layout to pull the part into. A refused
    // pull keeps the pick (the release or a move over the view ends it);
    // the box is shown once per press, not again at every further move.
    if (!job || !TPartPullGesture::LeftAllows(*part, job->Repeat())) {
        if (!pullRefused_) {
            pullRefused_ = true;
            host_.showMessage(kErrorCaption, kNotAllowedText);
        }
        return;
    }
    // The pulled part is placed as one undo step (FinishStep on release).
    host_.steps().Checkpoint();
    logic.StartPartPlacement();
    grid.viewport()->setCursor(Qt::DragMoveCursor);
    grid.Invalidate();
    // The grid holds the mouse since the press; the view takes it over so
    // that it receives the moves and the release of the pulled part.
    grid.releaseMouse();
    QCoreApplication::processEvents();
    captureView();
}

void TLayoutView::PartsMouseUp() {
    if (active()) host_.logic().ResetState();
}

// --- the view ---

void TLayoutView::SurfaceMouseMove() {
    // Holding the mouse lets the view follow a gesture past its edges; the ReleaseCapture case of
    // ViewMouseMove gives it back.
    if (active()) captureView();
}

void TLayoutView::ViewMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    TLogicEdit& logic = host_.logic();
    if (!active() || w_.Tabs.count() == 0 || logic.State != Idle) return;
    const auto job = host_.selectedJob();
    if (button == Qt::LeftButton) {
        if (!(shift & Qt::ShiftModifier)) logic.ClearSelection();
        logic.SelectAtPoint(host_.ScreenToLayoutX(x), host_.ScreenToLayoutY(y));
        redrawAndRecapture();
    } else if (button == Qt::RightButton) {
        for (const char* name : kDirectionActions) viewAction(name)->setChecked(false);
        if (job && logic.SelectedCount() <= 1 && logic.CurrentCut >= 0) {
            const auto cut = job->Cuts()->Item(logic.CurrentCut);
            const int item = TDirectionMenu::ItemOf(cut->Direction());
            if (item >= 0) viewAction(kDirectionActions[item])->setChecked(true);
            if (cut->PartIndex() >= 0) {
                const auto allowed =
                    TDirectionMenu::Allowed(*host_.task()->Parts()->Item(cut->PartIndex()));
                for (size_t i = 0; i < allowed.size(); ++i)
                    viewAction(kDirectionActions[i])->setEnabled(allowed[i]);
            }
        }
        redrawAndRecapture();
    }
}

void TLayoutView::ViewMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) {
    if (!active()) return;
    TLogicEdit& logic = host_.logic();
    const int32_t lx = host_.ScreenToLayoutX(x), ly = host_.ScreenToLayoutY(y);
    const TViewPoint p{x, y, w_.Panel.width(), w_.Panel.height()};
    switch (ViewMoveAction(logic.State, p, buttons & Qt::LeftButton, shift & Qt::ShiftModifier)) {
    case ViewMove::PickUp:
        // Picking up, moving and placing the cut are one undo step.
        host_.steps().Checkpoint();
        logic.PickUpSelectedCut();
        redrawAndRecapture();
        break;
    case ViewMove::Move:
        logic.MoveCut(lx, ly);
        redrawAndRecapture();
        // Over a board it cannot be parked on, the status bar says why.
        if (!logic.ParkRefusal.empty())
            w_.Status.setText(0, QString::fromStdString(logic.ParkRefusal));
        break;
    case ViewMove::StartBand:
        logic.SelectAtPoint(lx, ly);
        logic.BeginBandSelect(lx, ly);
        redrawAndRecapture();
        break;
    case ViewMove::TrackBand:
        logic.TrackBandSelect(lx, ly);
        redrawAndRecapture();
        break;
    case ViewMove::Reset:
        logic.ResetState();
        break;
    case ViewMove::ReleaseCapture:
        ReleaseView();
        QCoreApplication::processEvents();
        break;
    case ViewMove::None:
        break;
    }
}

void TLayoutView::ViewMouseUp(int x, int y) {
    if (!active()) return;
    TLogicEdit& logic = host_.logic();
    const TViewPoint p{x, y, w_.Panel.width(), w_.Panel.height()};
    const ViewRelease release = ViewReleaseAction(logic.State, p);
    if (release == ViewRelease::None) return;
    if (release == ViewRelease::EndBand) {
        logic.EndBandSelect(host_.ScreenToLayoutX(x), host_.ScreenToLayoutY(y));
        host_.RedrawLayout();
        return;
    }
    host_.steps().FinishStep([&] {
        if (release == ViewRelease::PlaceAndDelete) {
            // Released outside the view: the cut goes, even when a zoomed view
            // leaves free space beyond its edges under the pointer.
            logic.TargetSpace = -1;
            host_.CheckLogicResult(logic.PlaceCut());
            host_.CheckLogicResult(logic.DeleteSelectedCuts());
        } else {
            host_.CheckLogicResult(logic.PlaceCut());
        }
        host_.RedrawLayout();
    });
    w_.Raws.viewport()->unsetCursor();
    w_.Parts.viewport()->unsetCursor();
    w_.Surface.unsetCursor();
    host_.Refresh();
}

// --- the view menu ---

void TLayoutView::DeleteCuts() {
    if (!active() || host_.logic().State != Idle || w_.Tabs.currentIndex() < 0) return;
    host_.steps().Step([&] { host_.CheckLogicResult(host_.logic().DeleteSelectedCuts()); });
    host_.Refresh();
}

void TLayoutView::Turn(int32_t direction) {
    if (!active()) return;
    host_.steps().Step([&] { host_.logic().TurnCut(direction); });
    host_.RedrawLayout();
}

void TLayoutView::Group() {
    if (!active()) return;
    host_.steps().Step([&] { host_.logic().GroupSelectedCuts(); });
    host_.RedrawLayout();
}

void TLayoutView::Ungroup() {
    if (!active()) return;
    host_.steps().Step([&] { host_.logic().UngroupSelectedCuts(); });
    host_.RedrawLayout();
}

}  // namespace vornedit
