// The raws and parts grids of the editor control: cell editing, keys, row
// moves, double clicks, the type lists, the clipboard commands and the
// pop-out editors. The handlers stay thin; parsing, storing, the tab-stop
// search and the clipboard text live in GridEdit.
#include <QApplication>
#include <QClipboard>

#include "i18n/UserNotation.h"
#include "vornedit/control/GridCells.h"
#include "vornedit/control/GridWidgets.h"
#include "vornedit/control/TaskEditImpl1.h"
#include "vornedit/dialogs/Unit3.h"
#include "vornedit/dialogs/Unit5.h"
#include "vornedit/logic/Common.h"

namespace vornedit {

namespace {

// QT_TRANSLATE_NOOP only marks the literal for extraction; the lookup happens in the tr() call
// where the text is shown. The context named here must therefore stay that of TTaskEdit, or tr()
// finds no translation.
constexpr const char* kErrorCaption = QT_TRANSLATE_NOOP("vornedit::TTaskEdit", "Error");
constexpr const char* kValueRefused =
    QT_TRANSLATE_NOOP("vornedit::TTaskEdit", "Value can not be modified when used number is not zero!");
constexpr const char* kNotAllowed = QT_TRANSLATE_NOOP("vornedit::TTaskEdit", "Operation is not allowed!");
constexpr const char* kInfiniteEditText = "-1";

// Searches by object name, so a translated caption does not matter. An unknown name gives null,
// and the two pop-out openers use the result unchecked, so "Paste1" and "Paste2" must match the
// names given when the menus are built.
QAction* menuItem(const QMenu* menu, const QString& name) {
    return menu->findChild<QAction*>(name);
}

// The column kind of grid column col, or -1 past the set's end.
bool isCommitKey(int key) {
    // These keys leave the cell. The grid key handlers test them first, so that a pending number
    // problem is reported before the cell changes.
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The range check lets callers pass a grid column that has no setting: with five settings, col 4
// gives its ColType and col 5 gives -1. Paste1Click relies on the -1 to drop surplus fields.
template <class Columns>
int kindOf(const Columns& columns, int col) {
    return col >= 0 && col < columns.Count() ? columns.Item(col).ColType : -1;
}

}  // namespace

// Stops std::exception and its descendants only; other thrown types pass through. What the handler
// changed before the throw stays changed, including reference arguments such as a key already set
// to 0.
void TTaskEdit::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        showMessage(tr(kErrorCaption), QString::fromStdString(e.what()));
    }
}

// Asks for the display notation at each call instead of keeping a reader, so a cell is parsed by
// the notation in force when it is stored.
NumberReader TTaskEdit::numbers() const { return NumberReader{kw::displayNotation()}; }

// Dereferences the grids, the type lists, Panel5 and both grid menus, so they must exist already.
// A second call would connect the signals twice and run their handlers twice per event.
void TTaskEdit::buildGridHandlers() {
    routeRawGrid(*DrawGrid1);
    routePartGrid(*DrawGrid2);
    DrawGrid1->OnSelectCell = [this](int c, int r, bool& can) {
        guarded([&] { DrawGrid1SelectCell(c, r, can); });
    };
    DrawGrid2->OnSelectCell = [this](int c, int r, bool& can) {
        guarded([&] { DrawGrid2SelectCell(c, r, can); });
    };
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { ComboBox1Change(); }); });
    connect(ComboBox5, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { ComboBox5Change(); }); });
    // Turns a handler that takes the key by reference into an event hook. A handler sets the key
    // to 0 when it has used it, and only then does the hook return true; other keys return false
    // and stay with the list.
    const auto keyDown = [this](void (TTaskEdit::*handler)(int&)) {
        return [this, handler](QEvent* e) {
            if (e->type() != QEvent::KeyPress) return false;
            int key = static_cast<QKeyEvent*>(e)->key();
            guarded([&] { (this->*handler)(key); });
            return key == 0;
        };
    };
    new EventHook(ComboBox1, keyDown(&TTaskEdit::ComboBox1KeyDown));
    new EventHook(ComboBox5, keyDown(&TTaskEdit::ComboBox5KeyDown));
    // Returns false even after the click was handled, so that the release still takes its normal
    // course.
    new EventHook(Panel5, [this](QEvent* e) {
        if (e->type() == QEvent::MouseButtonRelease) Panel5Click();
        return false;
    });
    for (QMenu* menu : {PopupMenu1, PopupMenu4}) {
        for (QAction* a : menu->actions()) {
            // The tag is read from the action when it is triggered, not when it is connected. The
            // pop-out openers depend on this: they change the tag of Paste while their dialog is
            // open.
            if (a->objectName().startsWith("CopyAll"))
                connect(a, &QAction::triggered, this,
                        [this, a] { guarded([&] { Copy1Click(a->data().toInt()); }); });
            else if (a->objectName().startsWith("Paste"))
                connect(a, &QAction::triggered, this,
                        [this, a] { guarded([&] { Paste1Click(a->data().toInt()); }); });
        }
    }
}

