/*
 * Shows a scrollable grid of cells with one fixed row and one fixed column, and leaves contents,
 * painting and editing rules to its owner through the On... callbacks. Mouse and arrow keys move
 * the current cell through setCurrent, which asks the owner, updates the range anchor, scrolls,
 * repaints and reloads an open editor, in that order. The current cell and the anchor span the
 * selected range. A single line edit, made on first use, is laid over the current cell; an event
 * filter decides which of its keys go back to the grid.
 */
#include "vornedit/control/DrawGrid.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

namespace vornedit {

TDrawGrid::TDrawGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    fixedColor_ = palette().color(QPalette::Button);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    setColCount(5);
    setRowCount(5);
}

// Kept columns retain their widths and new ones get the default. With fewer than two columns col_
// rests at 1, a cell that does not exist, which is why CellRect and ShowEditor test the bounds.
// OnSelectCell is not asked about this move.
void TDrawGrid::setColCount(int n) {
    colWidths_.resize(static_cast<size_t>(std::max(n, 0)), defaultColWidth_);
    if (col_ >= n) col_ = std::max(n - 1, 1);
    updateScrollBars();
    Invalidate();
}

void TDrawGrid::setRowCount(int n) {
    rowCount_ = std::max(n, 0);
    if (row_ >= rowCount_) row_ = std::max(rowCount_ - 1, 1);
    updateScrollBars();
    Invalidate();
}

void TDrawGrid::setColWidth(int col, int width) {
    // at() throws for a column that does not exist, unlike the plain indexing elsewhere.
    colWidths_.at(static_cast<size_t>(col)) = width;
    updateScrollBars();
    Invalidate();
}

void TDrawGrid::setDefaultRowHeight(int h) {
    rowHeight_ = h;
    updateScrollBars();
    Invalidate();
}

// Refuses cells outside the grid and in the fixed row or column, so callers may pass col_ - 1 or
// row_ + 1 without a test of their own. A false result leaves the current cell and the range as
// they were.
bool TDrawGrid::setCurrent(int col, int row) {
    if (col < 1 || row < 1 || col >= ColCount() || row >= rowCount_) return false;
    bool can = true;
    if (OnSelectCell) OnSelectCell(col, row, can);
    if (!can) return false;
    // Moving the current cell without extending starts a new range there.
    if (!extending_ && (col != col_ || row != row_)) {
        anchorCol_ = col;
        anchorRow_ = row;
    }
    col_ = col;
    row_ = row;
    // Must come before updateEditor, which places the editor by the scroll position.
    scrollToCurrent();
    Invalidate();
    if (EditorMode()) updateEditor();
    return true;
}

void TDrawGrid::scrollToCurrent() {
    // The cell must show beside the fixed column and below the fixed row.
    const int fixedWidth = colLeft(1), fixedHeight = rowTop(1);
    // Positions count from the start of the unscrolled grid. With 40 fixed pixels and a view of
    // 200, a cell from 250 to 310 moves a bar at 0 to 110, while a bar at 300 goes back to 210.
    const auto bring = [](QScrollBar* bar, int start, int end, int fixed, int extent) {
        if (bar->value() > start - fixed)
            bar->setValue(start - fixed);
        else if (bar->value() < end - extent)
            bar->setValue(end - extent);
    };
    bring(horizontalScrollBar(), colLeft(col_), colLeft(col_) + colWidths_[static_cast<size_t>(col_)],
          fixedWidth, viewport()->width());
    bring(verticalScrollBar(), rowTop(row_), rowTop(row_) + rowHeight_, fixedHeight,
          viewport()->height());
}

// Cells are painted from the scroll bar values, so a repaint is enough for them. The editor is a
// real child widget and has to be moved.
void TDrawGrid::scrollContentsBy(int, int) {
    viewport()->update();
    if (EditorMode()) editor_->setGeometry(CellRect(col_, row_));
}

