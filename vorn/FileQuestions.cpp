/*
 * Puts questions about shared files to the user and reduces the answer to a choice; acting on it
 * is left to the caller. The yes-or-no questions go through confirm(), the three-way one straight
 * to ask(), which builds the box and runs it through modal_. The answer comes back as a standard
 * button value whose meaning depends on the question: Save stands for overwriting, saving anyway
 * and replacing drawings alike.
 */
#include "vorn/FileQuestions.h"

#include <QPushButton>

namespace vorn {

FileQuestions::ChangedFile FileQuestions::changedOnDisk(const QString& file) const
{
    const int answer =
        ask(QMessageBox::Warning, tr("Warning"),
            tr("\"%1\" has changed on disk since this window opened or saved it, perhaps in another Kerfwise "
               "window.\n\nReload it and drop the changes made here, overwrite it with this window's task, or "
               "cancel?")
                .arg(file),
            {{kReload, tr("Reload")}, {kOverwrite, tr("Overwrite")}, {QMessageBox::Cancel, QString()}});
    // An answer other than the two named buttons counts as Cancel, so an unexpected value neither
    // reloads nor overwrites.
    return answer == kReload ? ChangedFile::Reload : answer == kOverwrite ? ChangedFile::Overwrite : ChangedFile::Cancel;
}

bool FileQuestions::dropChanges(const QString& file) const
{
    return confirm(QMessageBox::Question, tr("Confirm"),
                   tr("Reload \"%1\" and drop the changes made in this window since it was saved? Undo brings "
                      "them back.")
                       .arg(file),
                   kReload, tr("Reload"));
}

bool FileQuestions::openAnyway(const QString& file) const
{
    return confirm(QMessageBox::Warning, tr("Warning"),
                   tr("\"%1\" is already open in another Kerfwise window.").arg(file), kOpenAnyway,
                   tr("Open anyway"));
}

bool FileQuestions::saveAnyway(const QString& file) const
{
    return confirm(QMessageBox::Warning, tr("Warning"),
                   tr("\"%1\" is already open in another Kerfwise window. Saving here replaces the task that "
                      "window has open.")
                       .arg(file),
                   kSaveAnyway, tr("Save anyway"));
}

bool FileQuestions::replaceDrawings(const QString& first) const
{
    return confirm(QMessageBox::Warning, tr("Confirm"),
                   tr("\"%1\" and the drawings numbered after it already exist. Replace them?").arg(first),
                   kOverwrite, tr("Replace"));
}

bool FileQuestions::confirm(QMessageBox::Icon icon, const QString& caption, const QString& text,
                            QMessageBox::StandardButton yes, const QString& label) const
{
    // Cancel has to stay last in this list, because ask() leaves the default on the last button.
    // Its empty label keeps Qt's own text for it.
    return ask(icon, caption, text, {{yes, label}, {QMessageBox::Cancel, QString()}}) == yes;
}

// Cancel, the last button, is the default: Enter never writes or drops
// anything by accident.
int FileQuestions::ask(QMessageBox::Icon icon, const QString& caption, const QString& text,
                       std::initializer_list<std::pair<QMessageBox::StandardButton, QString>> buttons) const
{
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent_);
    // Left to itself, Qt guesses the format from the text, and a file name that looks like markup
    // could be rendered instead of shown as it is.
    box.setTextFormat(Qt::PlainText);
    for (const auto& [button, label] : buttons) {
        QPushButton* added = box.addButton(button);
        if (!label.isEmpty())
            added->setText(label);
        // Each round takes the default from the button before: with Reload, Overwrite and Cancel
        // it ends on Cancel.
        box.setDefaultButton(added);
    }
    return modal_.exec(box);
}

}  // namespace vorn
