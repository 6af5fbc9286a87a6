// How the control shows message boxes and runs its modal windows. Tests
// replace the functions to answer without a user, so that no modal window
// ever waits for one.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <functional>

namespace vornedit {

struct TModal {
    // A message box with an OK button.
    std::function<void(QWidget* parent, const QString& caption, const QString& text)> message =
        [](QWidget* parent, const QString& caption, const QString& text) {
            QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
            // Texts may hold file names and cell contents: never markup.
            box.setTextFormat(Qt::PlainText);
            box.exec();
        };
    // Runs a dialog modally and returns its result code.
    std::function<int(QDialog&)> exec = [](QDialog& dialog) { return dialog.exec(); };
};

}  // namespace vornedit
