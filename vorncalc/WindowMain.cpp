#include "vorncalc/WindowMain.h"

#include <exception>

#include <QApplication>

#include "platform/GuardedApplication.h"
#include "platform/UserSettingsStore.h"
#include "vorncalc/Desktop.h"
#include "vorncalc/Unit1.h"

namespace vorncalc {
namespace {

}  // namespace

int runCalcWindow(int argc, char** argv) {
    kw::GuardedApplication app(argc, argv);
    auto settings = kw::makeUserSettingsStore();
    TForm1 form(QApplication::arguments().value(1), {*settings, app.Boxes, makeCalcSearch});
    if (form.ended())
        return 0;
    form.show();
    return QApplication::exec();
}

}  // namespace vorncalc
