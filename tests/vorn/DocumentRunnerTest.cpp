/*
 * Checks how a document and its task file stay in step when they are opened, saved and handed to
 * plug-in programs. The fixture wires one document, a runner and a fake launcher together. A run
 * goes from the runner to the launcher, which edits the file on disk, and the document then
 * reloads it. Job counts tell the two sides apart: the launcher notes what the file held, while
 * jobs() reads what is in memory.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/SettingsStore.h"
#include "vorn/Document.h"
#include "vorn/PluginRunner.h"

namespace {

namespace fs = std::filesystem;

// Stands in for a plug-in process: notes what it was given and what the task
// file held, then appends a job named after the program, as a plug-in would.
class FakeLauncher : public vorn::ProgramLauncher {
public:
    vorn::ProgramRun run(const std::string& program, const std::string& taskFile) override
    {
        // Noted before the early return, so a program that cannot start still appears in calls but
        // leaves no entry in jobsSeen.
        calls.push_back(program);
        if (program == "missing")
            return {};
        auto task = kw::CoTask::Create();
        task->LoadFromFile(taskFile);
        jobsSeen.push_back(task->Jobs()->Count());
        task->Jobs()->Add()->setName(program);
        task->SaveToFile(taskFile);
        // The job is already in the file at this point, so a "failing" program reports status 3
        // and its work still shows after the reload.
        return {vorn::ProgramRun::Finished, program == "failing" ? 3 : 0, {}};
    }
    vorn::ProgramRun runWriter(const std::string&, const std::vector<std::string>&) override { return {}; }
    std::vector<std::string> calls;
    std::vector<int> jobsSeen;
};

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               (std::string("vorn-doc-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder is named after the test alone, so a run that broke off may have left files in
        // it.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        document_.create(*settings_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    int jobs() const { return document_.task().Jobs()->Count(); }
    void addJob(const std::string& name) { document_.task().Jobs()->Add()->setName(name); }
    // A saved document with one job, as after Open.
    void openSavedTask()
    {
        addJob("saved");
        document_.saveAs(path("task.vnt"));
        // Opening what was just saved gives the document a name of its own and no pending changes.
        document_.open(path("task.vnt"));
    }

    fs::path dir_;
    std::unique_ptr<kw::SettingsStore> settings_ = kw::makeMemorySettingsStore();
    vorn::Document document_{(fs::temp_directory_path() / "vorn-doc-scratch.vnt").string()};
    FakeLauncher launcher_;
    std::vector<std::string> failures_;
    // A failure as "program", or "program:status" for a non-zero exit status.
    vorn::PluginRunner runner_{document_, launcher_, [this](const std::string& p, const vorn::ProgramRun& r) {
                                   failures_.push_back(r.outcome == vorn::ProgramRun::Finished
                                                           ? p + ":" + std::to_string(r.exitCode)
                                                           : p);
                               }};
};

TEST_F(DocumentTest, AFileThatDoesNotLoadLeavesTheDocumentAsItWas)
{
    openSavedTask();
    addJob("unsaved");
    document_.setModified(true);
    // Compared as a pointer below: a failed open must keep the same history object, not an equal
    // copy.
    const auto history = document_.history();
    std::ofstream(path("broken.vnt")) << "{ not a task";
    EXPECT_THROW(document_.open(path("broken.vnt")), kw::StoreError);
    EXPECT_EQ(document_.history(), history);
    EXPECT_EQ(document_.fileName(), path("task.vnt"));
    EXPECT_EQ(jobs(), 2);
    EXPECT_TRUE(document_.modified());
}

TEST_F(DocumentTest, SaveAsThatFailsKeepsTheFileName)
{
    EXPECT_TRUE(document_.untitled());
    // The folder does not exist, so writing fails; the new name may be taken over only after a
    // successful write.
    EXPECT_THROW(document_.saveAs(path("no such folder/task.vnt")), kw::StoreError);
    EXPECT_TRUE(document_.untitled());
    EXPECT_EQ(document_.fileName(), (fs::temp_directory_path() / "vorn-doc-scratch.vnt").string());
}

TEST_F(DocumentTest, AnUnchangedDocumentIsNotSavedBeforeThePluginRuns)
{
    openSavedTask();
    addJob("in memory only");  // not reported as a change
    runner_.runPlugin("calc");
    // One job, not two: the file went out as last saved. The reload then gives "saved" and "calc",
    // and the job held only in memory is gone.
    EXPECT_EQ(launcher_.jobsSeen, std::vector<int>{1});
    ASSERT_EQ(jobs(), 2);
    EXPECT_EQ(document_.task().Jobs()->Item(1)->Name(), "calc");
    EXPECT_FALSE(document_.modified());
}

TEST_F(DocumentTest, AChangedDocumentIsSavedFirstAndUndoReturnsToTheStateBeforeTheRun)
{
    openSavedTask();
    addJob("changed");
    // Makes the two-job state a step of its own, the one that Undo must come back to.
    document_.history()->Checkpoint();
    document_.setModified(true);
    runner_.runPlugin("calc");
    EXPECT_EQ(launcher_.jobsSeen, std::vector<int>{2});
    EXPECT_EQ(jobs(), 3);
    // The reload after the run counts as a single undo step, from three jobs back to two.
    ASSERT_TRUE(document_.history()->Undo());
    EXPECT_EQ(jobs(), 2);
    EXPECT_EQ(document_.task().Jobs()->Item(1)->Name(), "changed");
}

// The scratch file may hold a task of an earlier session, or nothing.
TEST_F(DocumentTest, AnUntitledDocumentIsAlwaysHandedOver)
{
    // This text is no task, so the launcher could not load it unless the runner wrote the empty
    // document over it first.
    std::ofstream(document_.fileName()) << "stale";
    runner_.runPlugin("calc");
    EXPECT_EQ(launcher_.jobsSeen, std::vector<int>{0});
    EXPECT_EQ(jobs(), 1);
}

TEST_F(DocumentTest, AProgramThatCannotStartIsReportedAndTheFileStillReloaded)
{
    openSavedTask();
    addJob("in memory only");
    runner_.runPlugin("missing");
    EXPECT_EQ(failures_, std::vector<std::string>{"missing"});
    // The reload drops the unsaved job even though no program ran: two jobs in memory become the
    // one on disk.
    EXPECT_EQ(jobs(), 1);
}

TEST_F(DocumentTest, HooksRunInOrderThenTheFileIsReloaded)
{
    openSavedTask();
    runner_.runHooks({});
    EXPECT_TRUE(launcher_.calls.empty());
    // A failure in the middle must not stop the hooks after it.
    runner_.runHooks({"first", "missing", "failing", "second"});
    EXPECT_EQ(launcher_.calls, (std::vector<std::string>{"first", "missing", "failing", "second"}));
    EXPECT_EQ(failures_, (std::vector<std::string>{"missing", "failing:3"}));
    // "saved", "first", "failing" and "second"; "missing" never reached the file.
    ASSERT_EQ(jobs(), 4);
    EXPECT_EQ(document_.task().Jobs()->Item(3)->Name(), "second");
}

}  // namespace
