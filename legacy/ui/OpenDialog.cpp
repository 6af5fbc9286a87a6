/*
 * Turns the description|patterns filter text into Qt name filters and runs the file dialog with
 * them. Execute reads its settings from the public fields and overwrites FileName only on success,
 * so a cancelled dialog keeps the proposal.
 */
#include "legacy/ui/OpenDialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace legacy {

QStringList NameFilters(const QString& filter)
{
    const QStringList pieces = filter.split('|');
    QStringList filters;
    // Steps pair by pair; a last description without patterns is dropped.
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
        // File names here need no dot, so "*.*" (all files) becomes "*".
        QString patterns = QString(pieces[i + 1]).replace(';', ' ');
        if (patterns == "*.*")
            patterns = "*";
        // "Text files|*.txt;*.log" becomes "Text files (*.txt *.log)", while "All files(*.*)|*.*"
        // becomes "All files(*)" and gets no second parenthesis.
        const QString description = QString(pieces[i]).replace("(*.*)", "(*)");
        // The dialog takes the patterns from the parentheses at the end.
        filters << (description.endsWith('(' + patterns + ')') ? description
                                                                : description + " (" + patterns + ")");
    }
    return filters;
}

bool OpenDialog::Execute(QWidget* parent)
{
    if (runner)
        return runner(*this);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(SaveCaption.isEmpty() ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (!SaveCaption.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, SaveCaption);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(NameFilters(Filter));
    dialog.setDefaultSuffix(DefaultExt);
    const QFileInfo proposed(FileName);
    // For a bare name absolutePath would give the current directory, so the dialog keeps its own
    // starting folder.
    if (FileName.contains('/'))
        dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    return true;
}

}  // namespace legacy
