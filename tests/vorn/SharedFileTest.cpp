// Two windows on one task file: a save over the other window's saved version
// asks first, and opening a file that another window has open warns.
#include <QAction>

#include "HostFixture.h"
#include "vorn/FileQuestions.h"

namespace vorn_test {
namespace {

using vorn::FileQuestions;

// The fixture's windows share one file on disk. Its checks compare three states: the file read
// afresh, the task in a window's memory, and the questions recorded in shown. The windows are
// destroyed before the HostFixture base they were made from.
class SharedFile : public HostFixture {
protected:
    // A and B both have the task open; A has saved an edit since.
    void openInTwoWindowsAndSaveInA()
    {
        // Writing the file anew gives each call the same start, a task holding the job "first",
        // whatever an earlier round saved.
        task_ = writeTask("task.vnt");
        a_ = makeForm();
        a_->openDocument(task_);
        b_ = makeForm();
        // The answer is queued before the call that asks, because the question comes up and is
        // answered inside openDocument. A's own open above needs none, as no window holds the file
        // yet.
        expectButton(FileQuestions::kOpenAnyway);
        b_->openDocument(task_);
        edit(*a_, "from A");
        a_->Save1Click();
        ASSERT_EQ(jobNamesInFile(), (Names{"first", "from A"})) << "A's file was not replaced unasked";
        // B loaded the file before A saved, so B's edit rests on the older version: its task is
        // "first", "from B" while the file holds "first", "from A".
        edit(*b_, "from B");
    }

    static void edit(vorn::TForm1& form, const std::string& job)
    {
        // The cast is unchecked: it relies on the form having been made by makeForm with a
        // FakeEditor as its editor. The change goes through the editor, as a user's would, instead
        // of straight into the document's task.
        static_cast<FakeEditor&>(*form.TaskEdit1).edit([&](kw::ITask& t) { t.Jobs()->Add()->setName(job); });
    }
    using Names = std::vector<std::string>;
    static Names jobNames(const kw::ITask& task)
    {
        Names names;
        for (int32_t i = 0; i < task.Jobs()->Count(); ++i)
            names.push_back(task.Jobs()->Item(i)->Name());
        return names;
    }
    Names jobNamesInFile() const
    {
        // A fresh task is loaded each time, so the result is what is on disk and not what a window
        // has in memory.
        auto task = kw::CoTask::Create();
        task->LoadFromFile(task_);
        return jobNames(*task);
    }
    QString changedText() const
    {
        // This is just the start of the question, hence the startsWith where it is compared.
        return QString("\"%1\" has changed on disk").arg(QString::fromStdString(task_));
    }

