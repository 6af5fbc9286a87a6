// Mouse editing of the layout: a raw dragged from the raws grid onto the
// view, a part pulled from the parts grid into the view with the button held,
// cuts selected, moved and parked in the view, and the view menu's commands.
// The decisions live in Gestures; these handlers read the widgets, ask them
// and call the edit logic.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

#include "vornedit/control/DropHooks.h"
#include "vornedit/control/Gestures.h"
#include "vornedit/control/TaskEditImpl1.h"
#include "vornedit/logic/Common.h"

namespace vornedit {

namespace {

// The index is the link to TDirectionMenu: ItemOf returns a position in this array, and Allowed
// returns flags in the same order. A change of order or length here has to be made there too, or
// the right-click menu marks and enables the wrong commands.
constexpr const char* kDirectionActions[] = {"DirXY1", "DirYX1", "DirXZ1",
                                             "DirZX1", "DirYZ1", "DirZY1"};

// Whether row is a data row of a grid over count items.
bool isDataRow(int row, int32_t count) { return row >= 1 && row <= count; }

}  // namespace

// The handlers that act on the logic run inside guarded, because the logic's errors are raised
// from them and Qt does not support exceptions passing through its event dispatch. The drag-over
// callbacks stay outside it, as they only answer a question and change nothing.
void TTaskEdit::connectMouse() {
    DrawGrid1->OnMouseDown = [this](QMouseEvent* e) {
        guarded([&] { DrawGrid1MouseDown(e->position().toPoint().x(), e->position().toPoint().y()); });
    };
    DrawGrid1->OnMouseMove = [this](QMouseEvent* e) {
        guarded([&] { DrawGrid1MouseMove(e->buttons(), e->position().toPoint().x(), e->position().toPoint().y()); });
    };
    DrawGrid1->OnMouseUp = [this](QMouseEvent*) { guarded([&] { DrawGrid1MouseUp(); }); };
    DrawGrid2->OnMouseDown = [this](QMouseEvent* e) {
        guarded([&] { DrawGrid2MouseDown(e->position().toPoint().x(), e->position().toPoint().y()); });
    };
    DrawGrid2->OnMouseMove = [this](QMouseEvent* e) {
        guarded([&] { DrawGrid2MouseMove(e->buttons(), e->position().toPoint().x(), e->position().toPoint().y()); });
    };
    DrawGrid2->OnMouseUp = [this](QMouseEvent*) { guarded([&] { DrawGrid2MouseUp(); }); };
    // With tracking on, the grids also report moves made with no button down. DrawGrid1MouseMove
    // needs them to reset a state left behind by an earlier gesture.
    DrawGrid1->viewport()->setMouseTracking(true);
    DrawGrid2->viewport()->setMouseTracking(true);

    Image1->OnMouseDown = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        guarded([&] { Panel13MouseDown(e->button(), e->modifiers(), p.x(), p.y()); });
    };
    Image1->OnMouseMove = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        guarded([&] {
            // While the view holds the mouse, moves outside it arrive here as well. Only a move
            // inside may capture, otherwise the release ordered by Panel13MouseMove would be
            // undone by the next move.
            if (Image1->rect().contains(p)) Image1MouseMove();
            Panel13MouseMove(e->buttons(), e->modifiers(), p.x(), p.y());
        });
    };
    Image1->OnMouseUp = [this](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        guarded([&] { Panel13MouseUp(p.x(), p.y()); });
    };

    // Drops: the view takes a raw; the raws grid takes its own drag back;
    // the parts grid takes only part drags, which never come as platform drags.
    auto* view = new TDropHooks(Image1, DrawGrid1);
    view->OnDragOver = [this] { return Image1DragOver(); };
    view->OnDragDrop = [this] { guarded([&] { Image1DragDrop(); }); };
    auto* raws = new TDropHooks(DrawGrid1->viewport(), DrawGrid1);
    raws->OnDragOver = [this] { return DrawGrid1DragOver(); };
    raws->OnDragDrop = [this] { guarded([&] { DrawGrid1DragDrop(); }); };
    auto* parts = new TDropHooks(DrawGrid2->viewport(), DrawGrid1);
    parts->OnDragOver = [this] { return DrawGrid2DragOver(); };
    parts->OnDragDrop = [this] { guarded([&] { DrawGrid1DragDrop(); }); };

    // Binds a menu command by its object name. Passing the form as context ends the connection
    // together with the form, so the captured pointer cannot outlive it.
    const auto on = [this](const char* name, void (TTaskEdit::*handler)()) {
        connect(viewAction(name), &QAction::triggered, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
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
    // The right-click handler shows the direction of the current cut as a check mark, which
    // appears only on a checkable action.
    for (const char* name : kDirectionActions) viewAction(name)->setCheckable(true);
}

// The name has to match the object name of an action under PopupMenu3. An unknown name gives null,
// and the callers use the result without a test.
QAction* TTaskEdit::viewAction(const char* name) const {
    return PopupMenu3->findChild<QAction*>(name);
}

void TTaskEdit::showMessage(const QString& caption, const QString& text) {
    // A box cannot be answered while the view holds the mouse.
    releaseView();
    Modal.message(this, caption, text);
}

// Handlers go on to their next step after this call without a test of their own, so a failure has
// to leave through RaiseEditError. The state is reset first so that the next gesture does not
// start in a half-finished one. LastError is read after that reset and must survive it.
void TTaskEdit::CheckLogicResult(bool ok) {
    if (ok) return;
    Logic->ResetState();
    RaiseEditError(Logic->LastError);
}

// The test for the current grabber lets this be called on each move without grabbing again.
// releaseView likewise lets go only of a grab held by Image1, never one held by another widget.
void TTaskEdit::captureView() {
    if (QWidget::mouseGrabber() != Image1) Image1->grabMouse();
}

void TTaskEdit::releaseView() {
    if (QWidget::mouseGrabber() == Image1) Image1->releaseMouse();
}

// The grab is given up while pending events are handled, then taken again, so the view ends up
// holding the mouse whether or not it did before. Other handlers can run inside processEvents, so
// the logic's state may differ once this returns.
void TTaskEdit::redrawAndRecapture() {
    RedrawLayout();
    releaseView();
    QCoreApplication::processEvents();
    captureView();
}

// --- dragging a raw onto the view ---

void TTaskEdit::DrawGrid1MouseDown(int x, int y) {
    if (!taskHistory_) return;
    // Both grids store their press point in the same pair, and the move handlers measure the pull
    // from it. It is set before the row test, so a press outside the data rows also replaces the
    // old point.
    GridDownX = x;
    GridDownY = y;
    const int row = DrawGrid1->MouseToCell(QPoint(x, y)).y();
    if (!isDataRow(row, task()->Raws()->Count())) return;
    DrawGrid1->setCurrent(std::max(1, DrawGrid1->Col()), row);
    DrawGrid1->Invalidate();
}

void TTaskEdit::DrawGrid1MouseMove(Qt::MouseButtons buttons, int x, int y) {
    if (!taskHistory_) return;
    const auto raws = task()->Raws();
    // The drag takes the grid's current row, set by the press, and not the row under the pointer,
    // which may have moved on to another row by now.
    const int row = DrawGrid1->Row();
    if (raws->Count() == 0 || !isDataRow(row, raws->Count())) return;
    // A move without the left button, or during another gesture, abandons whatever the logic had
    // begun. A raw drag can therefore start only from Idle.
    if (!(buttons & Qt::LeftButton) || Logic->State != Idle) {
        Logic->ResetState();
        return;
    }
    if (!IsPullToRight(GridDownX, GridDownY, x, y)) return;
    const auto job = selectedJob();
    if (!TRawDragGesture::StockAllows(*raws->Item(row - 1), TRawDragGesture::Need(job.get()))) {
        showMessage(kErrorCaption, kNotAllowedText);
        return;
    }
    DragKind = kDragRaw;
    // The platform's drag runs to its drop before it returns, so the logic
    // enters its drag state first.
    CheckLogicResult(Logic->BeginRawDrag(row - 1));
    // Qt deletes the drag object itself once the drag is over, and the drag owns its mime data, so
    // neither is deleted here.
    auto* drag = new QDrag(DrawGrid1);
    auto* mime = new QMimeData;
    mime->setData(kRawMimeType, QByteArray::number(row - 1));
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}

void TTaskEdit::DrawGrid1MouseUp() {
    if (taskHistory_) Logic->ResetState();
}

bool TTaskEdit::DrawGrid1DragOver() const {
    return taskHistory_ && GridAcceptsDrag(kDragRaw, DragKind);
}

bool TTaskEdit::DrawGrid2DragOver() const {
    return taskHistory_ && GridAcceptsDrag(kDragPart, DragKind);
}

// Serves the drop hooks of both grids. A drop back onto a grid means the user gave up, and
// DragKind tells which of the two gestures has to be cancelled.
void TTaskEdit::DrawGrid1DragDrop() {
    if (!taskHistory_) return;
    if (DragKind == kDragRaw)
        Logic->CancelRawDrag();
    else
        Logic->CancelPartPick();
}

bool TTaskEdit::Image1DragOver() const {
    if (!taskHistory_ || DragKind != kDragRaw) return false;
    const auto job = selectedJob();
    return TRawDragGesture::ViewAccepts(task()->Jobs()->Count(), job.get());
}

void TTaskEdit::Image1DragDrop() {
    if (!taskHistory_ || DragKind != kDragRaw) return;
    const auto jobs = task()->Jobs();
    // With no job yet, the drop creates one with a repeat of 1. The running drag is cancelled, the
    // new job made current and the drag begun again for the same grid row, so that DropRawOnJob
    // finds that job. The first job gets index 0, and a raw in row 3 is begun again as raw 2.
    if (jobs->Count() == 0) {
        const auto job = jobs->Add();
        job->setRepeat(1);
        const int index = jobs->Count() - 1;
        {
            // Adding the first tab to an empty tab bar makes it current and emits a change signal.
            // It is blocked because the logic does not have the new job as its current one yet;
            // selectTab follows once the raw is dropped.
            const QSignalBlocker block(TabSet1);
            TabSet1->addTab(QString::fromStdString(job->Name()));
        }
        CheckLogicResult(Logic->CancelRawDrag());
        CheckLogicResult(Logic->SetCurrentJob(index));
        CheckLogicResult(Logic->BeginRawDrag(DrawGrid1->Row() - 1));
        CheckLogicResult(Logic->DropRawOnJob());
        selectTab(index);
    } else {
        CheckLogicResult(Logic->DropRawOnJob());
    }
    Refresh();
}

// --- pulling a part into the view ---

void TTaskEdit::DrawGrid2MouseDown(int x, int y) {
    if (!taskHistory_) return;
    GridDownX = x;
    GridDownY = y;
    const QPoint cell = DrawGrid2->MouseToCell(QPoint(x, y));
    if (!isDataRow(cell.y(), task()->Parts()->Count())) return;
    DrawGrid2->setCurrent(std::max(1, DrawGrid2->Col()), cell.y());
    DrawGrid2->Invalidate();
    // Only a press in column 0 picks the part up. A press in another column just makes the row
    // current, and the move handler then ignores the pull because the state is not PartPick.
    if (cell.x() != 0) return;
    DragKind = kDragPart;
    Logic->BeginPartPick(cell.y() - 1);
    RedrawLayout();
}

void TTaskEdit::DrawGrid2MouseMove(Qt::MouseButtons buttons, int x, int y) {
    if (!taskHistory_ || !(buttons & Qt::LeftButton) || Logic->State != PartPick) return;
    // A move that does not count as a pull to the right gives up the pick, and a new press in
    // column 0 is needed to start again.
    if (!IsPullToRight(GridDownX, GridDownY, x, y)) {
        Logic->ResetState();
        return;
    }
    const auto job = selectedJob();
    const auto part = task()->Parts()->Item(DrawGrid2->Row() - 1);
    // Without a job there is no layout to pull the part into.
    if (!job || !TPartPullGesture::LeftAllows(*part, job->Repeat())) {
        Logic->ResetState();
        showMessage(kErrorCaption, kNotAllowedText);
        return;
    }
    Logic->StartPartPlacement();
    // This cursor stays on the grid until Panel13MouseUp removes it after the part is placed.
    DrawGrid2->viewport()->setCursor(Qt::DragMoveCursor);
    DrawGrid2->Invalidate();
    // The grid holds the mouse since the press; the view takes it over so
    // that it receives the moves and the release of the pulled part.
    DrawGrid2->releaseMouse();
    QCoreApplication::processEvents();
    captureView();
}

void TTaskEdit::DrawGrid2MouseUp() {
    if (taskHistory_) Logic->ResetState();
}

// --- the view ---

void TTaskEdit::Image1MouseMove() {
    if (taskHistory_) captureView();
}

// Acts only from Idle, so a second button pressed during a move or a band does not disturb it. The
// left button selects and the right one prepares the view menu for the cut.
void TTaskEdit::Panel13MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    if (!taskHistory_ || TabSet1->count() == 0 || Logic->State != Idle) return;
    const auto job = selectedJob();
    if (button == Qt::LeftButton) {
        // Shift keeps the present selection, so the cut under the pointer is handled on top of it.
        if (!(shift & Qt::ShiftModifier)) Logic->ClearSelection();
        Logic->SelectAtPoint(ScreenToLayoutX(x), ScreenToLayoutY(y));
        redrawAndRecapture();
    } else if (button == Qt::RightButton) {
        // All marks are cleared first, since with several cuts selected, or none current, there is
        // no single direction to show. Setting a mark does not emit triggered, the signal the
        // commands are connected to, so this turns no cut.
        for (const char* name : kDirectionActions) viewAction(name)->setChecked(false);
        if (job && Logic->SelectedCount() <= 1 && Logic->CurrentCut >= 0) {
            const auto cut = job->Cuts()->Item(Logic->CurrentCut);
            const int item = TDirectionMenu::ItemOf(cut->Direction());
            if (item >= 0) viewAction(kDirectionActions[item])->setChecked(true);
            if (cut->PartIndex() >= 0) {
                const auto allowed = TDirectionMenu::Allowed(*task()->Parts()->Item(cut->PartIndex()));
                for (size_t i = 0; i < allowed.size(); ++i)
                    viewAction(kDirectionActions[i])->setEnabled(allowed[i]);
            }
        }
        redrawAndRecapture();
    }
}

