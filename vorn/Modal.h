// How the host shows modal windows and opens documents and web addresses.
// Tests replace the functions to answer without a user.
#pragma once

#include <functional>

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QUrl>

namespace vorn {

struct Modal {
    // Runs the dialog modally and returns its result code (for a message
    // box, the button pressed).
    std::function<int(QDialog&)> exec = [](QDialog& dialog) { return dialog.exec(); };
    // Runs a file dialog; the chosen file, or empty when cancelled.
    std::function<QString(QFileDialog&)> chooseFile = [](QFileDialog& dialog) {
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    // Opens a file or web address with the system's default handler.
    std::function<bool(const QUrl&)> openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
};

}  // namespace vorn
