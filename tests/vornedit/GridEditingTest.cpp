// Editing the raws and parts grids through their widgets: in-place editing,
// keys, tab stops, row moves, double clicks and the type lists.
#include <QClipboard>

#include "tests/support/TestSupport.h"
#include "tests/vornedit/GridFixture.h"
#include "tests/vornedit/TaskEditFixture.h"
#include "vornedit/dialogs/Unit3.h"

using namespace vornedit;
using namespace kw::test;

namespace {

// Drives the docked raws and parts grids with simulated keys, clicks and direct handler calls,
// then checks the task's store, the current cell, the recorded messages and the number of
// data-change events. SetUp paints both grids first, which gives the empty task the raw and part
// that the tests reach as raw(0) and part(0). Grid row 0 is the header, so grid row n shows list
// item n - 1. Setup values are written straight to the store, while the edits under test go
// through the widgets or their handlers. The closing test follows a whole task from typing and
// pasting to a saved file.
constexpr const char* kRefused = "Value can not be modified when used number is not zero!";

// Default raws columns: 0 No., 1 Type, 2 Spec, 3 Name, 4 X-Size, 5 Y-Size,
// 6 Stock Number, 7 Left Number, 8 Cut Width. Parts: 0 No., 1 Type, 2 Spec,
// 3 Name, 4 X-Size, 5 Y-Size, 6 DirYX, 7 DirID, 8 Plan Number, 9 Left Number.
class GridEditingTest : public GridFixture {
protected:
    // The base class has to build the task and show the control before anything can be painted.
    // The paint adds the first raw and part and ends by zeroing the event count, so a test's count
    // starts with its own actions.
    void SetUp() override {
        GridFixture::SetUp();
        paintGrids();
    }
    TDrawGrid* raws() { return edit->DrawGrid1; }
    TDrawGrid* parts() { return edit->DrawGrid2; }
    // Packs a cell as (column, row), so QPoint(4, 1) is X-Size of the first item.
    QPoint current(TDrawGrid* g) { return {g->Col(), g->Row()}; }
};

}  // namespace

TEST_F(GridEditingTest, TypingAppliesEveryKeystrokeToTheStore) {
    ASSERT_TRUE(raws()->setCurrent(3, 1));
    // Three characters store "O", "Oa" and "Oak" in turn, which is where the three events below
    // come from.
    QTest::keyClicks(raws(), "Oak");
    EXPECT_EQ(raw(0)->Name(), "Oak");
    EXPECT_EQ(events, 3);  // one checkpoint and event per change
    ASSERT_TRUE(raws()->EditorMode());

    // Enter moves to the next tab stop; the editor follows with its text.
    press(raws(), Qt::Key_Return);
    EXPECT_EQ(current(raws()), QPoint(4, 1));
    // The new raw has an X-Size of 0, and the editor shows it with two decimals.
    EXPECT_EQ(raws()->InplaceEditor()->text(), "0.00");
    // The keys go to the open editor this time, not to the grid. The stored 2440 shows that the
    // typed digits replace the "0.00" instead of being added to it.
    QTest::keyClicks(raws()->InplaceEditor(), "2440");
    EXPECT_EQ(raw(0)->XSize(), 2440);

    ASSERT_TRUE(parts()->setCurrent(4, 1));
    // Drops the events of the raws part above, so that the five expected below match the five
    // characters of "-12.5". The "-" is counted too, although it is not a number.
    events = 0;
    QTest::keyClicks(parts(), "-12.5");  // the lone "-" is skipped in the parts grid
    EXPECT_EQ(part(0)->XSize(), -12);    // Scale 1: -12.5 rounds half to even
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(events, 5);
}

