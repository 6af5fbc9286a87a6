// The calculation window: opens the task file named on the command line,
// lets the user pick the search strategies, runs the search inside the Start
// click and, when it finishes, saves the result into the same file and ends.
#pragma once

#include <exception>
#include <memory>

#include <QDialog>
#include <QString>
#include <QUrl>

#include "contract/TaskStore.h"
#include "platform/FileLock.h"
#include "platform/SettingsStore.h"
#include "vorncalc/app/Desktop.h"
#include "vorncalc/app/FormSearch.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace vorncalc {

class LinkLabel;

// What the window uses from outside; the references must outlive it.
struct FormServices {
    kw::SettingsStore& settings;
    Desktop& desktop;
    FormSearchFactory createSearch;
};

class TForm1 : public QDialog {
    Q_OBJECT
public:
    TForm1(const QString& taskFileName, FormServices services, QWidget* parent = nullptr);
    ~TForm1() override;

    // True once the program should end: at start-up without a usable task,
    // after a finished run, or when an infinite raw refused the start.
    bool ended() const { return m_ended; }

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QLabel* Label2;
    QProgressBar* ProgressBar2;
    QLabel* Label3;
    // Warnings about the task's saw settings (a kerf of 0), shown from the
    // start; hidden when there is none.
    QLabel* Label10;
    QGroupBox* GroupBox3;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QGroupBox* GroupBox2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QGroupBox* GroupBox4;
    QLabel* Label4;
    QLineEdit* Edit1;
    QLabel* Label5;
    QCheckBox* CheckBox1;
    // The best-layout search: the choice, its time limit in seconds, and
    // "finish now", shown while it runs.
    QLabel* Label6;
    QCheckBox* CheckBox2;
    QLabel* Label9;
    QLineEdit* Edit2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    LinkLabel* Label7;
    LinkLabel* Label8;

    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Label7Click();
    void Label8Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void readSettings();
    void writeSettings();
    void startSearch();
    // After the run: save and end when it finished, else back to idle (and
    // closed, when the window was closed during the search).
    void finishRun(bool finished);
    void stopSearch();
    void setRunning(bool running);
    SearchReports makeReports();
    void warnUnplaceable(const std::vector<TUnplaceablePart>& parts);
    void showSawWarnings();
    void showMessage(Desktop::Icon icon, const QString& caption, const QString& text);
    void showError(const std::exception& error);
    void endProgram();

    QString m_fileName;
    FormServices m_services;
    // The task file is this program's from the start to the end.
    std::unique_ptr<kw::FileLock> m_lock;
    std::shared_ptr<kw::ITask> m_task;
    // The search of the current start; it lives until its run has returned,
    // which after a Stop is a little later than the window turns idle.
    std::unique_ptr<FormSearch> m_search;
    bool m_running = false;
    bool m_runningBest = false;
    bool m_loaded = false;
    bool m_ended = false;
    bool m_closeRequested = false;
    QUrl m_homePage;
    QUrl m_documentation;
};

}  // namespace vorncalc
