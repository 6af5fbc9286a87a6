// Mouse editing of the layout through the control's handlers and, for the
// whole gesture, through mouse events on the widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/SettingsStore.h"
#include "tests/vornedit/TaskEditFixture.h"
#include "vornedit/view/Gestures.h"
#include "vornedit/control/JobTabBar.h"
#include "vornedit/control/TaskEditImpl1.h"
#include "vornedit/logic/Common.h"

using namespace vornedit;
using namespace kw::test;

namespace {

constexpr int32_t kKerf = 4;

class MouseEditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        history = makeHistory();  // one raw 2440 x 1220, stock 10
        task = history->Task();
        task->Raws()->Item(0)->setCutWidth(kKerf);
        part = addPart(*task, 1000, 600);
        edit = std::make_unique<TTaskEdit>(nullptr, settings);
        edit->Panel13->setFixedSize(400, 300);
        edit->Modal.message = [this](QWidget*, kw::ModalBoxes::Icon, const QString& caption, const QString& text) {
            messages.push_back(caption + ": " + text);
        };
        edit->RaiseEvent = [this](DISPID id, std::vector<kw::com::Variant>&) {
            if (id == eventid::OnDataChange) ++dataChanges;
        };
        edit->show();
        QApplication::processEvents();
        edit->setTaskHistory(history);
        QApplication::processEvents();
        dataChanges = 0;
    }

    // A job on the raw with its one free space, selected.
    std::shared_ptr<kw::IJob> layJob(int32_t repeat = 1) {
        auto job = addJob(*task, repeat);
        addSpace(*job, 0, 0, 2440, 1220);
        edit->Refresh();
        return job;
    }
    QPoint cell(TDrawGrid* grid, int col, int row) { return grid->CellRect(col, row).center(); }
    // View pixel of a layout point.
    QPoint at(int32_t x, int32_t y) { return {edit->LayoutToScreenX(x), edit->LayoutToScreenY(y)}; }
    // Press on the first raw and move dx, dy.
    void pullRaw(int dx, int dy) {
        const QPoint p = cell(edit->DrawGrid1, 1, 1);
        edit->DrawGrid1MouseDown(p.x(), p.y());
        edit->DrawGrid1MouseMove(Qt::LeftButton, p.x() + dx, p.y() + dy);
    }
    // Press on the first part's row number and move dx, dy.
    void pullPart(int dx, int dy) {
        const QPoint p = cell(edit->DrawGrid2, 0, 1);
        edit->DrawGrid2MouseDown(p.x(), p.y());
        edit->DrawGrid2MouseMove(Qt::LeftButton, p.x() + dx, p.y() + dy);
    }
    void clickView(Qt::MouseButton button, QPoint p) {
        edit->Panel13MouseDown(button, Qt::NoModifier, p.x(), p.y());
    }
    QAction* item(const char* name) { return edit->PopupMenu3->findChild<QAction*>(name); }
    // A laid job with the first part pulled in and parked at the board's
    // corner.
    void parkPulledPart() {
        layJob();
        pullPart(20, 0);
        edit->Panel13MouseMove(Qt::LeftButton, Qt::NoModifier, at(520, 320).x(), at(520, 320).y());
        edit->Panel13MouseUp(at(520, 320).x(), at(520, 320).y());
    }

    std::shared_ptr<kw::SettingsStore> settings = kw::makeMemorySettingsStore();
    std::shared_ptr<kw::ITaskHistory> history;
    std::shared_ptr<kw::ITask> task;
    std::shared_ptr<kw::IPart> part;
    std::unique_ptr<TTaskEdit> edit;
    std::vector<QString> messages;
    int dataChanges = 0;
};

const QString kRefused = QString(kErrorCaption) + ": " + kNotAllowedText;

TEST_F(MouseEditingTest, RawDragIsRefusedWhenTheStockCannotCoverTheSelectedJob) {
    const struct {
        int32_t stock, used, repeat;
        bool starts;
    } cases[] = {{5, 4, 2, false}, {5, 3, 2, true}, {-1, 40, 2, true}};
    layJob(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stock " << c.stock << " used " << c.used);
        messages.clear();
        edit->logic().ResetState();
        auto raw = task->Raws()->Item(0);
        raw->setStockNumber(c.stock);
        raw->setUsedNumber(c.used);
        task->Jobs()->Item(0)->setRepeat(c.repeat);
        pullRaw(20, 0);
        EXPECT_EQ(edit->logic().State == RawDrag, c.starts);
        EXPECT_EQ(messages.empty(), c.starts);
        if (!c.starts) {
            EXPECT_EQ(messages.front(), kRefused);
        }
    }
}