    std::string task_;
    std::unique_ptr<vorn::TForm1> a_;
    std::unique_ptr<vorn::TForm1> b_;
};

TEST_F(SharedFile, SavingOverTheOtherWindowsSavedVersionAsks)
{
    struct Case {
        const char* name;
        std::vector<QMessageBox::StandardButton> answers;
        Names file;      // the task file afterwards
        Names window;    // B's task afterwards
        bool modified;   // B's document afterwards
    };
    const Names both{"first", "from A", "from B"}, saved{"first", "from A"};
    // Reload asks twice: the first answer chooses it over the other version, the second confirms
    // losing B's own edit. Cancelling the second leaves B as if nothing had been chosen, still
    // modified and still in conflict with the file.
    const Case cases[] = {
        {"overwrite", {FileQuestions::kOverwrite}, {"first", "from B"}, {"first", "from B"}, false},
        {"reload", {FileQuestions::kReload, FileQuestions::kReload}, saved, saved, false},
        {"reload, then keep the changes", {FileQuestions::kReload, QMessageBox::Cancel}, saved, {"first", "from B"},
         true},
        {"cancel", {QMessageBox::Cancel}, saved, {"first", "from B"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openInTwoWindowsAndSaveInA();
        for (const auto answer : c.answers)
            expectButton(answer);
        // Setting up has already recorded B's "open anyway" question; clearing it makes the front
        // entry the one asked by the save.
        shown.clear();
        b_->Save1Click();
        ASSERT_FALSE(shown.empty());
        EXPECT_TRUE(shown.front().text.startsWith(changedText())) << shown.front().text.toStdString();
        EXPECT_TRUE(allAnswersUsed());
        EXPECT_EQ(jobNamesInFile(), c.file);
        EXPECT_EQ(jobNames(b_->document().task()), c.window);
        EXPECT_EQ(b_->document().modified(), c.modified);
        EXPECT_EQ(b_->Save1->isEnabled(), c.modified);
        // Once B has written or taken in the file, its next save asks no more.
        EXPECT_EQ(b_->document().changedOnDisk(), c.modified);
        // Both windows must go before the next round. An old B still holding the file would make
        // the new A's open ask a question that has no answer queued.
        b_.reset();
        a_.reset();
    }
}

TEST_F(SharedFile, ReloadingCanBeUndone)
{
    openInTwoWindowsAndSaveInA();
    expectButton(FileQuestions::kReload);
    expectButton(FileQuestions::kReload);
    b_->Save1Click();
    ASSERT_EQ(jobNames(b_->document().task()), (Names{"first", "from A"}));
    // The reload is one step in B's undo history, so a single undo brings back B's unsaved edit,
    // not the task as B first opened it.
    b_->Undo1Click();
    EXPECT_EQ(jobNames(b_->document().task()), (Names{"first", "from B"}));
}

TEST_F(SharedFile, APluginRunAsksBeforeItSavesAndItsOwnChangeIsNoConflict)
{
    fs::copy_file(KW_TEST_PLUGIN, path("plugin"));
    writePluginList("[Root]\nCount=1\n[Plugin[0]]\nTypeId=1\nPluginName=Optimise\nLocation=" + path("plugin") + "\n");
    openInTwoWindowsAndSaveInA();

    // Running a plug-in saves the document first, so the conflict question comes before the run.
    // Cancelling it stops both: the file gets neither B's edit nor the job "Plugged".
    expectButton(QMessageBox::Cancel);
    b_->ToolButton10Click();
    EXPECT_EQ(jobNamesInFile(), (Names{"first", "from A"})) << "neither saved nor run";
    EXPECT_TRUE(b_->document().modified());

    expectButton(FileQuestions::kOverwrite);
    b_->ToolButton10Click();
    // "from B" before "Plugged" shows the order: B's version was saved over A's, then the plug-in
    // added its job to that file. B then took the result in, as the next check shows.
    EXPECT_EQ(jobNamesInFile(), (Names{"first", "from B", "Plugged"}));
    EXPECT_EQ(jobNames(b_->document().task()), jobNamesInFile());

    // The plug-in wrote the file on B's behalf; A did not see that version.
    shown.clear();
    edit(*b_, "after the run");
    b_->Save1Click();
    EXPECT_TRUE(shown.empty());
    expectButton(QMessageBox::Cancel);
    // A last saved before B's overwrite and the plug-in's change, so its save is a conflict. The
    // single question counted below is A's, since shown was still empty after B's save.
    a_->Save1Click();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(allAnswersUsed());
}

TEST_F(SharedFile, OpeningAFileOpenInAnotherWindowWarns)
{
    task_ = writeTask("task.vnt");
    const std::string other = writeTask("other.vnt");
    a_ = makeForm();
    a_->openDocument(task_);
    b_ = makeForm();

    expectButton(QMessageBox::Cancel);
    b_->openDocument(task_);
    // A single question so far means that A's open, the first of this file, asked nothing.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QString("\"%1\" is already open in another Kerfwise window.").arg(QString::fromStdString(task_)));
    EXPECT_TRUE(b_->document().untitled());
    expectButton(FileQuestions::kOpenAnyway);
    b_->openDocument(task_);
    EXPECT_EQ(b_->document().fileName(), task_);

    // A window that moves on to another file, or closes, no longer holds it.
    shown.clear();
    // No answer is queued here, because no window has the other file open. The move also gives up
    // task_, which B held until now.
    b_->openDocument(other);
    expectButton(FileQuestions::kOpenAnyway);
    a_->openDocument(other);
    EXPECT_EQ(shown.size(), 1u) << "other is open in B";
    auto c = makeForm();
    expectButton(QMessageBox::Cancel);
    c->openDocument(other);
    // With A and B gone, C opens both files without a question. The count stays at 2: one from A
    // opening the other file and one from C's declined attempt.
    b_.reset();
    a_.reset();
    c->openDocument(task_);
    c->openDocument(other);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(allAnswersUsed());
}

TEST_F(SharedFile, SavingAsAFileOpenInAnotherWindowWarns)
{
    task_ = writeTask("task.vnt");
    a_ = makeForm();
    a_->openDocument(task_);
    b_ = makeForm();
    // B is untitled and never loaded the file, so its task holds just "from B", without the job
    // "first".
    edit(*b_, "from B");
    const QString warning =
        QString("\"%1\" is already open in another Kerfwise window. Saving here replaces the task that window has "
                "open.")
            .arg(QString::fromStdString(task_));

    expectFile(task_);
    expectButton(QMessageBox::Cancel);
    shown.clear();
    b_->SaveAs1Click();
    // The file dialog is recorded in shown as well: entry 0 is the dialog and entry 1 the warning.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, warning);
    EXPECT_EQ(jobNamesInFile(), (Names{"first"}));
    EXPECT_TRUE(b_->document().untitled());
    EXPECT_TRUE(b_->document().modified());

    // Declined from the save prompt, the command that asked is cancelled.
    expectButton(QMessageBox::Yes);
    expectFile(task_);
    expectButton(QMessageBox::Cancel);
    // Three answers are used in turn: yes to saving, the file name, then cancel at the warning.
    // Had New gone on regardless, B's unsaved job would be lost.
    b_->New1Click();
    EXPECT_EQ(jobNames(b_->document().task()), (Names{"from B"}));

    expectFile(task_);
    expectButton(FileQuestions::kSaveAnyway);
    b_->SaveAs1Click();
    EXPECT_EQ(jobNamesInFile(), (Names{"from B"}));
    EXPECT_EQ(b_->document().fileName(), task_);

    // A window saving as its own file is not warned.
    shown.clear();
    a_.reset();
    expectFile(task_);
    b_->SaveAs1Click();
    // The one entry is the file dialog; a warning would have made it two.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(allAnswersUsed());
}

}  // namespace
}  // namespace vorn_test
