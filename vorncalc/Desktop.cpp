#include "vorncalc/Desktop.h"

#include <QDesktopServices>
#include <QMessageBox>

namespace vorncalc {
namespace {

class SystemDesktop final : public Desktop {
public:
    void showMessage(QWidget* parent, Icon icon, const QString& caption,
                     const QString& text) override {
        QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::Critical,
                        caption, text, QMessageBox::Ok, parent);
        // File names and contents are shown as they are, never as markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    void openUrl(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

}  // namespace

std::unique_ptr<Desktop> makeSystemDesktop() { return std::make_unique<SystemDesktop>(); }

}  // namespace vorncalc
