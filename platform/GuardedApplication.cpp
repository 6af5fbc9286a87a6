/*
 * Shows a std::exception that escapes an event handler in an error box, so the event loop goes on.
 */
#include "platform/GuardedApplication.h"

#include <exception>

#include "i18n/Translations.h"

namespace kw {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Boxes.message(activeWindow(), ModalBoxes::Icon::Error, translate("kw::GuardedApplication", "Error"),
                      errorText(e));
    }
    // After an exception the event counts as not handled.
    return false;
}

}  // namespace kw
