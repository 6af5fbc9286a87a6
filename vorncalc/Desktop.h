// What the calculation window asks of the desktop: modal message boxes and
// the default browser. Tests put a recorder in its place, so a window driven
// offscreen never waits on a modal box.
#pragma once

#include <memory>

#include <QString>
#include <QUrl>

class QWidget;

namespace vorncalc {

class Desktop {
public:
    enum class Icon { Warning, Error };

    virtual ~Desktop() = default;
    // A modal box with one OK button; returns when the user has closed it.
    virtual void showMessage(QWidget* parent, Icon icon, const QString& caption,
                             const QString& text) = 0;
    virtual void openUrl(const QUrl& url) = 0;
};

// Real message boxes and the system's default handler for web addresses.
std::unique_ptr<Desktop> makeSystemDesktop();

}  // namespace vorncalc
