/*
 * Drives the host's main window through its actions and click handlers and checks titles, enabled
 * states, files and the document behind it. Dialogs are answered from a script queued beforehand,
 * one answer for each dialog in order; a dialog without an answer fails the test. Edits are made
 * through the fake editor, whose change event marks the document as modified. Calling start()
 * again replaces the window but keeps the test's folder and settings, which is how later program
 * starts are imitated.
 */
#include <QAction>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

#include <QStatusBar>

#include <QTreeWidget>

#include "HostFixture.h"
#include "i18n/Translations.h"
#include "platform/IniFile.h"
#include "vorn/SuiteFiles.h"
#include "vorn/Unit2.h"
#include "tests/support/FileCases.h"
#include "tests/support/InLanguage.h"

namespace vorn_test {
namespace {

using MainWindow = HostFixture;

TEST_F(MainWindow, StartsWithANewUntitledDocumentAndTheScreenAsPlacement)
{
    auto& form = start();
    EXPECT_EQ(form.windowTitle(), "Kerfwise - Untitled");
    EXPECT_FALSE(form.Save1->isEnabled());
    EXPECT_FALSE(form.ToolButton5->isEnabled());
    EXPECT_FALSE(form.document().modified());
    // No plug-in list was written, so there is nothing for Go to run.
    EXPECT_FALSE(form.Go1->isEnabled());
    EXPECT_FALSE(form.ToolButton10->isEnabled());
    EXPECT_EQ(form.findChild<QToolButton*>("ToolButton12")->text(), "Demo");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(form.pos(), QPoint(0, 0));
    EXPECT_EQ(form.size(), screen.size());

    form.move(12, 34);
    // Destroying the window is what stores its placement. The default of -1 in the reads below
    // tells a missing value from a stored one.
    form_.reset();
    EXPECT_EQ(settings_->readInt("vorn", "Form Left", -1), 12);
    EXPECT_EQ(settings_->readInt("vorn", "Form Top", -1), 34);
    EXPECT_EQ(settings_->readInt("vorn", "Form Width", -1), screen.width());
}

TEST_F(MainWindow, MenusCarryTheStandardShortcutsAndF9Goes)
{
    auto& form = start();
    // The platform's keys where it has them; Save As and Quit have none on
    // some desktops and then take the common ones.
    const auto standard = [](QKeySequence::StandardKey key, const QKeySequence& fallback) {
        // keyBindings gives an empty list where the platform has no key for the command, and
        // value(0, ...) then returns the fallback.
        return QKeySequence::keyBindings(key).value(0, fallback);
    };
    const struct {
        QAction* action;
        QKeySequence keys;
    } cases[] = {
        {form.New1, QKeySequence::New},
        {form.Open1, QKeySequence::Open},
        {form.Save1, QKeySequence::Save},
        {form.SaveAs1, standard(QKeySequence::SaveAs, QKeySequence("Ctrl+Shift+S"))},
        {form.Print1, QKeySequence::Print},
        {form.Undo1, QKeySequence::Undo},
        {form.Redo1, QKeySequence::Redo},
        {form.Exit1, standard(QKeySequence::Quit, QKeySequence("Ctrl+Q"))},
        {form.Go1, QKeySequence(Qt::Key_F9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action->objectName().toStdString());
        // Without this, an empty expectation would match an action that has no shortcut.
        EXPECT_FALSE(c.keys.isEmpty());
        EXPECT_EQ(c.action->shortcut(), c.keys);
    }
}

TEST_F(MainWindow, EdgeBandsFollowsPropertiesInTheFileMenuAndOpensTheControlsDialog)
{
    auto& form = start();
    const QList<QAction*> items = form.File1->actions();
    const auto properties = items.indexOf(form.Properties1);
    // A missing entry gives -1, and the next check would then look at the first item of the menu.
    ASSERT_GE(properties, 0);
    // value() gives a null pointer past the end, so the check fails instead of reading out of
    // range.
    EXPECT_EQ(items.value(properties + 1), form.EdgeBands1);
    form.EdgeBands1->trigger();
    EXPECT_EQ(editor_->bandsShown, 1);
}

TEST_F(MainWindow, NewClearsTheStatusBarsMessageAndIsUntitled)
{
    const std::string task = writeTask("kitchen.vnt");
    auto& form = start();
    expectFile(task);
    form.Open1Click();
    EXPECT_EQ(form.windowTitle().toStdString(), "Kerfwise - " + task);
    // Leaves a message standing, as a plug-in run might, for New to clear.
    form.StatusBar1->showMessage("Running something ...");
    form.New1Click();
    EXPECT_TRUE(form.StatusBar1->currentMessage().isEmpty());
    EXPECT_EQ(form.windowTitle(), "Kerfwise - Untitled");
}

// A shop in the United States starts in inches to 1/16; one in Britain, whose
// locale is imperial too, in millimetres.
TEST_F(MainWindow, NewTasksInAUsLocaleMeasureInSixteenthsOfAnInch)
{
    // A default-constructed QLocale is a copy of the current default, kept so that it can be put
    // back at the end.
    const QLocale before;
    const struct {
        const char* locale;
        int32_t fraction;
    } cases[] = {{"en_US", 16}, {"en_GB", 0}, {"de_DE", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // Set before start(), because the window creates its first document while starting.
        QLocale::setDefault(QLocale(c.locale));
        auto& form = start();
        EXPECT_EQ(form.document().history()->Task()->LengthFraction(), c.fraction);
        // The document made at start and the one made by New are checked separately, since both
        // must follow the locale.
        form.New1Click();
        EXPECT_EQ(form.document().history()->Task()->LengthFraction(), c.fraction);
        form_.reset();
    }
    QLocale::setDefault(before);
}

TEST_F(MainWindow, TextsFollowTheLanguage)
{
    const struct {
        const char* lang;
        const char* menu;
        const char* caption;
        const char* text;
    } cases[] = {
        {"en", "File", "Confirm", "The data has changed. Save it?"},
        {"de", "Datei", "Bestätigen", "Die Daten wurden geändert. Speichern?"},
        {"zh", "文件", "提示", "数据已经修改，保存吗？"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        qputenv("KERFWISE_LANG", c.lang);
        // The language has to be chosen before the window is built, as the menu title is compared
        // straight after start().
        kw::useUserLanguage();
        auto& form = start();
        EXPECT_EQ(form.File1->title(), c.menu);
        // Without a change, New would have nothing to ask about.
        editor_->edit([](kw::ITask& t) { t.Jobs()->Add(); });
        // The list of shown dialogs keeps growing over the loop; clearing it makes entry 0 the
        // prompt of this language.
        shown.clear();
        expectButton(QMessageBox::Cancel);
        form.New1Click();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].caption, c.caption);
        EXPECT_EQ(shown[0].text, c.text);
    }
    qunsetenv("KERFWISE_LANG");
    // Back to the language that the test program's main sets, which the other tests rely on.
    kw::useLanguage(kw::Language::English);
}

TEST_F(MainWindow, LogoTextReplacesTheStatusLineOnlyWhenLongerThanTenCharacters)
{
    const QString builtIn = start().statusText();
    // Exactly ten characters, the line end not counted, so the built-in text stays; the eleven
    // below replace it.
    std::ofstream(path("Logo.txt")) << "1234567890\n";
    EXPECT_EQ(start().statusText(), builtIn);
    std::ofstream(path("Logo.txt")) << "12345678901\n";
    EXPECT_EQ(start().statusText(), "12345678901");
}

TEST_F(MainWindow, SaveOfAnUntitledDocumentAsksWhereThenCaptionsFollowTheFile)
{
    auto& form = start();
    // The edit raises the editor's change event, which is what switches Save on.
    editor_->edit([](kw::ITask& t) { t.Jobs()->Add(); });
    EXPECT_TRUE(form.Save1->isEnabled());
    EXPECT_TRUE(form.ToolButton5->isEnabled());
    EXPECT_TRUE(form.document().modified());

    const std::string target = path("saved task.vnt");
    expectFile(target);
    form.Save1Click();
    EXPECT_EQ(shown.back().caption, "SaveDialog1");
    // The title has another form right after a save than after opening a file; the Undo below
    // brings the "Kerfwise - " form back.
    EXPECT_EQ(form.windowTitle().toStdString(), "KerfWise 2006 \"" + target + "\"");
    EXPECT_FALSE(form.Save1->isEnabled());
    EXPECT_FALSE(form.document().modified());
    EXPECT_TRUE(fs::exists(target));
    // This is the file name an untitled document carries; Save must ask for a place and leave it
    // unwritten.
    EXPECT_FALSE(fs::exists(path("data/vorn.vnt")));

    // Undo after Save: the task differs from the saved one, so Save is on
    // and closing asks; Redo brings the saved task back.
    form.Undo1Click();
    EXPECT_EQ(form.windowTitle().toStdString(), "Kerfwise - " + target);
    // The undone state is the empty task from before the edit, while the file holds one job.
    EXPECT_EQ(jobs(), 0);
    EXPECT_TRUE(form.document().modified());
    EXPECT_TRUE(form.Save1->isEnabled());
    EXPECT_TRUE(form.ToolButton5->isEnabled());
    // Cancel keeps the window open, so the same window can go on to Redo.
    expectButton(QMessageBox::Cancel);
    EXPECT_FALSE(form.close());
    form.Redo1Click();
    EXPECT_EQ(jobs(), 1);
    // Being modified depends on whether the task matches the saved one, not on whether a command
    // ran: stepping back to the saved state clears it.
    EXPECT_FALSE(form.document().modified());
    EXPECT_FALSE(form.Save1->isEnabled());

    // With a file of its own, Save writes there without asking.
    editor_->edit([](kw::ITask& t) { t.Jobs()->Add()->setName("second"); });
    // No answer is queued, so a save dialog here would fail the test.
    form.Save1Click();
    EXPECT_TRUE(allAnswersUsed());
    auto reread = kw::CoTask::Create();
    reread->LoadFromFile(target);
    // The file now holds two jobs, and the last, at index 1, is the new one.
    EXPECT_EQ(reread->Jobs()->Item(reread->Jobs()->Count() - 1)->Name(), "second");
    EXPECT_FALSE(form.Save1->isEnabled());
}

TEST_F(MainWindow, SaveRefusesProtectedAndLockedFilesAndWritesLongNamesAndLinks)
{
    auto& form = start();
    editor_->edit([](kw::ITask& t) { t.Jobs()->Add(); });
    for (const kw::test::FileCase c : kw::test::kAllFileCases) {
        // A new folder for each case, so one case's protected or locked file cannot affect the
        // next.
        const kw::test::TempDir folder;
        const kw::test::FileSituation file(folder, c, ".vnt");
        expectFile(file.path());
        // Stays empty when the save succeeds; otherwise it holds the message, and both go to the
        // case's own check of the outcome.
        std::string error;
        try {
            form.SaveAs1Click();
        } catch (const kw::StoreError& e) {
            error = e.what();
        }
        file.expectOutcome(error.empty(), error);
    }
    // Each case used up exactly its one file answer, whether the save was refused or not.
    EXPECT_TRUE(allAnswersUsed());
}

TEST_F(MainWindow, OpenAndTheSampleTaskReplaceTheDocument)
{
    const std::string task = writeTask("my task.vnt");
    // The sample is looked for beside the program, which the fixture places in the test's folder.
    // writeTask returns the full path, so its result can be copied directly.
    fs::copy_file(writeTask("sample.vnt", "sample job"), path("Demo.vnt"));
    auto& form = start();
    const auto firstHistory = form.document().history();

    expectFile(task);
    form.Open1Click();
    EXPECT_EQ(form.windowTitle().toStdString(), "Kerfwise - " + task);
    // Opening brings in a new history, so Undo cannot lead back into the previous document.
    EXPECT_NE(form.document().history(), firstHistory);
    // The editor counts jobs when it is refreshed, so this also shows that the window refreshed it
    // after loading.
    EXPECT_EQ(editor_->jobsShown, 1);
    EXPECT_FALSE(form.Save1->isEnabled());
    EXPECT_FALSE(form.document().modified());

    // Cancelling the dialog must leave the opened task in place.
    expectCancel();
    form.Open1Click();
    EXPECT_EQ(form.document().fileName(), task);

    // No prompt is scripted: the opened task is unchanged and may be replaced without asking.
    form.ToolButton12Click();
    EXPECT_EQ(form.document().fileName(), path("Demo.vnt"));
    EXPECT_EQ(form.document().task().Jobs()->Item(0)->Name(), "sample job");
}

TEST_F(MainWindow, AFileThatDoesNotLoadKeepsTheOpenDocument)
{
    std::ofstream(path("broken.vnt")) << "{ broken";
    auto& form = start();
    editor_->edit([](kw::ITask& t) { t.Jobs()->Add(); });
    // The answers follow the order of the dialogs: first the save prompt for the edit, then the
    // file to open.
    expectButton(QMessageBox::No);
    expectFile(path("broken.vnt"));
    EXPECT_THROW(form.Open1Click(), kw::StoreError);
    EXPECT_EQ(form.document().fileName(), path("data/vorn.vnt"));
    // Answering No does not discard the edit by itself; it is lost only once another task has
    // loaded, so a failed load keeps it.
    EXPECT_EQ(jobs(), 1);
    EXPECT_TRUE(form.Save1->isEnabled());
    // The document still counts as modified, so the second command asks again before it finds that
    // the sample is missing.
    expectButton(QMessageBox::No);
    EXPECT_THROW(form.ToolButton12Click(), kw::StoreError) << "no Demo.vnt beside the program";
    EXPECT_TRUE(form.document().modified());
}

// The save prompt before New and the sample task, for each answer, in the
// Chinese texts the prompt was designed with.
TEST_F(MainWindow, SavePromptAnswers)
{
    const kw_test::InLanguage chinese(kw::Language::Chinese);
    fs::copy_file(writeTask("sample.vnt"), path("Demo.vnt"));
    enum Outcome { kProceeds, kCancelled };
    const struct {
        const char* name;
        // Takes the fixture as an argument, so the rows of the table need to capture nothing.
        std::function<void(HostFixture&)> script;
        bool savedElsewhere;
        Outcome outcome;
    } cases[] = {
        {"No", [](HostFixture& f) { f.expectButton(QMessageBox::No); }, false, kProceeds},
        {"Cancel", [](HostFixture& f) { f.expectButton(QMessageBox::Cancel); }, false, kCancelled},
        {"Yes then save",
         [](HostFixture& f) {
             f.expectButton(QMessageBox::Yes);
             f.expectFile(f.path("kept.vnt"));
         },
         true, kProceeds},
        {"Yes then cancel the dialog",
         [](HostFixture& f) {
             f.expectButton(QMessageBox::Yes);
             // Leaving the file dialog cancels the whole command, as otherwise the edit would be
             // lost after the user had asked to save it.
             f.expectCancel();
         },
         false, kCancelled},
    };
    // Both commands replace the document and must share the same prompt, so each goes through all
    // four answers: eight runs.
    const std::pair<const char*, void (vorn::TForm1::*)()> commands[] = {
        {"New", &vorn::TForm1::New1Click}, {"Demo", &vorn::TForm1::ToolButton12Click}};
    for (const auto& [command, handler] : commands) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(command) + ": " + c.name);
            // The file left by an earlier "Yes then save" run would otherwise be taken for one
            // written in this run.
            fs::remove(path("kept.vnt"));
            shown.clear();
            auto& form = start();
            editor_->edit([](kw::ITask& t) { t.Jobs()->Add()->setName("unsaved"); });
            c.script(*this);
            (form.*handler)();
            EXPECT_TRUE(allAnswersUsed());
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.front().caption, "提示");
            EXPECT_EQ(shown.front().text, "数据已经修改，保存吗？");
            EXPECT_EQ(fs::exists(path("kept.vnt")), c.savedElsewhere);
            if (c.outcome == kCancelled) {
                // A cancelled command must leave the unsaved job, the modified state and Save
                // exactly as they were.
                EXPECT_TRUE(form.document().modified());
                EXPECT_EQ(jobs(), 1);
                EXPECT_TRUE(form.Save1->isEnabled());
            } else {
                // Both New and the sample task end with an unmodified document, whether the edit
                // was saved or dropped.
                EXPECT_FALSE(form.document().modified());
                EXPECT_FALSE(form.Save1->isEnabled());
            }
        }
    }
}

