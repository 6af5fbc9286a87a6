// The layout view: rendering a job into the view and reading pixels at the
// positions the view's own mappings give.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>

#include "platform/SettingsStore.h"
#include "tests/support/InLanguage.h"
#include "tests/vornedit/TaskEditFixture.h"
#include "vornedit/view/LayoutDrawing.h"
#include "vornedit/view/ModeSwitch.h"
#include "vornedit/control/QtCanvas.h"
#include "vornedit/control/StatusPanes.h"
#include "vornedit/control/TaskEditImpl1.h"

using namespace vornedit;
using namespace kw::test;

namespace {

QRgb rgb(Color c) { return toQColor(c).rgb() & 0xFFFFFF; }

class LayoutViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        history = makeHistory();
        task = history->Task();
        addPart(*task, 1000, 600);
        job = addJob(*task, 3);
        addCut(*job, {0, 0, 1000, 600, kw::kDirXY});            // 0 white
        addCut(*job, {1010, 0, 600, 500, kw::kDirXZ});          // 1 XZ tint
        addCut(*job, {0, 610, 400, 400, kw::kDirYZ});           // 2 YZ tint
        addCut(*job, {1700, 400, 300, 300, kw::kDirXY, 1});     // 3 lying loose
        addSpace(*job, 1620, 0, 820, 1220);                     // 0
        addSpace(*job, 410, 610, 500, 600);                     // 1
        edit = std::make_unique<TTaskEdit>(nullptr, settings);
        edit->Panel13->setFixedSize(400, 300);
        edit->show();
        QApplication::processEvents();
        edit->setTaskHistory(history);
        QApplication::processEvents();
    }

    QImage view() {
        edit->RedrawLayout();
        return edit->Panel13->grab().toImage();
    }
    // The view pixel at layout point (x, y).
    QRgb at(const QImage& img, int32_t x, int32_t y) {
        return img.pixel(edit->LayoutToScreenX(x), edit->LayoutToScreenY(y)) & 0xFFFFFF;
    }

    std::shared_ptr<kw::SettingsStore> settings = kw::makeMemorySettingsStore();
    std::shared_ptr<kw::ITaskHistory> history;
    std::shared_ptr<kw::ITask> task;
    std::shared_ptr<kw::IJob> job;
    std::unique_ptr<TTaskEdit> edit;
};

}  // namespace

