#include "vornedit/control/LayoutView.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

#include "vornedit/control/DropHooks.h"
#include "vornedit/view/Gestures.h"
#include "vornedit/control/TaskEditImpl1.h"
#include "vornedit/logic/Common.h"

namespace vornedit {

namespace {

constexpr const char* kDirectionActions[] = {"DirXY1", "DirYX1", "DirXZ1",
                                             "DirZX1", "DirYZ1", "DirZY1"};

// Whether row is a data row of a grid over count items.
bool isDataRow(int row, int32_t count) { return row >= 1 && row <= count; }

}  // namespace

TLayoutView::TLayoutView(TTaskEdit& edit) : edit_(edit) {}

bool TLayoutView::active() const { return edit_.TaskHistory() != nullptr; }

void TLayoutView::Connect() {
    TTaskEdit& e = edit_;
    const auto guarded = [&e](const std::function<void()>& handler) { e.guarded(handler); };
    e.DrawGrid1->OnMouseDown = [&e, guarded](QMouseEvent* m) {
        const QPoint p = m->position().toPoint();
        guarded([&] { e.DrawGrid1MouseDown(p.x(), p.y()); });
    };
    e.DrawGrid1->OnMouseMove = [&e, guarded](QMouseEvent* m) {
        const QPoint p = m->position().toPoint();
        guarded([&] { e.DrawGrid1MouseMove(m->buttons(), p.x(), p.y()); });
    };
    e.DrawGrid1->OnMouseUp = [&e, guarded](QMouseEvent*) { guarded([&] { e.DrawGrid1MouseUp(); }); };
    e.DrawGrid2->OnMouseDown = [&e, guarded](QMouseEvent* m) {
        const QPoint p = m->position().toPoint();
        guarded([&] { e.DrawGrid2MouseDown(p.x(), p.y()); });
    };
    e.DrawGrid2->OnMouseMove = [&e, guarded](QMouseEvent* m) {
        const QPoint p = m->position().toPoint();
        guarded([&] { e.DrawGrid2MouseMove(m->buttons(), p.x(), p.y()); });
    };
    e.DrawGrid2->OnMouseUp = [&e, guarded](QMouseEvent*) { guarded([&] { e.DrawGrid2MouseUp(); }); };
    e.DrawGrid1->viewport()->setMouseTracking(true);
    e.DrawGrid2->viewport()->setMouseTracking(true);

    e.Image1->OnMouseDown = [&e, guarded](QMouseEvent* m) {
        const QPoint p = m->position().toPoint();
        guarded([&] { e.Panel13MouseDown(m->button(), m->modifiers(), p.x(), p.y()); });
    };
    e.Image1->OnMouseMove = [&e, guarded](QMouseEvent* m) {
        const QPoint p = m->position().toPoint();
        guarded([&] {
            if (e.Image1->rect().contains(p)) e.Image1MouseMove();
            e.Panel13MouseMove(m->buttons(), m->modifiers(), p.x(), p.y());
        });
    };
    e.Image1->OnMouseUp = [&e, guarded](QMouseEvent* m) {
        const QPoint p = m->position().toPoint();
        guarded([&] { e.Panel13MouseUp(p.x(), p.y()); });
    };

    // Drops: the view takes a raw; the raws grid takes its own drag back;
    // the parts grid takes only part drags, which never come as platform drags.
    auto* view = new TDropHooks(e.Image1, e.DrawGrid1);
    view->OnDragOver = [&e] { return e.Image1DragOver(); };
    view->OnDragDrop = [&e, guarded] { guarded([&] { e.Image1DragDrop(); }); };
    auto* raws = new TDropHooks(e.DrawGrid1->viewport(), e.DrawGrid1);
    raws->OnDragOver = [&e] { return e.DrawGrid1DragOver(); };
    raws->OnDragDrop = [&e, guarded] { guarded([&] { e.DrawGrid1DragDrop(); }); };
    auto* parts = new TDropHooks(e.DrawGrid2->viewport(), e.DrawGrid1);
    parts->OnDragOver = [&e] { return e.DrawGrid2DragOver(); };
    parts->OnDragDrop = [&e, guarded] { guarded([&] { e.DrawGrid1DragDrop(); }); };

    const auto on = [&](const char* name, void (TTaskEdit::*handler)()) {
        QObject::connect(viewAction(name), &QAction::triggered, &e,
                         [&e, guarded, handler] { guarded([&] { (e.*handler)(); }); });
    };
    on("Delete1", &TTaskEdit::Delete1Click);
    on("DirXY1", &TTaskEdit::DirXY1Click);
    on("DirYX1", &TTaskEdit::DirYX1Click);
    on("DirXZ1", &TTaskEdit::DirXZ1Click);
    on("DirZX1", &TTaskEdit::DirZX1Click);
    on("DirYZ1", &TTaskEdit::DirYZ1Click);
    on("DirZY1", &TTaskEdit::DirZY1Click);
    on("Group1", &TTaskEdit::Group1Click);
    on("Ungroup1", &TTaskEdit::Ungroup1Click);
    for (const char* name : kDirectionActions) viewAction(name)->setCheckable(true);
}

QAction* TLayoutView::viewAction(const char* name) const {
    return edit_.PopupMenu3->findChild<QAction*>(name);
}

void TLayoutView::captureView() {
    if (QWidget::mouseGrabber() != edit_.Image1) edit_.Image1->grabMouse();
}

void TLayoutView::ReleaseView() {
    if (QWidget::mouseGrabber() == edit_.Image1) edit_.Image1->releaseMouse();
}

void TLayoutView::redrawAndRecapture() {
    edit_.RedrawLayout();
    ReleaseView();
    QCoreApplication::processEvents();
    captureView();
}

// --- dragging a raw onto the view ---

void TLayoutView::RawsMouseDown(int x, int y) {
    if (!active()) return;
    GridDownX = x;
    GridDownY = y;
    TDrawGrid& grid = *edit_.DrawGrid1;
    const int row = grid.MouseToCell(QPoint(x, y)).y();
    if (!isDataRow(row, edit_.task()->Raws()->Count())) return;
    grid.setCurrent(std::max(1, grid.Col()), row);
    grid.Invalidate();
}

void TLayoutView::RawsMouseMove(Qt::MouseButtons buttons, int x, int y) {
    if (!active()) return;
    TLogicEdit& logic = edit_.logic();
    const auto raws = edit_.task()->Raws();
    const int row = edit_.DrawGrid1->Row();
    if (raws->Count() == 0 || !isDataRow(row, raws->Count())) return;
    if (!(buttons & Qt::LeftButton) || logic.State != Idle) {
        logic.ResetState();
        return;
    }
    if (!IsPullToRight(GridDownX, GridDownY, x, y)) return;
    const auto job = edit_.selectedJob();
    if (!TRawDragGesture::StockAllows(*raws->Item(row - 1), TRawDragGesture::Need(job.get()))) {
        edit_.showMessage(kErrorCaption, kNotAllowedText);
        return;
    }
    DragKind = kDragRaw;
    // The platform's drag runs to its drop before it returns, so the logic
    // enters its drag state first.
    edit_.CheckLogicResult(logic.BeginRawDrag(row - 1));
    auto* drag = new QDrag(edit_.DrawGrid1);
    auto* mime = new QMimeData;
    mime->setData(kRawMimeType, QByteArray::number(row - 1));
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}

void TLayoutView::RawsMouseUp() {
    if (active()) edit_.logic().ResetState();
}

bool TLayoutView::RawsDragOver() const { return active() && GridAcceptsDrag(kDragRaw, DragKind); }

bool TLayoutView::PartsDragOver() const { return active() && GridAcceptsDrag(kDragPart, DragKind); }

void TLayoutView::RawsDragDrop() {
    if (!active()) return;
    if (DragKind == kDragRaw)
        edit_.logic().CancelRawDrag();
    else
        edit_.logic().CancelPartPick();
}

bool TLayoutView::ViewDragOver() const {
    if (!active() || DragKind != kDragRaw) return false;
    const auto job = edit_.selectedJob();
    return TRawDragGesture::ViewAccepts(edit_.task()->Jobs()->Count(), job.get());
}

void TLayoutView::ViewDragDrop() {
    if (!active() || DragKind != kDragRaw) return;
    TLogicEdit& logic = edit_.logic();
    edit_.Steps.Step([&] {
        if (edit_.task()->Jobs()->Count() == 0) {
            // The first job is made for the raw.
            const int index = edit_.Jobs->AppendJob();
            edit_.CheckLogicResult(logic.CancelRawDrag());
            edit_.CheckLogicResult(logic.SetCurrentJob(index));
            edit_.CheckLogicResult(logic.BeginRawDrag(edit_.DrawGrid1->Row() - 1));
            edit_.CheckLogicResult(logic.DropRawOnJob());
            edit_.Jobs->Select(index);
        } else {
            edit_.CheckLogicResult(logic.DropRawOnJob());
        }
    });
    edit_.Refresh();
}

// --- pulling a part into the view ---

void TLayoutView::PartsMouseDown(int x, int y) {
    if (!active()) return;
    GridDownX = x;
    GridDownY = y;
    TDrawGrid& grid = *edit_.DrawGrid2;
    const QPoint cell = grid.MouseToCell(QPoint(x, y));
    if (!isDataRow(cell.y(), edit_.task()->Parts()->Count())) return;
    grid.setCurrent(std::max(1, grid.Col()), cell.y());
    grid.Invalidate();
    if (cell.x() != 0) return;
    DragKind = kDragPart;
    pullRefused_ = false;
    edit_.logic().BeginPartPick(cell.y() - 1);
    edit_.RedrawLayout();
}

void TLayoutView::PartsMouseMove(Qt::MouseButtons buttons, int x, int y) {
    TLogicEdit& logic = edit_.logic();
    if (!active() || !(buttons & Qt::LeftButton) || logic.State != PartPick) return;
    if (!IsPullToRight(GridDownX, GridDownY, x, y)) {
        logic.ResetState();
        return;
    }
    TDrawGrid& grid = *edit_.DrawGrid2;
    const auto job = edit_.selectedJob();
    const auto part = edit_.task()->Parts()->Item(grid.Row() - 1);
    // Without a job there is no layout to pull the part into. A refused
    // pull keeps the pick (the release or a move over the view ends it);
    // the box is shown once per press, not again at every further move.
    if (!job || !TPartPullGesture::LeftAllows(*part, job->Repeat())) {
        if (!pullRefused_) {
            pullRefused_ = true;
            edit_.showMessage(kErrorCaption, kNotAllowedText);
        }
        return;
    }
    // The pulled part is placed as one undo step (FinishStep on release).
    edit_.Steps.Checkpoint();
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
    if (active()) edit_.logic().ResetState();
}

// --- the view ---

void TLayoutView::SurfaceMouseMove() {
    if (active()) captureView();
}

void TLayoutView::ViewMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    TLogicEdit& logic = edit_.logic();
    if (!active() || edit_.TabSet1->count() == 0 || logic.State != Idle) return;
    const auto job = edit_.selectedJob();
    if (button == Qt::LeftButton) {
        if (!(shift & Qt::ShiftModifier)) logic.ClearSelection();
        logic.SelectAtPoint(edit_.ScreenToLayoutX(x), edit_.ScreenToLayoutY(y));
        redrawAndRecapture();
    } else if (button == Qt::RightButton) {
        for (const char* name : kDirectionActions) viewAction(name)->setChecked(false);
        if (job && logic.SelectedCount() <= 1 && logic.CurrentCut >= 0) {
            const auto cut = job->Cuts()->Item(logic.CurrentCut);
            const int item = TDirectionMenu::ItemOf(cut->Direction());
            if (item >= 0) viewAction(kDirectionActions[item])->setChecked(true);
            if (cut->PartIndex() >= 0) {
                const auto allowed =
                    TDirectionMenu::Allowed(*edit_.task()->Parts()->Item(cut->PartIndex()));
                for (size_t i = 0; i < allowed.size(); ++i)
                    viewAction(kDirectionActions[i])->setEnabled(allowed[i]);
            }
        }
        redrawAndRecapture();
    }
}