TEST_F(MainWindow, ClosingWithChangesAsksTheSavePrompt)
{
    auto& form = start();
    EXPECT_TRUE(form.close()) << "nothing to ask about";

    // start() destroys the first window, so the reference above is no longer valid and form_ is
    // used from here on.
    start();
    editor_->edit([](kw::ITask& t) { t.Jobs()->Add(); });
    // The same window is closed three times. Each refused close leaves the change pending, so the
    // next one asks again, until the save goes through.
    expectButton(QMessageBox::Cancel);
    EXPECT_FALSE(form_->close());
    expectButton(QMessageBox::Yes);
    expectCancel();
    EXPECT_FALSE(form_->close());
    expectButton(QMessageBox::Yes);
    expectFile(path("closing.vnt"));
    EXPECT_TRUE(form_->close());
    EXPECT_TRUE(fs::exists(path("closing.vnt")));

    start();
    editor_->edit([](kw::ITask& t) { t.Jobs()->Add(); });
    expectButton(QMessageBox::No);
    // The used-up answer shows that Exit goes through the same prompt as closing the window.
    form_->Exit1->trigger();
    EXPECT_TRUE(allAnswersUsed());
}

TEST_F(MainWindow, PluginListBuildsTheMenus)
{
    // Seven entries, numbered from 0. Two share type 1, and type 77 is one the host does not know.
    writePluginList("[Root]\nCount=7\n"
                    "[Plugin[0]]\nTypeId=1\nPluginName=Old optimiser\nLocation=/old\n"
                    "[Plugin[1]]\nTypeId=0\nPluginName=Tool A\nLocation=/a\n"
                    "[Plugin[2]]\nTypeId=1\nPluginName=Optimise\nLocation=/new\n"
                    "[Plugin[3]]\nTypeId=0\nPluginName=Tool B\nLocation=/b\n"
                    "[Plugin[4]]\nTypeId=4\nPluginName=To old format\nLocation=/out\n"
                    "[Plugin[5]]\nTypeId=77\nPluginName=Unknown\nLocation=/x\n"
                    "[Plugin[6]]\nTypeId=9\nPluginName=On close\nLocation=/close\n");
    auto& form = start();
    // Of the two entries of type 1 the later one wins: "Optimise" takes the place of "Old
    // optimiser", which then appears in no menu.
    EXPECT_EQ(form.Go1->text(), "Optimise");
    EXPECT_EQ(form.Go1->data().toString(), "/new");
    EXPECT_TRUE(form.Go1->isEnabled());
    EXPECT_TRUE(form.ToolButton10->isEnabled());
    // The button keeps its own text, while the menu entry takes the plug-in's name.
    EXPECT_EQ(form.ToolButton10->text(), "Go");
    EXPECT_FALSE(form.Print1->isEnabled());
    EXPECT_FALSE(form.ToolButton7->isEnabled());

    QStringList tools;
    for (QAction* a : form.ools1->actions())
        tools << a->text();
    // The empty text is the separator. "Optimise" comes before the tools although it is listed
    // after "Tool A", and the unknown type is left out.
    EXPECT_EQ(tools, (QStringList{"Plugins Manage ...", "Check Layouts ...", "", "Optimise", "Tool A", "Tool B"}));
    EXPECT_FALSE(form.Import1->menuAction()->isEnabled());
    ASSERT_TRUE(form.Export1->menuAction()->isEnabled());
    ASSERT_EQ(form.Export1->actions().size(), 1);
    EXPECT_EQ(form.Export1->actions()[0]->text(), "To old format");
    // Type 9 makes no menu entry; its location goes into the list of programs run on closing.
    EXPECT_EQ(form.hookLists()[vorn::kHookClose], std::vector<std::string>{"/close"});
}

