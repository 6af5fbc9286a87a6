#include <QAction>
#include <QMenu>

#include <fstream>
#include <iterator>

#include "HostFixture.h"

namespace vorn_test {
namespace {

class Export : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        fs::copy_file(KW_CSVOUT, path("csvout"));
        fs::copy_file(KW_KITCHEN_TASK, path("Kitchen.vnt"));
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // File > Export ... into name; each further answer closes a message box.
    void exportTo(const std::string& name, int boxes = 0)
    {
        expectFile(path(name));
        for (int i = 0; i < boxes; ++i)
            expectButton(QMessageBox::Ok);
        form_->ExportFile1->trigger();
        EXPECT_TRUE(allAnswersUsed());
    }
};

// The layout as the window has it, unsaved edit included, goes to the file
// the dialog names; the user's task file and the document stay as they were.
TEST_F(Export, TheFileMenuWritesTheLayoutAsItIsWithoutSavingTheTask)
{
    auto& form = start();
    const QList<QAction*> file = form.File1->actions();
    ASSERT_EQ(file.indexOf(form.ExportFile1), file.indexOf(form.Export1->menuAction()) + 1);
    form.openDocument(path("Kitchen.vnt"));
    editor_->edit([](kw::ITask& task) { task.Jobs()->Item(0)->setName("Changed job"); });
    const std::string saved = read("Kitchen.vnt");

    exportTo("Kitchen-layout.csv");
    EXPECT_EQ(shown.back().caption, "ExportDialog1");
    const std::string csv = read("Kitchen-layout.csv");
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBFJob,Boards,Raw No.,Board,Piece", 0), 0u) << csv.substr(0, 80);
    EXPECT_NE(csv.find("\r\nChanged job,1,1,White 2800 x 2070,part,"), std::string::npos);
    EXPECT_EQ(read("Kitchen.vnt"), saved);
    EXPECT_TRUE(form.document().modified());
    EXPECT_EQ(form.document().fileName(), path("Kitchen.vnt"));
}

// What goes wrong is told: the program's own message, a name no program
// writes, a program that is not there.
TEST_F(Export, AFailedExportShowsWhy)
{
    start().openDocument(path("Kitchen.vnt"));
    exportTo("no such folder/plan.xlsx", 1);
    EXPECT_EQ(shown.back().caption, "Export");
    EXPECT_EQ(shown.back().text.left(37), "Nothing was exported to \"plan.xlsx\":\n") << shown.back().text.toStdString();
    EXPECT_TRUE(shown.back().text.contains("Cannot write")) << shown.back().text.toStdString();

    exportTo("plan.txt", 1);
    EXPECT_TRUE(shown.back().text.contains("\"plan.txt\" is none of them")) << shown.back().text.toStdString();

    fs::remove(path("csvout"));
    exportTo("plan.csv", 1);
    EXPECT_EQ(shown.back().text, "System Error !");
    EXPECT_FALSE(fs::exists(path("plan.csv")));
}

// The drawings of a job each go to a file of their own, numbered: the
// dialog's question was about another name, so the host asks about them.
TEST_F(Export, DrawingsOfEachJobAreNotReplacedUnasked)
{
    start().openDocument(path("Kitchen.vnt"));
    { std::ofstream(path("plan-1.svg")) << "kept"; }
    expectFile(path("plan.svg"));
    expectButton(QMessageBox::Cancel);
    form_->ExportFile1->trigger();
    EXPECT_TRUE(allAnswersUsed());
    EXPECT_TRUE(shown.back().text.contains("\"plan-1.svg\" and the drawings numbered after it already exist"))
        << shown.back().text.toStdString();
    EXPECT_EQ(read("plan-1.svg"), "kept");
}

}  // namespace
}  // namespace vorn_test