TEST_F(GridEditingTest, RawsEditorShowsInfiniteAsMinusOneAndRefusesALoneMinus) {
    raw(0)->setStockNumber(-1);
    ASSERT_TRUE(raws()->setCurrent(6, 1));
    press(raws(), Qt::Key_F2);
    ASSERT_TRUE(raws()->EditorMode());
    EXPECT_EQ(raws()->InplaceEditor()->text(), "-1");

    // The store changes behind the open editor, which still holds "-1". Hiding the editor makes
    // the next key start a new entry.
    raw(0)->setStockNumber(4);
    raws()->HideEditor();
    QTest::keyClicks(raws(), "-");
    EXPECT_TRUE(messages.empty()) << "typing goes on in the cell";
    EXPECT_EQ(raw(0)->StockNumber(), 4);
    // A count of one also shows that the direct store writes and the F2 above raised no event.
    EXPECT_EQ(events, 1);  // the change is still notified
    // Leaving the cell says what is wrong and stays on it.
    QTest::keyClick(raws()->InplaceEditor(), Qt::Key_Tab);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Error");
    EXPECT_EQ(messages[0].text, "'-' is not a number.");
    EXPECT_EQ(current(raws()), QPoint(6, 1));
    EXPECT_EQ(raw(0)->StockNumber(), 4);
}

TEST_F(GridEditingTest, ALetterInANumberCellIsNamedAsNoNumberAndTypingContinues) {
    ASSERT_TRUE(parts()->setCurrent(4, 1));  // X-Size
    QTest::keyClicks(parts(), "12a");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(parts()->InplaceEditor()->text(), "12a");
    QTest::keyClick(parts()->InplaceEditor(), Qt::Key_Backspace);
    QTest::keyClick(parts()->InplaceEditor(), Qt::Key_Return);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(part(0)->XSize(), 12);

    ASSERT_TRUE(parts()->setCurrent(4, 1));
    QTest::keyClicks(parts(), "1,500");  // 1500 here, 1.5 where ',' is the point
    QTest::keyClick(parts()->InplaceEditor(), Qt::Key_Tab);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text.rfind("'1,500' is ambiguous", 0), 0u) << messages[0].text;
    EXPECT_EQ(part(0)->XSize(), 12) << "the value from before the edit";
    EXPECT_EQ(current(parts()), QPoint(4, 1));
}

// A text that is no number, left with Tab or Enter, is refused and the item
// keeps the value it had before the edit began, not the number its first
// keystrokes made; Escape cancels an edit. Both grids, both notations.
TEST_F(GridEditingTest, ARefusedOrCancelledEntryKeepsTheValueFromBeforeTheEdit) {
    const kw::NumberNotation before = kw::displayNotation();
    const kw::NumberNotation german{",", "."};
    const struct {
        bool rawsGrid;
        kw::NumberNotation notation;
        const char* typed;
        Qt::Key key;
        const char* message;  // its beginning; none for Escape
    } cases[] = {
        {true, before, "56o", Qt::Key_Tab, "'56o' is not a number"},
        {false, before, "56o", Qt::Key_Return, "'56o' is not a number"},
        {true, german, "1.500", Qt::Key_Return, "'1.500' is ambiguous"},
        {false, german, "1.500", Qt::Key_Tab, "'1.500' is ambiguous"},
        {true, before, "12", Qt::Key_Escape, nullptr},
        {false, german, "1,5", Qt::Key_Escape, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rawsGrid ? "raws " : "parts ") + c.typed);
        kw::setDisplayNotation(c.notation);
        raw(0)->setXSize(564);
        part(0)->setXSize(564);
        TDrawGrid* grid = c.rawsGrid ? raws() : parts();
        const auto xSize = [&] { return c.rawsGrid ? raw(0)->XSize() : part(0)->XSize(); };
        ASSERT_TRUE(grid->setCurrent(4, 1));
        messages.clear();
        QTest::keyClicks(grid, c.typed);
        ASSERT_TRUE(grid->EditorMode());
        QTest::keyClick(grid->InplaceEditor(), c.key);
        EXPECT_EQ(xSize(), 564);
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text.rfind(c.message, 0), 0u) << messages[0].text;
            EXPECT_EQ(grid->InplaceEditor()->text().toStdString(), c.notation.decimalPoint == "," ? "564,00" : "564.00");
        } else {
            EXPECT_TRUE(messages.empty());
            EXPECT_FALSE(grid->EditorMode());
        }
        grid->HideEditor();
    }
    kw::setDisplayNotation(before);
}

