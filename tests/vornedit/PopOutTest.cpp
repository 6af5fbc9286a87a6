// The "Raws Editor" and "Parts Editor" pop-out windows, alone and opened by
// the control with its handlers routed to their grids.
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>

#include "tests/vornedit/GridFixture.h"
#include "tests/vornedit/TaskEditFixture.h"
#include "vornedit/control/GridWidgets.h"
#include "vornedit/dialogs/Unit3.h"
#include "vornedit/dialogs/Unit5.h"

using namespace vornedit;
using namespace kw::test;

namespace {

// Checks the pop-out editors in two settings: built directly by a test, which then supplies
// history, columns and grid size itself, and opened by the control through a double click. In the
// second case the fixture's modal hook runs the test's steps while the double-click handler is
// still waiting, so edits, row drags and pastes in the window can be checked against the shared
// task. The first raw and part are added by hand, without waiting for a paint to create them.
class PopOutTest : public GridFixture {
protected:
    // The base class creates the task, so it has to run before the lists are filled. The raw
    // starts as a line, which the drop-down test relies on.
    void SetUp() override {
        GridFixture::SetUp();
        rawCols.LoadDefaults();
        partCols.LoadDefaults();
        task->Raws()->Add()->setRawType(kw::kTypeLine);
        task->Parts()->Add();
    }
    // The forms keep pointers to these collections. As fixture members they outlive the forms,
    // which are local to the tests.
    TRawColCollection rawCols;
    TPartColCollection partCols;
};

}  // namespace

TEST_F(PopOutTest, PlacementStartsFullScreenAndIsRemembered) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    {
        // The inner block destroys this form before the settings are read, so its placement has to
        // be in the store by then. The next form of the same kind starts from it.
        TForm3 form(nullptr, settings);
        EXPECT_EQ(form.windowTitle(), "Raws Editor");
        EXPECT_EQ(form.geometry(), QRect(QPoint(0, 0), screen));
        form.setGeometry(40, 30, 500, 400);
    }
    EXPECT_EQ(settings->readInt("Raws Editor", "Form Width", 0), 500);
    TForm3 again(nullptr, settings);
    EXPECT_EQ(again.geometry(), QRect(40, 30, 500, 400));
    TForm5 parts(nullptr, settings);  // its own section
    EXPECT_EQ(parts.geometry(), QRect(QPoint(0, 0), screen));
    EXPECT_EQ(parts.DrawGrid2->Tag(), 123);
    EXPECT_TRUE(parts.DrawGrid2->RowMoving());
}

TEST_F(PopOutTest, EnteringTheEmptyRowAppendsOneItem) {
    TForm3 form(nullptr, settings);
    form.TaskHistory = history;
    form.Columns = &rawCols;
    form.DrawGrid1->setColCount(rawCols.Count());
    // Three rows are the header, the one existing raw and an empty row. Entering row 1 adds
    // nothing; entering row 2 goes past the last raw and appends one.
    form.DrawGrid1->setRowCount(3);
    EXPECT_TRUE(form.DrawGrid1->setCurrent(3, 1));
    EXPECT_EQ(task->Raws()->Count(), 1);
    EXPECT_TRUE(form.DrawGrid1->setCurrent(3, 2));
    EXPECT_EQ(task->Raws()->Count(), 2);
    EXPECT_FALSE(form.DrawGrid1->setCurrent(7, 2));  // Left Number cannot be edited
}

TEST_F(PopOutTest, TypeDropDownsShowAndWriteTheType) {
    TForm3 raws(nullptr, settings);
    raws.TaskHistory = history;
    raws.Columns = &rawCols;
    raws.DrawGrid1->setColCount(rawCols.Count());
    raws.show();
    ASSERT_TRUE(raws.DrawGrid1->setCurrent(1, 1));
    EXPECT_TRUE(raws.ComboBox1->isVisible());
    EXPECT_FALSE(raws.ComboBox1->isEditable());
    EXPECT_EQ(raws.ComboBox1->currentIndex(), kw::kTypeLine);
    EXPECT_EQ(raws.ComboBox1->geometry().topLeft(), raws.DrawGrid1->CellRect(1, 1).topLeft());
    raws.ComboBox1->setCurrentIndex(2);  // "Cube", without Enter
    EXPECT_EQ(raw(0)->RawType(), kw::kTypeCube);
    int moved = 0;
    raws.NextTabStop = [&](TDrawGrid&) { ++moved; };
    QTest::keyClick(raws.ComboBox1, Qt::Key_Return);
    EXPECT_EQ(moved, 1);
    EXPECT_FALSE(raws.ComboBox1->isVisible());

    TForm5 parts(nullptr, settings);
    parts.TaskHistory = history;
    parts.Columns = &partCols;
    parts.DrawGrid2->setColCount(partCols.Count());
    parts.show();
    ASSERT_TRUE(parts.DrawGrid2->setCurrent(1, 1));
    EXPECT_TRUE(parts.ComboBox5->isEditable());
    parts.ComboBox5->setCurrentIndex(0);
    EXPECT_EQ(part(0)->PartType(), kw::kTypeLine);
    parts.ComboBox5->lineEdit()->clear();
    QTest::keyClicks(parts.ComboBox5->lineEdit(), "Rect");  // written as typed
    EXPECT_EQ(part(0)->PartType(), kw::kTypeRect);
}

