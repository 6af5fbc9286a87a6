// Runs the calculation window's tests inside one QApplication, always on the
// offscreen platform so no test needs a display, in Chinese.
#include <QApplication>

#include "i18n/Translations.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The window's texts as the suite has shown them; one test switches.
    kw::useLanguage(kw::Language::Chinese);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
