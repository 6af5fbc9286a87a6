// GoogleTest main for the editor control's widget tests: a QApplication on
// the platform QT_QPA_PLATFORM names (offscreen in CI), and the user's
// settings in a temporary folder so that no test touches real settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "tests/support/TestSupport.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    kw::test::TempDir config;
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
