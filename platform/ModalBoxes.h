// How a program shows message boxes, runs modal windows and file dialogs,
// and opens documents and web addresses. Every window takes these through
// one object; tests replace the functions to answer without a user, so that
// no modal window driven offscreen ever waits for one.
#pragma once

#include <functional>

#include <QDialog>
#include <QFileDialog>
#include <QString>
#include <QUrl>

class QWidget;

namespace kw {

struct ModalBoxes {
    enum class Icon { None, Warning, Error };

    // A message box with one OK button; returns when it is closed.
    std::function<void(QWidget* parent, Icon icon, const QString& caption, const QString& text)>
        message = showMessageBox;
    // Runs the dialog modally and returns its result code.
    std::function<int(QDialog&)> exec = [](QDialog& dialog) { return dialog.exec(); };
    // Runs a file dialog; the chosen file, or empty when cancelled.
    std::function<QString(QFileDialog&)> chooseFile = [](QFileDialog& dialog) {
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    // Opens a file or web address with the system's default handler; false
    // when it could not, a file with no program for its type included.
    std::function<bool(const QUrl&)> openUrl = openWithSystem;

    static void showMessageBox(QWidget* parent, Icon icon, const QString& caption, const QString& text);
    static bool openWithSystem(const QUrl& url);
    // False for a local file whose type the desktop has no program for;
    // true when that cannot be told (no association tool) or for addresses.
    static bool hasDefaultProgram(const QUrl& url);
};

}  // namespace kw
