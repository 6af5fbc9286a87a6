// The host's questions about a document's file that other windows share:
// one that changed on disk since this window read or wrote it, and one that
// is open in another window.
#pragma once

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include "vorn/Modal.h"

class QWidget;

namespace vorn {

class FileQuestions {
    Q_DECLARE_TR_FUNCTIONS(FileQuestions)

public:
    // The buttons, as the modal hook returns them.
    static constexpr QMessageBox::StandardButton kReload = QMessageBox::Discard;
    static constexpr QMessageBox::StandardButton kOverwrite = QMessageBox::Save;
    static constexpr QMessageBox::StandardButton kOpenAnyway = QMessageBox::Open;
    static constexpr QMessageBox::StandardButton kSaveAnyway = QMessageBox::Save;

    enum class ChangedFile { Reload, Overwrite, Cancel };

    FileQuestions(Modal& modal, QWidget* parent) : modal_(modal), parent_(parent) {}

    // The file was replaced since this window read or wrote it: take in the
    // version on disk, write over it, or leave both as they are.
    ChangedFile changedOnDisk(const QString& file) const;
    // Whether to drop the changes made in this window for the file's version.
    bool dropChanges(const QString& file) const;
    // The file is open in another window: whether to open it here as well.
    bool openAnyway(const QString& file) const;
    // Save As chose a file that another window has open: whether to write
    // over it all the same.
    bool saveAnyway(const QString& file) const;
    // An export of one drawing per job would write over first and the
    // drawings numbered after it: whether to replace them.
    bool replaceDrawings(const QString& first) const;

private:
    // A question with one button that goes on, labelled label, and Cancel.
    bool confirm(QMessageBox::Icon icon, const QString& caption, const QString& text,
                 QMessageBox::StandardButton yes, const QString& label) const;
    int ask(QMessageBox::Icon icon, const QString& caption, const QString& text,
            std::initializer_list<std::pair<QMessageBox::StandardButton, QString>> buttons) const;

    Modal& modal_;
    QWidget* parent_;
};

}  // namespace vorn
