// The host with the real editor control, created by its class id.
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "HostFixture.h"
#include "KitchenOrder.h"
#include "platform/ComRegistry.h"
#include "vorn/ControlRegistration.h"
#include "vorn/TaskEditControl.h"
#include "vornedit/control/vornedit_TLB.h"

namespace vorn_test {
namespace {

// Runs the host form with the editor control loaded from its library, which is found through a
// class record in an in-memory registry. SetUp writes that record before a test calls start().
// Tests queue their answers with expectFile, expectDialog or expectCancel ahead of the action that
// opens the dialog, then work the form's buttons and compare the control's job tabs with the
// document. Two tests without the fixture check the registration on its own.
class WithControl : public HostFixture {
protected:
    vorn::EditorControlFactory editorFactory() override
    {
        // The lambda keeps this and looks into registry_ when it is called, not when it is made,
        // so the fixture must outlive its use.
        return [this](QWidget* parent) { return vorn::createTaskEdit(parent, *registry_); };
    }
    void SetUp() override
    {
        HostFixture::SetUp();
        kw::com::ClassRecord record;
        record.clsid = vornedit::CLSID_TaskEdit;
        record.libraryPath = KW_VORNEDIT_LIBRARY;
        kw::com::writeClassRecord(*registry_, record);
    }
    // Valid only after start(), and null when the control has no such child, which is why tests
    // assert it before use.
    QTabBar* tabs() const { return form_->TaskEdit1->widget()->findChild<QTabBar*>("TabSet1"); }