// However the cell is left, a text that is no number is named, and the item
// keeps its value from before the edit: an arrow key, a click on another cell
// or a click on another widget say what Tab and Enter say.
TEST_F(GridEditingTest, ARefusedEntryIsNamedHoweverTheCellIsLeft) {
    enum Leave { Down, Up, ClickCell, ClickElsewhere };
    const struct {
        bool rawsGrid;
        Leave leave;
        int row;        // the row edited
        QPoint target;  // the current cell afterwards
    } cases[] = {
        {false, Down, 1, {4, 2}},       {true, Up, 2, {4, 1}},
        {true, ClickCell, 1, {5, 1}},   {false, ClickCell, 2, {3, 1}},
        {true, ClickElsewhere, 1, {4, 1}}, {false, ClickElsewhere, 2, {4, 2}},
    };
    task->Raws()->Add();
    task->Parts()->Add();
    paintGrids();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rawsGrid ? "raws " : "parts ") + std::to_string(c.leave));
        TDrawGrid* grid = c.rawsGrid ? raws() : parts();
        TDrawGrid* other = c.rawsGrid ? parts() : raws();
        const auto xSize = [&] { return c.rawsGrid ? raw(c.row - 1)->XSize() : part(c.row - 1)->XSize(); };
        raw(c.row - 1)->setXSize(564);
        part(c.row - 1)->setXSize(564);
        ASSERT_TRUE(grid->setCurrent(4, c.row));
        grid->setFocus();
        messages.clear();
        QTest::keyClicks(grid, "56o");
        ASSERT_TRUE(grid->EditorMode());
        switch (c.leave) {
        case Down: QTest::keyClick(grid->InplaceEditor(), Qt::Key_Down); break;
        case Up: QTest::keyClick(grid->InplaceEditor(), Qt::Key_Up); break;
        case ClickCell:
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(c.target.x(), c.target.y()).center());
            break;
        case ClickElsewhere:
            QTest::mouseClick(other->viewport(), Qt::LeftButton, {}, other->CellRect(1, 0).center());
            break;
        }
        QApplication::processEvents();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text.rfind("'56o' is not a number", 0), 0u) << messages[0].text;
        EXPECT_EQ(xSize(), 564);
        EXPECT_EQ(current(grid), c.target);
        if (c.leave == ClickElsewhere) {
            ASSERT_TRUE(grid->EditorMode());
            EXPECT_EQ(grid->InplaceEditor()->text(), "564.00") << "the editor shows the value kept";
        }
        grid->HideEditor();
        QApplication::processEvents();
        EXPECT_EQ(messages.size(), 1u) << "named once";
    }
}

// Typing a cell is one undo step; Delete in a grid is one.
TEST_F(GridEditingTest, TypingACellAndDeletingARowAreOneUndoStepEach) {
    ASSERT_TRUE(parts()->setCurrent(3, 1));
    QTest::keyClicks(parts(), "Door");
    press(parts(), Qt::Key_Return);
    ASSERT_TRUE(parts()->setCurrent(3, 1));
    task->Parts()->Add()->setName("Shelf");
    press(parts(), Qt::Key_Delete);
    ASSERT_EQ(task->Parts()->Count(), 1);
    EXPECT_EQ(part(0)->Name(), "Shelf");
    edit->Undo1Click();
    ASSERT_EQ(task->Parts()->Count(), 2);
    EXPECT_EQ(part(0)->Name(), "Door");
    edit->Undo1Click();
    ASSERT_EQ(task->Parts()->Count(), 1) << "the part added outside the grid is a step before the delete";
    EXPECT_EQ(part(0)->Name(), "Door");
    // Undo while a cell is being typed closes its editor: it would type on
    // into a text the task no longer holds.
    ASSERT_TRUE(parts()->setCurrent(3, 1));
    QTest::keyClicks(parts(), "Lid");
    edit->Undo1Click();
    EXPECT_FALSE(parts()->EditorMode());
    EXPECT_EQ(part(0)->Name(), "Door");
    edit->Undo1Click();
    EXPECT_EQ(part(0)->Name(), "") << "all four keystrokes in one step";
}

