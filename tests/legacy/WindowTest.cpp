/*
 * Runs the export and import windows from their construction to the files they leave on disk. A
 * window asks its OpenDialog1 for a path; a ScriptedDialog put into that dialog's runner answers
 * in place of a real one, so a test decides between a choice and a cancel. The script has to be
 * installed before the window is shown or FormShow is called. Showing the form tests the whole run
 * including its closing, while a direct call of FormShow lets an error reach the test instead of
 * the application's error box. The language is shared by all tests here, so the one that switches
 * it puts it back.
 */
#include "legacy/Unit2005.h"
#include "legacy/legacyin/Unit1.h"
#include "legacy/legacyout/Unit2.h"
#include "legacy/ui/OpenDialog.h"
#include "Files.h"
#include "contract/TaskStore.h"
#include "i18n/Translations.h"
#include "tests/support/FileCases.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace legacy {
namespace {

using test::TempDir;
using test::readFile;

// Labels and patterns alternate, split by bars. Both windows hand their dialog this text while the
// language is Chinese, which the test program sets at its start.
const QString kFilter = QStringLiteral("Lindar2005任务文件(*.cut)|*.cut|全部文件(*.*)|*.*");

// A dialog that answers with a fixed choice and remembers what it proposed.
struct ScriptedDialog {
    // Without arguments the script cancels. Tests that choose a file pass true and the path.
    explicit ScriptedDialog(bool confirm = false, QString choice = {}, QStringList proposed = {})
        : confirm(confirm), choice(std::move(choice)), proposed(std::move(proposed))
    {
    }

    bool confirm;
    QString choice;
    QStringList proposed;
    // Stays null until the dialog has run, and holds the caption of the last run.
    QString saveCaption;  // the accept button's caption of a dialog that names a file to write