TEST_F(LayoutViewTest, FitPageZoomOfTheSelectedJob) {
    ASSERT_EQ(edit->TabSet1->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(job->Zoom(), 400.0 / 2440 * 0.9);
    EXPECT_EQ(job->CenterX(), 1220);
    EXPECT_EQ(job->CenterY(), 610);
}

TEST_F(LayoutViewTest, DrawsRawCutsAndSpacesInTheirColours) {
    const QImage img = view();
    const struct {
        const char* what;
        int32_t x, y;
        Color expected;
    } cases[] = {
        {"cut XY", 500, 300, kColorWhite},
        {"cut XZ", 1300, 250, kFillXZ},
        {"cut YZ", 200, 800, kFillYZ},
        {"free space", 600, 900, kSpaceColor},
        {"raw interior without cut or space", 1200, 1100, kViewColor},
        {"outside the raw", 1220, -100, kViewColor},
        // Shadow: 0xAAAAAA masked (AND) over the space's 0xDDDDDD.
        {"shadow of a loose cut", 2010, 710, 0x888888},
        {"loose cut", 1850, 550, kColorWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(at(img, c.x, c.y), rgb(c.expected));
    }
    // The shadow lies 16 pixels right and down of the cut's corners; its
    // last column and row are those of the corner (x2, y2) shifted.
    const int x2 = edit->LayoutToScreenX(2000), y2 = edit->LayoutToScreenY(700);
    EXPECT_EQ(img.pixel(x2 + 14, y2 + 14) & 0xFFFFFF, 0x888888u);
    EXPECT_EQ(img.pixel(x2 + 15, y2 + 15) & 0xFFFFFF, 0x888888u);
    EXPECT_EQ(img.pixel(x2 + 16, y2 + 16) & 0xFFFFFF, rgb(kSpaceColor));
    EXPECT_EQ(img.pixel(x2 + 20, y2 + 20) & 0xFFFFFF, rgb(kSpaceColor));
}

TEST_F(LayoutViewTest, TargetSpaceOfAMoveIsYellow) {
    edit->logic().TargetSpace = 1;
    const QImage img = view();
    EXPECT_EQ(at(img, 600, 900), rgb(kColorYellow));
    EXPECT_EQ(at(img, 2200, 100), rgb(kSpaceColor));
}

TEST_F(LayoutViewTest, MovingCutSnapsToTheTargetBelowTenPixels) {
    auto cut = job->Cuts()->Item(3);
    auto& logic = edit->logic();
    logic.State = Moving;
    logic.CurrentCut = 3;
    logic.TargetSpace = 0;
    edit->RedrawLayout();  // settles the zoom
    const int targetRight = edit->LayoutToScreenX(2440);
    const int y = edit->LayoutToScreenY(550);
    for (int gap : {9, 10}) {
        SCOPED_TRACE(gap);
        // A layout position whose box ends gap pixels left of the target's edge.
        int32_t x = 0;
        for (x = 1500; x < 2440; ++x)
            if (edit->LayoutToScreenX(x + 300) + 1 == targetRight - gap) break;
        ASSERT_LT(x, 2440);
        cut->setX(x);
        const QImage img = view();
        // Snapped, the cut covers the pixels up to the edge; otherwise its
        // shadow (masked over the yellow target) shows there.
        const QRgb expected = gap < 10 ? rgb(kColorWhite) : qRgb(0xAA, 0xAA, 0) & 0xFFFFFF;
        EXPECT_EQ(img.pixel(targetRight - 5, y) & 0xFFFFFF, expected);
    }
}

TEST_F(LayoutViewTest, SnapMovesTheWholeBoxEdgeByEdge) {
    const ScreenBox target{100, 100, 300, 200};
    const struct {
        ScreenBox box, snapped;
    } cases[] = {
        {{200, 150, 291, 180}, {209, 150, 300, 180}},  // right within 9
        {{199, 150, 290, 180}, {199, 150, 290, 180}},  // right 10 away
        {{105, 95, 150, 130}, {100, 100, 145, 135}},   // left and top
        {{120, 150, 160, 195}, {120, 155, 160, 200}},  // bottom
    };
    for (const auto& c : cases) {
        const ScreenBox r = SnapToTarget(c.box, target);
        EXPECT_EQ(r.x1, c.snapped.x1);
        EXPECT_EQ(r.y1, c.snapped.y1);
        EXPECT_EQ(r.x2, c.snapped.x2);
        EXPECT_EQ(r.y2, c.snapped.y2);
    }
}

// The status panes keep their usual widths where the bar has room and grow
// for a longer text; short of room the figures shrink to their texts and
// the raw's pane takes the rest.
TEST(StatusPanes, WidthsShareTheBar) {
    const struct {
        int room;
        std::array<int, 4> needed, widths;
    } cases[] = {
        {1000, {200, 60, 90, 80}, {250, 100, 150, 100}},
        {1000, {400, 60, 90, 80}, {400, 100, 150, 100}},
        {500, {400, 60, 90, 80}, {264, 60, 90, 80}},
        {100, {400, 60, 90, 80}, {0, 60, 90, 80}},
    };
    for (const auto& c : cases) EXPECT_EQ(StatusPaneWidths(c.room, c.needed), c.widths) << c.room;
}

// A shortened raw text keeps its number and sizes and fits its width.
TEST(StatusPanes, TheRawsNameIsShortenedNotItsSizes) {
    const QFontMetrics fm(QApplication::font());
    const QString text = "Raw Size(1)Melamine white 2800x2070:2800x2070x19";
    const int head = 11, tail = 13;
    EXPECT_EQ(ElideBetween(text, head, tail, fm, fm.horizontalAdvance(text)), text);
    const int width = fm.horizontalAdvance("Raw Size(1)Melamine:2800x2070x19");
    const QString shown = ElideBetween(text, head, tail, fm, width);
    EXPECT_TRUE(shown.startsWith("Raw Size(1)Mel") && shown.endsWith("…:2800x2070x19")) << shown.toStdString();
    EXPECT_LE(fm.horizontalAdvance(shown), width);
    const QString tiny = ElideBetween(text, head, tail, fm, fm.horizontalAdvance("Raw Size"));
    EXPECT_TRUE(tiny.endsWith("…")) << tiny.toStdString();
    EXPECT_LE(fm.horizontalAdvance(tiny), fm.horizontalAdvance("Raw Size"));
}

// In a bar narrower than the raw's whole text every pane shows its figures;
// the raw's name alone is shortened, and the whole text stays the pane's.
TEST_F(LayoutViewTest, TheStatusPanesShowTheRawsSizesInANarrowBar) {
    task->Raws()->Item(0)->setName("Melamine white 2440x1220 from the second supplier");
    edit->StatusBar1->resize(560, edit->StatusBar1->height());
    edit->RedrawLayout();
    EXPECT_EQ(edit->StatusText(0), "Raw Size(1)Melamine white 2440x1220 from the second supplier:2440x1220x18");
    for (int pane = 0; pane < 4; ++pane) {
        SCOPED_TRACE(pane);
        const auto* label = edit->StatusBar1->findChild<QLabel*>(QString("StatusBar1Panel%1").arg(pane));
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
        EXPECT_LE(label->geometry().right(), 560);
        if (pane > 0) {
            EXPECT_EQ(label->text(), edit->StatusText(pane));
        }
    }
    const QString raw = edit->StatusBar1->findChild<QLabel*>("StatusBar1Panel0")->text();
    EXPECT_TRUE(raw.startsWith("Raw Size(1)Melamine") && raw.endsWith("…:2440x1220x18")) << raw.toStdString();
}

// Without a job to show, the status bar shows the task's rate alone: no
// figures of a job that is not on show, or gone.
TEST_F(LayoutViewTest, NoJobOrNoRawClearsTheViewAndTheJobsFigures) {
    EXPECT_EQ(edit->StatusText(0), "Raw Size(1)Board:2440x1220x18");
    job->setRawIndex(-1);
    QImage img = view();
    EXPECT_EQ(img.pixel(200, 150) & 0xFFFFFF, rgb(kViewColor));
    for (int panel : {0, 1, 2}) EXPECT_EQ(edit->StatusText(panel), "") << panel;
    EXPECT_EQ(edit->StatusText(3), "Task Rate:0%");
    task->Jobs()->Clear();
    edit->Refresh();
    EXPECT_EQ(edit->TabSet1->currentIndex(), -1);
    img = edit->Panel13->grab().toImage();
    EXPECT_EQ(img.pixel(200, 150) & 0xFFFFFF, rgb(kViewColor));
}

// The status bar in the user's language, the raw's name and figures filled in.
TEST_F(LayoutViewTest, TheStatusBarFollowsTheLanguage) {
    const struct {
        kw::Language language;
        const char* raw;
        const char* taskRate;
    } cases[] = {
        {kw::Language::German, "Plattenmaß(1)Board:2440x1220x18", "Gesamtausnutzung:38.63%"},
        {kw::Language::Chinese, "原材料尺寸(1)Board:2440x1220x18", "任务利用率:38.63%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        const kw_test::InLanguage shown(c.language);
        edit->Refresh();
        EXPECT_EQ(edit->StatusText(0), QString::fromUtf8(c.raw));
        EXPECT_EQ(edit->StatusText(3), QString::fromUtf8(c.taskRate));
    }
    edit->Refresh();
    EXPECT_EQ(edit->StatusText(3), "Task Rate:38.63%");
}

// An optimiser run wrote a job; undoing the run takes it and its figures away.
TEST_F(LayoutViewTest, UndoOfARunShowsTheFiguresOfTheTaskAsItIsThen) {
    task->Jobs()->Clear();
    history->Checkpoint();
    addCut(*addJob(*task, 2), {0, 0, 1220, 1220, kw::kDirXY});
    edit->Refresh();
    EXPECT_EQ(edit->StatusText(1), "Repeat:2");
    EXPECT_EQ(edit->StatusText(2), "Job Rate:50%");
    EXPECT_EQ(edit->StatusText(3), "Task Rate:50%");
    edit->Undo1Click();
    ASSERT_EQ(task->Jobs()->Count(), 0);
    for (int panel : {0, 1, 2}) EXPECT_EQ(edit->StatusText(panel), "") << panel;
    EXPECT_EQ(edit->StatusText(3), "Task Rate:0%");
    edit->Redo1Click();
    EXPECT_EQ(edit->StatusText(2), "Job Rate:50%");
}

TEST_F(LayoutViewTest, GroupLeadersOpaqueInPrintModeOnly) {
    // Cut 0 leads a group; in edit mode it is a masked outline over the
    // raw's grey, in print mode an opaque white box.
    auto leader = job->Cuts()->Item(0);
    leader->setGroupRole(kLeaderOfOnePart);
    leader->setGroupId(-1);
    EXPECT_EQ(at(view(), 500, 300), rgb(kViewColor));
    task->setViewMode(0);
    EXPECT_EQ(at(view(), 500, 300), rgb(kColorWhite));
}

TEST_F(LayoutViewTest, SwitchHoverLeavesTheModeAndClickChangesIt) {
    ASSERT_EQ(edit->switchState(), 0);
    edit->Panel11MouseMove(25, 8);  // over the print half
    EXPECT_EQ(edit->switchState(), 1);
    EXPECT_EQ(edit->Panel11->visibleState(), 1);
    edit->Panel11MouseMove(50, 8);  // away
    EXPECT_EQ(edit->switchState(), 0);
    EXPECT_EQ(task->ViewMode(), 1);

    edit->Panel11MouseMove(25, 8);
    edit->Panel11Click();
    EXPECT_EQ(edit->switchState(), 2);
    EXPECT_EQ(edit->Panel11->visibleState(), 2);
    EXPECT_EQ(task->ViewMode(), 0);
}

// The tabs follow the jobs through every kind of change to the list, and
// the selected job stays selected while it exists.
TEST_F(LayoutViewTest, RefreshBringsTheTabsInLineWithTheJobs) {
    const auto captions = [&] {
        QStringList tabs;
        for (int i = 0; i < edit->TabSet1->count(); ++i) tabs << edit->TabSet1->tabText(i);
        return tabs.join(",");
    };
    job->setName("A");
    for (const char* name : {"B", "C", "D"}) addJob(*task)->setName(name);
    edit->Refresh();
    edit->TabSet1->setCurrentIndex(2);
    const struct {
        const char* change;
        std::function<void()> apply;
        QString tabs;
        int selected;
    } cases[] = {
        {"rename", [&] { task->Jobs()->Item(1)->setName("B2"); }, "A,B2,C,D", 2},
        {"insert before the selection", [&] { task->Jobs()->Insert(0)->setName("Z"); }, "Z,A,B2,C,D", 2},
        {"move", [&] { task->Jobs()->Move(4, 0); }, "D,Z,A,B2,C", 2},
        {"delete the last", [&] { task->Jobs()->Delete(4); }, "D,Z,A,B2", 2},
        {"delete the selected", [&] { task->Jobs()->Delete(2); }, "D,Z,B2", 2},
        {"delete up to the selection", [&] { task->Jobs()->Delete(2); task->Jobs()->Delete(1); }, "D", 0},
        {"clear", [&] { task->Jobs()->Clear(); }, "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        edit->Refresh();
        EXPECT_EQ(captions(), c.tabs);
        EXPECT_EQ(edit->TabSet1->currentIndex(), c.selected);
        if (c.selected >= 0) {
            EXPECT_EQ(edit->logic().CurrentJob, c.selected);
        }
    }
}
