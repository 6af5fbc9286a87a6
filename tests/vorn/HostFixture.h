// A host main window in a temporary folder, with scripted answers to its
// dialogs and a stand-in or real editor control.
#pragma once

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/SettingsStore.h"
#include "vorn/ProcessLauncher.h"
#include "vorn/Unit1.h"

namespace vorn_test {

namespace fs = std::filesystem;

// Behaves as the control does towards its host: taking a history counts as
// a change, and a user's edit raises the change event.
class FakeEditor : public vorn::EditorControl {
public:
    explicit FakeEditor(QWidget* parent) : widget_(new QWidget(parent)) {}
    QWidget* widget() override { return widget_; }
    void setTaskHistory(const std::shared_ptr<kw::ITaskHistory>& history) override
    {
        history_ = history;
        edit([](kw::ITask&) {});
    }
    void refresh() override
    {
        ++refreshes;
        jobsShown = history_ ? history_->Task()->Jobs()->Count() : 0;
    }
    void showPropertyPage() override {}
    void showBands() override { ++bandsShown; }
    void showSummary() override {}
    void showCut(int job, int cut) override { shownCuts.push_back({job, cut}); }
    void setDataChangeHandler(std::function<void()> handler) override { changed_ = std::move(handler); }

    // A user's edit through the control.
    void edit(const std::function<void(kw::ITask&)>& change)
    {
        // Needs a history, so tests call edit() after start(). The step is recorded before the
        // handler runs, so the host finds the checkpoint in place when it hears of the change.
        change(*history_->Task());
        history_->Checkpoint();
        if (changed_)
            changed_();
    }

    int refreshes = 0;
    int jobsShown = 0;
    int bandsShown = 0;
    std::vector<std::pair<int, int>> shownCuts;  // job and cut of each showCut

private:
    // Owned by its Qt parent, not by this class.
    QWidget* widget_;
    std::shared_ptr<kw::ITaskHistory> history_;
    std::function<void()> changed_;
};

struct ShownDialog {
    QString caption;
    QString text;
};

class HostFixture : public ::testing::Test {
public:
    void SetUp() override
    {
        // Named by the process too: test runs of other build trees may use
        // the same temporary folder at the same time.
        dir_ = fs::temp_directory_path() /
               (std::string("vorn-host-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override
    {
        form_.reset();
        fs::remove_all(dir_);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string programPath() const { return path("vorn"); }

    // The list installed beside the program, and the user's own.
    void writePluginList(const std::string& text) { std::ofstream(programPath() + ".plugins") << text; }
    std::string userPluginList() const { return path("config/kerfwise/vorn.plugins"); }

    virtual vorn::EditorControlFactory editorFactory()
    {
        return [this](QWidget* parent) {
            auto editor = std::make_unique<FakeEditor>(parent);
            // editor_ merely observes: ownership goes to whoever called the factory, so the
            // pointer is valid as long as that window lives.
            editor_ = editor.get();
            return editor;
        };
    }

    vorn::TForm1& start()
    {
        form_ = makeForm();
        return *form_;
    }

    // A window of the program, answered by the script; windows made by one
    // test share their user's records of open files.
    std::unique_ptr<vorn::TForm1> makeForm()
    {
        auto form = std::make_unique<vorn::TForm1>(
            *settings_, editorFactory(), launcher_,
            vorn::HostPaths{programPath(), path("data/vorn.vnt"), path("Logo.txt"), path("open-files"),
                            userPluginList()});
        form->modal.exec = [this](QDialog& dialog) { return answer(dialog); };
        form->modal.chooseFile = [this](QFileDialog& dialog) {
            return answer(dialog) == QDialog::Accepted ? chosenFile_ : QString();
        };
        form->modal.openUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        return form;
    }

    // Scripted answers, used in order.
    void expectButton(QMessageBox::StandardButton button)
    {
        answers_.push_back([button](QDialog&) { return int(button); });
    }
    void expectFile(const std::string& file)
    {
        answers_.push_back([this, file](QDialog&) {
            chosenFile_ = QString::fromStdString(file);
            return int(QDialog::Accepted);
        });
    }
    void expectCancel()
    {
        answers_.push_back([](QDialog&) { return int(QDialog::Rejected); });
    }
    // Any other answer: the function acts on the dialog and returns its result.
    void expectDialog(std::function<int(QDialog&)> act) { answers_.push_back(std::move(act)); }

    int answer(QDialog& dialog)
    {
        // Message boxes are recorded with title and text; other dialogs leave their object name as
        // caption, such as "SaveDialog1".
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            shown.push_back({box->windowTitle(), box->text()});
        else
            shown.push_back({dialog.objectName(), {}});
        if (answers_.empty()) {
            // A dialog without a scripted answer fails the test and is rejected, instead of
            // waiting for a user.
            ADD_FAILURE() << "unexpected dialog " << shown.back().caption.toStdString() << " "
                          << shown.back().text.toStdString();
            return QDialog::Rejected;
        }
        auto next = std::move(answers_.front());
        answers_.pop_front();
        return next(dialog);
    }
    bool allAnswersUsed() const { return answers_.empty(); }

    // A saved task with one raw and one job.
    std::string writeTask(const std::string& name, const std::string& jobName = "first")
    {
        auto task = kw::CoTask::Create();
        auto raw = task->Raws()->Add();
        raw->setXSize(2440 * task->Scale());
        raw->setYSize(1220 * task->Scale());
        task->Jobs()->Add()->setName(jobName);
        task->SaveToFile(path(name));
        return path(name);
    }

    int jobs() const { return form_->document().task().Jobs()->Count(); }

    fs::path dir_;
    // settings_ and launcher_ are declared before form_, so they outlive the window that was given
    // them.
    std::unique_ptr<kw::SettingsStore> settings_ = kw::makeMemorySettingsStore();
    vorn::ProcessLauncher launcher_;
    std::unique_ptr<vorn::TForm1> form_;
    FakeEditor* editor_ = nullptr;
    std::vector<ShownDialog> shown;
    std::vector<QUrl> opened;

private:
    std::deque<std::function<int(QDialog&)>> answers_;
    QString chosenFile_;
};

}  // namespace vorn_test
