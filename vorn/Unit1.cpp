/*
 * The main window, which joins the document, the editor control, the recent files and the plug-in
 * runner. A command that would replace the document first passes promptSave, and one that would
 * overwrite its file passes mayReplaceFile; the command then works on document_ and brings the
 * control, the caption and the Save commands back in step. Plug-ins and hooks work on the
 * document's file, so a run is followed by a refresh of the control. While a program runs, a
 * Running object blocks input and closing.
 */
#include "vorn/Unit1.h"

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include "i18n/Translations.h"
#include "cutstats/JobCheck.h"
#include "platform/IniFile.h"
#include "platform/SettingsStore.h"
#include "vorn/CheckLayouts.h"
#include "vorn/ExportCommand.h"
#include "vorn/FileQuestions.h"
#include "vorn/StatusLine.h"
#include "vorn/SuiteFiles.h"
#include "vorn/Unit2.h"
#include "vorn/Unit3.h"

namespace vorn {
namespace {

const char kSection[] = "vorn";
const char kSiteKey[] = "Site Address";
const char kSiteDefault[] = "https://www.kerfwise.example/";
const char kDomesticSiteKey[] = "Domestic Site Address";
const char kDomesticSiteDefault[] = "https://cn.kerfwise.example/";
const char kContactLine[] =
    QT_TRANSLATE_NOOP("vorn::TForm1", "Kerfwise 2006 - cutting plans for boards - www.kerfwise.example");

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// Shops in the United States measure in inches; the other imperial locales'
// shops work in millimetres.
LocaleMeasure localeMeasure()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? LocaleMeasure::Imperial
                                                                      : LocaleMeasure::Metric;
}

// The platform's keys for a command; some desktops have none for Save As
// and Quit, which then take the common ones.
QKeySequence standardKeys(QKeySequence::StandardKey key, const QKeySequence& fallback)
{
    return QKeySequence::keyBindings(key).value(0, fallback);
}

}  // namespace

// The paths argument is moved into paths_, so the later initialisers read the member and not the
// emptied argument. In the body, the menus and the tool bar must exist before loadPluginMenus
// enables and fills them, and the document must be created before its history is handed to the
// control.
TForm1::TForm1(kw::SettingsStore& settings, const EditorControlFactory& makeEditor, ProgramLauncher& launcher,
               HostPaths paths, QWidget* parent)
    : QMainWindow(parent),
      settings_(settings),
      paths_(std::move(paths)),
      recentFiles_(settings),
      document_(paths_.scratchPath, paths_.openFilesFolder),
      runner_(document_, launcher,
              [this](const std::string& program, const ProgramRun& run) { pluginFailed(program, run); })
{
    setObjectName("Form1");
    createMenus();
    createToolBar();
    createDialogs();

    TaskEdit1 = makeEditor(this);
    TaskEdit1->widget()->setObjectName("TaskEdit1");
    setCentralWidget(TaskEdit1->widget());
    TaskEdit1->setDataChangeHandler([this] { TaskEdit1DataChange(); });

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    statusLabel_ = new QLabel(tr(kContactLine), StatusBar1);
    StatusBar1->addWidget(statusLabel_, 1);
    // The label is stretched across the bar and gets the mouse events over it first, so both are
    // watched for clicks.
    StatusBar1->installEventFilter(this);
    statusLabel_->installEventFilter(this);
    setStatusBar(StatusBar1);

    Form2 = new TForm2(pluginLists(), programFolder(), modal, this);

    document_.create(settings_, localeMeasure());
    TaskEdit1->setTaskHistory(document_.history());
    loadPluginMenus();
    TaskEdit1->refresh();
    setDocumentCaption();
    setSaveEnabled(false);
    readPlacement();
    if (const auto line = logoStatusLine(paths_.logoTextPath))
        statusLabel_->setText(qs(*line));
    // The change handler is already connected while the history is handed over and the control
    // refreshed, so the new document may have been marked as changed by now. No hooks run for this
    // first document, unlike in startNewDocument.
    document_.setModified(false);
}

TForm1::~TForm1()
{
    writePlacement();
}

QString TForm1::statusText() const
{
    return statusLabel_->text();
}

std::string TForm1::programFolder() const
{
    // The final separator is kept because callers append file names directly: "/opt/k/bin/vorn"
    // gives "/opt/k/bin/". A program path without a separator gives an empty folder, and names
    // built on it are relative to the current directory.
    const auto slash = paths_.programPath.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : paths_.programPath.substr(0, slash + 1);
}