// The handlers of one kind of grid, raws or parts.
struct TTaskEdit::GridHandlers {
    // The tables in routeRawGrid and routePartGrid fill these members by position. The six
    // signatures all differ, so two swapped entries do not compile. The grid argument lets one
    // handler serve both the main grid and a pop-out grid.
    void (TTaskEdit::*drawCell)(TDrawGrid&, int, int, const QRect&, int);
    void (TTaskEdit::*getEditText)(TDrawGrid&, int, int, QString&);
    void (TTaskEdit::*setEditText)(TDrawGrid&, int, int, const QString&);
    // The key comes by reference: a handler sets it to 0 to say that it was used, and leaves it
    // alone otherwise.
    void (TTaskEdit::*keyDown)(TDrawGrid&, int&);
    void (TTaskEdit::*rowMoved)(TDrawGrid&, int, int);
    void (TTaskEdit::*dblClick)(TDrawGrid&);
};

// Shared wiring for the main grids and the pop-out grids. Each callback keeps a copy of the table,
// which may be a temporary of the caller. OnSelectCell is not set here; buildGridHandlers sets it
// for the main grids, whose cells carry the type lists.
void TTaskEdit::routeGrid(TDrawGrid& grid, const GridHandlers& h) {
    TDrawGrid* g = &grid;
    grid.OnDrawCell = [this, g, h](int c, int r, const QRect& rc, int s) {
        guarded([&] { (this->*h.drawCell)(*g, c, r, rc, s); });
    };
    grid.OnGetEditText = [this, g, h](int c, int r, QString& v) {
        guarded([&] { (this->*h.getEditText)(*g, c, r, v); });
    };
    grid.OnSetEditText = [this, g, h](int c, int r, const QString& v) {
        guarded([&] { (this->*h.setEditText)(*g, c, r, v); });
    };
    grid.OnKeyDown = [this, g, h](int& key, Qt::KeyboardModifiers) {
        guarded([&] { (this->*h.keyDown)(*g, key); });
    };
    grid.OnRowMoved = [this, g, h](int from, int to) {
        guarded([&] { (this->*h.rowMoved)(*g, from, to); });
    };
    grid.OnDblClick = [this, g, h] { guarded([&] { (this->*h.dblClick)(*g); }); };
    // The table itself tells the kind, since routeRawGrid is the one that passes
    // DrawGrid1DblClick. A parts table with that handler would have its clicks tested against the
    // raws columns.
    const bool rawsGrid = h.dblClick == &TTaskEdit::DrawGrid1DblClick;
    grid.OnCellClick = [this, g, h, rawsGrid](int c, int r) {
        guarded([&] {
            // A click on a check picture toggles it, as a double click does.
            const bool check = rawsGrid ? IsRawCheckColumn(kindOf(RawColumns, c))
                                        : IsPartCheckColumn(kindOf(PartColumns, c));
            // The double click handler works on the grid's current cell, not on c and r. Without
            // the comparison, a click on a cell that did not become current would toggle a
            // different one.
            if (check && g->Col() == c && g->Row() == r) (this->*h.dblClick)(*g);
        });
    };
}