    // The runner keeps a pointer to this object, so the script must stay alive and in place for as
    // long as the dialog may run.
    void install(OpenDialog& dialog)
    {
        dialog.runner = [this](OpenDialog& d) {
            // Taken before FileName is overwritten below; afterwards it would hold the answer and
            // no longer the window's proposal.
            proposed << d.FileName;
            saveCaption = d.SaveCaption;
            if (confirm)
                d.FileName = choice;
            // False stands for a cancel, and FileName then keeps the proposed name.
            return confirm;
        };
    }
};

TEST(OpenDialog, FilterBecomesTheDialogsNameFilters)
{
    // Both labels already carry their pattern in parentheses, so it is not added a second time.
    // The pattern *.* becomes *, since in Qt *.* would leave out names without a dot.
    EXPECT_EQ(NameFilters(kFilter), (QStringList{"Lindar2005任务文件(*.cut)", "全部文件(*)"}));
    // A label without parentheses gets its pattern appended.
    EXPECT_EQ(NameFilters("All files|*.*"), QStringList{"All files (*)"});
    // Semicolons become spaces, which is how Qt separates the patterns of one filter.
    EXPECT_EQ(NameFilters("Text|*.txt;*.log"), QStringList{"Text (*.txt *.log)"});
}

TEST(ReplaceExtension, SwapsTheLastThreeCharactersForCut)
{
    // The cut goes by length and does not look for a dot: x.json loses "son" and becomes x.jcut.
    // Names of three characters or fewer are replaced whole, so the empty name gives "cut".
    const std::pair<QString, QString> cases[] = {
        {"a.vnt", "a.cut"}, {"/home/u/任务.vnt", "/home/u/任务.cut"}, {"x.json", "x.jcut"},
        {"abc", "cut"},     {"ab", "cut"},                           {"", "cut"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(legacyout::ReplaceExtension(path), expected) << path.toStdString();
}

TEST(ExportWindow, HasItsCaptionControlsAndDialog)
{
    legacyout::TForm1 form("a.vnt");
    EXPECT_EQ(form.windowTitle(), "导出到Lindar2005版");
    EXPECT_EQ(form.size(), QSize(552, 125));
    EXPECT_EQ(form.font().family(), "宋体");
    EXPECT_EQ(form.font().pixelSize(), 12);
    // The lookup goes by object name, so the control must keep the name Label1 as well as its
    // text.
    auto* label = form.findChild<QLabel*>("Label1");
    // Ends the test here when the label is not found, before the pointer is used.
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "文件名:");
    EXPECT_EQ(label->pos(), QPoint(16, 14));
    auto* bar = form.findChild<QProgressBar*>("ProgressBar1");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->geometry(), QRect(64, 12, 461, 13));
    EXPECT_EQ(bar->value(), bar->minimum());
    EXPECT_EQ(form.OpenDialog1.DefaultExt, "cut");
    // Still the pattern: a name derived from the task file, such as a.cut from a.vnt, is proposed
    // only once the window runs its dialog.
    EXPECT_EQ(form.OpenDialog1.FileName, "*.cut");
    EXPECT_EQ(form.OpenDialog1.Filter, kFilter);
}

TEST(ExportWindow, CancellingProposesTheCutNameAndWritesNothing)
{
    TempDir dir;
    const auto task = dir.write("a.vnt", "task");
    legacyout::TForm1 form(QString::fromStdString(task));
    ScriptedDialog dialog;
    dialog.install(form.OpenDialog1);
    form.show();
    // The window closes itself after the cancel. The wait keeps the event loop running until then,
    // by default for up to five seconds.
    QTRY_VERIFY(!form.isVisible());
    // The proposal keeps the task's folder and changes just the ending, from a.vnt to a.cut.
    EXPECT_EQ(dialog.proposed, QStringList{QString::fromStdString(dir.file("a.cut"))});
    EXPECT_EQ(dialog.saveCaption, "导出") << "the export dialog names a file to write";
    EXPECT_FALSE(std::filesystem::exists(dir.file("a.cut")));
    EXPECT_EQ(readFile(task), "task");
}

TEST(ExportWindow, WithoutATaskFileItProposesCutAndFailsToLoad)
{
    TempDir dir;
    legacyout::TForm1 form("");
    ScriptedDialog dialog{true, QString::fromStdString(dir.file("x.cut")), {}};
    dialog.install(form.OpenDialog1);
    // Called directly so that the error arrives here. The dialog confirms, so the run gets past
    // the choice and fails on loading the task with the empty name.
    EXPECT_THROW(form.FormShow(), kw::StoreError);
    // The empty task name goes through the replacement of the last three characters and comes out
    // as "cut".
    EXPECT_EQ(dialog.proposed, QStringList{"cut"});
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.cut")));
}

TEST(ExportWindow, AFailureKeepsTheWindowAndTheOldOutput)
{
    TempDir dir;
    const auto out = dir.write("old.cut", "old content");
    // The task file does not exist while the chosen output does, so loading must fail before the
    // old output is touched.
    legacyout::TForm1 form(QString::fromStdString(dir.file("missing.vnt")));
    ScriptedDialog dialog{true, QString::fromStdString(out), {}};
    dialog.install(form.OpenDialog1);
    // Shown first, because the check below is that the failure leaves the window open.
    form.show();
    EXPECT_ANY_THROW(form.FormShow());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(readFile(out), "old content");
}

// A saved task with one raw, for the windows to export.
std::string saveTask(const TempDir& dir, const std::string& name)
{
    const auto task = kw::CoTask::Create();
    const auto raw = task->Raws()->Add();
    // The export and import test looks for this name and the YSize of 2000 after the round trip.
    raw->setName("板");
    raw->setXSize(1000);
    raw->setYSize(2000);
    task->SaveToFile(dir.file(name));
    return dir.file(name);
}

TEST(Windows, ExportAndImportThroughTheirDialogs)
{
    TempDir dir;
    const auto source = saveTask(dir, "a.vnt");
    // The output already exists, so the export has to replace it. The scripted dialog confirms
    // without the question that the real one asks.
    const auto out = dir.write("a.cut", "old content");
    {
        // Form and script live in a block of their own, so the export window is gone before the
        // import starts.
        legacyout::TForm1 form(QString::fromStdString(source));
        ScriptedDialog dialog{true, QString::fromStdString(out), {}};
        dialog.install(form.OpenDialog1);
        form.show();
        QTRY_VERIFY(!form.isVisible());
    }
    // Eleven characters are the nine of Version=3 and the two of the line end. The file is read as
    // binary, so the carriage return is compared too.
    EXPECT_EQ(readFile(out).substr(0, 11), "Version=3\r\n");

    // This text is no task, so loading it further down succeeds only if the import has replaced
    // it.
    const auto target = dir.write("b.vnt", "replaced by the import");
    {
        legacyin::TForm1 form(QString::fromStdString(target));
        ScriptedDialog dialog{true, QString::fromStdString(out), {}};
        dialog.install(form.OpenDialog1);
        form.show();
        QTRY_VERIFY(!form.isVisible());
    }
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(target);
    // Item(0) below needs this one raw, hence the assertion that stops the test.
    ASSERT_EQ(task->Raws()->Count(), 1);
    EXPECT_EQ(task->Raws()->Item(0)->Name(), "板");
    EXPECT_EQ(task->Raws()->Item(0)->YSize(), 2000);
}

TEST(ExportWindow, WritesTheFileAndThenWarnsOfWhatItCannotKeep)
{
    TempDir dir;
    const auto task = kw::CoTask::Create();
    task->Raws()->Add();
    // The part with a material is what the export cannot keep; it gives the "1 part" in the
    // warning.
    task->Parts()->Add()->setSpec("Oak");
    task->SaveToFile(dir.file("a.vnt"));
    legacyout::TForm1 form(QString::fromStdString(dir.file("a.vnt")));
    ScriptedDialog dialog{true, QString::fromStdString(dir.file("a.cut")), {}};
    dialog.install(form.OpenDialog1);
    QStringList warnings;
    bool writtenBeforeTheWarning = false;
    // Takes the place of the warning display, so the run goes on by itself and the text can be
    // checked.
    form.showWarning = [&](const QString& text) {
        warnings << text;
        // Looked up at the moment of the warning. A check after the run would find the file in
        // either order.
        writtenBeforeTheWarning = std::filesystem::exists(dir.file("a.cut"));
    };
    form.show();
    QTRY_VERIFY(!form.isVisible());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("- materials: 1 part")) << warnings[0].toStdString();
    EXPECT_TRUE(writtenBeforeTheWarning);
}