// ViewMoveAction makes the choice from the state, the pointer, the panel's size and the keys; the
// branches only carry it out. The logic works in layout coordinates, so view pixels are converted
// before they reach it.
void TTaskEdit::Panel13MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) {
    if (!taskHistory_) return;
    const TViewPoint p{x, y, Panel13->width(), Panel13->height()};
    switch (ViewMoveAction(Logic->State, p, buttons & Qt::LeftButton, shift & Qt::ShiftModifier)) {
    case ViewMove::PickUp:
        Logic->PickUpSelectedCut();
        redrawAndRecapture();
        break;
    case ViewMove::Move:
        Logic->MoveCut(ScreenToLayoutX(x), ScreenToLayoutY(y));
        redrawAndRecapture();
        // Over a board it cannot be parked on, the status bar says why.
        if (!Logic->ParkRefusal.empty())
            statusPanels_[0]->setText(QString::fromStdString(Logic->ParkRefusal));
        break;
    case ViewMove::StartBand:
        Logic->SelectAtPoint(ScreenToLayoutX(x), ScreenToLayoutY(y));
        Logic->BeginBandSelect(ScreenToLayoutX(x), ScreenToLayoutY(y));
        redrawAndRecapture();
        break;
    case ViewMove::TrackBand:
        Logic->TrackBandSelect(ScreenToLayoutX(x), ScreenToLayoutY(y));
        redrawAndRecapture();
        break;
    case ViewMove::Reset:
        Logic->ResetState();
        break;
    case ViewMove::ReleaseCapture:
        // Letting go of the mouse here gives the grids and the other widgets their mouse events
        // back.
        releaseView();
        QCoreApplication::processEvents();
        break;
    case ViewMove::None:
        break;
    }
}

