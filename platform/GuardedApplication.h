// The application object of every window program: an exception that
// escapes an event handler ends that handler, not the program. Its text is
// shown in an error box and the window carries on.
#pragma once

#include <QApplication>

#include "platform/ModalBoxes.h"

namespace kw {

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Where the error box is shown; windows may show theirs through it too.
    ModalBoxes Boxes;
};

}  // namespace kw