void TDrawGrid::ShowEditor() {
    if (!editing_ || col_ < 1 || row_ < 1 || col_ >= ColCount() || row_ >= rowCount_) return;
    if (!editor_) {
        editor_ = new QLineEdit(viewport());
        editor_->setObjectName("InplaceEdit");
        editor_->setFrame(false);
        editor_->installEventFilter(this);
        // textEdited comes only from the user's typing and not from setText, so loading a cell's
        // text is not reported back as an edit.
        connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (OnSetEditText) OnSetEditText(col_, row_, text);
        });
    }
    updateEditor();
}

void TDrawGrid::HideEditor() {
    if (!EditorMode()) return;
    editor_->hide();
    setFocus();
}

// Needs an existing editor, which ShowEditor creates. The text is read from the owner again, and
// selecting it all lets the next typed character replace it.
void TDrawGrid::updateEditor() {
    QString text;
    if (OnGetEditText) OnGetEditText(col_, row_, text);
    editor_->setGeometry(CellRect(col_, row_));
    editor_->setText(text);
    editor_->selectAll();
    editor_->show();
    editor_->raise();
    editor_->setFocus();
}

// The owner is told first, even if the editor has been hidden by now. The text is reloaded only
// when the owner returns true and the editor is still open without focus, so that text being typed
// again is not overwritten.
void TDrawGrid::editorLeft() {
    if (!OnEditorLeft || !OnEditorLeft() || !EditorMode() || editor_->hasFocus()) return;
    QString text;
    if (OnGetEditText) OnGetEditText(col_, row_, text);
    editor_->setText(text);
}

bool TDrawGrid::handleKey(int key, Qt::KeyboardModifiers modifiers) {
    if (OnKeyDown) OnKeyDown(key, modifiers);
    switch (key) {
    // A key that is 0 after OnKeyDown counts as dealt with and moves nothing.
    case 0: return true;
    // Arrows count as handled even when setCurrent refuses the move, so at the edge of the grid
    // they do not reach the scroll area.
    case Qt::Key_Up: setCurrent(col_, row_ - 1); return true;
    case Qt::Key_Down: setCurrent(col_, row_ + 1); return true;
    case Qt::Key_Left: setCurrent(col_ - 1, row_); return true;
    case Qt::Key_Right: setCurrent(col_ + 1, row_); return true;
    default: return false;
    }
}

QRect TDrawGrid::Selection() const {
    if (!rangeSelect_) return QRect(col_, row_, 1, 1);
    // The rectangle counts cells and includes both corners: anchor (2, 5) and current cell (4, 3)
    // give left 2, top 3, width 3 and height 3.
    return QRect(QPoint(std::min(col_, anchorCol_), std::min(row_, anchorRow_)),
                 QPoint(std::max(col_, anchorCol_), std::max(row_, anchorRow_)));
}

// The flag keeps setCurrent from moving the anchor, so the range runs from the old anchor to the
// new cell.
void TDrawGrid::extendTo(int col, int row) {
    extending_ = true;
    setCurrent(col, row);
    extending_ = false;
}

