/*
 * Runs a real plug-in program from the host's commands and event hooks and checks what becomes of
 * the document. In a normal run the host saves the task, starts the program with the file's path
 * as argument, then reloads the file and shows it. The test plug-in adds one job and logs its
 * argument, so job counts and log lines tell how often it ran and on what. Tests write the plug-in
 * list before start(), and queue answers with expectFile and expectButton before the action that
 * asks for them.
 */
#include <QAction>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QMenu>
#include <QToolButton>

#include "HostFixture.h"

namespace vorn_test {
namespace {

class PluginRun : public HostFixture {
protected:
    // The test plug-in under a location with spaces, registered for "Go".
    std::string installPlugin(const std::string& location)
    {
        fs::create_directories(fs::path(path(location)).parent_path());
        // The copy keeps the file's permissions, so it can be executed like the original.
        fs::copy_file(KW_TEST_PLUGIN, path(location));
        // TypeId 1 makes this the plug-in that ToolButton10Click runs.
        writePluginList("[Root]\nCount=1\n[Plugin[0]]\nTypeId=1\nPluginName=Optimise\nLocation=" + path(location) +
                        "\n");
        return path(location);
    }
    // The log grows by one line per run and is not reset within a test. If no plug-in has run, the
    // file cannot be opened and the result is empty.
    std::vector<std::string> loggedArguments() const
    {
        std::ifstream in(log_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    void SetUp() override
    {
        HostFixture::SetUp();
        log_ = path("arguments.log");
        // Set in this process, from which the started plug-in inherits it. TearDown removes it
        // again so that later tests do not see it.
        qputenv("KW_TEST_PLUGIN_LOG", QByteArray::fromStdString(log_));
    }
    void TearDown() override
    {
        qunsetenv("KW_TEST_PLUGIN_LOG");
        HostFixture::TearDown();
    }
    std::string log_;
};

TEST_F(PluginRun, GoRunsThePluginOnTheFileAndShowsItsResult)
{
    installPlugin("plug ins/test plugin");
    // Spaces and both kinds of quotes have to reach the plug-in as part of a single argument,
    // without being split or unquoted on the way.
    const std::string task = writeTask("a \"quoted\" task's name.vnt");
    auto& form = start();
    expectFile(task);
    form.Open1Click();
    // Left unsaved on purpose: the name can survive the reload only if the host writes the file
    // before the run.
    editor_->edit([](kw::ITask& t) { t.Jobs()->Item(0)->setName("edited"); });

    form.ToolButton10Click();
    EXPECT_EQ(loggedArguments(), std::vector<std::string>{task});
    ASSERT_EQ(jobs(), 2);
    EXPECT_EQ(form.document().task().Jobs()->Item(0)->Name(), "edited") << "saved before the run";
    EXPECT_EQ(form.document().task().Jobs()->Item(1)->Name(), "Plugged");
    EXPECT_EQ(editor_->jobsShown, 2);
    EXPECT_EQ(form.windowTitle().toStdString(), "Kerfwise - " + task);
    EXPECT_FALSE(form.document().modified());
    EXPECT_TRUE(form.Save1->isEnabled());
    EXPECT_TRUE(form.ToolButton5->isEnabled());

    // The run's result is one undo step. Undoing it leads back to the edited task, not to the file
    // as first opened.
    form.Undo1Click();
    EXPECT_EQ(jobs(), 1);
    EXPECT_EQ(form.document().task().Jobs()->Item(0)->Name(), "edited");
    EXPECT_EQ(editor_->jobsShown, 1);
}

// Undo after Save or after a run: the next run is handed the task as it now
// is, not the file as it was written.
TEST_F(PluginRun, UndoAfterSaveOrARunIsHandedToTheNextRun)
{
    installPlugin("test plugin");
    const std::string task = writeTask("task.vnt");
    auto& form = start();
    expectFile(task);
    form.Open1Click();
    editor_->edit([](kw::ITask& t) { t.Jobs()->Item(0)->setName("edited"); });
    form.Save1Click();
    // Now the file says "edited" while the document says "first". The run has to write the
    // document out again, or the reload would bring "edited" back.
    form.Undo1Click();
    form.ToolButton10Click();
    ASSERT_EQ(jobs(), 2);
    EXPECT_EQ(form.document().task().Jobs()->Item(0)->Name(), "first");

    form.Undo1Click();
    EXPECT_EQ(jobs(), 1);
    EXPECT_TRUE(form.document().modified()) << "the file holds the run's result";
    EXPECT_TRUE(form.Save1->isEnabled());
    // The document has one job and the file two. Handing over the file as it stands would end with
    // three jobs.
    form.ToolButton10Click();
    EXPECT_EQ(jobs(), 2) << "one job of the plug-in's, not two";
}

TEST_F(PluginRun, WhileAPluginRunsTheWindowNamesItAndTakesNoInputAndAFailureIsReported)
{
    installPlugin("test plugin");
    const std::string task = writeTask("task.vnt");
    auto& form = start();
    expectFile(task);
    form.Open1Click();

    // Timers still run while the plug-in does, as painting does.
    QString during;
    // Starts as true so that the test fails if the timer never fires during the run.
    bool inputDuring = true;
    // Queued now, but it fires only once events are processed, which happens inside
    // ToolButton10Click while the plug-in is running.
    QTimer::singleShot(0, &form, [&] {
        during = form.StatusBar1->currentMessage();
        inputDuring = form.MainMenu1->isEnabled() || form.ToolBar2->isEnabled() || editor_->widget()->isEnabled();
    });
    // Makes the plug-in exit with status 5 after it has written its result, so the failure message
    // and the reload can both be checked.
    qputenv("KW_TEST_PLUGIN_EXIT", "5");
    shown.clear();
    expectButton(QMessageBox::Ok);
    form.ToolButton10Click();
    qunsetenv("KW_TEST_PLUGIN_EXIT");

    EXPECT_EQ(during, "Running Optimise ...");
    EXPECT_FALSE(inputDuring);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Warning");
    EXPECT_EQ(shown[0].text, "The plug-in test plugin failed (exit status 5).");
    EXPECT_EQ(jobs(), 2) << "what the plug-in wrote is still taken back";
    EXPECT_TRUE(form.StatusBar1->currentMessage().isEmpty());
    EXPECT_TRUE(form.MainMenu1->isEnabled() && form.ToolBar2->isEnabled() && editor_->widget()->isEnabled());
}

TEST_F(PluginRun, ARelativeLocationIsStartedFromTheProgramsFolder)
{
    fs::copy_file(KW_TEST_PLUGIN, path("calc"));
    // The location is only "calc", and the program was copied into the fixture's folder, so the
    // run works only if the name is resolved against the program's folder.
    writePluginList("[Root]\nCount=1\n[Plugin[0]]\nTypeId=1\nPluginName=Optimise\nLocation=calc\n");
    const std::string task = writeTask("task.vnt");
    auto& form = start();
    expectFile(task);
    form.Open1Click();
    form.ToolButton10Click();
    EXPECT_EQ(loggedArguments(), std::vector<std::string>{task});
    EXPECT_EQ(jobs(), 2);
}

TEST_F(PluginRun, AMissingProgramWarnsAndTheFileIsStillReloaded)
{
    // TypeId 0 makes it a tool, which is why it is found as the last action of the ools1 menu.
    writePluginList("[Root]\nCount=1\n[Plugin[0]]\nTypeId=0\nPluginName=Gone\nLocation=" + path("no such program") +
                    "\n");
    const std::string task = writeTask("task.vnt");
    auto& form = start();
    expectFile(task);
    form.Open1Click();
    // Changes the file behind the host's back. The open document has no changes of its own, so
    // nothing is written over this before the reload.
    writeTask("task.vnt", "changed outside");

    shown.clear();
    expectButton(QMessageBox::Ok);
    QAction* gone = form.ools1->actions().last();
    ASSERT_EQ(gone->text(), "Gone");
    gone->trigger();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Warning");
    EXPECT_EQ(shown[0].text, "System Error !");
    EXPECT_EQ(form.document().task().Jobs()->Item(0)->Name(), "changed outside");
}

TEST_F(PluginRun, HookListsRunAfterTheirEvents)
{
    fs::copy_file(KW_TEST_PLUGIN, path("hook"));
    // Type 5 runs after New and type 7 after Save As.
    writePluginList("[Root]\nCount=2\n"
                    "[Plugin[0]]\nTypeId=5\nLocation=" + path("hook") + "\n"
                    "[Plugin[1]]\nTypeId=7\nLocation=" + path("hook") + "\n");
    auto& form = start();
    form.New1Click();
    // A new document has no file name yet, so the hook is given the scratch file in the data
    // folder.
    EXPECT_EQ(loggedArguments(), std::vector<std::string>{path("data/vorn.vnt")});
    ASSERT_EQ(jobs(), 1);
    EXPECT_EQ(editor_->jobsShown, 1);

    expectFile(path("saved.vnt"));
    form.SaveAs1Click();
    // One line from New and one from Save As: saving does not run the New hook again.
    EXPECT_EQ(loggedArguments().size(), 2u);
    EXPECT_EQ(jobs(), 2);
    // Loaded separately from disk, to show that the hook's job is in the saved file and not only
    // in the open document.
    auto saved = kw::CoTask::Create();
    saved->LoadFromFile(path("saved.vnt"));
    EXPECT_EQ(saved->Jobs()->Count(), 2);
}

// An untitled document's run result lives only in the scratch file: it is a
// change to save, for the run of a menu command and of a hook alike.
TEST_F(PluginRun, AnUntitledDocumentIsModifiedAfterARunAndClosingAsks)
{
    installPlugin("test plugin");
    auto& form = start();
    form.ToolButton10Click();
    ASSERT_EQ(jobs(), 1);
    EXPECT_TRUE(form.document().modified());
    EXPECT_TRUE(form.Save1->isEnabled());
    // Cancel refuses the close, so close() returns false. That the queued answer was used shows
    // that the question was asked.
    expectButton(QMessageBox::Cancel);
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(allAnswersUsed());

    fs::copy_file(KW_TEST_PLUGIN, path("hook"));
    writePluginList("[Root]\nCount=1\n[Plugin[0]]\nTypeId=5\nLocation=" + path("hook") + "\n");
    // A second host is started so that it reads the list just written, in which the plug-in is a
    // hook for New.
    auto& hooked = start();
    hooked.New1Click();
    ASSERT_EQ(jobs(), 1);
    EXPECT_TRUE(hooked.document().modified());
    expectButton(QMessageBox::Cancel);
    hooked.New1Click();
    EXPECT_EQ(jobs(), 1) << "New asked and was cancelled";
    EXPECT_TRUE(allAnswersUsed());
}

// Declining to save on close: the Close hooks see the file as it is on disk,
// not the changes the user has just declined.
TEST_F(PluginRun, CloseHooksDoNotWriteDeclinedChanges)
{
    fs::copy_file(KW_TEST_PLUGIN, path("hook"));
    writePluginList("[Root]\nCount=1\n[Plugin[0]]\nTypeId=9\nLocation=" + path("hook") + "\n");
    const std::string task = writeTask("task.vnt");
    auto& form = start();
    expectFile(task);
    form.Open1Click();
    editor_->edit([](kw::ITask& t) { t.Jobs()->Item(0)->setName("declined"); });
    expectButton(QMessageBox::No);
    ASSERT_TRUE(form.close());
    EXPECT_EQ(loggedArguments(), std::vector<std::string>{task});
    // The file is read afresh because the form is already closed. It must hold the hook's extra
    // job next to the old name.
    auto onDisk = kw::CoTask::Create();
    onDisk->LoadFromFile(task);
    ASSERT_EQ(onDisk->Jobs()->Count(), 2) << "the hook ran on the file";
    EXPECT_EQ(onDisk->Jobs()->Item(0)->Name(), "first");
}

}  // namespace
}  // namespace vorn_test
