// Window tests run inside the converters' own application class, so an
// error escaping FormShow goes where it goes in the programs.
#include "i18n/Translations.h"
#include "platform/GuardedApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Windows open off screen also when test discovery runs the binary.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    kw::GuardedApplication app(argc, argv);
    // The windows' texts as the suite has shown them; one test switches.
    kw::useLanguage(kw::Language::Chinese);
    return RUN_ALL_TESTS();
}
