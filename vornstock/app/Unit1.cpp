/*
 * Builds the window that lists the library and runs fill or take on one task file. The object
 * keeps only the two paths; each click opens the library and loads the task anew, so changes made
 * on disk in between are seen. Results reach the status label through showLines, while exceptions
 * are caught in the handler itself and shown by fault.
 */
#include "vornstock/app/Unit1.h"

#include <QDate>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QVBoxLayout>

#include "platform/UserSettingsStore.h"
#include "vornstock/StockText.h"

namespace vornstock {

TForm1::TForm1(std::string libraryPath, std::string taskPath, QWidget* parent)
    : QWidget(parent), libraryPath_(std::move(libraryPath)), taskPath_(std::move(taskPath)) {
    setObjectName("Form1");
    setWindowTitle(tr("Stock Library"));
    LibraryList = new QListWidget(this);
    LibraryList->setObjectName("LibraryList");
    StatusLabel = new QLabel(this);
    StatusLabel->setObjectName("StatusLabel");
    StatusLabel->setWordWrap(true);
    // The object name stays the same in every language, unlike the button's text.
    const auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        return b;
    };
    FillButton = button(tr("Fill Raws from Library"), "FillButton");
    TakeButton = button(tr("Take Cut Boards off Library"), "TakeButton");
    CloseButton = button(tr("Close"), "CloseButton");
    // An empty path leaves nothing to load, so the handlers must not be reachable by a click.
    FillButton->setEnabled(!taskPath_.empty());
    TakeButton->setEnabled(!taskPath_.empty());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FillButton);
    buttons->addWidget(TakeButton);
    buttons->addStretch(1);
    buttons->addWidget(CloseButton);
    auto* lay = new QVBoxLayout(this);
    // The widgets have the window as parent, so Qt deletes them with it and the plain pointers
    // need no delete.
    lay->addWidget(new QLabel(QString::fromStdString(libraryPath_), this));
    lay->addWidget(LibraryList, 1);
    lay->addWidget(StatusLabel);
    lay->addLayout(buttons);
    resize(720, 440);

    connect(FillButton, &QPushButton::clicked, this, &TForm1::FillButtonClick);
    connect(TakeButton, &QPushButton::clicked, this, &TForm1::TakeButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // Comes last because it fills LibraryList and, on failure, writes to StatusLabel. The message
    // box can then appear before the window is shown.
    Reload();
}

// The text also goes to the label, where it stays readable after the box is closed.
void TForm1::fault(const QString& text) {
    StatusLabel->setText(text);
    QMessageBox box(QMessageBox::Warning, tr("Error"), text, QMessageBox::Ok, this);
    // Keeps Qt from reading a message that contains markup characters, such as a file name, as
    // rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TForm1::showLines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& l : lines) text << QString::fromStdString(l);
    StatusLabel->setText(text.join('\n'));
}

void TForm1::Reload() {
    // Cleared before the library is opened, so a failure leaves an empty list and no outdated
    // lines.
    LibraryList->clear();
    try {
        const StockLibrary library(libraryPath_);
        for (const std::string& l : LibraryLines(library)) LibraryList->addItem(QString::fromStdString(l));
    } catch (const std::exception& e) {
        fault(QString::fromStdString(e.what()));
    }
}

void TForm1::FillButtonClick() {
    try {
        const StockLibrary library(libraryPath_);
        const auto task = kw::CoTask::Create();
        task->LoadFromFile(taskPath_);
        const FillResult filled = FillTask(library, *task);
        // The task is written back only after FillTask succeeded. The library is const here, so
        // the list needs no reload afterwards.
        task->SaveToFile(taskPath_);
        showLines({FillLine(filled)});
    } catch (const std::exception& e) {
        fault(QString::fromStdString(e.what()));
    }
}

void TForm1::TakeButtonClick() {
    try {
        StockLibrary library(libraryPath_);
        const auto task = kw::CoTask::Create();
        task->LoadFromFile(taskPath_);
        task->Refresh();
        const auto settings = kw::makeUserSettingsStore();
        showLines(TakeLines(TakeTask(library, *task, taskPath_, cutstats::ReadMinOffcut(*settings, *task),
                                     QDate::currentDate().toString(Qt::ISODate).toStdString())));
    } catch (const std::exception& e) {
        fault(QString::fromStdString(e.what()));
    }
    // Stands outside the try block so that the list is read again after a failed take too. On
    // success it leaves the status label alone, and the lines of the take stay visible.
    Reload();
}

}  // namespace vornstock
