// Window tests run inside the converters' own application class, so an
// error escaping FormShow goes where it goes in the programs.
#include "legacy/ui/PluginMain.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    legacy::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
