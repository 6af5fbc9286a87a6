/*
 * Checks reading, changing and saving ini files, above all that a save keeps what was not changed.
 * The tests write a file as text, work on it through an IniFile and, after save(), compare the
 * whole file byte for byte. Each test has a temporary folder from the fixture, so the files of one
 * never meet those of another.
 */
#include "platform/IniFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

class IniFileTest : public ::testing::Test {
protected:
    test::TempDir dir;
};

TEST_F(IniFileTest, ReadsSectionsWithBracketsInTheirNames)
{
    IniFile ini(dir.write("vorn.plugins",
                          "[Root]\r\nCount=2\r\n\r\n[Plugin[0]]\r\nTypeId=1\r\nLocation = /opt/a b/vorncalc \r\n"
                          "; a comment\r\n[Plugin[1]]\r\nTypeId=x\r\nPluginName=a=b\r\n"));
    // The name of a section runs to the last bracket: "[Plugin[0]]" gives "Plugin[0]".
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Root", "Plugin[0]", "Plugin[1]"}));
    EXPECT_EQ(ini.readInt("Root", "Count", 0), 2);
    EXPECT_EQ(ini.readInt("root", "count", 0), 2) << "names compare without case";
    // Blanks around key and value are dropped, but the one inside the path stays.
    EXPECT_EQ(ini.readString("Plugin[0]", "Location", ""), "/opt/a b/vorncalc");
    EXPECT_EQ(ini.readInt("Plugin[1]", "TypeId", 0), 0) << "not a number: the fallback";
    // Only the first '=' separates key from value.
    EXPECT_EQ(ini.readString("Plugin[1]", "PluginName", ""), "a=b");
    EXPECT_EQ(ini.readString("Plugin[2]", "TypeId", "none"), "none");
    EXPECT_EQ(ini.keys("Plugin[0]"), (std::vector<std::string>{"TypeId", "Location"}));
}

TEST_F(IniFileTest, RewritingKeepsOtherSectionsInTheirOrder)
{
    const std::string path = dir.write("vorn.plugins",
                                       "; plug-ins of the host\n"
                                       "[Root]\nCount=3\n\n"
                                       "[Plugin[0]]\nTypeId=1\nLocation=calc\n\n"
                                       "[Other]\nkeep=me\n\n"
                                       "[Plugin[2]]\nTypeId=4\n");
    IniFile ini(path);
    ini.writeInt("Root", "Count", 2);
    // A new key goes after the last one of its section, before the blank line that follows.
    ini.writeString("Plugin[0]", "PluginName", "Go");
    // A section not yet in the file is appended at the end, here after Plugin[2]. The line break
    // becomes a space, since the rest would otherwise be read as a line of its own.
    ini.writeString("Plugin[1]", "Location", "two\nlines");
    ini.save();
    EXPECT_EQ(dir.read("vorn.plugins"),
              "; plug-ins of the host\n"
              "[Root]\nCount=2\n\n"
              "[Plugin[0]]\nTypeId=1\nLocation=calc\nPluginName=Go\n\n"
              "[Other]\nkeep=me\n\n"
              "[Plugin[2]]\nTypeId=4\n"
              "[Plugin[1]]\nLocation=two lines\n");
    // A second object on the same path shows that the saved text also reads back.
    IniFile again(path);
    EXPECT_EQ(again.readString("Plugin[1]", "Location", ""), "two lines");
    again.removeSection("Other");
    EXPECT_FALSE(again.hasSection("Other"));
    EXPECT_TRUE(again.hasSection("Plugin[2]"));
}

TEST_F(IniFileTest, MissingFileReadsEmptyAndSaveCreatesIt)
{
    IniFile ini(dir.file("new.plugins"));
    EXPECT_TRUE(ini.sections().empty());
    EXPECT_EQ(ini.readInt("Root", "Count", 0), 0);
    ini.writeInt("Root", "Count", 1);
    ini.writeString("Plugin[0]", "TypeName", "中文");
    ini.save();
    EXPECT_EQ(dir.read("new.plugins"), "[Root]\nCount=1\n[Plugin[0]]\nTypeName=中文\n");
    // Naming a file in a folder that does not exist is no error yet; only save() throws.
    IniFile bad(dir.file("no/folder/x.plugins"));
    EXPECT_NE(test::errorOf<std::runtime_error>([&] { bad.save(); }), "");
}

}  // namespace
}  // namespace kw