// Also used for the grid of the raws pop-out, so that edits there take the same path as edits in
// DrawGrid1.
void TTaskEdit::routeRawGrid(TDrawGrid& grid) {
    routeGrid(grid, {&TTaskEdit::DrawGrid1DrawCell, &TTaskEdit::DrawGrid1GetEditText,
                     &TTaskEdit::DrawGrid1SetEditText, &TTaskEdit::DrawGrid1KeyDown,
                     &TTaskEdit::DrawGrid1RowMoved, &TTaskEdit::DrawGrid1DblClick});
}

void TTaskEdit::routePartGrid(TDrawGrid& grid) {
    routeGrid(grid, {&TTaskEdit::DrawGrid2DrawCell, &TTaskEdit::DrawGrid2GetEditText,
                     &TTaskEdit::DrawGrid2SetEditText, &TTaskEdit::DrawGrid2KeyDown,
                     &TTaskEdit::DrawGrid2RowMoved, &TTaskEdit::DrawGrid2DblClick});
}

// --- cell texts and setters ---

std::string TTaskEdit::RawCellText(int32_t index, int kind) const {
    const auto t = task();
    // The qualified name is needed: inside the class the plain name finds this two-argument member
    // and hides the free function. Without a task the cell reads as empty.
    return t ? vornedit::RawCellText(*t, index, kind) : std::string();
}

std::string TTaskEdit::PartCellText(int32_t index, int kind) const {
    const auto t = task();
    return t ? vornedit::PartCellText(*t, index, kind) : std::string();
}

void TTaskEdit::SetRawCell(int32_t index, int kind, const std::string& text) {
    // Reports a bad text at once, unlike TypeCell, because the callers pass finished texts: the
    // toggles and the paste. A paste with three unreadable fields therefore brings three messages.
    if (const auto t = task()) ReportCellStore(StoreRawCell(*t, index, kind, text, numbers()), text);
}

void TTaskEdit::SetPartCell(int32_t index, int kind, const std::string& text) {
    if (const auto t = task()) ReportCellStore(StorePartCell(*t, index, kind, text, numbers()), text);
}

// While a number is being typed its text may not be one yet ("-", "1,"):
// that is said when the user leaves the cell with Tab or Enter, not at
// every keystroke, so typing goes on in the cell.
void TTaskEdit::TypeCell(const std::function<CellStore(kw::ITask&)>& store, const std::string& text) {
    const auto t = task();
    if (!t) return;
    const CellStore result = store(*t);
    // Typing "-5" shows the path: the "-" alone is no number yet, so it is kept here without a
    // message. Once "-5" reads as a number, the reset below drops the note and Tab can leave the
    // cell.
    if (result == CellStore::NotANumber || result == CellStore::Ambiguous) {
        typedProblem_ = TypedProblem{result, text};
        return;
    }
    // A refused value is reported right away on the next line, so nothing is kept for it;
    // otherwise Tab would bring a second message for the same text.
    typedProblem_.reset();
    ReportCellStore(result, text);
}

bool TTaskEdit::ReportTypedProblem() {
    // A true result tells the key handler to swallow the key and stay in the cell. The problem is
    // not cleared here, so a second Tab reports it again until the text is corrected or a cell is
    // selected.
    if (!typedProblem_) return false;
    // Copied so that the text stays valid should typedProblem_ be reset while the message is on
    // screen.
    const TypedProblem problem = *typedProblem_;
    ReportCellStore(problem.result, problem.text);
    return true;
}

// A text that is not a number is named as such; only a value the store
// refused gets the store's message.
void TTaskEdit::ReportCellStore(CellStore result, const std::string& text) {
    const QString typed = QString::fromStdString(text);
    // There is no default case, so a compiler can warn when CellStore gains a value that is not
    // handled here.
    switch (result) {
    case CellStore::Stored: return;
    case CellStore::NotANumber:
        Modal.message(this, tr(kErrorCaption), kw::numberProblemText(typed, kw::NumberRead::NotANumber));
        return;
    case CellStore::Ambiguous:
        Modal.message(this, tr(kErrorCaption), kw::numberProblemText(typed, kw::NumberRead::Ambiguous));
        return;
    case CellStore::Refused: Modal.message(this, tr(kErrorCaption), tr(kValueRefused)); return;
    }
}

// --- editing ---