TEST_F(GridEditingTest, StoreRefusalKeepsTheValueAndTellsTheUser) {
    raw(0)->setXSize(1000);
    // The size is written before the used number, because a used number other than zero is what
    // makes the store refuse the edit below.
    raw(0)->setUsedNumber(2);
    ASSERT_TRUE(raws()->setCurrent(4, 1));
    QTest::keyClicks(raws(), "5");
    EXPECT_EQ(raw(0)->XSize(), 1000);
    // A refusal by the store is reported on the keystroke itself, while text that is not a number
    // waits until the cell is left.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kRefused);
    EXPECT_TRUE(raw(0)->Committed());
}

TEST_F(GridEditingTest, TabAtTheLastStopOfTheLastRowAppendsACopy) {
    raw(0)->setName("Board");
    raw(0)->setXSize(2440);
    raw(0)->setYSize(1220);
    raw(0)->setStockNumber(7);
    raw(0)->setUsedNumber(1);
    // The copy keeps what may repeat, here the stock number 7, and starts with an empty name, zero
    // sizes and a used number of 0.
    ASSERT_TRUE(raws()->setCurrent(6, 1));  // Stock Number, the last tab stop
    press(raws(), Qt::Key_Tab);
    ASSERT_EQ(task->Raws()->Count(), 2);
    EXPECT_EQ(raw(1)->Name(), "");
    EXPECT_EQ(raw(1)->XSize(), 0);
    EXPECT_EQ(raw(1)->YSize(), 0);
    EXPECT_EQ(raw(1)->UsedNumber(), 0);
    EXPECT_EQ(raw(1)->StockNumber(), 7);
    // The new raw's Name cell is current, ready for typing. The row count of 3 is the header plus
    // two raws.
    EXPECT_EQ(current(raws()), QPoint(3, 2));
    EXPECT_EQ(raws()->RowCount(), 3);
    EXPECT_EQ(events, 1);

    part(0)->setName("Door");
    part(0)->setXSize(700);
    part(0)->setPlanNumber(4);
    ASSERT_TRUE(parts()->setCurrent(8, 1));  // Plan Number, the last tab stop
    press(parts(), Qt::Key_Tab);
    ASSERT_EQ(task->Parts()->Count(), 2);
    EXPECT_EQ(part(1)->Name(), "");
    EXPECT_EQ(part(1)->XSize(), 0);
    EXPECT_EQ(part(1)->PlanNumber(), 4);
    EXPECT_EQ(current(parts()), QPoint(3, 2));
}

TEST_F(GridEditingTest, TabReachesEveryColumnTakingInputAndPassesOverTheOthers) {
    ASSERT_TRUE(parts()->setCurrent(5, 1));  // Y-Size
    press(parts(), Qt::Key_Tab);
    EXPECT_EQ(current(parts()), QPoint(6, 1));  // DirYX, a check column
    press(parts(), Qt::Key_Tab);
    EXPECT_EQ(current(parts()), QPoint(8, 1));  // Plan Number; DirID cannot be edited
    EXPECT_EQ(task->Parts()->Count(), 1);
    // The two Tabs account for the two events, although no value was typed and no part was added.
    EXPECT_EQ(events, 2);
}

