/*
 * Wraps Qt's event delivery so that an exception from a handler ends in an error box.
 */
#include "platform/GuardedApplication.h"

#include <exception>

namespace kw {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Boxes.message(activeWindow(), ModalBoxes::Icon::Error, QStringLiteral("Error"),
                      QString::fromUtf8(e.what()));
    }
    // Reached only after a caught exception; the event is then reported as not handled.
    return false;
}

}  // namespace kw