void TTaskEdit::DrawGrid1GetEditText(TDrawGrid&, int col, int row, QString& value) {
    if (!taskHistory_) return;
    // Item indexes are one less than grid rows: row 3 of the grid edits raw 2. The same offset
    // holds throughout the handlers below.
    const std::string text = RawCellText(row - 1, kindOf(RawColumns, col));
    // The editor shows an unlimited value as the number that stands for it.
    value = QString::fromStdString(text == kInfiniteText ? kInfiniteEditText : text);
}

void TTaskEdit::DrawGrid2GetEditText(TDrawGrid&, int col, int row, QString& value) {
    if (!taskHistory_) return;
    value = QString::fromStdString(PartCellText(row - 1, kindOf(PartColumns, col)));
}

void TTaskEdit::DrawGrid1SetEditText(TDrawGrid&, int col, int row, const QString& value) {
    if (!taskHistory_) return;
    const std::string text = value.toStdString();
    TypeCell([&](kw::ITask& t) { return StoreRawCell(t, row - 1, kindOf(RawColumns, col), text, numbers()); },
             text);
    NotifyDataChange();
}

void TTaskEdit::DrawGrid2SetEditText(TDrawGrid&, int col, int row, const QString& value) {
    if (!taskHistory_) return;
    NotifyDataChange();
    const std::string text = value.toStdString();
    TypeCell([&](kw::ITask& t) { return StorePartCell(t, row - 1, kindOf(PartColumns, col), text, numbers()); },
             text);
}

// --- selecting cells and the type lists ---

void TTaskEdit::DrawGrid1SelectCell(int col, int row, bool& canSelect) {
    // The pending problem belongs to the cell being left. Dropping it here, even without a
    // history, keeps a later Tab from complaining about a text typed elsewhere.
    typedProblem_.reset();
    if (!taskHistory_) return;
    // The lambda gives the shared function the one thing that differs between raws and parts, how
    // an item's type is read. Without a history the caller's canSelect is left as it came.
    canSelect = SelectGridCell(*ComboBox1, *DrawGrid1, RawColumns, *task()->Raws(), col, row,
                               [](const kw::IRaw& r) { return r.RawType(); });
}

void TTaskEdit::DrawGrid2SelectCell(int col, int row, bool& canSelect) {
    typedProblem_.reset();
    if (!taskHistory_) return;
    canSelect = SelectGridCell(*ComboBox5, *DrawGrid2, PartColumns, *task()->Parts(), col, row,
                               [](const kw::IPart& p) { return p.PartType(); });
}

void TTaskEdit::ComboBox1Change() {
    if (!taskHistory_) return;
    // The list index is stored as the type number, so the order of the entries is part of the
    // data: with "Line", "Rect", "Cube", picking "Cube" writes 2.
    task()->Raws()->Item(DrawGrid1->Row() - 1)->setRawType(ComboBox1->currentIndex());
}

void TTaskEdit::ComboBox5Change() {
    // A typed text that names no type selects nothing; that is not written,
    // so that a part never gets a type outside the three.
    if (!taskHistory_ || ComboBox5->currentIndex() < 0) return;
    task()->Parts()->Item(DrawGrid2->Row() - 1)->setPartType(ComboBox5->currentIndex());
}

void TTaskEdit::ComboBox1KeyDown(int& key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    // The key is used up first, so Enter does not reach the list even if the move below throws.
    // The list is hidden before the move, so that hiding cannot undo what the selection of the
    // next cell shows.
    key = 0;
    ComboBox1->hide();
    DrawGrid1->setFocus();
    NextRawTabStop(*DrawGrid1);
}

void TTaskEdit::ComboBox5KeyDown(int& key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    key = 0;
    ComboBox5->hide();
    DrawGrid2->setFocus();
    NextPartTabStop(*DrawGrid2);
}

// --- tab stops ---