void TLayoutView::ViewMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) {
    if (!active()) return;
    TLogicEdit& logic = edit_.logic();
    const int32_t lx = edit_.ScreenToLayoutX(x), ly = edit_.ScreenToLayoutY(y);
    const TViewPoint p{x, y, edit_.Panel13->width(), edit_.Panel13->height()};
    switch (ViewMoveAction(logic.State, p, buttons & Qt::LeftButton, shift & Qt::ShiftModifier)) {
    case ViewMove::PickUp:
        // Picking up, moving and placing the cut are one undo step.
        edit_.Steps.Checkpoint();
        logic.PickUpSelectedCut();
        redrawAndRecapture();
        break;
    case ViewMove::Move:
        logic.MoveCut(lx, ly);
        redrawAndRecapture();
        // Over a board it cannot be parked on, the status bar says why.
        if (!logic.ParkRefusal.empty())
            edit_.StatusBar1->setText(0, QString::fromStdString(logic.ParkRefusal));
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
    TLogicEdit& logic = edit_.logic();
    const TViewPoint p{x, y, edit_.Panel13->width(), edit_.Panel13->height()};
    const ViewRelease release = ViewReleaseAction(logic.State, p);
    if (release == ViewRelease::None) return;
    if (release == ViewRelease::EndBand) {
        logic.EndBandSelect(edit_.ScreenToLayoutX(x), edit_.ScreenToLayoutY(y));
        edit_.RedrawLayout();
        return;
    }
    edit_.Steps.FinishStep([&] {
        if (release == ViewRelease::PlaceAndDelete) {
            // Released outside the view: the cut goes, even when a zoomed view
            // leaves free space beyond its edges under the pointer.
            logic.TargetSpace = -1;
            edit_.CheckLogicResult(logic.PlaceCut());
            edit_.CheckLogicResult(logic.DeleteSelectedCuts());
        } else {
            edit_.CheckLogicResult(logic.PlaceCut());
        }
        edit_.RedrawLayout();
    });
    edit_.DrawGrid1->viewport()->unsetCursor();
    edit_.DrawGrid2->viewport()->unsetCursor();
    edit_.Image1->unsetCursor();
    edit_.Refresh();
}

// --- the view menu ---

void TLayoutView::DeleteCuts() {
    if (!active() || edit_.logic().State != Idle || edit_.TabSet1->currentIndex() < 0) return;
    edit_.Steps.Step([&] { edit_.CheckLogicResult(edit_.logic().DeleteSelectedCuts()); });
    edit_.Refresh();
}

void TLayoutView::Turn(int32_t direction) {
    if (!active()) return;
    edit_.Steps.Step([&] { edit_.logic().TurnCut(direction); });
    edit_.RedrawLayout();
}

void TLayoutView::Group() {
    if (!active()) return;
    edit_.Steps.Step([&] { edit_.logic().GroupSelectedCuts(); });
    edit_.RedrawLayout();
}

void TLayoutView::Ungroup() {
    if (!active()) return;
    edit_.Steps.Step([&] { edit_.logic().UngroupSelectedCuts(); });
    edit_.RedrawLayout();
}

}  // namespace vornedit