    std::unique_ptr<kw::SettingsStore> registry_ = kw::makeMemorySettingsStore();
};

TEST_F(WithControl, TheControlShowsTheJobsAPluginWrote)
{
    fs::copy_file(KW_TEST_PLUGIN, path("test plugin"));
    writePluginList("[Root]\nCount=1\n[Plugin[0]]\nTypeId=1\nPluginName=Optimise\nLocation=" + path("test plugin") +
                    "\n");
    const std::string task = writeTask("task.vnt");
    auto& form = start();
    EXPECT_EQ(form.TaskEdit1->widget()->objectName(), "TaskEdit1");
    EXPECT_FALSE(form.Save1->isEnabled()) << "handing over the history is no change of the document";
    EXPECT_FALSE(form.document().modified());

    expectFile(task);
    form.Open1Click();
    ASSERT_TRUE(tabs());
    EXPECT_EQ(tabs()->count(), 1);
    EXPECT_FALSE(form.Save1->isEnabled());

    // The plug-in appends one job, which becomes the second tab; a single undo takes it away and a
    // single redo brings it back.
    form.ToolButton10Click();
    EXPECT_EQ(tabs()->count(), 2);
    EXPECT_EQ(tabs()->tabText(1), "Plugged");
    form.Undo1Click();
    EXPECT_EQ(tabs()->count(), 1);
    form.Redo1Click();
    EXPECT_EQ(tabs()->count(), 2);
}

#ifdef KW_VORNCALC
// The optimiser as a plug-in: a wrapper program runs its batch mode on the
// task file the host hands over.
TEST_F(WithControl, GoWithTheOptimiserShowsItsLayouts)
{
    // The host passes the task file as $1. With exec the shell is replaced, so the host sees the
    // exit status of the optimiser itself.
    const std::string wrapper = path("optimise");
    std::ofstream(wrapper) << "#!/bin/sh\nexec \"" KW_VORNCALC "\" --batch \"$1\" --range 5 >/dev/null\n";
    // A file made by ofstream has no execute permission, so it is added here.
    fs::permissions(wrapper, fs::perms::owner_exec, fs::perm_options::add);
    writePluginList("[Root]\nCount=1\n[Plugin[0]]\nTypeId=1\nPluginName=Optimise\nLocation=" + wrapper + "\n");

    // Twelve parts of 300 by 200 are wanted from boards of 1000 by 500. By area at most eight fit
    // on one board, so the result needs at least two of the ten in stock.
    auto task = kw::CoTask::Create();
    auto raw = task->Raws()->Add();
    raw->setXSize(1000 * task->Scale());
    raw->setYSize(500 * task->Scale());
    raw->setStockNumber(10);
    auto part = task->Parts()->Add();
    part->setXSize(300 * task->Scale());
    part->setYSize(200 * task->Scale());
    part->setPlanNumber(12);
    part->setDirXY(true);
    task->SaveToFile(path("parts to cut.vnt"));

    auto& form = start();
    expectFile(path("parts to cut.vnt"));
    form.Open1Click();
    EXPECT_EQ(tabs()->count(), 0);
    form.Go1->trigger();
    ASSERT_GT(jobs(), 0);
    EXPECT_EQ(tabs()->count(), jobs());
    int placed = 0;
    for (int j = 0; j < jobs(); ++j) {
        const auto job = form.document().task().Jobs()->Item(j);
        // A layout counts once for each board cut from it: six cuts repeated twice are twelve
        // parts.
        placed += job->Cuts()->Count() * job->Repeat();
    }
    EXPECT_EQ(placed, 12);
    form.Undo1Click();
    EXPECT_EQ(tabs()->count(), 0);
}
#endif

TEST_F(WithControl, CheckLayoutsListsEveryFaultAndShowsTheChosenCut)
{
    const std::string task = writeKitchenOrder(path("task.vnt"));
    auto& form = start();
    expectFile(task);
    form.Open1Click();
    ASSERT_EQ(tabs()->currentIndex(), 0);

    // Filled inside the dialog's answer and compared after the dialog has closed, so it has to
    // live outside the lambda.
    QStringList listed;
    expectDialog([&](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>("ListView1");
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        // The row is looked up by its text, so the choice does not depend on the order of the
        // list. A missing text gives -1, which leaves no row current.
        list->setCurrentRow(static_cast<int>(listed.indexOf("Job 2: Door lies outside the board")));
        dialog.findChild<QPushButton*>("ShowButton")->click();
        return dialog.result();
    });
    form.CheckLayouts1->trigger();
    EXPECT_EQ(listed, (QStringList{"Job 2: Back is Melamine white 18 on a board of Oak veneer 19",
                                   "Job 2: Back overlaps Shelf", "Job 2: Back overlaps Shelf",
                                   "Job 2: Door lies outside the board", "Job 2: Shelf overlaps Shelf"}));
    // The list numbers jobs from 1 and the tabs count from 0, so Job 2 is tab 1 and Item(1).
    EXPECT_EQ(tabs()->currentIndex(), 1);
    const auto cuts = form.document().task().Jobs()->Item(1)->Cuts();
    for (int32_t i = 0; i < cuts->Count(); ++i)
        EXPECT_EQ(cuts->Item(i)->Selected(), i == 2 ? 1 : 0) << "cut " << i;
    EXPECT_TRUE(allAnswersUsed());
}

TEST_F(WithControl, PrintOffersTheFaultsFirstAndPrintsOnlyWhenTold)
{
    fs::copy_file(KW_TEST_PLUGIN, path("test plugin"));
    writePluginList("[Root]\nCount=1\n[Plugin[0]]\nTypeId=2\nPluginName=Print\nLocation=" + path("test plugin") +
                    "\n");
    const std::string task = writeKitchenOrder(path("task.vnt"));
    auto& form = start();
    expectFile(task);
    form.Open1Click();
    // Queues the answer for one coming dialog, so it must be called again before each print.
    const auto press = [this](const char* button) {
        expectDialog([button](QDialog& dialog) {
            dialog.findChild<QPushButton*>(button)->click();
            return dialog.result();
        });
    };
    // The print plug-in appends a job when it runs.
    press("CloseButton");
    // The order starts with two jobs; closing the list leaves two, which shows that the plug-in
    // did not run.
    form.ToolButton7Click();
    EXPECT_EQ(jobs(), 2);
    press("PrintButton");
    form.ToolButton7Click();
    EXPECT_EQ(jobs(), 3);
    EXPECT_EQ(shown.size(), 3u);  // the file dialog and the list twice
    EXPECT_EQ(shown.back().caption, "CheckLayouts");
    EXPECT_TRUE(allAnswersUsed());
}

TEST(ControlRegistration, AnUnregisteredControlIsReportedClearly)
{
    const auto registry = kw::makeMemorySettingsStore();
    QWidget parent;
    EXPECT_THROW(vorn::createTaskEdit(&parent, *registry), kw::com::ComError);
}

TEST(ControlRegistration, TheLibraryBesideTheHostIsRegisteredUnlessAlreadyNamed)
{
    const auto registry = kw::makeMemorySettingsStore();
    // The registry is empty here, so the false comes from the file that does not exist.
    EXPECT_FALSE(vorn::ensureControlRegistered(*registry, "/no such folder/vornedit.so"));
    kw::com::ClassRecord record;
    record.clsid = vornedit::CLSID_TaskEdit;
    record.libraryPath = KW_VORNEDIT_LIBRARY;
    kw::com::writeClassRecord(*registry, record);
    // False again, now because the record already names the library and nothing is left to
    // register.
    EXPECT_FALSE(vorn::ensureControlRegistered(*registry, KW_VORNEDIT_LIBRARY));
    EXPECT_THROW(vorn::registerControlLibrary(KW_TEST_PLUGIN), std::runtime_error) << "not a library";
}

// A file named on the command line is opened before the window shows: its
// job tabs must still get their height, or no job but the first is reachable.
TEST_F(WithControl, TheJobsOfAFileOpenedBeforeTheWindowShowsHaveTheirTabs)
{
    const std::string task = writeTask("task.vnt");
    auto& form = start();
    form.openDocument(task);
    form.resize(1400, 900);
    // Queued before show(), which brings up the splash.
    expectCancel();  // the splash
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(tabs());
    ASSERT_EQ(tabs()->count(), 1);
    // The height alone would not prove a tab usable, so the first tab's rectangle must also lie
    // inside the bar.
    EXPECT_GE(tabs()->height(), tabs()->sizeHint().height());
    EXPECT_TRUE(tabs()->rect().contains(tabs()->tabRect(0)));
}

}  // namespace
}  // namespace vorn_test