void TTaskEdit::NextRawTabStop(TDrawGrid& grid) {
    if (!taskHistory_) return;
    // The false asks for the next stop going forward; PreviousTabStop passes true. TakesInput
    // decides which columns count as stops. Without a target the current cell stays.
    const auto target = FindTabStop(RawColumns, grid.Col(), grid.ColCount(), false,
                                    [this](const TColSetting& c) { return TakesInput(RawColumns, c); });
    if (!target) return;
    if (!target->nextRow) {
        grid.setCurrent(target->column, grid.Row());
        return;
    }
    // With four grid rows the last is row 3. A copy is appended and the count becomes five, so
    // that the step to row 4 below lands on a row that exists.
    if (grid.Row() == grid.RowCount() - 1) {
        AppendRawCopy(*task());
        grid.setRowCount(grid.RowCount() + 1);
    }
    grid.setCurrent(target->column, grid.Row());
    grid.setCurrent(grid.Col(), grid.Row() + 1);
}

void TTaskEdit::NextPartTabStop(TDrawGrid& grid) {
    if (!taskHistory_) return;
    const auto target = FindTabStop(PartColumns, grid.Col(), grid.ColCount(), false,
                                    [this](const TColSetting& c) { return TakesInput(PartColumns, c); });
    if (!target) return;
    // The column moves first, on the present row; the step down follows only if the search ran
    // past the last stop.
    grid.setCurrent(target->column, grid.Row());
    if (!target->nextRow) return;
    // As with the raws, Tab past the last stop of the last row makes a new item from a copy, so
    // that the row stepped to has a part behind it.
    if (grid.Row() == grid.RowCount() - 1) {
        grid.setRowCount(grid.RowCount() + 1);
        AppendPartCopy(*task());
    }
    grid.setCurrent(grid.Col(), grid.Row() + 1);
}

// Shift+Tab: the previous stop, on the row above past the first one; the
// first stop of the first row stays.
template <class Columns>
void TTaskEdit::PreviousTabStop(TDrawGrid& grid, const Columns& columns) {
    const auto target = FindTabStop(columns, grid.Col(), grid.ColCount(), true,
                                    [&](const TColSetting& c) { return TakesInput(columns, c); });
    // Item rows start at 1, so stepping back from the first stop of row 1 would leave the items.
    // From the first stop of row 3 the target is a stop on row 2.
    if (!target || (target->nextRow && grid.Row() <= 1)) return;
    grid.setCurrent(target->column, target->nextRow ? grid.Row() - 1 : grid.Row());
}

// --- keys ---

void TTaskEdit::DrawGrid1KeyDown(TDrawGrid& grid, int& key) {
    if (!taskHistory_) return;
    const auto raws = task()->Raws();
    // This comes before the switch so that Tab and Enter cannot leave an unreadable text behind.
    // Down, Insert and Delete are not commit keys and are not held back.
    if (isCommitKey(key) && ReportTypedProblem()) {
        key = 0;
        return;
    }
    // Space on a check picture toggles it.
    if (key == Qt::Key_Space && IsRawCheckColumn(kindOf(RawColumns, grid.Col()))) {
        key = 0;
        DrawGrid1DblClick(grid);
        return;
    }
    switch (key) {
    case Qt::Key_Backtab:
        PreviousTabStop(grid, RawColumns);
        key = 0;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NextRawTabStop(grid);
        key = 0;
        NotifyDataChange();
        break;
    case Qt::Key_Down:
        // Down inserts a raw only on the last row. Elsewhere the key keeps its value, which leaves
        // the plain move to the grid.
        if (grid.Row() != grid.RowCount() - 1) break;
        key = 0;
        raws->Insert(grid.Row() - 1);
        grid.Invalidate();
        NotifyDataChange();
        break;
    case Qt::Key_Insert:
        raws->Insert(grid.Row() - 1);
        key = 0;
        grid.Invalidate();
        NotifyDataChange();
        break;
    case Qt::Key_Delete:
        // With no raws there is nothing to delete: the key is not used up, and no change is
        // recorded.
        if (raws->Count() < 1) break;
        key = 0;
        NotifyDataChange();
        raws->Delete(grid.Row() - 1);
        grid.Invalidate();
        break;
    default: break;
    }
}