void TForm1::createMenus()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    // A null handler leaves the connection to the caller. Commands whose slot needs an argument,
    // or is not a TForm1 method without parameters, are connected separately below.
    const auto action = [this](QMenu* menu, const QString& text, const char* name, void (TForm1::*handler)(),
                               const QKeySequence& shortcut = {}) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        a->setShortcut(shortcut);
        if (handler)
            connect(a, &QAction::triggered, this, handler);
        return a;
    };
    const auto menu = [this](QMenu* parentMenu, const QString& text, const char* name) {
        QMenu* m = parentMenu ? parentMenu->addMenu(text) : MainMenu1->addMenu(text);
        m->setObjectName(name);
        return m;
    };

    File1 = menu(nullptr, tr("File"), "File1");
    New1 = action(File1, tr("New"), "New1", &TForm1::New1Click, QKeySequence::New);
    File1->addSeparator();
    Open1 = action(File1, tr("Open"), "Open1", &TForm1::Open1Click, QKeySequence::Open);
    Save1 = action(File1, tr("Save"), "Save1", &TForm1::Save1Click, QKeySequence::Save);
    SaveAs1 = action(File1, tr("Save As"), "SaveAs1", &TForm1::SaveAs1Click,
                     standardKeys(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    RecentFiles1 = menu(File1, tr("Recent Files"), "RecentFiles1");
    connect(RecentFiles1, &QMenu::aboutToShow, this, &TForm1::fillRecentFiles);
    // Filling the menu now sets its enabled state for the start. A greyed submenu does not open,
    // so aboutToShow alone could never enable it.
    fillRecentFiles();
    File1->addSeparator();
    Import1 = menu(File1, tr("Imports ..."), "Import1");
    // Stays greyed until addPluginCommand puts a first entry into the menu; the same goes for the
    // exports.
    Import1->menuAction()->setEnabled(false);
    Export1 = menu(File1, tr("Exports ..."), "Export1");
    Export1->menuAction()->setEnabled(false);
    ExportFile1 = action(File1, tr("Export ..."), "ExportFile1", &TForm1::ExportFile1Click);
    File1->addSeparator();
    Print1 = action(File1, tr("Print"), "Print1", nullptr, QKeySequence::Print);
    Print1->setEnabled(false);
    // The action itself is passed on, because Print1Click reads the program to run from its data.
    // It stays disabled until loadPluginMenus has bound a plug-in to it.
    connect(Print1, &QAction::triggered, this, [this] { Print1Click(Print1); });
    File1->addSeparator();
    Properties1 = action(File1, tr("Properties"), "Properties1", &TForm1::Properties1Click);
    EdgeBands1 = action(File1, tr("Edge Bands"), "EdgeBands1", &TForm1::EdgeBands1Click);
    File1->addSeparator();
    // Exit closes the window, with the save prompt of closing.
    Exit1 = action(File1, tr("Exit"), "Exit1", nullptr,
                   standardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    connect(Exit1, &QAction::triggered, this, &QWidget::close);

    Edit1 = menu(nullptr, tr("Edit"), "Edit1");
    Undo1 = action(Edit1, tr("Undo"), "Undo1", &TForm1::Undo1Click, QKeySequence::Undo);
    Redo1 = action(Edit1, tr("Redo"), "Redo1", &TForm1::Redo1Click, QKeySequence::Redo);

    ools1 = menu(nullptr, tr("Tools"), "ools1");
    PluginsManage1 = action(ools1, tr("Plugins Manage ..."), "PluginsManage1", &TForm1::PluginsManage1Click);
    CheckLayouts1 = action(ools1, tr("Check Layouts ..."), "CheckLayouts1", nullptr);
    connect(CheckLayouts1, &QAction::triggered, this, [this] {
        // The result is not needed here, where the layouts are only looked at. Print1Click and
        // ExportFile1Click take it as the leave to go on.
        ReviewLayouts(this, modal, document_.task(), *TaskEdit1, TCheckLayouts::Purpose::Review);
    });
    ools1->addSeparator();
    Go1 = action(ools1, tr("Go"), "Go1", nullptr, Qt::Key_F9);
    Go1->setEnabled(false);
    connect(Go1, &QAction::triggered, this, [this] { Print1Click(Go1); });

    Help1 = menu(nullptr, tr("Help"), "Help1");
    UserManual1 = action(Help1, tr("User Manual"), "UserManual1", &TForm1::UserManual1Click);
    Help1->addSeparator();
    About1 = action(Help1, tr("About ..."), "About1", &TForm1::About1Click);
    Help1->addSeparator();
    // The addresses themselves serve as the menu texts. They are read once for the captions, while
    // openSite reads the setting again at each click.
    const QString site = qs(settings_.readString(kSection, kSiteKey, kSiteDefault));
    const QString domestic = qs(settings_.readString(kSection, kDomesticSiteKey, kDomesticSiteDefault));
    InternationalSite1 = action(Help1, site, "InternationalSite1", &TForm1::InternationalSite1Click);
    DomesticSite1 = action(Help1, domestic, "DomesticSite1", &TForm1::DomesticSite1Click);
}

void TForm1::createToolBar()
{
    ToolBar2 = addToolBar("ToolBar2");
    ToolBar2->setObjectName("ToolBar2");
    ToolBar2->setMovable(false);
    ToolBar2->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const auto button = [this](const QString& text, const char* name, const char* icon, void (TForm1::*handler)()) {
        auto* b = new QToolButton(ToolBar2);
        b->setObjectName(name);
        b->setText(text);
        b->setIcon(QIcon(QString(":/vorn/icons/%1.png").arg(icon)));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        connect(b, &QToolButton::clicked, this, handler);
        ToolBar2->addWidget(b);
        return b;
    };
    // The buttons share their handlers with the menu commands but not their enabled state.
    // ToolButton5, ToolButton7 and ToolButton10 therefore have to be switched along with Save1,
    // Print1 and Go1.
    ToolButton1 = button(tr("New"), "ToolButton1", "new", &TForm1::New1Click);
    ToolButton4 = button(tr("Open"), "ToolButton4", "open", &TForm1::Open1Click);
    ToolButton5 = button(tr("Save"), "ToolButton5", "save", &TForm1::Save1Click);
    ToolBar2->addSeparator();
    ToolButton10 = button(tr("Go"), "ToolButton10", "go", &TForm1::ToolButton10Click);
    ToolButton10->setEnabled(false);
    ToolButton7 = button(tr("Print"), "ToolButton7", "print", &TForm1::ToolButton7Click);
    ToolButton7->setEnabled(false);
    ToolBar2->addSeparator();
    ToolButton2 = button(tr("Summary"), "ToolButton2", "summary", &TForm1::ToolButton2Click);
    ToolBar2->addSeparator();
    ToolButton9 = button(tr("Properties"), "ToolButton9", "properties", &TForm1::Properties1Click);
    ToolBar2->addSeparator();
    ToolButton12 = button(tr("Demo"), "ToolButton12", "demo", &TForm1::ToolButton12Click);
    ToolBar2->addSeparator();
    ToolButton13 = button(tr("Site"), "ToolButton13", "site", &TForm1::ToolButton13Click);
}

void TForm1::createDialogs()
{
    const auto dialog = [this](const char* name, QFileDialog::AcceptMode mode) {
        auto* d = new QFileDialog(this);
        d->setObjectName(name);
        d->setAcceptMode(mode);
        d->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // Linux file names need no dot, so "All Files" matches "*" here.
        d->setNameFilters({tr("Vorn Task Files(*.vnt)"), tr("All Files(*)")});
        d->setDefaultSuffix("vnt");
        return d;
    };
    OpenDialog1 = dialog("OpenDialog1", QFileDialog::AcceptOpen);
    SaveDialog1 = dialog("SaveDialog1", QFileDialog::AcceptSave);

    // A save dialog asks before it replaces a file, as the export plug-ins'
    // dialogs do; a name typed without extension takes the chosen filter's.
    ExportDialog1 = new QFileDialog(this);
    ExportDialog1->setObjectName("ExportDialog1");
    ExportDialog1->setAcceptMode(QFileDialog::AcceptSave);
    ExportDialog1->setFileMode(QFileDialog::AnyFile);
    ExportDialog1->setWindowTitle(tr("Export"));
    ExportDialog1->setNameFilters({tr("Layout as a spreadsheet workbook (*.xlsx)"), tr("Layout as CSV (*.csv)"),
                                   tr("Report as PDF (*.pdf)"), tr("Drawing for machines, DXF (*.dxf)"),
                                   tr("Drawing of each job, SVG (*.svg)")});
    // Matches the first name filter, which is the one in force until the user picks another.
    ExportDialog1->setDefaultSuffix("xlsx");
    connect(ExportDialog1, &QFileDialog::filterSelected, this, [this](const QString& filter) {
        // Takes the extension out of the filter text: in "Layout as CSV (*.csv)" the last "(*." is
        // found, the three characters are skipped to leave "csv)", and the closing bracket is cut
        // off. A filter added to the list has to end in this form, translations included.
        const auto at = filter.lastIndexOf("(*.");
        ExportDialog1->setDefaultSuffix(filter.mid(at + 3).chopped(1));
    });
}

// Newest first, numbered for the keyboard; a file that has gone since stays
// listed until chosen (a removable disk may come back). The menu is filled
// as it opens, never while one of its commands runs.
void TForm1::fillRecentFiles()
{
    RecentFiles1->clear();
    int number = 0;
    for (const std::string& file : recentFiles_.files()) {
        const QFileInfo info(qs(file));
        ++number;
        // The first nine files get their digit as a mnemonic, "&1" to "&9"; the tenth shows a
        // plain "10", since a mnemonic is a single key.
        const QString key = number < 10 ? QString("&%1").arg(number) : QString::number(number);
        // All three texts go in with one arg call, so a file name that itself contains "%2" or
        // "%3" is not taken for a place marker.
        QAction* a = RecentFiles1->addAction(tr("%1  %2  (%3)").arg(key, info.fileName(), info.absolutePath()));
        // The path is captured by value because the action is triggered long after this loop has
        // ended.
        connect(a, &QAction::triggered, this, [this, path = qs(file)] { openRecentFile(path); });
    }
    RecentFiles1->addSeparator();
    QAction* clear = RecentFiles1->addAction(tr("Clear Recent Files"));
    clear->setObjectName("ClearRecentFiles1");
    connect(clear, &QAction::triggered, this, [this] {
        recentFiles_.clear();
        recentFilesChanged();
    });
    recentFilesChanged();
}

void TForm1::recentFilesChanged()
{
    // Changes only the enabled state. Refilling the menu here would delete its actions, and one of
    // them may be the command that is running.
    RecentFiles1->menuAction()->setEnabled(!recentFiles_.files().empty());
}

void TForm1::openRecentFile(const QString& path)
{
    // Checked before promptSave, so that the user is not asked to save for a file that cannot be
    // opened anyway.
    if (!QFileInfo::exists(path)) {
        recentFiles_.remove(path.toStdString());
        recentFilesChanged();
        showError(tr("Warning"), tr("The file \"%1\" is no longer there; it has been taken off the recent files.")
                                     .arg(path));
        return;
    }
    if (promptSave())
        openDocument(path.toStdString());
}

// The user's own list once the manager has written one, else the list that
// came with the suite.
PluginListFiles TForm1::pluginLists() const
{
    // This path serves twice: its file name is what the suite's folders are searched for, and the
    // whole path is the fallback when none of them has the list.
    const std::string beside = pluginListPath(paths_.programPath);
    const std::string installed =
        findSuiteFile(programFolder(), SuiteRoom::Libraries, std::filesystem::path(beside).filename().string())
            .value_or(beside);
    // Without a user path both members name the same file, the installed list.
    return {paths_.userPluginListPath.empty() ? installed : paths_.userPluginListPath, installed};
}

// The list is read once, at start; the manager's changes show at the next.
void TForm1::loadPluginMenus()
{
    kw::IniFile file(pluginLists().current());
    const PluginMenus menus = PluginMenus::build(readPluginEntries(file));
    // Hooks have no menu command to hold them, so their locations are kept here for runHooks. The
    // other entries live on in the actions made below.
    hooks_ = menus.hooks;
    if (menus.calculate) {
        bindPluginCommand(Go1, *menus.calculate);
        ToolButton10->setEnabled(true);
    }
    if (menus.print) {
        bindPluginCommand(Print1, *menus.print);
        ToolButton7->setEnabled(true);
    }
    for (const PluginEntry& entry : menus.tools)
        addPluginCommand(ools1, entry);
    for (const PluginEntry& entry : menus.imports)
        addPluginCommand(Import1, entry);
    for (const PluginEntry& entry : menus.exports)
        addPluginCommand(Export1, entry);
}

void TForm1::addPluginCommand(QMenu* menu, const PluginEntry& entry)
{
    QAction* action = menu->addAction(QString());
    // Sets the caption and the program on the action that was just added without a text.
    bindPluginCommand(action, entry);
    connect(action, &QAction::triggered, this, [this, action] { Print1Click(action); });
    menu->menuAction()->setEnabled(true);
}

void TForm1::bindPluginCommand(QAction* action, const PluginEntry& entry)
{
    action->setText(qs(entry.pluginName));
    // The resolved program path travels in the action's data, and Print1Click reads it back from
    // there. Go1 and Print1 take on the plug-in's name as their caption but keep their shortcuts.
    action->setData(qs(resolveLocation(entry.location, programFolder())));
    action->setEnabled(true);
}

void TForm1::readPlacement()
{
    // With nothing stored, the window starts at the top left corner in the size of the primary
    // screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(settings_.readInt(kSection, "Form Left", 0), settings_.readInt(kSection, "Form Top", 0));
    resize(settings_.readInt(kSection, "Form Width", screen.width()),
           settings_.readInt(kSection, "Form Height", screen.height()));
}

void TForm1::writePlacement()
{
    // pos() is the counterpart of move(), both with the window frame, and width() and height()
    // that of resize(), both without it. Mixing the two kinds would shift or grow the window a
    // little at each start.
    settings_.writeInt(kSection, "Form Left", pos().x());
    settings_.writeInt(kSection, "Form Top", pos().y());
    settings_.writeInt(kSection, "Form Width", width());
    settings_.writeInt(kSection, "Form Height", height());
    settings_.flush();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events also come when a window is shown again, but the splash belongs to the first one.
    // The flag is set before FormShow because the splash runs its own event loop, in which another
    // show event could arrive.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TForm1::FormShow()
{
    TForm3 splash(true, this);
    modal.exec(splash);
    TaskEdit1->refresh();
}

// Closing asks the save prompt, so unsaved changes are never lost unasked.
void TForm1::closeEvent(QCloseEvent* event)
{
    // During a run the event loop can still deliver a close event. It is refused without a
    // question, since the program is still working on the file.
    if (running_ || !promptSave()) {
        event->ignore();
        return;
    }
    // Changes still here were declined (answered No): they stay unwritten.
    runHooks(kHookClose, PluginRunner::Changes::Declined);
    event->accept();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == StatusBar1 || watched == statusLabel_) && event->type() == QEvent::MouseButtonRelease) {
        StatusBar1Click();
        // Marking the event as handled keeps a click on the label from passing on to the status
        // bar, where this filter would open the site a second time.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::New1Click()
{
    if (!promptSave())
        return;
    startNewDocument();
}

void TForm1::startNewDocument()
{
    // The hooks come last, after documentReplaced has marked the document unchanged, so that
    // whatever they write is seen as a change of its own.
    document_.create(settings_, localeMeasure());
    documentReplaced();
    StatusBar1->clearMessage();
    runHooks(kHookNew);
}

void TForm1::Open1Click()
{
    if (!promptSave())
        return;
    // An empty name means that the dialog was cancelled. The save question has been settled by
    // then, so a document saved for it stays saved.
    const QString file = modal.chooseFile(*OpenDialog1);
    if (!file.isEmpty())
        openDocument(file.toStdString());
}

void TForm1::ToolButton12Click()
{
    if (!promptSave())
        return;
    // When no candidate exists, the path beside the program is still passed on, so a missing demo
    // fails like any other file that cannot be loaded.
    openDocument(findSuiteFile(programFolder(), SuiteRoom::Data, "Demo.vnt").value_or(programFolder() + "Demo.vnt"));
}

// A file that cannot be loaded throws before anything is replaced, so the
// current document stays as it was.
void TForm1::openDocument(const std::string& path)
{
    // The callers have already dealt with unsaved changes through promptSave. Declining this
    // question leaves the current document in place.
    if (document_.openElsewhere(path) && !FileQuestions(modal, this).openAnyway(qs(path)))
        return;
    document_.open(path);
    // Reached only when open has not thrown, so a file that could not be loaded does not enter the
    // recent files.
    recentFiles_.add(path);
    recentFilesChanged();
    documentReplaced();
    runHooks(kHookOpen);
}

// Brings the window in step with a document that was just created or loaded. It must run before
// the hooks of that event, because it clears the modified state and would hide the changes they
// make.
void TForm1::documentReplaced()
{
    // Handing over the history raises the control's change event; the new
    // document is nevertheless unchanged.
    TaskEdit1->setTaskHistory(document_.history());
    // What the control shows of the task (a first raw in an empty list) is
    // no change to save.
    document_.history()->MarkSaved();
    document_.setModified(false);
    TaskEdit1->refresh();
    setDocumentCaption();
    setSaveEnabled(false);
}

void TForm1::Save1Click()
{
    // A document without a file of its own asks where to go.
    if (document_.untitled()) {
        saveAsDialog();
        return;
    }
    // False means that the user cancelled or took the file's version instead; either way there is
    // nothing left to write.
    if (!mayReplaceFile())
        return;
    document_.save();
    documentSaved();
}

void TForm1::SaveAs1Click()
{
    saveAsDialog();
}

// Returns true only when the document has been written. promptSave passes the result on, so
// cancelling here also stops the command that asked for the save.
bool TForm1::saveAsDialog()
{
    const QString file = modal.chooseFile(*SaveDialog1);
    if (file.isEmpty())
        return false;
    // Declining counts as cancelling the dialog: nothing is written.
    if (document_.openElsewhere(file.toStdString()) && !FileQuestions(modal, this).saveAnyway(file))
        return false;
    // The steps below depend on this having succeeded: an exception leaves the recent files and
    // the title as they were and runs no save hooks.
    document_.saveAs(file.toStdString());
    recentFiles_.add(file.toStdString());
    recentFilesChanged();
    setWindowTitle(tr("KerfWise 2006 \"%1\"").arg(qs(document_.fileName())));
    documentSaved();
    return true;
}

void TForm1::ExportFile1Click()
{
    // The dialog starts in the document's folder with its name less the last extension, so
    // "desk.v2.vnt" suggests "desk.v2" and the default suffix completes it. An untitled document
    // suggests no name, since its scratch file is not the user's.
    const QFileInfo document(qs(document_.fileName()));
    ExportDialog1->setDirectory(document.absolutePath());
    ExportDialog1->selectFile(document_.untitled() ? QString() : document.completeBaseName());
    const QString file = modal.chooseFile(*ExportDialog1);
    if (file.isEmpty())
        return;
    // This call only checks the ending and tells whether the export is for the saw. The one that
    // is run is built in runExport, where the name of the copy is known.
    const std::optional<ExportCall> plain = ExportCallFor(document_.fileName(), file.toStdString(), false);
    if (!plain) {
        showError(tr("Export"), tr("Kerfwise exports to files ending in .xlsx, .csv, .pdf, .dxf or .svg; "
                                   "\"%1\" is none of them.").arg(QFileInfo(file).fileName()));
        return;
    }
    // One drawing per job goes to name-1.svg, name-2.svg, ...; the dialog
    // asked only about name.svg.
    if (const QFileInfo chosen(file); chosen.suffix().compare("svg", Qt::CaseInsensitive) == 0) {
        // For "plan.svg" this gives "plan-1.svg", looked for in the folder that was chosen.
        const QString first = chosen.completeBaseName() + "-1." + chosen.suffix();
        if (QFileInfo::exists(chosen.dir().filePath(first)) && !FileQuestions(modal, this).replaceDrawings(first))
            return;
    }
    // Drawings go to the saw: a plan with a fault leaves only when the user
    // says so, and then with its faults marked.
    bool faulty = false;
    if (plain->forTheSaw) {
        if (!ReviewLayouts(this, modal, document_.task(), *TaskEdit1, TCheckLayouts::Purpose::BeforePrint))
            return;
        // ReviewLayouts also returns true when the user accepts a plan with faults, so the jobs
        // are checked again to learn whether the program must be told to allow them.
        faulty = !kw::CheckJobs(document_.task()).empty();
    }
    runExport(file, faulty);
}

// The programs read a copy under the document's own file name (which the
// report shows), so neither the user's file nor the document changes.
void TForm1::runExport(const QString& file, bool allowFaults)
{
    // The folder and the copy in it are deleted when this method returns. That is late enough,
    // because runWriter waits for the program to end.
    const QTemporaryDir folder;
    const QString name = document_.untitled() ? tr("Untitled") + ".vnt" : QFileInfo(qs(document_.fileName())).fileName();
    const std::string copy = folder.filePath(name).toStdString();
    // Taking the value without a check relies on ExportFile1Click, which has already turned away
    // file names that give no call.
    const ExportCall call = *ExportCallFor(copy, file.toStdString(), allowFaults);
    const std::string program = resolveLocation(call.program, programFolder());
    ProgramRun run;
    try {
        document_.task().SaveToFile(copy);
        // Lives inside the try block so that it ends, and input is restored, before a message is
        // shown. That holds for an exception as well, because the object is destroyed before the
        // catch block runs.
        const Running running(*this, tr("Export"));
        run = runner_.launcher().runWriter(program, call.arguments);
    } catch (const std::exception& e) {
        showError(tr("Export"), kw::errorText(e));
        return;
    }
    if (run.succeeded())
        return;
    // The program's own words are shown only when it ended by itself and wrote some. A crash, a
    // failed start or a silent failure gets the general message of pluginFailed.
    if (run.outcome == ProgramRun::Finished && !run.errors.empty())
        showError(tr("Export"), tr("Nothing was exported to \"%1\":\n%2")
                                    .arg(QFileInfo(file).fileName(), qs(run.errors).trimmed()));
    else
        pluginFailed(program, run);
}

void TForm1::documentSaved()
{
    // Goes before the hooks, since runHooks turns Save on again when they leave the document
    // modified.
    setSaveEnabled(false);
    runHooks(kHookSave);
}

// Tells whether the caller may write the document over its file. The question comes up only when
// the file has changed on disk in the meantime.
bool TForm1::mayReplaceFile()
{
    if (!document_.changedOnDisk())
        return true;
    const FileQuestions ask(modal, this);
    const QString file = qs(document_.fileName());
    switch (ask.changedOnDisk(file)) {
    case FileQuestions::ChangedFile::Overwrite:
        return true;
    case FileQuestions::ChangedFile::Reload:
        // A document without changes is reloaded at once; otherwise the user must first agree to
        // lose them. Reload returns false even when it worked, because the document now equals the
        // file and writing it would be pointless.
        if (!document_.modified() || ask.dropChanges(file)) {
            document_.revert();
            TaskEdit1->refresh();
            setDocumentCaption();
            setSaveEnabled(false);
        }
        return false;
    case FileQuestions::ChangedFile::Cancel:
        break;
    }
    return false;
}

// True means that the caller may go on and replace or close the document. After No the document
// keeps its modified state, and nothing has been written.
bool TForm1::promptSave()
{
    if (!document_.modified())
        return true;
    QMessageBox box(QMessageBox::Question, tr("Confirm"), tr("The data has changed. Save it?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    // Closing the box with Escape or its title bar counts as Cancel and ends in the default
    // branch.
    switch (modal.exec(box)) {
    case QMessageBox::Yes:
        // Cancelling the Save As dialog cancels the command: the changes
        // are kept rather than dropped.
        return saveAsDialog();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void TForm1::Undo1Click()
{
    document_.history()->Undo();
    TaskEdit1->refresh();
    setDocumentCaption();
    // Called directly, so the Save commands are right even if refreshing the control raises no
    // change event.
    TaskEdit1DataChange();
}

void TForm1::Redo1Click()
{
    document_.history()->Redo();
    TaskEdit1->refresh();
    setDocumentCaption();
    TaskEdit1DataChange();
}

void TForm1::Properties1Click()
{
    TaskEdit1->showPropertyPage();
}

void TForm1::EdgeBands1Click()
{
    TaskEdit1->showBands();
}

void TForm1::ToolButton2Click()
{
    TaskEdit1->showSummary();
}

// Runs the plug-in bound to the given action. It serves Go1, Print1 and the commands that
// addPluginCommand makes, and takes the program from the action's data and the name for the status
// line from its text. Only Print1 has the layouts reviewed first.
void TForm1::Print1Click(QAction* sender)
{
    // Paper goes to the saw: a plan with a fault is printed only when the
    // user says so.
    if (sender == Print1 &&
        !ReviewLayouts(this, modal, document_.task(), *TaskEdit1, TCheckLayouts::Purpose::BeforePrint))
        return;
    // The runner writes the file only when the document has changes.
    if (document_.modified() && !mayReplaceFile())
        return;
    {
        // The braces end this object before runHooks creates its own. If the two overlapped, the
        // inner one would give input back and clear running_ while the outer run was still going
        // on.
        const Running running(*this, sender->text());
        runner_.runPlugin(sender->data().toString().toStdString());
    }
    // The runner has reloaded the document from the file by now, so the control still shows the
    // task from before the run until it is refreshed.
    TaskEdit1->refresh();
    setDocumentCaption();
    // Save is offered after each run, whether or not the plug-in changed the task.
    setSaveEnabled(true);
    runHooks(kHookAfterRun);
}

void TForm1::ToolButton10Click()
{
    Print1Click(Go1);
}

void TForm1::ToolButton7Click()
{
    Print1Click(Print1);
}

void TForm1::PluginsManage1Click()
{
    modal.exec(*Form2);
}

// Without a program for PDF files the click would do nothing visible: the
// user is told where the manual is, to open it another way.
void TForm1::UserManual1Click()
{
    const char kManual[] = "Manual.pdf";
    const auto manual = findSuiteFile(programFolder(), SuiteRoom::Data, kManual);
    // Lists the places in search order, taken from the same function that findSuiteFile uses, so
    // the message cannot differ from the real search.
    if (!manual) {
        QStringList places;
        for (const std::string& place : suiteCandidates(programFolder(), SuiteRoom::Data, kManual))
            places << qs(place);
        showError(tr("Warning"), tr("The user manual is not installed. It is looked for as:\n%1").arg(places.join('\n')));
        return;
    }
    // fromLocalFile treats the whole text as a path. Parsed as an address, a folder name with a
    // "#" in it would be cut off there.
    if (!modal.openUrl(QUrl::fromLocalFile(qs(*manual))))
        showError(tr("Warning"), tr("The user manual could not be opened: no program to show PDF files is set up "
                                    "on this system.\n\nThe manual is the file\n%1\nOpen it with a PDF viewer.")
                                     .arg(qs(*manual)));
}

void TForm1::About1Click()
{
    TForm3 splash(false, this);
    modal.exec(splash);
}

void TForm1::ToolButton13Click()
{
    openSite(kSiteKey, kSiteDefault);
}

void TForm1::StatusBar1Click()
{
    openSite(kSiteKey, kSiteDefault);
}

void TForm1::InternationalSite1Click()
{
    openSite(kSiteKey, kSiteDefault);
}

void TForm1::DomesticSite1Click()
{
    openSite(kDomesticSiteKey, kDomesticSiteDefault);
}

void TForm1::openSite(const char* name, const char* fallback)
{
    // The fallback is the same default that the Help menu uses, so the caption and the page opened
    // agree when no address is set.
    modal.openUrl(QUrl(qs(settings_.readString(kSection, name, fallback))));
}

// Undo and Redo may bring the saved task back, or take it away after Save.
void TForm1::TaskEdit1DataChange()
{
    // A change event alone does not turn Save on: the comparison decides, so an edit that leads
    // back to the saved task greys it again.
    document_.compareWithSaved();
    setSaveEnabled(document_.modified());
}

// Hooks that changed the file are shown at once; in an untitled document
// their result is a change to save.
void TForm1::runHooks(HookList list, PluginRunner::Changes changes)
{
    // Without hooks nothing is blocked, written or reloaded, so the common case costs nothing.
    if (hooks_[list].empty())
        return;
    {
        const Running running(*this, tr("plug-ins"));
        std::vector<std::string> locations;
        // Hook locations are kept as the list has them and resolved here at each run, whereas menu
        // commands were resolved when they were bound.
        for (const std::string& location : hooks_[list])
            locations.push_back(resolveLocation(location, programFolder()));
        runner_.runHooks(locations, changes);
    }
    // Follows the end of the run, because the runner has taken the file back by then. Save is only
    // ever turned on here, never off, so hooks that change nothing leave it as the caller set it.
    TaskEdit1->refresh();
    if (document_.modified())
        setSaveEnabled(true);
}

void TForm1::setSaveEnabled(bool enabled)
{
    // Both commands change together, as the button has no link to the menu action.
    Save1->setEnabled(enabled);
    ToolButton5->setEnabled(enabled);
}

void TForm1::setDocumentCaption()
{
    setWindowTitle(tr("Kerfwise - %1").arg(document_.untitled() ? tr("Untitled") : qs(document_.fileName())));
}

// Marks the time a program runs: the constructor blocks input and shows the wait cursor, and the
// destructor undoes both, even when an exception ends the run. Objects must not be nested, because
// the destructor does not restore an earlier state but simply enables everything.
TForm1::Running::Running(TForm1& form, const QString& name) : form_(form)
{
    form_.running_ = true;
    form_.setInputEnabled(false);
    // A menu caption's own "..." is dropped, so the line does not end in two.
    QString caption = QString(name).remove('&').trimmed();
    // A caption such as "&Cut list ..." has lost its "&" above and loses its dots here, leaving
    // "Cut list" and the message "Running Cut list ...".
    if (caption.endsWith("..."))
        caption = caption.chopped(3).trimmed();
    form_.StatusBar1->showMessage(tr("Running %1 ...").arg(caption));
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TForm1::Running::~Running()
{
    QApplication::restoreOverrideCursor();
    // Input that arrived during the run reaches the disabled controls and is
    // dropped, rather than acting once they take input again.
    QCoreApplication::processEvents();
    form_.StatusBar1->clearMessage();
    form_.setInputEnabled(true);
    // Cleared last, so that a close event handled by processEvents above still finds running_ set
    // and is refused.
    form_.running_ = false;
}

// The window itself stays enabled, so the messages of a run can be answered.
void TForm1::setInputEnabled(bool enabled)
{
    // The casts give the braced list one common element type, without which the loop would not
    // compile.
    for (QWidget* part : {static_cast<QWidget*>(MainMenu1), static_cast<QWidget*>(ToolBar2), TaskEdit1->widget()})
        part->setEnabled(enabled);
}

// The runner calls this in the middle of a run, with the menus, the tool bar and the editor
// disabled, and carries on with the next hook once the message is answered. runExport calls it
// after its run has ended. The message names the program without its folder.
void TForm1::pluginFailed(const std::string& program, const ProgramRun& run)
{
    const QString name = QFileInfo(qs(program)).fileName();
    switch (run.outcome) {
    case ProgramRun::NotStarted:
        showError(tr("Warning"), tr("System Error !"));
        break;
    case ProgramRun::Crashed:
        showError(tr("Warning"), tr("The plug-in %1 crashed. Its changes to the task may be incomplete.").arg(name));
        break;
    case ProgramRun::Finished:
        showError(tr("Warning"), tr("The plug-in %1 failed (exit status %2).").arg(name).arg(run.exitCode));
        break;
    }
}

void TForm1::showError(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, this);
    // The text can hold file names and what a program wrote to stderr. Left to detect the format,
    // the box could read parts of that as markup.
    box.setTextFormat(Qt::PlainText);
    modal.exec(box);
}

}  // namespace vorn