// The question before replacing a file keeps an earlier export from being
// lost by a slip in the dialog; the real dialog asks it.
TEST(ExportWindow, AsksBeforeReplacingAnExistingFile)
{
    TempDir dir;
    const auto task = saveTask(dir, "a.vnt");
    // Each round writes the old content anew, so both answers start from the same file.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "replace" : "keep");
        const auto out = dir.write("a.cut", "old content");
        legacyout::TForm1 form(QString::fromStdString(task));
        QString question;
        QTimer driver;
        // The modal dialogs run event loops of their own, and the timer goes on ticking inside
        // them. With No, one tick accepts the proposed a.cut, a later one answers the box, and the
        // next finds the file dialog still open and rejects it. The accept is queued so that this
        // handler returns before the question opens.
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // A question that is no longer empty also tells later ticks that the box has been
                // answered.
                question = box->text();
                box->button(answer)->click();
            } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                // The dialog proposes a.cut; after a No it is still open.
                QMetaObject::invokeMethod(files, question.isEmpty() ? "accept" : "reject", Qt::QueuedConnection);
            }
        });
        driver.start(20);
        form.show();
        QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 20000);
        EXPECT_TRUE(question.contains("a.cut")) << question.toStdString();
        // Compares two truths: after No the old content must still be there, after Yes it must
        // not.
        EXPECT_EQ(readFile(out) == "old content", answer == QMessageBox::No);
    }
}

// The export window writes the chosen .cut file, the import window the task
// file it was started on.
TEST(Windows, ProtectedLockedLongNamedAndLinkedFiles)
{
    // The inputs lie outside the folder of the single cases, so one task and one export serve all
    // rounds.
    TempDir sources;
    const auto task = saveTask(sources, "a.vnt");
    const auto cut = sources.file("a.cut");
    legacy::ExportTask(task, cut);
    for (const kw::test::FileCase c : kw::test::kAllFileCases) {
        for (const bool import : {false, true}) {
            SCOPED_TRACE(import ? "import" : "export");
            const TempDir folder;
            const kw::test::FileSituation file(folder, c, import ? ".vnt" : ".cut");
            const QString target = QString::fromStdString(file.path());
            // Export and import share this base, so the dialog and FormShow are driven by the same
            // lines below.
            std::unique_ptr<ConverterForm> form;
            if (import)
                form = std::make_unique<legacyin::TForm1>(target);
            else
                form = std::make_unique<legacyout::TForm1>(QString::fromStdString(task));
            // The import reads the good export and writes the file under test; the export reads
            // the good task and writes to the file under test.
            ScriptedDialog dialog{true, import ? QString::fromStdString(cut) : target, {}};
            dialog.install(form->OpenDialog1);
            std::string error;
            try {
                form->FormShow();
            } catch (const std::exception& e) {
                error = e.what();
            }
            // An empty error means success. The situation itself decides whether success or this
            // failure is right for it.
            file.expectOutcome(error.empty(), error);
        }
    }
}

