/*
 * Sets up the Qt application, the language and the settings store, then shows the window and runs
 * the event loop. The order matters: widgets need the application, captions need the language, and
 * the store must outlive the window that refers to it.
 */
#include "vorncalc/app/WindowMain.h"

#include <exception>

#include <QApplication>

#include "i18n/Translations.h"
#include "platform/GuardedApplication.h"
#include "platform/UserSettingsStore.h"
#include "vorncalc/app/Desktop.h"
#include "vorncalc/app/Unit1.h"

namespace vorncalc {

int runCalcWindow(int argc, char** argv, const QString& taskFile) {
    kw::GuardedApplication app(argc, argv);
    kw::useUserLanguage();
    auto settings = kw::makeUserSettingsStore();
    TForm1 form(taskFile, {*settings, app.Boxes, makeCalcSearch});
    if (form.ended())
        return 0;
    form.show();
    return QApplication::exec();
}

}  // namespace vorncalc