TEST_F(MouseEditingTest, DragsThatStartUpDownOrLeftNeverStart) {
    for (const QPoint d : {QPoint(0, -15), QPoint(0, 15), QPoint(-15, 0), QPoint(6, 6)}) {
        SCOPED_TRACE(testing::Message() << d.x() << "," << d.y());
        pullRaw(d.x(), d.y());
        EXPECT_EQ(edit->logic().State, Idle);
        pullPart(d.x(), d.y());
        EXPECT_EQ(edit->logic().State, Idle);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(MouseEditingTest, RawDroppedOnATaskWithoutJobsMakesTheFirstJob) {
    pullRaw(20, 0);
    ASSERT_EQ(edit->logic().State, RawDrag);
    EXPECT_TRUE(edit->Image1DragOver());
    edit->Image1DragDrop();
    ASSERT_EQ(task->Jobs()->Count(), 1);
    const auto job = task->Jobs()->Item(0);
    EXPECT_EQ(job->Repeat(), 1);
    EXPECT_EQ(job->RawIndex(), 0);
    EXPECT_EQ(job->Spaces()->Count(), 1);
    EXPECT_EQ(task->Raws()->Item(0)->UsedNumber(), 1);
    EXPECT_EQ(edit->TabSet1->count(), 1);
    EXPECT_EQ(edit->TabSet1->currentIndex(), 0);
    EXPECT_EQ(edit->logic().CurrentJob, 0);
    EXPECT_EQ(edit->logic().State, Idle);
}

TEST_F(MouseEditingTest, RawIsRefusedOnAJobWithCuts) {
    auto job = layJob();
    pullRaw(20, 0);
    EXPECT_TRUE(edit->Image1DragOver());
    addCut(*job, {0, 0, 1000, 600});
    EXPECT_FALSE(edit->Image1DragOver());
    // Dropped all the same, the logic's refusal is raised and it ends idle.
    try {
        edit->Image1DragDrop();
        FAIL() << "the drop was taken";
    } catch (const EditError& e) {
        EXPECT_STREQ(e.what(), kJobNotEmpty);
    }
    EXPECT_EQ(edit->logic().State, Idle);
}

TEST_F(MouseEditingTest, RawDroppedBackOnTheRawsGridCancels) {
    pullRaw(20, 0);
    ASSERT_EQ(edit->logic().State, RawDrag);
    EXPECT_TRUE(edit->DrawGrid1DragOver());
    EXPECT_FALSE(edit->DrawGrid2DragOver());
    edit->DrawGrid1DragDrop();
    EXPECT_EQ(edit->logic().State, Idle);
    EXPECT_EQ(task->Jobs()->Count(), 0);
}

TEST_F(MouseEditingTest, PartPullChecksWhatIsLeftOfPlannedParts) {
    const auto job = layJob(1);
    part->setPlanNumber(3);
    part->setUsedNumber(3);
    pullPart(20, 0);
    EXPECT_EQ(messages, std::vector<QString>{kRefused});
    // The pick stays; further moves of the same press are refused silently,
    // and the release ends the pick.
    EXPECT_EQ(edit->logic().State, PartPick);
    const QPoint p = cell(edit->DrawGrid2, 0, 1);
    edit->DrawGrid2MouseMove(Qt::LeftButton, p.x() + 30, p.y());
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(job->Cuts()->Count(), 0);
    edit->DrawGrid2MouseUp();
    EXPECT_EQ(edit->logic().State, Idle);

    part->setPlanNumber(-1);
    pullPart(20, 0);
    EXPECT_EQ(edit->logic().State, Moving);
    EXPECT_EQ(job->Cuts()->Count(), 1);
    EXPECT_EQ(edit->DrawGrid2->viewport()->cursor().shape(), Qt::DragMoveCursor);
}

TEST_F(MouseEditingTest, CutReleasedOutsideTheViewIsDeleted) {
    const auto job = layJob();
    pullPart(20, 0);
    ASSERT_EQ(part->UsedNumber(), 1);
    edit->Panel13MouseMove(Qt::LeftButton, Qt::NoModifier, -30, 40);
    edit->Panel13MouseUp(-30, 40);
    EXPECT_EQ(job->Cuts()->Count(), 0);
    EXPECT_EQ(part->UsedNumber(), 0);
    EXPECT_EQ(dataChanges, 1);
    EXPECT_EQ(edit->logic().State, Idle);
    EXPECT_EQ(edit->DrawGrid2->viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(MouseEditingTest, RightClickChecksTheDirectionOfTheOneSelectedCut) {
    const auto job = layJob();
    part->setDirZY(true);
    part->setDirYX(false);
    addCut(*job, {0, 0, 600, 1000, kw::kDirZY, 1});
    addCut(*job, {1200, 0, 1000, 600, kw::kDirXY, 1});
    clickView(Qt::LeftButton, at(300, 500));
    clickView(Qt::RightButton, at(300, 500));
    EXPECT_TRUE(item("DirZY1")->isChecked());
    clickView(Qt::LeftButton, at(1700, 300));
    clickView(Qt::RightButton, at(1700, 300));
    for (const char* name : {"DirXY1", "DirYX1", "DirXZ1", "DirZX1", "DirYZ1", "DirZY1"})
        EXPECT_EQ(item(name)->isChecked(), std::string(name) == "DirXY1") << name;
    const bool enabled[] = {true, false, false, false, false, true};
    int i = 0;
    for (const char* name : {"DirXY1", "DirYX1", "DirXZ1", "DirZX1", "DirYZ1", "DirZY1"})
        EXPECT_EQ(item(name)->isEnabled(), enabled[i++]) << name;
}

// The layout of a job as text: cuts with place states, then spaces.
std::string layoutOf(const kw::IJob& job) {
    std::string s;
    for (int32_t i = 0; i < job.Cuts()->Count(); ++i) {
        const auto c = job.Cuts()->Item(i);
        s += "cut " + std::to_string(c->X()) + "," + std::to_string(c->Y()) + " " +
             std::to_string(c->XSize()) + "x" + std::to_string(c->YSize()) + " state " +
             std::to_string(c->PlaceState()) + "; ";
    }
    for (int32_t i = 0; i < job.Spaces()->Count(); ++i) {
        const auto sp = job.Spaces()->Item(i);
        s += "space " + std::to_string(sp->X()) + "," + std::to_string(sp->Y()) + " " +
             std::to_string(sp->XSize()) + "x" + std::to_string(sp->YSize()) + "; ";
    }
    return s;
}

// Every command of the view menu is one change and one undo step.
TEST_F(MouseEditingTest, MenuCommandsRaiseTheirChangeEventsAndUndoInOneStep) {
    const char* const items[] = {"DirXY1", "DirYX1", "DirXZ1", "DirZX1", "DirYZ1",
                                 "DirZY1", "Group1", "Ungroup1", "Delete1"};
    part->setDirXZ(true);
    part->setDirZX(true);
    part->setDirYZ(true);
    part->setDirZY(true);
    addCut(*layJob(), {0, 0, 1000, 600, kw::kDirXY, 1});
    // The layout with the first cut's direction; empty once it is deleted.
    // Undo and Redo put new job objects in the task.
    const auto shown = [&] {
        const auto job = task->Jobs()->Item(0);
        return job->Cuts()->Count() ? layoutOf(*job) + std::to_string(job->Cuts()->Item(0)->Direction()) : "";
    };
    for (const char* name : items) {
        SCOPED_TRACE(name);
        edit->logic().ClearSelection();
        edit->logic().SelectCut(0);
        const std::string before = shown();
        dataChanges = 0;
        item(name)->trigger();
        EXPECT_EQ(dataChanges, 1);
        const std::string after = shown();
        if (after == before) continue;
        edit->Undo1Click();
        EXPECT_EQ(shown(), before);
        edit->Redo1Click();
        EXPECT_EQ(shown(), after);
    }
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(messages.empty());
}

TEST_F(MouseEditingTest, ShiftDragDrawsABandThatSelectsTheCutsItTouches) {
    const auto job = layJob();
    addCut(*job, {100, 100, 400, 300, kw::kDirXY, 1});
    addCut(*job, {700, 100, 400, 300, kw::kDirXY, 1});
    addCut(*job, {1800, 800, 400, 300, kw::kDirXY, 1});
    const QPoint from = at(50, 50), to = at(800, 200);
    edit->Panel13MouseMove(Qt::LeftButton, Qt::ShiftModifier, from.x(), from.y());
    ASSERT_EQ(edit->logic().State, BandSelect);
    edit->Panel13MouseMove(Qt::LeftButton, Qt::ShiftModifier, to.x(), to.y());
    edit->Panel13MouseUp(to.x(), to.y());
    EXPECT_EQ(edit->logic().State, Idle);
    EXPECT_EQ(job->Cuts()->Item(0)->Selected(), 1);
    EXPECT_EQ(job->Cuts()->Item(1)->Selected(), 1);
    EXPECT_EQ(job->Cuts()->Item(2)->Selected(), 0);
    EXPECT_EQ(dataChanges, 0);
}

// Undo steps of the control until the first job's layout is the given one;
// -1 when the history runs out first.
int undoSteps(TTaskEdit& edit, kw::ITaskHistory& history, const std::string& layout) {
    for (int steps = 1; history.CanUndo(); ++steps) {
        edit.Undo1Click();
        if (layoutOf(*history.Task()->Jobs()->Item(0)) == layout) return steps;
    }
    return -1;
}

// The whole gesture with mouse events on the widgets: a raw laid on an empty
// task, a part pulled from the grid into the view and parked at the corner.
TEST_F(MouseEditingTest, PulledPartParksAtTheCornerAndUndoTakesItBack) {
    // The platform's drag and drop does not run offscreen: the drop is
    // handed to the view's handler.
    pullRaw(20, 0);
    edit->Image1DragDrop();
    ASSERT_EQ(task->Jobs()->Count(), 1);
    EXPECT_EQ(dataChanges, 1);
    dataChanges = 0;
    const auto job = task->Jobs()->Item(0);
    const std::string bare = layoutOf(*job);

    QWidget* grid = edit->DrawGrid2->viewport();
    const QPoint rowNumber = cell(edit->DrawGrid2, 0, 1);
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, rowNumber);
    QTest::mouseMove(grid, rowNumber + QPoint(30, 2));
    ASSERT_EQ(edit->logic().State, Moving);
    EXPECT_EQ(QWidget::mouseGrabber(), edit->Image1);
    // Held by its centre: the cut's corner comes 20 units from the board's.
    const QPoint corner = at(520, 320);
    QTest::mouseMove(edit->Image1, corner);
    QTest::mouseRelease(edit->Image1, Qt::LeftButton, Qt::NoModifier, corner);

    EXPECT_EQ(edit->logic().State, Idle);
    EXPECT_EQ(dataChanges, 1);
    EXPECT_EQ(layoutOf(*job), "cut 0,0 1000x600 state 0; space 0,604 1000x616; space 1004,0 1436x1220; ");
    EXPECT_EQ(part->UsedNumber(), 1);
    for (QWidget* w : {edit->DrawGrid1->viewport(), grid, static_cast<QWidget*>(edit->Image1)})
        EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);

    // Pulling, placing and parking the part are one step.
    EXPECT_EQ(undoSteps(*edit, *history, bare), 1);
    EXPECT_EQ(task->Parts()->Item(0)->UsedNumber(), 0);
}

TEST_F(MouseEditingTest, UndoTakesAMovedCutBack) {
    parkPulledPart();
    const std::string before = layoutOf(*task->Jobs()->Item(0));
    ASSERT_NE(before.find("cut 0,0 1000x600 state 0"), std::string::npos) << before;

    // Press on the cut, drag it to the bottom right corner and let go.
    const QPoint grab = at(500, 300);
    clickView(Qt::LeftButton, grab);
    const QPoint drop = at(2440 - 520, 1220 - 320);
    edit->Panel13MouseMove(Qt::LeftButton, Qt::NoModifier, grab.x() + 1, grab.y());
    edit->Panel13MouseMove(Qt::LeftButton, Qt::NoModifier, drop.x(), drop.y());
    edit->Panel13MouseUp(drop.x(), drop.y());
    const std::string moved = layoutOf(*task->Jobs()->Item(0));
    EXPECT_NE(moved.find("cut 1440,620 1000x600 state 0"), std::string::npos) << moved;

    // Pressing, lifting and placing are one step, though the logic
    // checkpoints while placing.
    EXPECT_EQ(undoSteps(*edit, *history, before), 1);
}

// Turning a parked part lifts it off its space and places it again, and the
// edit logic checkpoints while placing: still one step, so that one Undo
// gives back the parked part and its spaces, not a lifted, unturned one.
TEST_F(MouseEditingTest, TurningAParkedPartIsOneUndoStep) {
    part->setDirYX(true);
    parkPulledPart();
    const std::string parked = layoutOf(*task->Jobs()->Item(0));
    ASSERT_NE(parked.find("cut 0,0 1000x600 state 0"), std::string::npos) << parked;
    const QPoint grab = at(500, 300);
    clickView(Qt::LeftButton, grab);
    edit->Panel13MouseUp(grab.x(), grab.y());
    item("DirYX1")->trigger();
    const std::string turned = layoutOf(*task->Jobs()->Item(0));
    ASSERT_NE(turned.find("cut 0,0 600x1000"), std::string::npos) << turned;
    edit->Undo1Click();
    EXPECT_EQ(layoutOf(*task->Jobs()->Item(0)), parked);
    edit->Redo1Click();
    EXPECT_EQ(layoutOf(*task->Jobs()->Item(0)), turned);
}

TEST_F(MouseEditingTest, StatusBarSaysWhyAPartOfAnotherMaterialCannotBeParked) {
    task->Raws()->Item(0)->setSpec("Birch");
    part->setSpec("Oak");
    layJob();
    pullPart(20, 0);
    edit->Panel13MouseMove(Qt::LeftButton, Qt::NoModifier, at(520, 320).x(), at(520, 320).y());
    EXPECT_EQ(edit->StatusText(0), QStringLiteral("Material 'Oak' differs from the raw's 'Birch'"));
    edit->Panel13MouseUp(at(520, 320).x(), at(520, 320).y());
    EXPECT_EQ(edit->logic().TargetSpace, -1);
    EXPECT_NE(layoutOf(*task->Jobs()->Item(0)).find("state 2"), std::string::npos);
}

}  // namespace

namespace {

// The tab of job index carries the mark of a job that fails the layout check.
bool tabMarked(const TTaskEdit& edit, int index) {
    const auto& tabs = static_cast<const TJobTabBar&>(*edit.TabSet1);
    return tabs.isMarked(index) && !tabs.tabIcon(index).isNull();
}

}  // namespace

// A part pushed partly off the board: once the edit is done the tab is
// marked and the status bar names the fault; Undo clears both.
TEST_F(MouseEditingTest, APartPushedOffTheBoardMarksItsTabAndTheStatusBar) {
    part->setName("Base side");
    layJob();
    pullPart(20, 0);
    edit->Panel13MouseMove(Qt::LeftButton, Qt::NoModifier, at(520, 320).x(), at(520, 320).y());
    edit->Panel13MouseUp(at(520, 320).x(), at(520, 320).y());
    QApplication::processEvents();
    const std::string parked = layoutOf(*task->Jobs()->Item(0));
    ASSERT_NE(parked.find("cut 0,0 1000x600 state 0"), std::string::npos) << parked;
    EXPECT_FALSE(tabMarked(*edit, 0));
    EXPECT_TRUE(edit->LayoutCheck->isHidden());

    // Grab the cut in its middle and let it go with its right half past the
    // board's right edge.
    const QPoint grab = at(500, 300), drop = at(2440, 300);
    clickView(Qt::LeftButton, grab);
    edit->Panel13MouseMove(Qt::LeftButton, Qt::NoModifier, grab.x() + 1, grab.y());
    edit->Panel13MouseMove(Qt::LeftButton, Qt::NoModifier, drop.x(), drop.y());
    edit->Panel13MouseUp(drop.x(), drop.y());
    QApplication::processEvents();
    ASSERT_EQ(task->Jobs()->Item(0)->Cuts()->Count(), 1) << layoutOf(*task->Jobs()->Item(0));
    EXPECT_TRUE(tabMarked(*edit, 0));
    EXPECT_TRUE(edit->TabSet1->tabToolTip(0).contains("Job 1: Base side lies outside the board"))
        << edit->TabSet1->tabToolTip(0).toStdString();
    EXPECT_FALSE(edit->LayoutCheck->isHidden());
    EXPECT_TRUE(edit->LayoutCheck->text().startsWith("Job 1: Base side ")) << edit->LayoutCheck->text().toStdString();

    EXPECT_GT(undoSteps(*edit, *history, parked), 0);
    QApplication::processEvents();
    EXPECT_FALSE(tabMarked(*edit, 0));
    EXPECT_TRUE(edit->LayoutCheck->isHidden());
}

// A grid edit announces its step before it makes the change; the check runs
// once the edit is done and marks every job that uses the part.
TEST_F(MouseEditingTest, AMaterialTypedForAPartMarksTheJobsThatUseIt) {
    part->setName("Base side");
    for (int j = 0; j < 2; ++j) addCut(*addJob(*task), {0, 0, 1000, 600});
    addJob(*task);
    edit->Refresh();
    ASSERT_FALSE(tabMarked(*edit, 0));
    int specColumn = -1;
    for (int c = 0; c < edit->PartColumns.Count(); ++c)
        if (edit->PartColumns.Item(c).ColType == kPartSpec) specColumn = c;
    ASSERT_GE(specColumn, 0);

    edit->DrawGrid2SetEditText(*edit->DrawGrid2, specColumn, 1, "Birch");
    QApplication::processEvents();
    EXPECT_TRUE(tabMarked(*edit, 0));
    EXPECT_TRUE(tabMarked(*edit, 1));
    EXPECT_FALSE(tabMarked(*edit, 2));
    EXPECT_EQ(edit->LayoutCheck->text(), "Job 1: Base side is Birch 18.00 on a board of 18.00 (no material name)");
}
