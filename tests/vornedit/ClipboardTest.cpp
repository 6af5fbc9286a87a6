// "Copy All" and "Paste" of the grids' popup menus through the clipboard.
#include <QClipboard>

#include "tests/vornedit/GridFixture.h"
#include "tests/vornedit/TaskEditFixture.h"

using namespace vornedit;
using namespace kw::test;

namespace {

class ClipboardTest : public GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        paintGrids();
    }
    void paste(int tag, const char* text) {
        QApplication::clipboard()->setText(QString::fromUtf8(text));
        edit->Paste1Click(tag);
    }
    static QString clipboard() { return QApplication::clipboard()->text(); }
};

}  // namespace

TEST_F(ClipboardTest, CopyAllOfTwoRawsWithTheDefaultColumns) {
    raw(0)->setName("Oak");
    raw(0)->setXSize(2440);
    raw(0)->setStockNumber(-1);
    task->Raws()->Add()->setName("Pine");
    edit->Copy1Click(0);
    const QStringList lines = clipboard().split("\r\n");
    ASSERT_EQ(lines.size(), 4);  // three lines, each ended by CR LF
    EXPECT_EQ(lines[3], "");
    for (const QString& l : lines.mid(0, 3)) EXPECT_EQ(l.split('\t').size(), 9) << l.toStdString();
    EXPECT_EQ(lines[0],
              "No.\tType\tSpec\tName\tX-Size\tY-Size\tStock Number\tLeft Number\tCut Width");
    EXPECT_EQ(lines[1], "1\tRect\t\tOak\t2440.00\t0.00\tInfinite\tInfinite\t0.00");
    EXPECT_EQ(lines[2].section('\t', 0, 0), "2");
    EXPECT_EQ(events, 0);
}

TEST_F(ClipboardTest, CopyAllOfPartsUsesThePartColumns) {
    part(0)->setName("Door");
    part(0)->setDirYX(true);
    part(0)->setPlanNumber(3);
    edit->Copy1Click(1);
    EXPECT_EQ(clipboard().split("\r\n")[1].toStdString(), "1\tRect\t\tDoor\t0.00\t0.00\tYes\t0\t3\t3");
}

TEST_F(ClipboardTest, SpreadsheetRowsFillAndAppendParts) {
    // Rows copied from a spreadsheet laid out like the grid: Name, X, Y.
    ASSERT_TRUE(edit->DrawGrid2->setCurrent(3, 1));
    paste(1, "Door\t700\t2000\r\nShelf\t560.5\t300\r\nBack\t800\t1200\r\n");
    ASSERT_EQ(task->Parts()->Count(), 3);  // no empty item after the last line
    EXPECT_EQ(part(0)->Name(), "Door");
    EXPECT_EQ(part(0)->XSize(), 700);
    EXPECT_EQ(part(0)->YSize(), 2000);
    EXPECT_EQ(part(1)->Name(), "Shelf");
    EXPECT_EQ(part(1)->XSize(), 560);  // 560.5 rounds half to even
    EXPECT_EQ(part(2)->YSize(), 1200);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(events, 1);  // one step, told to the container
}

TEST_F(ClipboardTest, PasteKeepsTheRowAfterTheBlock) {
    raw(0)->setName("first");
    task->Raws()->Add()->setName("second");
    ASSERT_TRUE(edit->DrawGrid1->setCurrent(3, 1));
    paste(0, "new\r\n");
    EXPECT_EQ(raw(0)->Name(), "new");
    EXPECT_EQ(raw(1)->Name(), "second");
}

// A paste is a change of its own: right after an optimiser run (a step
// before it, its result not yet recorded) Undo takes the paste back alone.
TEST_F(ClipboardTest, PasteIsOneUndoStepOfItsOwn) {
    history->Checkpoint();
    addJob(*task);
    edit->Refresh();
    ASSERT_TRUE(edit->DrawGrid2->setCurrent(3, 1));
    events = 0;
    paste(1, "Door\t700\r\n");
    EXPECT_EQ(part(0)->Name(), "Door");
    EXPECT_EQ(events, 1) << "the container hears of the paste";
    edit->Undo1Click();
    EXPECT_EQ(part(0)->Name(), "");
    EXPECT_EQ(task->Jobs()->Count(), 1) << "the run's result stays";
    edit->Undo1Click();
    EXPECT_EQ(task->Jobs()->Count(), 0);
}

TEST_F(ClipboardTest, PasteEdgeCases) {
    ASSERT_TRUE(edit->DrawGrid1->setCurrent(3, 1));
    raw(0)->setName("keep");
    raw(0)->setXSize(10);

    paste(0, "\t\t");  // empty fields: Name is cleared, X-Size keeps its value
    EXPECT_EQ(raw(0)->Name(), "");
    EXPECT_EQ(raw(0)->XSize(), 10);

    paste(0, "a\nb\n20\n");  // line feeds only: every field to the same cell
    EXPECT_EQ(raw(0)->Name(), "20");
    EXPECT_EQ(task->Raws()->Count(), 1);

    paste(0, "c\t30");  // the last field without separator is not applied
    EXPECT_EQ(raw(0)->Name(), "c");
    EXPECT_EQ(raw(0)->XSize(), 10);

    paste(0, "d\t1\t2\t3\t4\t5\t6\t7\t");  // fields beyond the last column are dropped
    EXPECT_EQ(raw(0)->Name(), "d");
    EXPECT_EQ(raw(0)->StockNumber(), 3);
    EXPECT_TRUE(messages.empty());

    paste(0, "e\twide\t");  // a field that is no number is named as such
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "'wide' is not a number.");
    EXPECT_EQ(raw(0)->Name(), "e");
}
