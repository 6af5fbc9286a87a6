/*
 * Connects grids that hold no data to the open task: painting pulls each cell's text from the
 * task, and typing, keys, row moves and pasting write back to it through the host's history steps.
 * The base class does the shared work and asks the raws or parts binding for columns, texts,
 * storage and tab order. A docked grid and its pop-out share one binding, and with it the edit in
 * progress and the problem of the last typed text. Grid row 1 is item 0, and a column's position
 * is turned into its kind before a cell is read or stored.
 */
#include "vornedit/control/GridBinding.h"

#include "i18n/UserNotation.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>

#include "vornedit/view/GridCells.h"
#include "vornedit/view/GridEdit.h"
#include "vornedit/control/GridWidgets.h"
#include "vornedit/view/LayoutDrawing.h"
#include "vornedit/control/QtCanvas.h"
#include "vornedit/dialogs/Unit3.h"
#include "vornedit/dialogs/Unit5.h"
#include "vornedit/logic/Common.h"
#include "vornedit/view/EditSteps.h"

namespace vornedit {

namespace {

// The macro only marks these texts for the translation catalogue; controlText looks them up when a
// message is shown, and its context must stay the same as the one named here.
constexpr const char* kErrorCaption = QT_TRANSLATE_NOOP("vornedit::TTaskEdit", "Error");
constexpr const char* kValueRefused =
    QT_TRANSLATE_NOOP("vornedit::TTaskEdit", "Value can not be modified when used number is not zero!");
constexpr const char* kUnknownBand = QT_TRANSLATE_NOOP("vornedit::TTaskEdit", "The task has no edge band named \"%1\".");
constexpr const char* kBadTrim = QT_TRANSLATE_NOOP(
    "vornedit::TTaskEdit", "A trim must not be negative, and the two trims across the board must leave some of it.");
constexpr const char* kInsideTrims = QT_TRANSLATE_NOOP(
    "vornedit::TTaskEdit", "The board must be larger than the two trims across it together.");
constexpr const char* kNotAllowed = QT_TRANSLATE_NOOP("vornedit::TTaskEdit", "Operation is not allowed!");
constexpr const char* kInfiniteEditText = "-1";
constexpr Color kCurrentRowColor = 16764108;
const QColor kSilver(192, 192, 192);

// A text of the control, in the user's language.
QString controlText(const char* source) { return QCoreApplication::translate("vornedit::TTaskEdit", source); }

// Shift+Tab is left out because ToggleOrBack uses it up before the key handlers ask this.
bool isCommitKey(int key) { return key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter; }

// A copy of item index of the list that listOf gives of task t, and how to
// put it back into the task that now returns (the history may have been
// replaced meanwhile).
template <class ListOf>
std::function<void()> keepItem(kw::ITask& t, int32_t index, std::function<std::shared_ptr<kw::ITask>()> now,
                               ListOf listOf) {
    // The copy lives in a scratch task of its own, and the returned function holds both, so later
    // edits to t do not reach it.
    const auto keeper = kw::CoTask::Create();
    const auto kept = listOf(*keeper)->Add();
    kept->Assign(*listOf(t)->Item(index));
    return [index, now = std::move(now), listOf, keeper, kept] {
        const auto task = now();
        // If the list has meanwhile become too short for the index, nothing is put back.
        if (task && index < listOf(*task)->Count()) listOf(*task)->Item(index)->Assign(*kept);
    };
}

}  // namespace

TGridBinding::TGridBinding(TGridHost& host, TDrawGrid& grid, QComboBox& types, QMenu& menu)
    : host_(host), grid_(grid), types_(types), menu_(menu) {}

std::shared_ptr<kw::ITask> TGridBinding::task() const { return host_.task(); }

// A position without a column gives -1, which Paste relies on to drop surplus fields.
int TGridBinding::KindOf(int col) const {
    const TColSetting* c = Column(col);
    return c ? c->ColType : -1;
}

// Called for the docked grid's pop-out as well, so the handlers that depend on the grid capture
// its pointer, and the grid must live as long as its hooks can fire. Each hook runs inside
// host_.guarded.
void TGridBinding::Attach(TDrawGrid& grid) {
    TDrawGrid* g = &grid;
    const auto guarded = [this](const std::function<void()>& handler) { host_.guarded(handler); };
    grid.OnDrawCell = [this, g, guarded](int c, int r, const QRect& rc, int) {
        guarded([&] { DrawCell(*g, c, r, rc); });
    };
    grid.OnGetEditText = [this, guarded](int c, int r, QString& v) { guarded([&] { GetEditText(c, r, v); }); };
    grid.OnSetEditText = [this, guarded](int c, int r, const QString& v) {
        guarded([&] { SetEditText(c, r, v); });
    };
    grid.OnEditorLeft = [this, guarded] {
        // Stays false if the guarded handler does not get as far as its result, so the grid then
        // treats the typed text as not refused.
        bool reported = false;
        guarded([&] { reported = LeaveEdit(); });
        return reported;
    };
    grid.OnKeyDown = [this, g, guarded](int& key, Qt::KeyboardModifiers) { guarded([&] { KeyDown(*g, key); }); };
    grid.OnRowMoved = [this, g, guarded](int from, int to) { guarded([&] { RowMoved(*g, from, to); }); };
    grid.OnDblClick = [this, g, guarded] { guarded([&] { DblClick(*g); }); };
    // A click on a check picture toggles it, as a double click does.
    grid.OnCellClick = [this, g, guarded](int c, int r) {
        guarded([&] {
            if (IsCheckColumn(KindOf(c)) && g->Col() == c && g->Row() == r) DblClick(*g);
        });
    };
}

// --- painting ---

void TGridBinding::PaintCell(TDrawGrid& grid, int col, int row, const QRect& rect,
                             const std::string& text) {
    const TColSetting& column = *Column(col);
    QPainter& p = *grid.Canvas();
    QColor fill = grid.FixedColor();
    if (row > 0 && col > 0) {
        // markedRow_ is updated before the repaint is asked for; otherwise the next pass would
        // find the same difference and ask again. This cell is left unpainted until that pass.
        if (row == grid.Row() && row != markedRow_) {
            // The current row moved: repaint the whole grid in its new colours.
            markedRow_ = row;
            grid.Invalidate();
            return;
        }
        fill = row == grid.Row() ? toQColor(kCurrentRowColor) : QColor(Qt::white);
    }
    p.setPen(kSilver);
    p.setBrush(fill);
    // QPainter draws the right and bottom lines one pixel past a rectangle, so with this shift the
    // frame lies just outside the cell: for pixels 10 to 29 the lines run at 9 and 30.
    p.drawRect(rect.adjusted(-1, -1, 0, 0));

    if (row > 0 && col > 0 && IsCheckColumn(column.ColType)) {
        // Centres the picture: in a cell from 10 to 29, a picture 16 wide starts at (10 + 29 + 1 -
        // 16) / 2 = 12, which leaves 2 pixels on either side.
        const QPixmap pic = host_.checkPicture(text == kYesText);
        p.drawPixmap((rect.left() + rect.right() + 1 - pic.width()) / 2,
                     (rect.top() + rect.bottom() + 1 - pic.height()) / 2, pic);
        return;
    }
    // A default heading shows in the user's language; one the user typed is
    // in no catalogue and shows as it is.
    const QString s = row == 0 ? QCoreApplication::translate("vornedit::ColSettings", column.Caption.c_str())
                               : QString::fromStdString(text);
    const int align = row == 0 ? int{kAlignCentre} : int{column.Align};
    const QFontMetrics fm(p.font());
    const int tw = fm.horizontalAdvance(s);
    const int left = rect.left(), right = rect.right() + 1;
    // The 8 pixels are a margin of 4 on each side. A text 70 wide in a column of 64 widens it to
    // 78, and the next pass then passes this test and draws. Columns only grow here, so a shorter
    // text does not narrow them again.
    if (grid.ColWidth(col) < tw + 8) {
        // Widening repaints the grid; the text comes with that repaint.
        grid.setColWidth(col, tw + 8);
        return;
    }
    // With edges 100 and 164 and a text 40 wide, x is 120 for right, 112 for centred and 104 for
    // any other alignment.
    const int x = align == kAlignRight    ? right - tw - 4
                  : align == kAlignCentre ? (left + right - tw) / 2
                                          : left + 4;
    const int y = (rect.top() + rect.bottom() + 1 - fm.height()) / 2;
    p.setPen(Qt::black);
    // drawText takes the baseline, not the top of the text, hence the added ascent.
    p.drawText(x, y + fm.ascent(), s);
}

// --- cells ---

void TGridBinding::SetCell(int32_t index, int kind, const std::string& text) {
    // Stores and reports at once, for toggles and pasted fields; typing goes through SetEditText
    // instead, which holds most problems back until the cell is left.
    const auto t = task();
    if (t) Report(StoreCell(*t, index, kind, text), text);
}

// A text that is not a number is named as such; only a value the store
// refused gets the store's message.
void TGridBinding::Report(CellStore result, const std::string& text) {
    const QString typed = QString::fromStdString(text);
    QString message;
    switch (result) {
    case CellStore::Stored: return;
    case CellStore::NotANumber: message = kw::numberProblemText(typed, kw::NumberRead::NotANumber); break;
    case CellStore::Ambiguous: message = kw::numberProblemText(typed, kw::NumberRead::Ambiguous); break;
    case CellStore::Inexact: {
        const kw::LengthStyle style = kw::LengthStyleOf(*task());
        // The store's result does not say what was wrong with the length, so the text is read
        // again in the task's length style to word the message.
        message = kw::lengthProblemText(typed, kw::ReadLength(text, style, kw::displayNotation()), style);
        break;
    }
    case CellStore::Refused: message = controlText(kValueRefused); break;
    case CellStore::UnknownBand: message = controlText(kUnknownBand).arg(typed); break;
    case CellStore::BadTrim: message = controlText(kBadTrim); break;
    case CellStore::InsideTrims: message = controlText(kInsideTrims); break;
    }
    host_.modal().message(&host_.form(), kw::ModalBoxes::Icon::None, controlText(kErrorCaption), message);
}

// An edit that begins on a cell ends the one before it, on whichever grid.
void TGridBinding::BeginEdit(int32_t index, int kind) {
    // Must come first: it reports the previous cell's pending problem before that edit's copy is
    // dropped. With no task or a row without an item, no edit is open afterwards.
    LeaveEdit();
    cellEdit_.reset();
    const auto t = task();
    if (t && index >= 0 && index < ItemCount(*t)) cellEdit_ = CellEdit{index, kind, KeepItem(*t, index)};
}

// While a number is being typed its text may not be one yet ("-", "1,"):
// the item keeps the value it had before the edit began, and the user is
// told when leaving the cell (Tab, Enter, an arrow, a click elsewhere), not
// at every keystroke, so typing goes on in the cell. The whole edit of a cell is one undo step.
void TGridBinding::SetEditText(int col, int row, const QString& value) {
    const auto t = task();
    if (!t) return;
    const int32_t index = row - 1;
    const int kind = KindOf(col);
    if (!cellEdit_ || cellEdit_->index != index || cellEdit_->kind != kind) BeginEdit(index, kind);
    // True for the first change of this edit only, so that Typing can tell a new step from the
    // continuation of one. GetEditText has normally begun the edit already, and then the BeginEdit
    // above is skipped.
    const bool first = !cellEdit_ || !cellEdit_->changed;
    if (cellEdit_) cellEdit_->changed = true;
    const std::string text = value.toStdString();
    host_.steps().Typing(first, [&] {
        const CellStore result = StoreCell(*t, index, kind, text);
        // Told when the cell is left: the text may still become valid.
        const bool refused = result == CellStore::NotANumber || result == CellStore::Ambiguous ||
                             result == CellStore::Inexact ||
                             result == CellStore::UnknownBand || result == CellStore::BadTrim ||
                             result == CellStore::InsideTrims;
        // Only the latest text counts: a later keystroke that makes the text acceptable clears the
        // problem, and leaving the cell then says nothing.
        if (refused) typedProblem_ = TypedProblem{result, text};
        else typedProblem_.reset();
        // An emptied cell stores nothing: it shows the value from before too.
        if ((refused || KeepsItemFor(kind, text)) && cellEdit_) cellEdit_->restore();
        // Only Refused produces a message at this point, since Report returns silently for Stored;
        // further typing would not make such a value acceptable in the way a half-typed number
        // becomes valid.
        if (!refused) Report(result, text);
    });
}

// Returns true only if a problem was pending and has now been reported. The problem is cleared
// before the message box opens, so a second call while the box is up, for example from the editor
// losing the focus, does not report it twice.
bool TGridBinding::LeaveEdit() {
    if (!typedProblem_) return false;
    const TypedProblem problem = *typedProblem_;
    typedProblem_.reset();
    Report(problem.result, problem.text);
    return true;
}

// Ends the edit for keys that would leave the cell. True means the text was refused, and the key
// handlers then swallow the key so that the current cell stays. Other keys leave the pending
// problem alone.
bool TGridBinding::CommitRefused(int key) {
    const bool commit = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter;
    return commit && LeaveEdit();
}

bool TGridBinding::CancelEdit(const TDrawGrid& grid, int key) {
    if (key != Qt::Key_Escape || !grid.EditorMode()) return false;
    // Restoring runs as a continuation of the typing step, and only if something was typed. The
    // pending problem is then dropped without a message, because the text it belongs to is gone.
    if (cellEdit_ && cellEdit_->changed) host_.steps().Typing(false, cellEdit_->restore);
    typedProblem_.reset();
    cellEdit_.reset();
    return true;
}

std::optional<TabStopTarget> TGridBinding::FindStop(const TDrawGrid& grid, bool backwards) const {
    // A thin view that gives FindTabStop the same access to the raws and the parts columns,
    // through the virtual Column.
    struct Columns {
        const TGridBinding& binding;
        int Count() const { return binding.ColumnCount(); }
        const TColSetting& Item(int c) const { return *binding.Column(c); }
    };
    // A tab stop is a column that can be edited or one that shows a check picture; the others are
    // skipped.
    return FindTabStop(Columns{*this}, grid.Col(), grid.ColCount(), backwards,
                       [this](const TColSetting& c) { return c.CanEdit || IsCheckColumn(c.ColType); });
}

// Space on a check picture toggles it; Shift+Tab goes to the previous stop,
// on the row above past the first one.
bool TGridBinding::ToggleOrBack(TDrawGrid& grid, int key) {
    if (key == Qt::Key_Space && IsCheckColumn(KindOf(grid.Col()))) {
        DblClick(grid);
        return true;
    }
    if (key != Qt::Key_Backtab) return false;
    const auto target = FindStop(grid, true);
    // Going backwards, nextRow means the row above. From the first stop of row 3 the cell moves to
    // row 2; on row 1 it stays, yet the key still counts as used.
    if (target && !(target->nextRow && grid.Row() <= 1))
        grid.setCurrent(target->column, target->nextRow ? grid.Row() - 1 : grid.Row());
    return true;
}

void TGridBinding::TypeListKeyDown(int& key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    // Cleared first so that the list does not handle Enter as well; the focus then returns to the
    // docked grid, which moves on to its next stop.
    key = 0;
    types_.hide();
    grid_.setFocus();
    NextTabStop(grid_);
}

void TGridBinding::RowMoved(TDrawGrid& grid, int fromIndex, int toIndex) {
    const auto t = task();
    if (!t) return;
    // Rows keep their order as long as the task has jobs; the user is told and no step is
    // recorded.
    if (t->Jobs()->Count() > 0) {
        host_.modal().message(&host_.form(), kw::ModalBoxes::Icon::None, controlText(kErrorCaption),
                              controlText(kNotAllowed));
        return;
    }
    host_.steps().Step([&] {
        // Grid rows count from 1 and items from 0: dragging row 3 to row 1 moves item 2 to place
        // 0.
        MoveItem(*t, fromIndex - 1, toIndex - 1);
        grid.Invalidate();
    });
}

void TGridBinding::DblClick(TDrawGrid& grid) {
    const auto t = task();
    if (!t) return;
    const int row = grid.Row();
    const int kind = KindOf(grid.Col());
    if (IsCheckColumn(kind)) {
        // The grid shows at least one data row even when the list is empty, so the current row may
        // have no item to toggle.
        if (row - 1 >= ItemCount(*t)) return;
        host_.steps().Step([&] {
            SetCell(row - 1, kind, CellText(row - 1, kind) == kYesText ? kNoText : kYesText);
        });
        // A pop-out grid uses this same handler, so the comparison keeps a double click there from
        // opening another window.
        grid.Invalidate();
    } else if (&grid == &grid_) {
        RunPopOut();
    }
}

// --- clipboard ---

void TGridBinding::CopyAll() {
    const auto t = task();
    if (!t) return;
    // Captions are passed on as stored, without the translation PaintCell applies, and column 0 is
    // included.
    std::vector<std::string> captions;
    for (int c = 0; c < ColumnCount(); ++c) captions.push_back(Column(c)->Caption);
    const std::string text = GridClipboardText(captions, ItemCount(*t), [&](int32_t item, int c) {
        return CellText(item, Column(c)->ColType);
    });
    grid_.Invalidate();
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

void TGridBinding::Paste(TDrawGrid& grid) {
    const auto t = task();
    if (!t) return;
    const std::string text = QApplication::clipboard()->text().toStdString();
    // The whole paste is one step, starting at the current cell. Missing items are added as rows
    // are reached: with 2 items, a field for row 5 adds 3. Each field that cannot be stored brings
    // its own message.
    host_.steps().Step([&] {
        WalkPasteText(text, grid.Col(), grid.Row(), [&](int column, int row, const std::string& field) {
            while (ItemCount(*t) < row) AddItem(*t);
            // A field beyond the last column is dropped.
            const int kind = KindOf(column);
            if (kind >= 0) SetCell(row - 1, kind, field);
        });
    });
    grid.Invalidate();
}

template <class Editor>
void TGridBinding::RunEditor(Editor& editor, TDrawGrid& grid, int pasteTag, int dockedTag) {
    // The menu must hold an action whose object name starts with "Paste". Its data tells which
    // grid a paste is meant for, so it is switched to the pop-out while that is open and back to
    // the docked grid afterwards.
    QAction* paste = nullptr;
    for (QAction* a : menu_.actions())
        if (a->objectName().startsWith("Paste")) paste = a;
    editor.TaskHistory = host_.TaskHistory();
    editor.RunStep = [this](const std::function<void()>& change) { host_.steps().Step(change); };
    Attach(grid);
    editor.setGridMenu(&menu_);
    paste->setData(pasteTag);
    // Set only while the modal window runs and cleared before the caller destroys the editor, so
    // the pointer does not outlive the grid.
    popOutGrid_ = &grid;
    host_.modal().exec(editor);
    popOutGrid_ = nullptr;
    paste->setData(dockedTag);
}

// --- raws ---

TRawGridBinding::TRawGridBinding(TGridHost& host, TDrawGrid& grid, QComboBox& types, QMenu& menu,
                                 TRawColCollection& columns)
    : TGridBinding(host, grid, types, menu), columns_(columns) {}

// Null for a position outside the collection. PaintCell dereferences the result unchecked, so
// DrawCell tests the position first.
const TColSetting* TRawGridBinding::Column(int col) const {
    return col >= 0 && col < columns_.Count() ? &columns_.Item(col) : nullptr;
}

std::string TRawGridBinding::CellText(int32_t index, int kind) const {
    const auto t = task();
    return t ? vornedit::RawCellText(*t, index, kind) : std::string();
}

CellStore TRawGridBinding::StoreCell(kw::ITask& t, int32_t index, int kind, const std::string& text) {
    return StoreRawCell(t, index, kind, text, host_.numbers());
}

bool TRawGridBinding::IsCheckColumn(int kind) const { return IsRawCheckColumn(kind); }

bool TRawGridBinding::KeepsItemFor(int kind, const std::string& text) const { return StoresNothing(kind, text); }

void TRawGridBinding::DrawCell(TDrawGrid& grid, int col, int row, const QRect& rect) {
    const auto t = task();
    if (!t) return;
    // Painting is also where the grid's size catches up with the columns and the task, so code
    // that adds or deletes items need only invalidate the grid.
    if (grid.ColCount() != columns_.Count()) grid.setColCount(columns_.Count());
    AddFirstRaw(*t);
    // One row for the header plus one per raw, but at least 2: five raws give 6 rows, and none or
    // one gives 2.
    const int rows = std::max(2, t->Raws()->Count() + 1);
    if (grid.RowCount() != rows) grid.setRowCount(rows);
    if (col >= columns_.Count()) return;
    PaintCell(grid, col, row, rect, row > 0 ? CellText(row - 1, columns_.Item(col).ColType) : "");
}

void TRawGridBinding::GetEditText(int col, int row, QString& value) {
    if (!task()) return;
    // The item is copied here, before the first keystroke, so that Escape or a refused text can
    // bring it back.
    BeginEdit(row - 1, KindOf(col));
    const std::string text = CellText(row - 1, KindOf(col));
    // The editor shows an unlimited value as the number that stands for it.
    value = QString::fromStdString(text == kInfiniteText ? kInfiniteEditText : text);
}

void TRawGridBinding::SelectCell(int col, int row, bool& canSelect) {
    // A problem from the cell being left is reported before the new cell is considered, and the
    // old edit ends even if the move is then not allowed.
    LeaveEdit();
    cellEdit_.reset();
    const auto t = task();
    if (!t) return;
    canSelect = SelectGridCell(types_, grid_, columns_, *t->Raws(), col, row,
                               [](const kw::IRaw& r) { return r.RawType(); });
}

void TRawGridBinding::TypeListChange() {
    const auto t = task();
    const int type = TypeListIndex(types_);
    // A negative index means the list's text names no type, and the raw then keeps the one it has.
    if (t && type >= 0) host_.steps().Step([&] { t->Raws()->Item(grid_.Row() - 1)->setRawType(type); });
}

std::function<void()> TRawGridBinding::KeepItem(kw::ITask& t, int32_t index) {
    return keepItem(t, index, [this] { return task(); }, [](const kw::ITask& k) { return k.Raws(); });
}

void TRawGridBinding::NextTabStop(TDrawGrid& grid) {
    const auto t = task();
    if (!t) return;
    const auto target = FindStop(grid, false);
    if (!target) return;
    if (!target->nextRow) {
        grid.setCurrent(target->column, grid.Row());
        return;
    }
    // Stepping past the last row extends the list with a copy: with 3 raws the grid has 4 rows,
    // and leaving row 3 makes a fourth raw and a fifth row.
    if (grid.Row() == grid.RowCount() - 1) {
        AppendRawCopy(*t);
        grid.setRowCount(grid.RowCount() + 1);
    }
    // The column changes first and the row second. The second call reads the column back, so if
    // the first move was not allowed the row still advances in the old column.
    grid.setCurrent(target->column, grid.Row());
    grid.setCurrent(grid.Col(), grid.Row() + 1);
}

void TRawGridBinding::KeyDown(TDrawGrid& grid, int& key) {
    const auto t = task();
    if (!t) return;
    const auto raws = t->Raws();
    const auto insertRow = [&] {
        raws->Insert(grid.Row() - 1);
        grid.Invalidate();
    };
    // The order matters: a refused text must stop the key before anything moves the cell, and
    // Escape must cancel before other handling. Setting the key to 0 tells the grid that it was
    // used.
    if (CommitRefused(key) || CancelEdit(grid, key) || ToggleOrBack(grid, key)) {
        key = 0;
        return;
    }
    if (isCommitKey(key)) {
        // Moving on runs inside a step because it may append a raw at the end of the grid.
        host_.steps().Step([&] {
            NextTabStop(grid);
            key = 0;
        });
    } else if (key == Qt::Key_Down) {
        // On any other row the key is left as it is, and the grid moves down by itself.
        if (grid.Row() != grid.RowCount() - 1) return;
        key = 0;
        host_.steps().Step(insertRow);
    } else if (key == Qt::Key_Insert) {
        key = 0;
        host_.steps().Step(insertRow);
    } else if (key == Qt::Key_Delete) {
        // With nothing to delete the key is not marked as used.
        if (raws->Count() < 1) return;
        key = 0;
        host_.steps().Step([&] {
            raws->Delete(grid.Row() - 1);
            grid.Invalidate();
        });
    }
}

void TRawGridBinding::RunPopOut() {
    {
        TForm3 editor(&host_.form(), host_.settings());
        // The editor works on this binding's own columns, not on a copy, so changes to them apply
        // to the docked grid too.
        editor.Columns = &columns_;
        editor.NextTabStop = [this](TDrawGrid& g) { NextTabStop(g); };
        RunEditor(editor, *editor.DrawGrid1, 2, 0);
    }
    // The inner block has ended, so the editor is already destroyed when the host refreshes.
    host_.Refresh();
}

// --- parts ---

TPartGridBinding::TPartGridBinding(TGridHost& host, TDrawGrid& grid, QComboBox& types, QComboBox& bands,
                                   QMenu& menu, TPartColCollection& columns)
    : TGridBinding(host, grid, types, menu), bands_(bands), columns_(columns) {}

const TColSetting* TPartGridBinding::Column(int col) const {
    return col >= 0 && col < columns_.Count() ? &columns_.Item(col) : nullptr;
}

std::string TPartGridBinding::CellText(int32_t index, int kind) const {
    const auto t = task();
    return t ? vornedit::PartCellText(*t, index, kind) : std::string();
}

CellStore TPartGridBinding::StoreCell(kw::ITask& t, int32_t index, int kind, const std::string& text) {
    return StorePartCell(t, index, kind, text, host_.numbers());
}

bool TPartGridBinding::IsCheckColumn(int kind) const { return IsPartCheckColumn(kind); }

// An emptied band cell takes the band off its edge.
bool TPartGridBinding::KeepsItemFor(int kind, const std::string& text) const {
    // Returning false for a band column keeps SetEditText from restoring the old item, so the
    // removal stays.
    return !IsPartBandColumn(kind) && StoresNothing(kind, text);
}

void TPartGridBinding::DrawCell(TDrawGrid& grid, int col, int row, const QRect& rect) {
    const auto t = task();
    if (!t) return;
    if (grid.ColCount() != columns_.Count()) grid.setColCount(columns_.Count());
    AddFirstPart(*t);
    const int rows = std::max(2, t->Parts()->Count() + 1);
    if (grid.RowCount() != rows) grid.setRowCount(rows);
    if (col >= columns_.Count()) return;
    PaintCell(grid, col, row, rect, row > 0 ? CellText(row - 1, columns_.Item(col).ColType) : "");
}

void TPartGridBinding::GetEditText(int col, int row, QString& value) {
    if (!task()) return;
    BeginEdit(row - 1, KindOf(col));
    value = QString::fromStdString(CellText(row - 1, KindOf(col)));
}

void TPartGridBinding::SelectCell(int col, int row, bool& canSelect) {
    LeaveEdit();
    cellEdit_.reset();
    const auto t = task();
    if (!t) return;
    canSelect = SelectGridCell(types_, grid_, columns_, *t->Parts(), col, row,
                               [](const kw::IPart& p) { return p.PartType(); });
    // A cell whose band list is shown can be selected even if the first check said no.
    if (ShowBandList(bands_, grid_, columns_, *t, col, row)) canSelect = true;
}

// Takes the list and grid as arguments because the pop-out has its own pair. A list without a
// current entry changes nothing.
void TPartGridBinding::BandListChange(const QComboBox& list, const TDrawGrid& grid) {
    const auto t = task();
    const int kind = KindOf(grid.Col());
    if (!t || !IsPartBandColumn(kind) || list.currentIndex() < 0) return;
    const auto part = t->Parts()->Item(grid.Row() - 1);
    // The list is one ahead of the stored number: entry 3 stores 2, and entry 0 stores -1.
    host_.steps().Step([&] { SetPartBand(*part, kind, list.currentIndex() - 1); });
}

// A typed text that names no type is not written, so that a part never
// gets a type outside the three (a task file could not hold it).
void TPartGridBinding::TypeListChange() {
    const auto t = task();
    const int type = TypeListIndex(types_);
    if (t && type >= 0) host_.steps().Step([&] { t->Parts()->Item(grid_.Row() - 1)->setPartType(type); });
}

std::function<void()> TPartGridBinding::KeepItem(kw::ITask& t, int32_t index) {
    return keepItem(t, index, [this] { return task(); }, [](const kw::ITask& k) { return k.Parts(); });
}

void TPartGridBinding::NextTabStop(TDrawGrid& grid) {
    const auto t = task();
    if (!t) return;
    const auto target = FindStop(grid, false);
    if (!target) return;
    // The column moves in either case; the row follows only when the next stop lies on the row
    // below.
    grid.setCurrent(target->column, grid.Row());
    if (!target->nextRow) return;
    if (grid.Row() == grid.RowCount() - 1) {
        grid.setRowCount(grid.RowCount() + 1);
        AppendPartCopy(*t);
    }
    grid.setCurrent(grid.Col(), grid.Row() + 1);
}

// Works like the raws handler, except that Down is not handled here: on the last row it adds no
// part.
void TPartGridBinding::KeyDown(TDrawGrid& grid, int& key) {
    const auto t = task();
    if (!t) return;
    const auto parts = t->Parts();
    if (CommitRefused(key) || CancelEdit(grid, key) || ToggleOrBack(grid, key)) {
        key = 0;
        return;
    }
    if (isCommitKey(key)) {
        key = 0;
        host_.steps().Step([&] { NextTabStop(grid); });
    } else if (key == Qt::Key_Insert) {
        key = 0;
        host_.steps().Step([&] {
            parts->Insert(grid.Row() - 1);
            grid.Invalidate();
        });
    } else if (key == Qt::Key_Delete) {
        if (parts->Count() < 1) return;
        key = 0;
        host_.steps().Step([&] {
            parts->Delete(grid.Row() - 1);
            grid.Invalidate();
        });
    }
}

void TPartGridBinding::RunPopOut() {
    {
        TForm5 editor(&host_.form(), host_.settings());
        editor.Columns = &columns_;
        // The editor is the connection's context object, so the connection ends with it and the
        // captured reference is not used afterwards.
        QObject::connect(editor.BandList, &QComboBox::currentIndexChanged, &editor, [this, &editor] {
            host_.guarded([&] { BandListChange(*editor.BandList, *editor.DrawGrid2); });
        });
        RunEditor(editor, *editor.DrawGrid2, 3, 1);
    }
    grid_.Invalidate();
}

}  // namespace vornedit