TEST_F(GridEditingTest, ShiftTabGoesBackAndCheckPicturesToggleWithAClickAndSpace) {
    ASSERT_TRUE(parts()->setCurrent(8, 1));  // Plan Number
    press(parts(), Qt::Key_Backtab);
    EXPECT_EQ(current(parts()), QPoint(6, 1));  // back past DirID to DirYX
    press(parts(), Qt::Key_Backtab);
    EXPECT_EQ(current(parts()), QPoint(5, 1));
    ASSERT_TRUE(parts()->setCurrent(3, 1));
    press(parts(), Qt::Key_Backtab);
    EXPECT_EQ(current(parts()), QPoint(3, 1)) << "the first stop of the first row stays";

    // DirYX cannot be edited in the default set; its check picture still toggles.
    part(0)->setDirYX(false);
    paint(parts());
    // The current cell is (3, 1) before this click, so a single click has to do two things: make
    // the DirYX cell current and flip its value. Space then acts on that same cell and flips it
    // back.
    QTest::mouseClick(parts()->viewport(), Qt::LeftButton, {}, parts()->CellRect(6, 1).center());
    EXPECT_TRUE(part(0)->DirYX());
    EXPECT_EQ(current(parts()), QPoint(6, 1));
    press(parts(), Qt::Key_Space);
    EXPECT_FALSE(part(0)->DirYX());
    EXPECT_FALSE(parts()->EditorMode()) << "Space toggles, it types nothing";

    // The default raws columns end at 8, so the added column becomes column 9, the last one. With
    // CanEdit off, the toggles below come from the check picture and not from cell editing.
    auto& use = edit->RawColumns.Add();
    use.ColType = kRawUseFirst;
    use.CanEdit = false;
    paint(raws());
    QTest::mouseClick(raws()->viewport(), Qt::LeftButton, {}, raws()->CellRect(raws()->ColCount() - 1, 1).center());
    EXPECT_TRUE(raw(0)->UseFirst());
    press(raws(), Qt::Key_Space);
    EXPECT_FALSE(raw(0)->UseFirst());
}

TEST_F(GridEditingTest, InsertDeleteAndDownOnTheLastRaw) {
    raw(0)->setName("A");
    press(raws(), Qt::Key_Insert);
    ASSERT_EQ(task->Raws()->Count(), 2);
    EXPECT_EQ(raw(1)->Name(), "A");  // the new raw comes before the current one
    paint(raws());
    ASSERT_TRUE(raws()->setCurrent(3, 2));
    press(raws(), Qt::Key_Down);  // on the last row
    EXPECT_EQ(task->Raws()->Count(), 3);
    EXPECT_EQ(raw(2)->Name(), "A");
    press(raws(), Qt::Key_Delete);
    EXPECT_EQ(task->Raws()->Count(), 2);
    // Insert, Down and Delete give one event apiece, while the raw count goes 1, 2, 3, 2.
    EXPECT_EQ(events, 3);

    part(0)->setName("P");
    press(parts(), Qt::Key_Insert);
    EXPECT_EQ(task->Parts()->Count(), 2);
    // Delete takes the part that was just inserted, so "P" is the one left at index 0.
    press(parts(), Qt::Key_Delete);
    ASSERT_EQ(task->Parts()->Count(), 1);
    EXPECT_EQ(part(0)->Name(), "P");
    EXPECT_EQ(events, 5);
}

// The grids show one part in an empty list; that part is in the delete's
// step, so one Undo brings the deleted part back, and Redo still works.
TEST_F(GridEditingTest, DeletingTheOnlyPartIsUndoneInOnePress) {
    part(0)->setName("Door");
    press(parts(), Qt::Key_Delete);
    paint(parts());
    ASSERT_EQ(task->Parts()->Count(), 1);
    EXPECT_EQ(part(0)->Name(), "");
    edit->Undo1Click();
    paint(parts());
    EXPECT_EQ(part(0)->Name(), "Door");
    ASSERT_TRUE(history->CanRedo());
    edit->Redo1Click();
    EXPECT_EQ(part(0)->Name(), "");
}

