#include "vornedit/control/DrawGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace vornedit {

TDrawGrid::TDrawGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    fixedColor_ = palette().color(QPalette::Button);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    setColCount(5);
    setRowCount(5);
}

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
    colWidths_.at(static_cast<size_t>(col)) = width;
    updateScrollBars();
    Invalidate();
}

void TDrawGrid::setDefaultRowHeight(int h) {
    rowHeight_ = h;
    updateScrollBars();
    Invalidate();
}

bool TDrawGrid::setCurrent(int col, int row) {
    if (col < 1 || row < 1 || col >= ColCount() || row >= rowCount_) return false;
    bool can = true;
    if (OnSelectCell) OnSelectCell(col, row, can);
    if (!can) return false;
    col_ = col;
    row_ = row;
    Invalidate();
    return true;
}

int TDrawGrid::colLeft(int col) const {
    int x = 0;
    for (int c = 0; c < col && c < ColCount(); ++c) x += colWidths_[static_cast<size_t>(c)] + 1;
    return x;
}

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
    canvas_ = &p;
    // Scrolling cells first, then the fixed row and column over them.
    const auto paintCell = [&](int col, int row) {
        const QRect r = CellRect(col, row);
        if (!r.intersects(viewport()->rect())) return;
        int state = 0;
        if (col == 0 || row == 0) state |= gdFixed;
        if (col == col_ && row == row_) state |= gdSelected | (hasFocus() ? gdFocused : 0);
        p.save();
        if (OnDrawCell) OnDrawCell(col, row, r, state);
        p.restore();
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
        if (std::abs(p.x() - (r.right() + 1)) <= 2) return col;
    }
    return -1;
}

void TDrawGrid::mousePressEvent(QMouseEvent* e) {
    setFocus();
    // The user widens or narrows a column by dragging its header border.
    if (e->button() == Qt::LeftButton) {
        sizingCol_ = borderAt(e->position().toPoint());
        if (sizingCol_ >= 0) return;
    }
    const QPoint cell = MouseToCell(e->position().toPoint());
    if (e->button() == Qt::LeftButton && cell.x() >= 1 && cell.y() >= 1)
        setCurrent(cell.x(), cell.y());
    if (OnMouseDown) OnMouseDown(e);
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (sizingCol_ >= 0) {
        setColWidth(sizingCol_, std::max(1, p.x() - CellRect(sizingCol_, 0).left()));
        return;
    }
    viewport()->setCursor(borderAt(p) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    if (OnMouseMove) OnMouseMove(e);
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* e) {
    if (sizingCol_ >= 0) {
        sizingCol_ = -1;
        return;
    }
    if (OnMouseUp) OnMouseUp(e);
}

void TDrawGrid::mouseDoubleClickEvent(QMouseEvent*) {
    if (OnDblClick) OnDblClick();
}

void TDrawGrid::keyPressEvent(QKeyEvent* e) {
    int key = e->key();
    if (OnKeyDown) OnKeyDown(key, e->modifiers());
    if (key == 0) return;
    switch (key) {
    case Qt::Key_Left: setCurrent(col_ - 1, row_); break;
    case Qt::Key_Right: setCurrent(col_ + 1, row_); break;
    case Qt::Key_Up: setCurrent(col_, row_ - 1); break;
    case Qt::Key_Down: setCurrent(col_, row_ + 1); break;
    default: QAbstractScrollArea::keyPressEvent(e); return;
    }
}

}  // namespace vornedit