TEST(ImportWindow, HasItsCaptionSizeAndDialog)
{
    legacyin::TForm1 form("a.vnt");
    EXPECT_EQ(form.windowTitle(), "Lindar2005文件导入");
    EXPECT_EQ(form.size(), QSize(210, 86));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "a dialog border does not resize";
    EXPECT_EQ(form.font().family(), "宋体");
    EXPECT_EQ(form.OpenDialog1.DefaultExt, "cut");
    EXPECT_EQ(form.OpenDialog1.FileName, "*.cut");
    EXPECT_EQ(form.OpenDialog1.Filter, kFilter);
}

TEST(ImportWindow, AFileWithoutItsTrailerImportsWithAWarningNamingWhatIsMissing)
{
    TempDir dir;
    const auto task = dir.write("a.vnt", "task");
    // The text stops before the length unit and the minimum cut size. The import still brings in
    // the one raw and names both in a single warning.
    const auto cut = dir.write("short.cut", "Version=3\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
                                            "r\r\n10\r\n10\r\n0\r\n1\r\n");
    legacyin::TForm1 form(QString::fromStdString(task));
    ScriptedDialog dialog{true, QString::fromStdString(cut), {}};
    dialog.install(form.OpenDialog1);
    QStringList warnings;
    form.showWarning = [&](const QString& text) { warnings << text; };
    form.show();
    QTRY_VERIFY(!form.isVisible());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("the length unit")) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains("the minimum cut size")) << warnings[0].toStdString();
    const auto imported = kw::CoTask::Create();
    imported->LoadFromFile(task);
    EXPECT_EQ(imported->Raws()->Count(), 1);
}

TEST(Windows, CaptionsFollowTheLanguage)
{
    // Set before the windows are built, since their captions are checked without being shown.
    kw::useLanguage(kw::Language::English);
    legacyout::TForm1 exporter("a.vnt");
    legacyin::TForm1 importer("a.vnt");
    EXPECT_EQ(exporter.windowTitle(), "Export to Lindar 2005");
    EXPECT_EQ(exporter.findChild<QLabel*>("Label1")->text(), "File name:");
    EXPECT_EQ(importer.windowTitle(), "Lindar 2005 file import");
    EXPECT_EQ(NameFilters(importer.OpenDialog1.Filter),
              (QStringList{"Lindar 2005 task files(*.cut)", "All files(*)"}));
    // Back to the language the test program starts with; other tests here compare Chinese texts.
    kw::useLanguage(kw::Language::Chinese);
}

TEST(ImportWindow, CancellingKeepsTheTaskFile)
{
    TempDir dir;
    const auto task = dir.write("a.vnt", "task");
    legacyin::TForm1 form(QString::fromStdString(task));
    ScriptedDialog dialog;
    dialog.install(form.OpenDialog1);
    form.show();
    QTRY_VERIFY(!form.isVisible());
    // Unlike the export, the import derives no name from the task file and proposes the plain
    // pattern.
    EXPECT_EQ(dialog.proposed, QStringList{"*.cut"});
    EXPECT_EQ(readFile(task), "task");
}

TEST(ImportWindow, AnErrorIsShownAndTheWindowStaysWithTheTaskFileUnchanged)
{
    TempDir dir;
    const auto task = dir.write("a.vnt", "task");
    // A name that would be markup, were it not shown as plain text.
    const auto cut = dir.write("<b>b.cut", "Version=2\r\n");
    legacyin::TForm1 form(QString::fromStdString(task));
    ScriptedDialog dialog{true, QString::fromStdString(cut), {}};
    dialog.install(form.OpenDialog1);

    QString shown;
    bool plain = false;
    QTimer closer;
    // The error box is modal and waits for an answer. The timer fires inside its event loop, notes
    // text and format while the box exists, and then closes it.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            plain = box->textFormat() == Qt::PlainText;
            box->accept();
        }
    });
    closer.start(10);
    // Shown instead of calling FormShow, so the error takes the way it takes in the program and
    // ends in a message box.
    form.show();
    QTRY_VERIFY(!shown.isEmpty());
    EXPECT_TRUE(shown.contains("not a Lindar 2005 task file")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("<b>b.cut")) << shown.toStdString();
    EXPECT_TRUE(plain);
    // An error leaves the window open, whereas a cancel closes it.
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(readFile(task), "task");
}

}  // namespace
}  // namespace legacy