TEST_F(MainWindow, HelpEntriesOpenTheManualAndTheSite)
{
    // Written before start(), because the menu entry shows the address as its text.
    settings_->writeString("vorn", "Domestic Site Address", "https://local.example/");
    std::ofstream(path("Manual.pdf")) << "%PDF-";
    auto& form = start();
    form.UserManual1Click();
    form.ToolButton13Click();
    form.DomesticSite1Click();
    // One address for each click, in the order of the clicks, and no dialog.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QString::fromStdString(path("Manual.pdf"))));
    EXPECT_EQ(opened[1].host(), "www.kerfwise.example");
    EXPECT_EQ(opened[2], QUrl("https://local.example/"));
    EXPECT_EQ(form.DomesticSite1->text(), "https://local.example/");
}

// Without a PDF viewer, or without the manual, the command still shows
// something: where the manual is, or where it was looked for.
TEST_F(MainWindow, UserManualSaysWhereItIsWhenItCannotBeOpened)
{
    auto& form = start();
    expectButton(QMessageBox::Ok);
    form.UserManual1Click();
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Warning");
    // The message has to name each place that was searched, so the user knows where the manual
    // could be put.
    for (const std::string& place : vorn::suiteCandidates(form.programFolder(), vorn::SuiteRoom::Data, "Manual.pdf"))
        EXPECT_TRUE(shown[0].text.contains(QString::fromStdString(place))) << shown[0].text.toStdString();

    // The window stays the same, so the manual must be looked for at each click and not just once
    // at start.
    std::ofstream(path("Manual.pdf")) << "%PDF-";
    // Still notes the address but reports that nothing could open it, as on a desktop without a
    // PDF viewer.
    form.modal.openUrl = [this](const QUrl& url) {
        opened.push_back(url);
        return false;
    };
    expectButton(QMessageBox::Ok);
    form.UserManual1Click();
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(shown.size(), 2u);
    // Entry 0 is the message from the first click; the list was not cleared in between.
    EXPECT_TRUE(shown[1].text.contains("no program to show PDF files")) << shown[1].text.toStdString();
    EXPECT_TRUE(shown[1].text.contains(QString::fromStdString(path("Manual.pdf"))));
    EXPECT_TRUE(allAnswersUsed());
}