void TTaskEdit::DrawGrid2KeyDown(TDrawGrid& grid, int& key) {
    if (!taskHistory_) return;
    const auto parts = task()->Parts();
    if (isCommitKey(key) && ReportTypedProblem()) {
        key = 0;
        return;
    }
    if (key == Qt::Key_Space && IsPartCheckColumn(kindOf(PartColumns, grid.Col()))) {
        key = 0;
        DrawGrid2DblClick(grid);
        return;
    }
    // Unlike the raws grid, this one has no case for Down, so the arrow on the last part adds
    // nothing.
    switch (key) {
    case Qt::Key_Backtab:
        PreviousTabStop(grid, PartColumns);
        key = 0;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = 0;
        NotifyDataChange();
        NextPartTabStop(grid);
        break;
    case Qt::Key_Insert:
        key = 0;
        NotifyDataChange();
        parts->Insert(grid.Row() - 1);
        grid.Invalidate();
        break;
    case Qt::Key_Delete:
        if (parts->Count() < 1) break;
        key = 0;
        NotifyDataChange();
        parts->Delete(grid.Row() - 1);
        grid.Invalidate();
        break;
    default: break;
    }
}

// --- row moves ---

template <class Items>
void TTaskEdit::moveRow(TDrawGrid& grid, Items& items, int fromIndex, int toIndex) {
    // A job refers to its raw by index, so reordering the raws would leave it pointing at a
    // different one. The same test blocks moves of parts.
    if (task()->Jobs()->Count() > 0) {
        Modal.message(this, tr(kErrorCaption), tr(kNotAllowed));
        return;
    }
    NotifyDataChange();
    // Converts grid rows to item indexes: dragging row 3 to row 1 becomes Move(2, 0).
    items.Move(fromIndex - 1, toIndex - 1);
    grid.Invalidate();
}

void TTaskEdit::DrawGrid1RowMoved(TDrawGrid& grid, int fromIndex, int toIndex) {
    // The history test must come first, because task() is null without a history and the argument
    // already dereferences it.
    if (taskHistory_) moveRow(grid, *task()->Raws(), fromIndex, toIndex);
}

void TTaskEdit::DrawGrid2RowMoved(TDrawGrid& grid, int fromIndex, int toIndex) {
    if (taskHistory_) moveRow(grid, *task()->Parts(), fromIndex, toIndex);
}

// --- double clicks and the pop-out editors ---

void TTaskEdit::DrawGrid1DblClick(TDrawGrid& grid) {
    if (!taskHistory_) return;
    const int row = grid.Row();
    if (kindOf(RawColumns, grid.Col()) == kRawUseFirst) {
        // The current row can lie past the last raw, for instance in an empty list, and then there
        // is nothing to toggle.
        if (row - 1 >= task()->Raws()->Count()) return;
        // The toggle goes through the cell text, so it takes the same store path as typing. Any
        // text other than kYesText turns into kYesText.
        SetRawCell(row - 1, kRawUseFirst, RawCellText(row - 1, kRawUseFirst) == kYesText ? kNoText : kYesText);
        NotifyDataChange();
        grid.Invalidate();
    } else if (grid.Tag() != kPopOutGridTag) {
        // A grid tagged kPopOutGridTag already sits in a pop-out, so only a double click in the
        // main grid opens the editor.
        OpenRawsEditor();
    }
}

void TTaskEdit::DrawGrid2DblClick(TDrawGrid& grid) {
    if (!taskHistory_) return;
    const int row = grid.Row();
    const int kind = kindOf(PartColumns, grid.Col());
    if (IsPartCheckColumn(kind)) {
        if (row - 1 >= task()->Parts()->Count()) return;
        // Parts can have several check columns, so the kind of the current column is passed on
        // rather than a fixed one.
        SetPartCell(row - 1, kind, PartCellText(row - 1, kind) == kYesText ? kNoText : kYesText);
        NotifyDataChange();
        grid.Invalidate();
    } else if (grid.Tag() != kPopOutGridTag) {
        OpenPartsEditor();
    }
}

