/*
 * Holds the Qt defaults behind two of the replaceable functions of ModalBoxes: a modal message box
 * and the system's URL handler.
 */
#include "platform/ModalBoxes.h"

#include <QDesktopServices>
#include <QMessageBox>

namespace kw {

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

bool ModalBoxes::openWithSystem(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace kw