TEST_F(MainWindow, RecentFilesListOpenedAndSavedTasksNewestFirstAcrossStarts)
{
    const std::string a = writeTask("a.vnt", "job a");
    const std::string b = writeTask("b.vnt", "job b");
    const auto entries = [this] {
        // The signal Qt sends when a menu is about to open; emitting it lets the window update the
        // entries without showing the menu.
        emit form_->RecentFiles1->aboutToShow();
        QStringList texts;
        for (QAction* action : form_->RecentFiles1->actions())
            texts << action->text();
        return texts;
    };
    const QString folder = QString::fromStdString(dir_.string());
    auto& form = start();
    EXPECT_FALSE(form.RecentFiles1->menuAction()->isEnabled());
    // Opening a again moves it to the front and adds no second entry. With c saved last, the order
    // becomes c, a, b.
    for (const std::string& file : {a, b, a}) {
        expectFile(file);
        form.Open1Click();
    }
    expectFile(path("c.vnt"));
    form.SaveAs1Click();
    EXPECT_TRUE(form.RecentFiles1->menuAction()->isEnabled());
    EXPECT_EQ(entries(), (QStringList{"&1  c.vnt  (" + folder + ")", "&2  a.vnt  (" + folder + ")",
                                      "&3  b.vnt  (" + folder + ")", "", "Clear Recent Files"}));

    // The next start offers them; a file gone since is said so and dropped.
    start();
    fs::remove(b);
    // Three files, the separator and the clear command.
    ASSERT_EQ(entries().size(), 5);
    shown.clear();
    expectButton(QMessageBox::Ok);
    // Index 2 is b, whose file was just removed. The document must stay untitled, and the list
    // shrinks to four entries.
    form_->RecentFiles1->actions()[2]->trigger();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains(QString::fromStdString(b))) << shown[0].text.toStdString();
    EXPECT_TRUE(form_->document().untitled());
    EXPECT_EQ(entries().size(), 4);

    // Index 1 is a, after c. Opening it from the list moves it to the front, just as the file
    // dialog does.
    form_->RecentFiles1->actions()[1]->trigger();
    EXPECT_EQ(form_->document().fileName(), a);
    EXPECT_EQ(form_->document().task().Jobs()->Item(0)->Name(), "job a");
    EXPECT_TRUE(entries().front().startsWith("&1  a.vnt"));

    form_->findChild<QAction*>("ClearRecentFiles1")->trigger();
    // An emptied list disables the menu, as on a first start.
    EXPECT_FALSE(form_->RecentFiles1->menuAction()->isEnabled());
    EXPECT_TRUE(allAnswersUsed());
}

