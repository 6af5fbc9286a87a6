#include "vorncalc/WindowMain.h"

#include <exception>

#include <QApplication>

#include "platform/UserSettingsStore.h"
#include "vorncalc/Desktop.h"
#include "vorncalc/Unit1.h"

namespace vorncalc {
namespace {

// Shows the text of an exception that escapes an event handler and goes on,
// so an unexpected store error never takes the window down.
class CalcApplication : public QApplication {
public:
    CalcApplication(int& argc, char** argv, Desktop& desktop) : QApplication(argc, argv), m_desktop(desktop) {}

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            m_desktop.showMessage(activeWindow(), Desktop::Icon::Error, QStringLiteral("Error"),
                                  QString::fromStdString(error.what()));
        }
        return false;
    }

private:
    Desktop& m_desktop;
};

}  // namespace

int runCalcWindow(int argc, char** argv, const QString& taskFile) {
    auto desktop = makeSystemDesktop();
    CalcApplication app(argc, argv, *desktop);
    auto settings = kw::makeUserSettingsStore();
    TForm1 form(taskFile, {*settings, *desktop, makeCalcSearch});
    if (form.ended())
        return 0;
    form.show();
    return QApplication::exec();
}

}  // namespace vorncalc
