// Painting of the raws and parts grids, the cell texts, and the job tab bar.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include "platform/SettingsStore.h"
#include "tests/vornedit/TaskEditFixture.h"
#include "vornedit/view/GridCells.h"
#include "vornedit/control/QtCanvas.h"
#include "vornedit/control/TaskEditImpl1.h"

using namespace vornedit;
using namespace kw::test;

namespace {

// Shows a live editor over an empty task for tests that read painted pixels or model values back.
// The editor is declared after the settings, history and task, so it is destroyed before the
// fixture lets go of them.
class GridsTest : public ::testing::Test {
protected:
    void SetUp() override {
        history = kw::CoTaskHistory::Create();
        task = history->Task();
        // The defaults 5, 7 and 9 differ, so a raw that received them in the wrong fields would
        // fail its checks.
        task->setDefaultType(kw::kTypeCube);
        task->setDefaultCutWidth(5);
        task->setDefaultCutLength(7);
        task->setDefaultMinCutSize(9);
        edit = std::make_unique<TTaskEdit>(nullptr, settings);
        edit->resize(900, 600);
        edit->show();
        QApplication::processEvents();
        // Widens the first pane, which holds the grids, so the cells whose pixels are read lie
        // inside the viewport. The window is shown and laid out first, because the splitter
        // divides the room it has at that moment.
        edit->Splitter2->setSizes({800, 100});
        QApplication::processEvents();
        edit->setTaskHistory(history);
        events = 0;
        // Installed after the history is set, so anything raised while loading is not counted.
        edit->RaiseEvent = [this](DISPID id, std::vector<kw::com::Variant>&) {
            if (id == eventid::OnDataChange) ++events;
        };
    }
    // Paints the grid until it settles (a paint may ask for another).
    QImage paint(TDrawGrid* grid) {
        // The repaint draws at once, then the event loop delivers whatever updates that paint
        // queued, such as those after a column changed width.
        for (int i = 0; i < 3; ++i) {
            grid->viewport()->repaint();
            QApplication::processEvents();
        }
        // Tests index this image with CellRect coordinates, which match its pixels at a device
        // pixel ratio of 1.
        return grid->viewport()->grab().toImage();
    }

    std::shared_ptr<kw::SettingsStore> settings = kw::makeMemorySettingsStore();
    std::shared_ptr<kw::ITaskHistory> history;
    std::shared_ptr<kw::ITask> task;
    std::unique_ptr<TTaskEdit> edit;
    int events = 0;
};

}  // namespace

// Painting changes the model here: a grid that finds its list empty adds one item, and a raw takes
// the task's defaults. The row count of 2 is the header plus that item.
TEST_F(GridsTest, EmptyListsGetOneItemWhenTheGridsPaint) {
    paint(edit->DrawGrid1);
    paint(edit->DrawGrid2);
    ASSERT_EQ(task->Raws()->Count(), 1);
    const auto raw = task->Raws()->Item(0);
    EXPECT_EQ(raw->RawType(), kw::kTypeCube);
    EXPECT_EQ(raw->CutWidth(), 5);
    EXPECT_EQ(raw->CutLength(), 7);
    EXPECT_EQ(raw->MinCutSize(), 9);
    EXPECT_EQ(task->Parts()->Count(), 1);
    EXPECT_EQ(edit->DrawGrid1->RowCount(), 2);
    EXPECT_EQ(edit->DrawGrid2->RowCount(), 2);
    EXPECT_EQ(edit->DrawGrid1->ColCount(), edit->RawColumns.Count());
}

