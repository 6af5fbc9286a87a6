// An owner-drawn grid without data of its own: every cell is painted by the
// OnDrawCell hook, and the grid's events (cell selection, edit text, keys,
// row moves, double click, mouse) are hooks as well, so that any owner can
// route a grid to its handlers. Row 0 and column 0 are fixed (header) cells
// that stay in place while the rest scrolls.
#pragma once

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPainter>
#include <QString>
#include <functional>
#include <vector>

namespace vornedit {

class TDrawGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum CellState { gdSelected = 1, gdFocused = 2, gdFixed = 4 };

    explicit TDrawGrid(QWidget* parent = nullptr);

    int ColCount() const { return static_cast<int>(colWidths_.size()); }
    void setColCount(int n);
    int RowCount() const { return rowCount_; }
    void setRowCount(int n);
    int ColWidth(int col) const { return colWidths_.at(static_cast<size_t>(col)); }
    void setColWidth(int col, int width);
    int DefaultColWidth() const { return defaultColWidth_; }
    int DefaultRowHeight() const { return rowHeight_; }
    void setDefaultRowHeight(int h);
    int Col() const { return col_; }
    int Row() const { return row_; }
    // Moves the current cell there when OnSelectCell allows it.
    bool setCurrent(int col, int row);
    int Tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // With range selection, Shift+click or a drag with the left button
    // selects the cells between the anchor (the cell last made current
    // without Shift) and the current cell; they are drawn selected.
    bool RangeSelect() const { return rangeSelect_; }
    void setRangeSelect(bool on) { rangeSelect_ = on; }
    // The selected cells: columns left..right, rows top..bottom; the current
    // cell alone without range selection.
    QRect Selection() const;
    // The user may drag rows by their fixed cell to another place.
    bool RowMoving() const { return rowMoving_; }
    void setRowMoving(bool on) { rowMoving_ = on; }
    // Cells may be edited in place: typing a character or F2 opens the
    // editor on the current cell with the text of OnGetEditText; every change
    // of its text goes to OnSetEditText. Once open, the editor follows the
    // current cell until Escape or a click on another cell closes it.
    bool Editing() const { return editing_; }
    void setEditing(bool on) { editing_ = on; }
    bool EditorMode() const { return editor_ && editor_->isVisible(); }
    void ShowEditor();
    void HideEditor();
    QLineEdit* InplaceEditor() const { return editor_; }
    // The fixed (header) cells' colour.
    QColor FixedColor() const { return fixedColor_; }

    // The cell's rectangle in viewport pixels.
    QRect CellRect(int col, int row) const;
    // The cell under a viewport point; -1, -1 outside the cells.
    QPoint MouseToCell(const QPoint& p) const;
    // The painter while a cell is being painted, else null.
    QPainter* Canvas() const { return canvas_; }
    // Repaints the whole grid later.
    void Invalidate();

    std::function<void(int col, int row, const QRect& rect, int state)> OnDrawCell;
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
    std::function<void(int col, int row, QString& text)> OnGetEditText;
    std::function<void(int col, int row, const QString& text)> OnSetEditText;
    // The in-place editor lost the focus within this window (a click
    // elsewhere, the editor closed), told once the event that moved the
    // focus is done. A handler that returns true had refused the typed text:
    // an editor still open shows OnGetEditText's text again.
    std::function<bool()> OnEditorLeft;
    // key is a Qt::Key; a handler that uses the key sets it to 0.
    std::function<void(int& key, Qt::KeyboardModifiers modifiers)> OnKeyDown;
    std::function<void(int fromIndex, int toIndex)> OnRowMoved;
    std::function<void()> OnDblClick;
    // A left press on a data cell, after it became current (if it could).
    std::function<void(int col, int row)> OnCellClick;
    std::function<void(QMouseEvent* e)> OnMouseDown;
    std::function<void(QMouseEvent* e)> OnMouseMove;
    std::function<void(QMouseEvent* e)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Offers the key to OnKeyDown, then moves with the arrows; true when the
    // key was used.
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);
    // Scrolls so that the current cell shows.
    void scrollToCurrent();
    // Places the open editor on the current cell with its text.
    void updateEditor();
    // Tells OnEditorLeft, and shows the kept value in an editor still open.
    void editorLeft();
    int colLeft(int col) const;
    int rowTop(int row) const { return row * rowHeight_; }
    void updateScrollBars();
    // The column whose right border in the header row is under p, or -1.
    int borderAt(const QPoint& p) const;

    std::vector<int> colWidths_;
    int rowCount_ = 0;
    int rowHeight_ = 19;
    int defaultColWidth_ = 64;
    int col_ = 1;
    int row_ = 1;
    int tag_ = 0;
    bool rangeSelect_ = false;
    bool rowMoving_ = false;
    bool editing_ = true;
    QLineEdit* editor_ = nullptr;
    // Row whose fixed cell was pressed to move it, or -1.
    int movingRow_ = -1;
    QColor fixedColor_;
    QPainter* canvas_ = nullptr;
    int sizingCol_ = -1;  // column being widened by the user's drag
    // The fixed corner of the selected range.
    int anchorCol_ = 1;
    int anchorRow_ = 1;
    bool extending_ = false;  // the current cell moves without the anchor
    bool selecting_ = false;  // the left button drags a range
    // Makes (col, row) current, keeping the anchor: the range grows.
    void extendTo(int col, int row);
};

}  // namespace vornedit