TEST_F(GridEditingTest, DeleteWithoutItemsDoesNothing) {
    // The key follows without a call to paint in between, since painting an empty list would give
    // it a first part again and leave something to delete.
    task->Parts()->Clear();
    press(parts(), Qt::Key_Delete);
    EXPECT_EQ(task->Parts()->Count(), 0);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(GridEditingTest, DeletingARawThatAJobUsesIsReportedNotLost) {
    addJob(*task);
    press(raws(), Qt::Key_Delete);
    EXPECT_EQ(task->Raws()->Count(), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Error");
}

TEST_F(GridEditingTest, RowMovesAreRefusedWhileJobsExist) {
    raw(0)->setName("A");
    task->Raws()->Add()->setName("B");
    // The handler takes grid rows, so moving row 1 to row 2 swaps items 0 and 1, and the order A,
    // B becomes B, A.
    edit->DrawGrid1RowMoved(*raws(), 1, 2);
    EXPECT_EQ(raw(0)->Name(), "B");
    EXPECT_EQ(raw(1)->Name(), "A");
    EXPECT_EQ(events, 1);

    addJob(*task);
    edit->DrawGrid1RowMoved(*raws(), 1, 2);
    EXPECT_EQ(raw(0)->Name(), "B");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Error");
    EXPECT_EQ(messages[0].text, "Operation is not allowed!");
    // Still the one event of the first move: a refused move changes nothing and announces nothing.
    EXPECT_EQ(events, 1);
}

TEST_F(GridEditingTest, DoubleClickTogglesFlagsAndOpensThePopOutElsewhere) {
    edit->PartColumns.Item(6).CanEdit = true;  // DirYX
    ASSERT_TRUE(parts()->setCurrent(6, 1));
    part(0)->setDirYX(false);
    edit->DrawGrid2DblClick(*parts());
    EXPECT_TRUE(part(0)->DirYX());
    edit->DrawGrid2DblClick(*parts());
    EXPECT_FALSE(part(0)->DirYX());
    EXPECT_EQ(events, 2);

    auto& use = edit->RawColumns.Add();
    use.ColType = kRawUseFirst;
    use.CanEdit = true;
    paint(raws());
    ASSERT_TRUE(raws()->setCurrent(9, 1));
    edit->DrawGrid1DblClick(*raws());
    EXPECT_TRUE(raw(0)->UseFirst());

    // Another column opens the "Raws Editor"; "Paste" targets it meanwhile.
    QAction* paste = edit->PopupMenu1->findChild<QAction*>("Paste1");
    // Starts at a value that no check expects, so the test fails if the window is not opened and
    // the lambda does not run.
    int pasteTag = -1;
    QString caption;
    // Runs inside the double-click handler in place of the modal loop, so the tag is read while
    // the window counts as open. It is 2 then, and back at 0 once the handler has returned.
    runModal = [&](QDialog& d) {
        caption = d.windowTitle();
        pasteTag = paste->data().toInt();
        return 0;
    };
    ASSERT_TRUE(raws()->setCurrent(3, 1));
    edit->DrawGrid1DblClick(*raws());
    EXPECT_EQ(caption, "Raws Editor");
    EXPECT_EQ(pasteTag, 2);
    EXPECT_EQ(paste->data().toInt(), 0);
}

TEST_F(GridEditingTest, TypeListWritesAtOnceAndEnterMovesOn) {
    raw(0)->setRawType(kw::kTypeRect);
    ASSERT_TRUE(raws()->setCurrent(1, 1));
    ASSERT_TRUE(edit->ComboBox1->isVisible());
    EXPECT_EQ(edit->ComboBox1->currentIndex(), 1);
    edit->ComboBox1->setCurrentIndex(2);
    EXPECT_EQ(raw(0)->RawType(), kw::kTypeCube);
    EXPECT_EQ(events, 1) << "the container hears of the change";
    QTest::keyClick(edit->ComboBox1, Qt::Key_Return);
    EXPECT_FALSE(edit->ComboBox1->isVisible());
    EXPECT_EQ(current(raws()), QPoint(3, 1));

    // A type typed into the parts list is written as it is typed, in any
    // letter case, without Enter; a text that names no type leaves the
    // part's type alone.
    part(0)->setPartType(kw::kTypeLine);
    ASSERT_TRUE(parts()->setCurrent(1, 1));
    QLineEdit* typed = edit->ComboBox5->lineEdit();
    typed->clear();
    QTest::keyClicks(typed, "cube");
    EXPECT_EQ(part(0)->PartType(), kw::kTypeCube);
    typed->clear();
    QTest::keyClicks(typed, "board");
    EXPECT_EQ(part(0)->PartType(), kw::kTypeCube);
    EXPECT_EQ(edit->ComboBox5->count(), 3);
    QTest::keyClick(typed, Qt::Key_Return);
    EXPECT_EQ(edit->ComboBox5->count(), 3) << "a typed text is no new entry";
    EXPECT_EQ(part(0)->PartType(), kw::kTypeCube);
    // Typed type texts are read in any case.
    parts()->HideEditor();
    QTest::keyClicks(parts(), "CUBE");
    EXPECT_EQ(part(0)->PartType(), kw::kTypeCube);
}

TEST_F(GridEditingTest, BandColumnsOfferTheTasksBandsAndEachChoiceIsOneUndoStep) {
    task->Bands()->Add()->setName("Oak");
    task->Bands()->Add()->setName("PVC");
    auto& column = edit->PartColumns.Add();
    column.Caption = "Band Right";
    column.ColType = kPartBandRight;
    const int col = edit->PartColumns.Count() - 1;
    paintGrids();
    history->Checkpoint();

    ASSERT_TRUE(parts()->setCurrent(col, 1));
    QComboBox* list = edit->BandList;
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->geometry().topLeft(), parts()->CellRect(col, 1).topLeft());
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), "(none)");
    EXPECT_EQ(list->itemText(2), "PVC");
    EXPECT_EQ(list->currentIndex(), 0);

    list->setCurrentIndex(2);
    EXPECT_EQ(part(0)->BandRight(), 1);
    EXPECT_EQ(part(0)->BandTop(), -1);
    EXPECT_EQ(edit->PartCellText(0, kPartBandRight), "PVC");
    EXPECT_EQ(events, 1);
    list->setCurrentIndex(0);
    EXPECT_EQ(part(0)->BandRight(), -1);
    EXPECT_EQ(events, 2);
    edit->Undo1Click();
    EXPECT_EQ(part(0)->BandRight(), 1);
    edit->Undo1Click();
    EXPECT_EQ(part(0)->BandRight(), -1);

    // Another column hides the list; the cell shows the band again next time.
    part(0)->setBandRight(0);
    ASSERT_TRUE(parts()->setCurrent(3, 1));
    EXPECT_FALSE(list->isVisible());
    ASSERT_TRUE(parts()->setCurrent(col, 1));
    EXPECT_EQ(list->currentIndex(), 1);
}

