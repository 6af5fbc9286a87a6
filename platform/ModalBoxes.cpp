#include "platform/ModalBoxes.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace kw {

// The desktop's opener starts for any file and fails on its own when no
// program shows the file's type, which looks like success with nothing on
// screen. Where the desktop's association tool is at hand, a file whose type
// has no program counts as not opened.
bool ModalBoxes::hasDefaultProgram(const QUrl& url)
{
    const QString tool = QStandardPaths::findExecutable("xdg-mime");
    if (!url.isLocalFile() || tool.isEmpty())
        return true;
    QProcess query;
    query.start(tool, {"query", "default", QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name()});
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished();
        return true;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

void ModalBoxes::showMessageBox(QWidget* parent, Icon icon, const QString& caption, const QString& text) {
    const QMessageBox::Icon shown = icon == Icon::Warning ? QMessageBox::Warning
                                    : icon == Icon::Error ? QMessageBox::Critical
                                                          : QMessageBox::NoIcon;
    QMessageBox box(shown, caption, text, QMessageBox::Ok, parent);
    // Texts may hold file names and cell contents: never markup.
    box.setTextFormat(Qt::PlainText);
    // Blocks in a nested event loop until the box is closed, so box can live on the stack.
    box.exec();
}

bool ModalBoxes::openWithSystem(const QUrl& url) { return hasDefaultProgram(url) && QDesktopServices::openUrl(url); }

}  // namespace kw
