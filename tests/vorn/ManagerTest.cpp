/*
 * Drives the plug-in list dialog, TForm2, through its widgets and click handlers, and checks both
 * the rows it shows and the list file behind them. The fixture writes a fresh three-row file,
 * builds the form on it and calls FormShow, which fills the rows, so a test begins with a loaded
 * list. Changes stay in the form until Button2Click writes them.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "platform/IniFile.h"
#include "tests/support/FixedBorder.h"
#include "vorn/Modal.h"
#include "vorn/Unit2.h"

namespace {

namespace fs = std::filesystem;
using vorn::PluginEntry;

class Manager : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the file name, so tests running side by side in separate
        // processes do not share a file.
        path_ = (fs::temp_directory_path() /
                 (std::string("vorn-manager-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                  ".plugins"))
                    .string();
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // fileText() and the form read the file. A leftover file of the same name is truncated.
        std::ofstream(path_) << "[Root]\nCount=3\n"
                                "[Plugin[0]]\nTypeId=1\nTypeName=Calculate Plugin\nPluginName=Go\nLocation=/calc\n"
                                "[Plugin[1]]\nTypeId=3\nTypeName=Data Import Plugin\nPluginName=In\nLocation=/in\n"
                                "[Plugin[2]]\nTypeId=4\nTypeName=Data Export Plugin\nPluginName=Out\nLocation=/out\n";
        original_ = fileText();
        // The same path stands for the user's and the installed list, so the form works on this
        // file whichever of the two it picks.
        form_ = std::make_unique<vorn::TForm2>(vorn::PluginListFiles{path_, path_},
                                               fs::temp_directory_path().string() + "/", modal_);
        form_->FormShow();
    }
    void TearDown() override { fs::remove(path_); }

    std::string fileText() const
    {
        std::ostringstream text;
        text << std::ifstream(path_).rdbuf();
        return text.str();
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const PluginEntry& e : form_->rows())
            result.push_back(e.pluginName);
        return result;
    }
    void select(int row) { form_->ListView1->setCurrentItem(form_->ListView1->topLevelItem(row)); }
    // Takes the route of a user filling in the fields. The type is an index into ComboBox1; -1
    // leaves the box without a choice, and such a row is written with TypeId "-1" and an empty
    // TypeName.
    void add(int type, const char* name, const char* location)
    {
        form_->ComboBox1->setCurrentIndex(type);
        form_->Edit1->setText(name);
        form_->Edit2->setText(location);
        form_->Button4Click();
    }

    std::string path_;
    std::string original_;
    // Declared before form_ and so destroyed after it. The form has to see handlers that a test
    // sets here after construction.
    vorn::Modal modal_;
    std::unique_ptr<vorn::TForm2> form_;
};

TEST_F(Manager, HasAFixedBorder)
{
    kw::test::expectFixedBorder(*form_, QSize(523, 506));
}

TEST_F(Manager, ShowsTheFileAndWritesRowsOnOk)
{
    EXPECT_EQ(names(), (std::vector<std::string>{"Go", "In", "Out"}));
    EXPECT_EQ(form_->ComboBox1->count(), 10);
    EXPECT_EQ(form_->ComboBox1->itemText(9), "On Close File Plugin");

    add(0, "My tool", "/opt/my tools/tool");
    // The added row becomes the current one: rows 0 to 2 came from the file, so it is row 3.
    EXPECT_EQ(form_->ListView1->currentItem(), form_->ListView1->topLevelItem(3));
    add(-1, "Untyped", "");
    form_->Button2Click();
    EXPECT_EQ(form_->result(), QDialog::Accepted);

    const auto entries = vorn::readPluginEntries(kw::IniFile(path_));
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[3], (PluginEntry{"0", "Tools Plugin", "My tool", "/opt/my tools/tool"}));
    EXPECT_EQ(entries[4], (PluginEntry{"-1", "", "Untyped", ""}));
}

TEST_F(Manager, CancelLeavesTheFileAndTheNextShowingListsItAgain)
{
    add(2, "Printer", "/print");
    select(0);
    form_->Button5Click();
    // Goes through the button rather than a handler, so its connection is covered too.
    form_->Button3->click();
    EXPECT_EQ(form_->result(), QDialog::Rejected);
    EXPECT_EQ(fileText(), original_);
    form_->FormShow();
    EXPECT_EQ(names(), (std::vector<std::string>{"Go", "In", "Out"}));
}

TEST_F(Manager, DeletingTheLastRowWritesASmallerCountAndKeepsItsSection)
{
    select(2);
    form_->Button5Click();
    form_->Button2Click();
    const kw::IniFile file(path_);
    EXPECT_EQ(file.readString("Root", "Count", ""), "2");
    // Only Count bounds the list. The third section stays in the file, but readers stop after
    // index 1.
    EXPECT_EQ(file.readString("Plugin[2]", "PluginName", ""), "Out");
    EXPECT_EQ(vorn::readPluginEntries(file).size(), 2u);
}

TEST_F(Manager, MovingRows)
{
    // The selection follows the moved row: moving row 1 up turns Go, In, Out into In, Go, Out and
    // leaves row 0 selected. At either end, or with nothing selected, the order stays as it is.
    const struct {
        const char* name;
        int row;
        void (vorn::TForm2::*move)();
        std::vector<std::string> expected;
        int selectedAfter;
    } cases[] = {
        {"up from the middle", 1, &vorn::TForm2::Button6Click, {"In", "Go", "Out"}, 0},
        {"down from the middle", 1, &vorn::TForm2::Button7Click, {"Go", "Out", "In"}, 2},
        {"up from the first", 0, &vorn::TForm2::Button6Click, {"Go", "In", "Out"}, 0},
        {"down from the last", 2, &vorn::TForm2::Button7Click, {"Go", "In", "Out"}, 2},
        {"without a selection", -1, &vorn::TForm2::Button7Click, {"Go", "In", "Out"}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloads the rows from the file, which undoes the previous case's move and clears the
        // selection that the last case needs absent.
        form_->FormShow();
        if (c.row >= 0)
            select(c.row);
        ((*form_).*c.move)();
        EXPECT_EQ(names(), c.expected);
        EXPECT_EQ(form_->ListView1->indexOfTopLevelItem(form_->ListView1->currentItem()), c.selectedAfter);
    }
}

TEST_F(Manager, LocateFillsTheLocation)
{
    modal_.chooseFile = [](QFileDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "OpenDialog1");
        // Programs have no extension: the plug-in filter shows the files that
        // may be run, "All Files" every file.
        EXPECT_EQ(dialog.nameFilters(), (QStringList{"Kerfwise Plugins(*)", "All Files(*)"}));
        EXPECT_TRUE(dialog.filter() & QDir::Executable);
        dialog.selectNameFilter("All Files(*)");
        // Emitted by hand in place of a user's pick, so that the form's reaction to the changed
        // filter is tested.
        emit dialog.filterSelected("All Files(*)");
        EXPECT_FALSE(dialog.filter() & QDir::Executable);
        return QString("/opt/my plug-ins/tool");
    };
    form_->Button1Click();
    EXPECT_EQ(form_->Edit2->text(), "/opt/my plug-ins/tool");
    // An empty name stands for a cancelled dialog, which must leave the earlier location in Edit2.
    modal_.chooseFile = [](QFileDialog&) { return QString(); };
    form_->Button1Click();
    EXPECT_EQ(form_->Edit2->text(), "/opt/my plug-ins/tool");
}

}  // namespace