TEST_F(GridsTest, CurrentRowIsTintedAndOtherRowsWhite) {
    task->Raws()->Add();
    task->Raws()->Add();
    const QImage img = paint(edit->DrawGrid1);
    EXPECT_EQ(edit->DrawGrid1->RowCount(), 3);
    const QRect current = edit->DrawGrid1->CellRect(2, 1);
    const QRect other = edit->DrawGrid1->CellRect(2, 2);
    // Samples two pixels in from the bottom right corner, clear of the cell's edge and of short
    // text. The mask drops the alpha byte.
    EXPECT_EQ(img.pixel(current.right() - 2, current.bottom() - 2) & 0xFFFFFF, 0xCCCCFFu);
    EXPECT_EQ(img.pixel(other.right() - 2, other.bottom() - 2) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(edit->RawsMarkedRow(), 1);
}

// The column starts at 10 pixels, too narrow for the name, and painting must widen it to the
// text's width plus 8.
TEST_F(GridsTest, NarrowColumnWidensToItsText) {
    auto raw = task->Raws()->Add();
    raw->setName("A rather long board name");
    edit->DrawGrid1->setColWidth(3, 10);
    paint(edit->DrawGrid1);
    const int textWidth = edit->DrawGrid1->fontMetrics().horizontalAdvance("A rather long board name");
    EXPECT_EQ(edit->DrawGrid1->ColWidth(3), textWidth + 8);
}

TEST_F(GridsTest, FlagColumnsShowTheCheckPicture) {
    auto part = task->Parts()->Add();
    part->setDirYX(true);
    task->Parts()->Add()->setDirYX(false);
    const QImage img = paint(edit->DrawGrid2);
    // Ties the fixed column index 6 to the flag being tested, so a changed column order stops here
    // and not at a puzzling pixel.
    ASSERT_EQ(edit->PartColumns.Item(6).ColType, kPartDirYX);
    for (int row : {1, 2}) {
        const QRect r = edit->DrawGrid2->CellRect(6, row);
        ASSERT_TRUE(img.rect().contains(r)) << r.x() << "," << r.y() << " in " << img.width() << "x" << img.height();
        // Centres a 13 by 13 picture in the cell. QRect's right is its last pixel, hence the + 1:
        // a cell from 100 to 149 gives (100 + 149 + 1 - 13) / 2 = 118, so the picture covers 118
        // to 130.
        const int left = (r.left() + r.right() + 1 - 13) / 2;
        const int top = (r.top() + r.bottom() + 1 - 13) / 2;
        // A point on the tick's stroke.
        const QRgb p = img.pixel(left + 5, top + 9) & 0xFFFFFF;
        // Row 1 has the flag set and shows a black stroke; row 2 has it clear, and the same point
        // stays white.
        if (row == 1)
            EXPECT_EQ(p, 0u);
        else
            EXPECT_EQ(p, 0xFFFFFFu);
    }
}

TEST(GridCells, TextsByColumnKind) {
    auto h = kw::CoTaskHistory::Create();
    auto t = h->Task();
    // Sizes are stored as whole numbers and divided by the scale for display: 125050 shows as
    // 1250.50 and -250 as -2.50. The raw's -1 values are a marker and show as Infinite, not as
    // -0.01.
    t->setScale(100);
    auto r = t->Raws()->Add();
    r->setRawType(kw::kTypeLine);
    r->setXSize(125050);
    r->setYSize(-1);
    r->setStockNumber(-1);
    r->setUseFirst(true);
    auto p = t->Parts()->Add();
    p->setXSize(-250);
    // A type without a name of its own must give an empty text.
    p->setPartType(7);
    p->setDirZY(true);
    p->setDirXY(false);
    p->setDirID(4);
    const struct {
        bool raw;
        int kind;
        const char* text;
    } cases[] = {
        {true, kRawNo, "1"},          {true, kRawType, "Line"},
        {true, kRawXSize, "1250.50"}, {true, kRawYSize, "Infinite"},
        {true, kRawStockNumber, "Infinite"}, {true, kRawUseFirst, "Yes"},
        {false, kPartType, ""},       {false, kPartXSize, "-2.50"},
        {false, kPartDirZY, "Yes"},   {false, kPartDirXY, "No"},
        {false, kPartDirID, "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.raw ? RawCellText(*t, 0, c.kind) : PartCellText(*t, 0, c.kind), c.text);
    }
    // Index 1 is past the only raw, and must give an empty text, not an exception.
    EXPECT_EQ(RawCellText(*t, 1, kRawName), "");
}

TEST_F(GridsTest, TabBarAddsDeletesAndClearsJobs) {
    auto h = makeHistory();
    auto t = h->Task();
    addPart(*t, 100, 100);
    edit->setTaskHistory(h);
    // Reset after the second history is set, so only what follows counts towards the total checked
    // at the end.
    events = 0;

    edit->AddJob1Click();
    ASSERT_EQ(t->Jobs()->Count(), 1);
    EXPECT_EQ(t->Jobs()->Item(0)->Repeat(), 1);
    EXPECT_EQ(edit->TabSet1->count(), 1);
    EXPECT_EQ(edit->TabSet1->currentIndex(), 0);
    EXPECT_EQ(edit->logic().CurrentJob, 0);

    // This job goes straight into the task, so the tab bar learns of it only at Refresh. The used
    // numbers are set by hand to what the layout implies: one cut times 2 repeats.
    auto job = addJob(*t, 2);
    addCut(*job, {0, 0, 100, 100});
    t->Raws()->Item(0)->setUsedNumber(2);
    t->Parts()->Item(0)->setUsedNumber(2);
    edit->Refresh();
    // Delete acts on the selected tab, so the job with the cut goes and the empty one stays, which
    // brings the used numbers to 0.
    edit->TabSet1->setCurrentIndex(1);
    edit->DelJob1Click();
    EXPECT_EQ(t->Jobs()->Count(), 1);
    EXPECT_EQ(t->Raws()->Item(0)->UsedNumber(), 0);
    EXPECT_EQ(t->Parts()->Item(0)->UsedNumber(), 0);
    EXPECT_EQ(edit->TabSet1->count(), 1);

    addCut(*addJob(*t, 3), {0, 0, 100, 100});
    // Recounts usage from the layouts: one cut in a job repeated 3 times uses 3 parts.
    t->LayoutsChanged();
    ASSERT_EQ(t->Parts()->Item(0)->UsedNumber(), 3);
    const bool couldUndo = h->CanUndo();
    edit->ClearJob1Click();
    EXPECT_EQ(t->Jobs()->Count(), 0);
    // Without layouts nothing is used, so sizes may be edited again.
    EXPECT_EQ(t->Raws()->Item(0)->UsedNumber(), 0);
    EXPECT_EQ(t->Parts()->Item(0)->UsedNumber(), 0);
    EXPECT_NO_THROW(t->Parts()->Item(0)->setXSize(200));
    EXPECT_EQ(edit->TabSet1->count(), 0);
    EXPECT_EQ(edit->logic().CurrentJob, -1);
    EXPECT_TRUE(h->CanUndo() || couldUndo);
    // Add, delete and clear raise one event each. The jobs added directly, the Refresh and the tab
    // switch add none.
    EXPECT_EQ(events, 3);  // each tab command is a change the container hears of
}

TEST(KeyPreview, KeysAnywhereInTheControlGoToTheSinkWhichMayCancelThem) {
    auto settings = std::shared_ptr<kw::SettingsStore>(kw::makeMemorySettingsStore());
    TTaskEdit edit(nullptr, settings);
    edit.show();
    QApplication::processEvents();
    std::vector<int> keys;
    edit.RaiseEvent = [&](DISPID id, std::vector<kw::com::Variant>& args) {
        // Other events carry different arguments, so they must leave before the first one is read
        // as a key.
        if (id != eventid::OnKeyPress) return;
        // The key arrives by reference, so what the handler writes goes back to the control, and 0
        // stops the character from reaching the combo box.
        auto* key = std::get_if<kw::com::Int16Ref>(&args.at(0));
        ASSERT_NE(key, nullptr);
        keys.push_back(*key->ref);
        *key->ref = 0;  // cancel
    };
    edit.ComboBox5->show();
    edit.ComboBox5->setEditText("");
    QTest::keyClick(edit.ComboBox5, Qt::Key_A, Qt::NoModifier);
    // The sink gets the character code, 'a' (97), and not Qt's key code for A, which is 65.
    EXPECT_EQ(keys, std::vector<int>{'a'});
    EXPECT_TRUE(edit.ComboBox5->currentText().isEmpty());
    // With preview off, a key typed in the grid must not reach the sink, so the count stays at 1.
    edit.KeyPreview = false;
    QTest::keyClick(edit.DrawGrid1, Qt::Key_B, Qt::NoModifier);
    EXPECT_EQ(keys.size(), 1u);
}

// The inner scope destroys the first editor before the second is built on the same store, so the
// changes can only arrive through the settings.
TEST(TaskEditLifecycle, DestructionSavesTheColumnSets) {
    auto settings = std::shared_ptr<kw::SettingsStore>(kw::makeMemorySettingsStore());
    {
        TTaskEdit edit(nullptr, settings);
        ASSERT_GT(edit.RawColumns.Count(), 3);
        edit.RawColumns.Item(3).Caption = "Board";
        edit.PartColumns.Add().ColType = kPartUsedNumber;
    }
    TTaskEdit again(nullptr, settings);
    EXPECT_EQ(again.RawColumns.Item(3).Caption, "Board");
    EXPECT_EQ(again.PartColumns.Item(again.PartColumns.Count() - 1).ColType, kPartUsedNumber);
    EXPECT_EQ(again.DrawGrid2->ColCount(), again.PartColumns.Count());
}

// The grids' pane keeps the width the user gave it, in a host window of any
// size; one dragged shut comes back at the width it had before.
TEST(TaskEditLifecycle, TheGridPaneKeepsItsWidthAcrossRuns) {
    auto settings = std::shared_ptr<kw::SettingsStore>(kw::makeMemorySettingsStore());
    const auto shown = [&](int width) {
        auto edit = std::make_unique<TTaskEdit>(nullptr, settings);
        edit->resize(width, 600);
        edit->show();
        QApplication::processEvents();
        return edit;
    };
    {
        auto edit = shown(1000);
        EXPECT_EQ(edit->Splitter2->sizes().value(0), 257);
        // QSplitter shares out any surplus or shortfall between the panes, so the two sizes must
        // add up to the room available for the first to become exactly 480.
        edit->Splitter2->setSizes({480, 517});
        QApplication::processEvents();
    }
    EXPECT_EQ(settings->readInt("taskedit", "Grid Pane Width", 0), 480);
    // The stored width is in pixels, not a share of the window: scaling 480 of 1000 would give 336
    // at 700 and 768 at 1600.
    for (const int width : {700, 1000, 1600}) {
        SCOPED_TRACE(width);
        // The temporary editor is destroyed at the end of this statement and saves its settings,
        // so later rounds also check that an earlier one left the width alone.
        EXPECT_EQ(shown(width)->Splitter2->sizes().value(0), 480);
    }
    {
        auto edit = shown(1000);
        // A closed pane has width 0, which must not replace the stored 480, or the grids would
        // stay hidden in the next run.
        edit->Splitter2->setSizes({0, 1000});
    }
    EXPECT_EQ(shown(1000)->Splitter2->sizes().value(0), 480);
}

TEST(DrawGrid, DraggingAHeaderBorderSizesTheColumn) {
    TDrawGrid grid;
    grid.resize(400, 200);
    grid.show();
    QApplication::processEvents();
    const QRect c1 = grid.CellRect(1, 0);
    // One pixel past the column's last pixel, and 5 down so that it falls in the header row.
    const QPoint border(c1.right() + 1, 5);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, border);
    // Built by hand to state that the left button is held during the move; the button that caused
    // the event is none, as Qt has it for moves.
    QMouseEvent move(QEvent::MouseMove, QPointF(border + QPoint(30, 0)), QPointF(grid.viewport()->mapToGlobal(border + QPoint(30, 0))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, border + QPoint(30, 0));
    EXPECT_EQ(grid.ColWidth(1), c1.width() + 30);
}

TEST_F(GridsTest, RawsGridSelectsARangeWithShiftClickOrDrag) {
    for (int i = 0; i < 3; ++i) task->Raws()->Add();
    // Painting first brings the row count and column widths up to date, so the cell centres
    // computed below are where the clicks land.
    paint(edit->DrawGrid1);
    TDrawGrid* grid = edit->DrawGrid1;
    QWidget* cells = grid->viewport();
    const auto at = [&](int col, int row) { return grid->CellRect(col, row).center(); };
    const auto white = [&](const QImage& img, int col, int row) {
        const QRect r = grid->CellRect(col, row);
        return (img.pixel(r.right() - 2, r.bottom() - 2) & 0xFFFFFF) == 0xFFFFFFu;
    };
    QTest::mouseClick(cells, Qt::LeftButton, {}, at(3, 1));
    QTest::mouseClick(cells, Qt::LeftButton, Qt::ShiftModifier, at(5, 3));
    // The plain click sets the anchor and the shift click the opposite corner. A QRect made from
    // two points includes both, so this is 3 columns by 3 rows.
    EXPECT_EQ(grid->Selection(), QRect(QPoint(3, 1), QPoint(5, 3)));
    const QImage img = paint(grid);
    EXPECT_FALSE(white(img, 4, 2));  // inside the range, outside the current row
    EXPECT_TRUE(white(img, 6, 2));   // beside it

    // A press without shift drops the old range and starts a new one at its own cell, here one
    // column and two rows.
    QTest::mousePress(cells, Qt::LeftButton, {}, at(2, 2));
    QTest::mouseMove(cells, at(2, 3));
    QTest::mouseRelease(cells, Qt::LeftButton, {}, at(2, 3));
    EXPECT_EQ(grid->Selection(), QRect(QPoint(2, 2), QPoint(2, 3)));

    // A plain click selects one cell again; the parts grid has no ranges.
    QTest::mouseClick(cells, Qt::LeftButton, {}, at(4, 1));
    EXPECT_EQ(grid->Selection(), QRect(4, 1, 1, 1));
    // The parts list is still empty, and this paint adds the part that gives row 1 something to
    // click.
    paint(edit->DrawGrid2);
    QTest::mouseClick(edit->DrawGrid2->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      edit->DrawGrid2->CellRect(4, 1).center());
    EXPECT_EQ(edit->DrawGrid2->Selection().size(), QSize(1, 1));
}