TEST_F(GridEditingTest, RawsHeaderShowsTheFontName) {
    edit->Panel5Click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "");
    // The family depends on the platform, so the expected text is read from the control instead of
    // being written out here.
    EXPECT_EQ(messages[0].text, edit->font().family().toStdString());
}

TEST_F(GridEditingTest, HandlersDoNothingWithoutAHistory) {
    edit->setTaskHistory(nullptr);
    // Held in a variable so that the test can see whether the handler changed it; an unchanged key
    // shows that it was not consumed.
    int key = Qt::Key_Delete;
    edit->DrawGrid1KeyDown(*raws(), key);
    EXPECT_EQ(key, Qt::Key_Delete);
    edit->DrawGrid2DblClick(*parts());
    edit->SetRawCell(0, kRawName, "x");
    // raw(0) still works here because the fixture holds the task itself, apart from the control's
    // history.
    EXPECT_EQ(raw(0)->Name(), "");
    EXPECT_TRUE(messages.empty());
}

TEST_F(GridEditingTest, TheCurrentCellIsScrolledIntoView) {
    // With the raw that the first paint added, this makes 61 raws, so row 61 is the last one and
    // lies far below the visible area.
    for (int i = 0; i < 60; ++i) task->Raws()->Add();
    paint(raws());
    ASSERT_TRUE(raws()->setCurrent(6, 61));
    const QRect cell = raws()->CellRect(6, 61);
    EXPECT_TRUE(raws()->viewport()->rect().contains(cell));
    EXPECT_GE(cell.top(), raws()->DefaultRowHeight());  // not under the fixed row
    ASSERT_TRUE(raws()->setCurrent(3, 1));
    // Going back to row 1 has to scroll up fully, so that the row sits directly below the header.
    EXPECT_EQ(raws()->CellRect(3, 1).top(), raws()->DefaultRowHeight());
}