void TTaskEdit::Panel13MouseUp(int x, int y) {
    if (!taskHistory_) return;
    const TViewPoint p{x, y, Panel13->width(), Panel13->height()};
    switch (ViewReleaseAction(Logic->State, p)) {
    case ViewRelease::PlaceAndDelete:
        // Released outside the view: the cut goes, even when a zoomed view
        // leaves free space beyond its edges under the pointer.
        Logic->TargetSpace = -1;
        CheckLogicResult(Logic->PlaceCut());
        CheckLogicResult(Logic->DeleteSelectedCuts());
        break;
    case ViewRelease::Place:
        CheckLogicResult(Logic->PlaceCut());
        break;
    case ViewRelease::EndBand:
        Logic->EndBandSelect(ScreenToLayoutX(x), ScreenToLayoutY(y));
        RedrawLayout();
        // A finished band changes only the selection, so it skips the change event and the refresh
        // that follow a placed cut.
        return;
    case ViewRelease::None:
        return;
    }
    RedrawLayout();
    fire(eventid::OnDataChange);
    DrawGrid1->viewport()->unsetCursor();
    DrawGrid2->viewport()->unsetCursor();
    Image1->unsetCursor();
    Refresh();
}

// --- the view menu ---

void TTaskEdit::Delete1Click() {
    // Deletion waits for Idle, so a cut that is being carried cannot be removed under the gesture
    // that holds it.
    if (!taskHistory_ || Logic->State != Idle || TabSet1->currentIndex() < 0) return;
    CheckLogicResult(Logic->DeleteSelectedCuts());
    NotifyDataChange();
    fire(eventid::OnDataChange);
    Refresh();
}

// The direction is one of the kw::kDir values and not an index into kDirectionActions.
void TTaskEdit::turn(int32_t direction) {
    if (!taskHistory_) return;
    Logic->TurnCut(direction);
    RedrawLayout();
}

void TTaskEdit::DirXY1Click() {
    if (!taskHistory_) return;
    turn(kw::kDirXY);
    NotifyDataChange();
    fire(eventid::OnDataChange);
}

void TTaskEdit::DirYX1Click() { turn(kw::kDirYX); }
void TTaskEdit::DirXZ1Click() { turn(kw::kDirXZ); }
void TTaskEdit::DirZX1Click() { turn(kw::kDirZX); }
void TTaskEdit::DirYZ1Click() { turn(kw::kDirYZ); }
void TTaskEdit::DirZY1Click() { turn(kw::kDirZY); }

void TTaskEdit::Group1Click() {
    if (!taskHistory_) return;
    Logic->GroupSelectedCuts();
    RedrawLayout();
}

void TTaskEdit::Ungroup1Click() {
    if (!taskHistory_) return;
    Logic->UngroupSelectedCuts();
    RedrawLayout();
}

}  // namespace vornedit
