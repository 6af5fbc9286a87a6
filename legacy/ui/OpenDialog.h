// The file dialog of the converter windows: a file-open dialog that also
// takes the name of a file that does not exist yet.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace legacy {

class OpenDialog {
public:
    // Suffix added to a typed name without one.
    QString DefaultExt;
    // The proposed name before Execute, the chosen one after it.
    QString FileName;
    // Pairs of description and patterns, all separated by "|":
    // "Text files (*.txt)|*.txt|All files|*.*".
    QString Filter;
    // The dialog names a file to write, with an accept button of this
    // caption ("Export"), and asks before it replaces an existing file, so
    // that a slip in the dialog loses no earlier file; empty: a file to read.
    QString SaveCaption;

    // Shows the dialog modally; true when the user confirmed a file.
    bool Execute(QWidget* parent);

    // Runs in place of the modal dialog when set, so tests never block; it
    // receives the dialog and returns what Execute returns.
    std::function<bool(OpenDialog&)> runner;
};

// The name filters of a dialog for a Filter of description|patterns pairs.
QStringList NameFilters(const QString& filter);

}  // namespace legacy