TEST_F(PopOutTest, ControlRoutesItsHandlersToThePartsEditor) {
    paint(edit->DrawGrid2);
    events = 0;
    int opened = 0;
    runModal = [&](QDialog& d) {
        ++opened;
        auto& form = dynamic_cast<TForm5&>(d);
        TDrawGrid* grid = form.DrawGrid2;
        form.show();
        paint(grid);
        EXPECT_EQ(grid->ColCount(), edit->PartColumns.Count());
        EXPECT_EQ(edit->PopupMenu4->findChild<QAction*>("Paste2")->data().toInt(), 3);

        // Editing and keys go to the control's parts handlers.
        // A type picked in the window's list is a change the container hears of.
        EXPECT_TRUE(grid->setCurrent(1, 1));
        const int before = events;
        form.ComboBox5->setCurrentIndex(kw::kTypeCube);
        EXPECT_EQ(part(0)->PartType(), kw::kTypeCube);
        EXPECT_EQ(events, before + 1);
        EXPECT_TRUE(grid->setCurrent(3, 1));
        QTest::keyClicks(grid, "Lid");
        EXPECT_EQ(part(0)->Name(), "Lid");
        // A refused entry and Escape keep the value from before the edit.
        part(0)->setXSize(564);
        EXPECT_TRUE(grid->setCurrent(4, 1));
        QTest::keyClicks(grid, "56o");
        QTest::keyClick(grid->InplaceEditor(), Qt::Key_Tab);
        EXPECT_EQ(part(0)->XSize(), 564);
        EXPECT_EQ(messages.size(), 1u);
        QTest::keyClicks(grid->InplaceEditor(), "12");
        QTest::keyClick(grid->InplaceEditor(), Qt::Key_Escape);
        EXPECT_EQ(part(0)->XSize(), 564);
        // Left by a click on another cell, a refused entry is named as well.
        QApplication::processEvents();
        QTest::keyClicks(grid, "56o");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(3, 1).center());
        QApplication::processEvents();
        EXPECT_EQ(messages.size(), 2u);
        EXPECT_EQ(part(0)->XSize(), 564);
        EXPECT_TRUE(grid->setCurrent(3, 1));
        QTest::keyClick(grid, Qt::Key_Insert);
        EXPECT_EQ(task->Parts()->Count(), 2);

        // Rows are dragged by their number cell.
        paint(grid);
        const QPoint from = grid->CellRect(0, 1).center();
        const QPoint to = grid->CellRect(0, 2).center();
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, to);
        EXPECT_EQ(part(0)->Name(), "Lid");
        EXPECT_EQ(part(1)->Name(), "");

        // A press on a row's number makes that row current, as in the docked grid.
        EXPECT_TRUE(grid->setCurrent(4, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(0, 2).center());
        EXPECT_EQ(QPoint(grid->Col(), grid->Row()), QPoint(4, 2));

        // Paste goes to the pop-out's grid; a double click there opens nothing.
        EXPECT_TRUE(grid->setCurrent(3, 2));
        QApplication::clipboard()->setText("Top\t\r\n");
        edit->Paste1Click(3);
        EXPECT_EQ(part(1)->Name(), "Top");
        grid->OnDblClick();

        // A band column shows the pop-out's own band list; a choice is a step.
        const int band = edit->PartColumns.Count() - 1;
        paint(grid);
        EXPECT_TRUE(grid->setCurrent(band, 1));
        EXPECT_TRUE(form.BandList->isVisible());
        const int beforeBand = events;
        form.BandList->setCurrentIndex(1);
        EXPECT_EQ(part(0)->BandLeft(), 0);
        EXPECT_EQ(events, beforeBand + 1);
        return 0;
    };
    task->Bands()->Add()->setName("Oak");
    auto& column = edit->PartColumns.Add();
    column.Caption = "Band Left";
    column.ColType = kPartBandLeft;
    ASSERT_TRUE(edit->DrawGrid2->setCurrent(3, 1));
    edit->DrawGrid2DblClick(*edit->DrawGrid2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(edit->PopupMenu4->findChild<QAction*>("Paste2")->data().toInt(), 1);
}

// A board size that leaves nothing inside the trims across it could not be
// saved: the Raws Editor refuses it with a message and keeps the old size;
// a size beyond the trims is taken.
TEST_F(PopOutTest, RawsEditorRefusesASizeWithinTheTrims) {
    const auto r = raw(0);
    r->setRawType(kw::kTypeRect);
    r->setXSize(task->FromDisplay(2800));
    r->setYSize(task->FromDisplay(2070));
    r->setTrimLeft(task->FromDisplay(10));
    r->setTrimRight(task->FromDisplay(10));
    r->setTrimBottom(task->FromDisplay(15));
    runModal = [&](QDialog& d) {
        auto& form = dynamic_cast<TForm3&>(d);
        TDrawGrid* grid = form.DrawGrid1;
        form.show();
        paint(grid);
        const struct {
            int col;
            const char* typed;
            int32_t kept;
        } cases[] = {{4, "20", r->XSize()}, {5, "15", r->YSize()}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            messages.clear();
            EXPECT_TRUE(grid->setCurrent(c.col, 1));
            QTest::keyClicks(grid, c.typed);
            QTest::keyClick(grid->InplaceEditor(), Qt::Key_Tab);
            EXPECT_EQ((c.col == 4 ? r->XSize() : r->YSize()), c.kept);
            EXPECT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages.empty() ? "" : messages.back().text,
                      "The board must be larger than the two trims across it together.");
        }
        messages.clear();
        EXPECT_TRUE(grid->setCurrent(4, 1));
        QTest::keyClicks(grid, "25");
        QTest::keyClick(grid->InplaceEditor(), Qt::Key_Tab);
        EXPECT_EQ(r->XSize(), task->FromDisplay(25));
        EXPECT_TRUE(messages.empty());
        return 0;
    };
    ASSERT_TRUE(edit->DrawGrid1->setCurrent(3, 1));
    edit->DrawGrid1DblClick(*edit->DrawGrid1);
}