void TTaskEdit::OpenRawsEditor() {
    QAction* paste = menuItem(PopupMenu1, "Paste1");
    {
        // The inner block destroys the editor before the Paste tag is put back and the control
        // refreshed. The columns, handlers and menu are all set before exec, which returns only
        // when the dialog closes.
        TForm3 editor(this, settings_);
        editor.TaskHistory = taskHistory_;
        editor.Columns = &RawColumns;
        editor.NextTabStop = [this](TDrawGrid& g) { NextRawTabStop(g); };
        routeRawGrid(*editor.DrawGrid1);
        editor.setGridMenu(PopupMenu1);
        // The pop-out shares PopupMenu1 with the main grid. Tag 2 makes pasteTarget pick
        // rawsPopOutGrid_, so a paste starts at the current cell of the dialog's grid.
        paste->setData(2);
        rawsPopOutGrid_ = editor.DrawGrid1;
        Modal.exec(editor);
        // The grid dies with the editor at the end of the block, so the pointer is cleared before
        // that; pasteTarget then returns null for tag 2.
        rawsPopOutGrid_ = nullptr;
    }
    paste->setData(0);
    Refresh();
}

void TTaskEdit::OpenPartsEditor() {
    QAction* paste = menuItem(PopupMenu4, "Paste2");
    {
        TForm5 editor(this, settings_);
        editor.TaskHistory = taskHistory_;
        editor.Columns = &PartColumns;
        routePartGrid(*editor.DrawGrid2);
        editor.setGridMenu(PopupMenu4);
        // Tag 3 does for the parts what tag 2 does for the raws; after the dialog it goes back to
        // 1, the main parts grid.
        paste->setData(3);
        partsPopOutGrid_ = editor.DrawGrid2;
        Modal.exec(editor);
        partsPopOutGrid_ = nullptr;
    }
    paste->setData(1);
    DrawGrid2->Invalidate();
}

void TTaskEdit::Panel5Click() { Modal.message(this, "", font().family()); }

// --- clipboard ---

void TTaskEdit::Copy1Click(int tag) {
    if (!taskHistory_) return;
    const auto t = task();
    std::string text;
    // One generic lambda serves both kinds: the columns, the item count and the free text function
    // are passed in. It copies the captions and all items, not the selection.
    const auto copy = [&](const auto& columns, int32_t count, auto cellText, TDrawGrid& grid) {
        std::vector<std::string> captions;
        for (int c = 0; c < columns.Count(); ++c) captions.push_back(columns.Item(c).Caption);
        text = GridClipboardText(captions, count, [&](int32_t item, int c) {
            return cellText(*t, item, columns.Item(c).ColType);
        });
        grid.Invalidate();
    };
    if (tag == 0)
        copy(RawColumns, t->Raws()->Count(), vornedit::RawCellText, *DrawGrid1);
    else if (tag == 1)
        copy(PartColumns, t->Parts()->Count(), vornedit::PartCellText, *DrawGrid2);
    else
        return;
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

TDrawGrid* TTaskEdit::pasteTarget(int tag) const {
    // Tags 0 and 1 are the main grids, 2 and 3 the pop-out grids. The latter two give null while
    // no pop-out is open.
    switch (tag) {
    case 0: return DrawGrid1;
    case 1: return DrawGrid2;
    case 2: return rawsPopOutGrid_;
    case 3: return partsPopOutGrid_;
    default: return nullptr;
    }
}

void TTaskEdit::Paste1Click(int tag) {
    TDrawGrid* grid = pasteTarget(tag);
    if (!taskHistory_ || !grid) return;
    // Even tags mean raws and odd ones parts, whether in the main grid or a pop-out.
    const bool raws = tag == 0 || tag == 2;
    const auto t = task();
    const std::string text = QApplication::clipboard()->text().toStdString();
    // Fields are laid out from the current cell onward. A field for row 5 with three raws first
    // adds two, so that index 4 exists. The items are added before the column is checked, so a row
    // whose fields are all dropped still gets its item.
    WalkPasteText(text, grid->Col(), grid->Row(), [&](int column, int row, const std::string& field) {
        if (raws) {
            while (t->Raws()->Count() < row) t->Raws()->Add();
            // A field beyond the last column is dropped.
            const int kind = kindOf(RawColumns, column);
            if (kind >= 0) SetRawCell(row - 1, kind, field);
        } else {
            while (t->Parts()->Count() < row) t->Parts()->Add();
            const int kind = kindOf(PartColumns, column);
            if (kind >= 0) SetPartCell(row - 1, kind, field);
        }
    });
    grid->Invalidate();
}

}  // namespace vornedit