// The installed list is the default; the manager writes the user's own,
// which the host reads from then on.
TEST_F(MainWindow, ThePluginManagerWritesTheUsersListAndLeavesTheInstalledOne)
{
    writePluginList("[Root]\nCount=1\n[Plugin[0]]\nTypeId=1\nPluginName=Optimise\nLocation=/calc\n");
    const std::string installed = programPath() + ".plugins";
    auto& form = start();
    EXPECT_TRUE(form.Go1->isEnabled());
    expectDialog([](QDialog& dialog) {
        auto& manager = static_cast<vorn::TForm2&>(dialog);
        // The scripted answer never really shows the dialog, so the handler that fills the list on
        // showing is called by hand.
        manager.FormShow();
        // The entry has to be current before the buttons are used, as it is the one to be removed.
        manager.ListView1->setCurrentItem(manager.ListView1->topLevelItem(0));
        manager.Button5Click();
        manager.Button2Click();
        return int(QDialog::Accepted);
    });
    form.PluginsManage1Click();
    // The installed list still has its one entry, while the user's list exists and is empty.
    EXPECT_EQ(vorn::readPluginEntries(kw::IniFile(installed)).size(), 1u);
    EXPECT_TRUE(vorn::readPluginEntries(kw::IniFile(userPluginList())).empty());
    // An empty list of the user's own still counts: the next start must not fall back to the
    // installed one, which would switch Go on again.
    EXPECT_FALSE(start().Go1->isEnabled());
}

TEST_F(MainWindow, TheSplashShowsOnceWhenTheWindowFirstShows)
{
    auto& form = start();
    // Just one answer for two calls of show(): a second splash would find none and fail the test.
    expectCancel();
    form.show();
    form.hide();
    form.show();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Form3");
    expectCancel();
    // About opens a dialog whenever it is asked for, even after the splash has been shown.
    form.About1Click();
    EXPECT_EQ(shown.size(), 2u);
}

}  // namespace
}  // namespace vorn_test