TEST_F(GridEditingTest, ANewTaskIsTypedAndPastedThenSaved) {
    // Raws: a click on the first Name cell, then text and Enter from stop to stop.
    ASSERT_TRUE(raws()->setCurrent(3, 1));
    QTest::keyClicks(raws(), "Oak");
    // Enter leads from Name through X-Size and Y-Size to Stock Number, so the values land in
    // columns 4, 5 and 6.
    for (const char* value : {"2440", "1220", "10"}) {
        press(raws(), Qt::Key_Return);
        // The keys go to whichever widget has the focus after Enter, as a user's typing would.
        QTest::keyClicks(QApplication::focusWidget(), value);
    }
    // Parts: rows copied from a spreadsheet, then one plan number typed.
    ASSERT_TRUE(parts()->setCurrent(3, 1));
    // Tabs separate columns and line ends separate rows. Pasting at Name fills Name, X-Size and
    // Y-Size, and the second line needs a part that does not exist yet, so the paste adds it.
    QApplication::clipboard()->setText("Door\t700\t2000\r\nShelf\t560\t300\r\n");
    edit->PopupMenu4->findChild<QAction*>("Paste2")->trigger();
    // Lets the grid take up the added part before its row 2 is made current.
    paint(parts());
    ASSERT_TRUE(parts()->setCurrent(8, 2));
    QTest::keyClicks(parts(), "4");
    EXPECT_TRUE(messages.empty());
    EXPECT_GT(events, 0);  // the container hears of the changes

    TempDir dir;
    task->SaveToFile(dir.file("new.vnt"));
    // A second task reads the file back, so the checks below see what was saved and not what is
    // still in memory.
    auto saved = kw::CoTask::Create();
    saved->LoadFromFile(dir.file("new.vnt"));
    ASSERT_EQ(saved->Raws()->Count(), 1);
    const auto r = saved->Raws()->Item(0);
    EXPECT_EQ(r->Name(), "Oak");
    EXPECT_EQ(r->XSize(), 2440);
    EXPECT_EQ(r->YSize(), 1220);
    EXPECT_EQ(r->StockNumber(), 10);
    ASSERT_EQ(saved->Parts()->Count(), 2);
    EXPECT_EQ(saved->Parts()->Item(0)->Name(), "Door");
    EXPECT_EQ(saved->Parts()->Item(0)->YSize(), 2000);
    EXPECT_EQ(saved->Parts()->Item(1)->XSize(), 560);
    EXPECT_EQ(saved->Parts()->Item(1)->PlanNumber(), 4);
}