bool TDrawGrid::event(QEvent* e) {
    // Tab belongs to the grid (it moves between cells), not to the focus chain.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

bool TDrawGrid::eventFilter(QObject* watched, QEvent* e) {
    if (watched == editor_ && e->type() == QEvent::FocusOut) {
        // Focus that goes to another window or a menu comes back to the cell.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        // Put off until the event loop runs again, since the focus change is still under way here
        // and editorLeft asks who has the focus.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] { editorLeft(); });
        return false;
    }
    if (watched != editor_ || e->type() != QEvent::KeyPress) return false;
    // The editor keeps the keys that edit its text; the keys that move
    // between cells or rows go to the grid.
    auto* k = static_cast<QKeyEvent*>(e);
    switch (k->key()) {
    case Qt::Key_Escape: {
        // The owner hears of it first, to give the cell back its old value.
        int key = Qt::Key_Escape;
        if (OnKeyDown) OnKeyDown(key, k->modifiers());
        HideEditor();
        return true;
    }
    case Qt::Key_Insert:
        // Insert with a modifier stays with the editor, where Shift+Insert can paste.
        if (k->modifiers() != Qt::NoModifier) return false;
        [[fallthrough]];
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
        handleKey(k->key(), k->modifiers());
        // The key may have changed the items under the editor.
        if (EditorMode()) updateEditor();
        return true;
    default: return false;
    }
}

// One pixel of grid line follows each column: widths of 40 and 60 put column 2 at 102. Called with
// the column count it gives the width of the whole grid.
int TDrawGrid::colLeft(int col) const {
    int x = 0;
    for (int c = 0; c < col && c < ColCount(); ++c) x += colWidths_[static_cast<size_t>(c)] + 1;
    return x;
}

// Viewport coordinates, without the grid lines. Column 0 ignores the horizontal scroll position
// and row 0 the vertical one; a cell that does not exist gives an empty rectangle.
QRect TDrawGrid::CellRect(int col, int row) const {
    if (col < 0 || row < 0 || col >= ColCount() || row >= rowCount_) return {};
    const int dx = col == 0 ? 0 : horizontalScrollBar()->value();
    const int dy = row == 0 ? 0 : verticalScrollBar()->value();
    return QRect(colLeft(col) - dx, rowTop(row) - dy, colWidths_[static_cast<size_t>(col)],
                 rowHeight_ - 1);
}

QPoint TDrawGrid::MouseToCell(const QPoint& p) const {
    for (int row = 0; row < rowCount_; ++row)
        for (int col = 0; col < ColCount(); ++col) {
            // Widened by the grid line, so a point on a line belongs to the cell before it. Row 0
            // and column 0 are tested ahead of the data cells that may be scrolled beneath them.
            const QRect r = CellRect(col, row).adjusted(0, 0, 1, 1);
            if (r.contains(p)) return {col, row};
        }
    return {-1, -1};
}

void TDrawGrid::Invalidate() { viewport()->update(); }

void TDrawGrid::updateScrollBars() {
    const int w = colLeft(ColCount()), h = rowTop(rowCount_);
    horizontalScrollBar()->setRange(0, std::max(0, w - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, h - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
}

void TDrawGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
}

void TDrawGrid::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    // Set only while this event paints; the owner must draw from within OnDrawCell.
    canvas_ = &p;
    // Scrolling cells first, then the fixed row and column over them.
    const QRect selection = Selection();
    const bool range = selection.width() > 1 || selection.height() > 1;
    const QColor rangeTint = [&] {
        QColor c = palette().color(QPalette::Highlight);
        c.setAlpha(80);
        return c;
    }();
    const auto paintCell = [&](int col, int row) {
        const QRect r = CellRect(col, row);
        if (!r.intersects(viewport()->rect())) return;
        int state = 0;
        const bool current = col == col_ && row == row_;
        if (col == 0 || row == 0) state |= gdFixed;
        if (selection.contains(col, row)) state |= gdSelected;
        if (current && hasFocus()) state |= gdFocused;
        // Pen, font or clipping set by the owner must not carry over to the next cell.
        p.save();
        if (OnDrawCell) OnDrawCell(col, row, r, state);
        p.restore();
        // The cells of a range besides the current one are tinted over the
        // owner's painting.
        if (range && !current && (state & gdSelected)) p.fillRect(r, rangeTint);
    };
    for (int row = 1; row < rowCount_; ++row)
        for (int col = 1; col < ColCount(); ++col) paintCell(col, row);
    for (int row = 1; row < rowCount_; ++row) paintCell(0, row);
    for (int col = 0; col < ColCount(); ++col) paintCell(col, 0);
    canvas_ = nullptr;
}

int TDrawGrid::borderAt(const QPoint& p) const {
    if (p.y() < 0 || p.y() >= rowHeight_) return -1;
    for (int col = 0; col < ColCount(); ++col) {
        const QRect r = CellRect(col, 0);
        // Catches two pixels to either side of the line: a first column 40 wide has its line at 40
        // and answers from 38 to 42.
        if (std::abs(p.x() - (r.right() + 1)) <= 2) return col;
    }
    return -1;
}

void TDrawGrid::mousePressEvent(QMouseEvent* e) {
    setFocus();
    // The user widens or narrows a column by dragging its header border.
    if (e->button() == Qt::LeftButton) {
        sizingCol_ = borderAt(e->position().toPoint());
        // OnMouseDown is not called for a resize, and mouseReleaseEvent leaves out OnMouseUp to
        // match.
        if (sizingCol_ >= 0) return;
    }
    const QPoint cell = MouseToCell(e->position().toPoint());
    const bool dataCell = cell.x() >= 1 && cell.y() >= 1;
    if (e->button() == Qt::LeftButton && dataCell && rangeSelect_ &&
        (e->modifiers() & Qt::ShiftModifier)) {
        HideEditor();
        extendTo(cell.x(), cell.y());
    } else if (e->button() == Qt::LeftButton && dataCell && cell != QPoint(col_, row_)) {
        // Hidden before the move, as setCurrent would otherwise carry an open editor along to the
        // clicked cell.
        HideEditor();
        setCurrent(cell.x(), cell.y());
        if (OnCellClick) OnCellClick(cell.x(), cell.y());
    } else if (e->button() == Qt::LeftButton && dataCell) {
        if (rangeSelect_) {
            // A plain click on the current cell shrinks the range to it.
            anchorCol_ = col_;
            anchorRow_ = row_;
            Invalidate();
        }
        if (OnCellClick) OnCellClick(cell.x(), cell.y());
    } else if (e->button() == Qt::LeftButton && cell.x() == 0 && cell.y() >= 1 && cell.y() != row_) {
        // A press on a row's number makes that row current, in the column
        // the cursor was in.
        HideEditor();
        setCurrent(std::max(1, col_), cell.y());
    }
    selecting_ = rangeSelect_ && e->button() == Qt::LeftButton && dataCell;
    // Only remembers the row; OnRowMoved follows on release, if that happens over another data
    // row.
    movingRow_ = rowMoving_ && e->button() == Qt::LeftButton && cell.x() == 0 && cell.y() >= 1
                     ? cell.y()
                     : -1;
    if (OnMouseDown) OnMouseDown(e);
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (sizingCol_ >= 0) {
        setColWidth(sizingCol_, std::max(1, p.x() - CellRect(sizingCol_, 0).left()));
        return;
    }
    viewport()->setCursor(borderAt(p) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    if (selecting_ && (e->buttons() & Qt::LeftButton)) {
        const QPoint cell = MouseToCell(p);
        // Extends only when the pointer enters another cell, so the owner is not asked again for
        // each pixel moved.
        if (cell.x() >= 1 && cell.y() >= 1 && cell != QPoint(col_, row_)) extendTo(cell.x(), cell.y());
    }
    if (OnMouseMove) OnMouseMove(e);
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* e) {
    selecting_ = false;
    if (sizingCol_ >= 0) {
        sizingCol_ = -1;
        return;
    }
    if (movingRow_ >= 1 && e->button() == Qt::LeftButton) {
        const int from = movingRow_;
        const int to = MouseToCell(e->position().toPoint()).y();
        movingRow_ = -1;
        // A release outside the cells gives -1 and one on the header 0, and neither moves the row.
        if (to >= 1 && to != from && OnRowMoved) OnRowMoved(from, to);
    }
    if (OnMouseUp) OnMouseUp(e);
}

void TDrawGrid::mouseDoubleClickEvent(QMouseEvent*) {
    if (OnDblClick) OnDblClick();
}

void TDrawGrid::keyPressEvent(QKeyEvent* e) {
    // The owner and the arrow keys come first; only a key they leave over can open the editor.
    if (handleKey(e->key(), e->modifiers())) return;
    const bool typed = !e->text().isEmpty() && e->text().at(0).isPrint() &&
                       !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (editing_ && (e->key() == Qt::Key_F2 || typed)) {
        if (!EditorMode()) ShowEditor();
        // The typed character replaces the selected text, as typing does.
        if (typed && EditorMode()) QCoreApplication::sendEvent(editor_, e);
        return;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

}  // namespace vornedit
