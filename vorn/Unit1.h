// The host's main window: the editor control over the whole client area,
// the document commands, the plug-in menus and the help entries.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>

#include "vorn/Document.h"
#include "vorn/EditorControl.h"
#include "vorn/Modal.h"
#include "vorn/PluginList.h"
#include "vorn/PluginRunner.h"
#include "vorn/RecentFiles.h"

class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace kw {
class SettingsStore;
}

namespace vorn {

class TForm2;

// Where the host finds and keeps its files.
struct HostPaths {
    std::string programPath;               // the program file itself
    std::string scratchPath;               // the file of a new, untitled document
    std::string logoTextPath = "Logo.txt"; // the status line, from the current directory
    std::string openFilesFolder;           // records of the files this user's windows have open
    std::string userPluginListPath;        // the plug-in list the user edits (default: the installed one)
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(kw::SettingsStore& settings, const EditorControlFactory& makeEditor, ProgramLauncher& launcher,
           HostPaths paths, QWidget* parent = nullptr);
    ~TForm1() override;

    const Document& document() const { return document_; }
    const std::array<std::vector<std::string>, kHookListCount>& hookLists() const { return hooks_; }
    QString statusText() const;
    // Opens path as the document, as Open does once its dialog is confirmed;
    // asks first when another window has it open. A file that cannot be
    // loaded throws and leaves the document as it was.
    void openDocument(const std::string& path);
    // The folder of the program file, with its final separator.
    std::string programFolder() const;

    // Tests answer message boxes and dialogs through this.
    Modal modal;

    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* New1;
    QAction* Open1;
    QAction* Save1;
    QAction* SaveAs1;
    QMenu* RecentFiles1;
    QMenu* Import1;
    QMenu* Export1;
    QAction* ExportFile1;
    QAction* Print1;
    QAction* Properties1;
    QAction* EdgeBands1;
    QAction* Exit1;
    QMenu* Edit1;
    QAction* Undo1;
    QAction* Redo1;
    QMenu* ools1;
    QAction* PluginsManage1;
    QAction* CheckLayouts1;
    QAction* Go1;
    QMenu* Help1;
    QAction* UserManual1;
    QAction* About1;
    QAction* InternationalSite1;
    QAction* DomesticSite1;
    QToolBar* ToolBar2;
    QToolButton* ToolButton1;
    QToolButton* ToolButton4;
    QToolButton* ToolButton5;
    QToolButton* ToolButton10;
    QToolButton* ToolButton7;
    QToolButton* ToolButton2;
    QToolButton* ToolButton9;
    QToolButton* ToolButton12;
    QToolButton* ToolButton13;
    std::unique_ptr<EditorControl> TaskEdit1;
    QStatusBar* StatusBar1;
    QFileDialog* OpenDialog1;
    QFileDialog* SaveDialog1;
    QFileDialog* ExportDialog1;
    TForm2* Form2;

    void New1Click();
    void Open1Click();
    void ToolButton12Click();
    void Save1Click();
    void SaveAs1Click();
    // Asks for a file and writes the task into it in the format its
    // extension names; the document and its file stay as they are.
    void ExportFile1Click();
    void Undo1Click();
    void Redo1Click();
    void Properties1Click();
    void EdgeBands1Click();
    void ToolButton2Click();
    // Runs the plug-in behind a plug-in command.
    void Print1Click(QAction* sender);
    void ToolButton10Click();
    void ToolButton7Click();
    void PluginsManage1Click();
    void UserManual1Click();
    void About1Click();
    void ToolButton13Click();
    void StatusBar1Click();
    void InternationalSite1Click();
    void DomesticSite1Click();
    void TaskEdit1DataChange();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    void createToolBar();
    void createDialogs();
    void fillRecentFiles();
    void recentFilesChanged();
    void openRecentFile(const QString& path);
    PluginListFiles pluginLists() const;
    void loadPluginMenus();
    void addPluginCommand(QMenu* menu, const PluginEntry& entry);
    void bindPluginCommand(QAction* action, const PluginEntry& entry);
    void readPlacement();
    void writePlacement();
    void FormShow();

    void startNewDocument();
    void documentReplaced();
    // The save prompt; false when the command should not go on.
    bool promptSave();
    // The Save As dialog and saving; false when the dialog was cancelled or
    // writing over a file another window has open was declined.
    bool saveAsDialog();
    void documentSaved();
    // Before the document's file is written over: asks when another program
    // replaced it since; false when the command should not go on.
    bool mayReplaceFile();
    void runHooks(HookList list, PluginRunner::Changes changes = PluginRunner::Changes::HandOver);
    void setSaveEnabled(bool enabled);
    void setDocumentCaption();
    void openSite(const char* name, const char* fallback);
    void showError(const QString& caption, const QString& text);
    void pluginFailed(const std::string& program, const ProgramRun& run);
    // Runs the program that writes file on a copy of the task as it is now.
    void runExport(const QString& file, bool allowFaults);
    void setInputEnabled(bool enabled);

    // While a plug-in runs, the window paints and names it but takes no input.
    class Running {
    public:
        Running(TForm1& form, const QString& name);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        TForm1& form_;
    };

    kw::SettingsStore& settings_;
    HostPaths paths_;
    RecentFiles recentFiles_;
    Document document_;
    PluginRunner runner_;
    std::array<std::vector<std::string>, kHookListCount> hooks_;
    QLabel* statusLabel_;
    bool shown_ = false;
    bool running_ = false;
};

}  // namespace vorn
