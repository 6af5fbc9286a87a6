// The stock library's window on a task: it lists the library, and Fill
// adds the library's boards to the task file.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/GuardedApplication.h"
#include "tests/support/TestSupport.h"
#include "contract/TaskStore.h"
#include "vornstock/StockLibrary.h"
#include "vornstock/app/Unit1.h"

namespace vornstock {
namespace {

// Works the window through its controls without showing it: the form is built on a library and a
// task file, its list and labels are read, and Fill is clicked. The effect is checked by loading
// the task file afresh. A second form with an empty task path must keep Fill and Take disabled.
TEST(StockWindowTest, ListsTheLibraryAndFillsTheTaskFile) {
    kw::test::TempDir dir;
    const std::string library = dir.file("stock.sqlite");
    // The temporary library is closed at the end of this statement, before the form opens the
    // file.
    StockLibrary{library}.PutBoard({0, "Birch", 18, "Birch 2440", 2440, 1220, 3, 0, 0, 0, 0, 0, 40, 10});
    const std::string task = dir.write("Order.vnt", R"({"format": "kerfwise-task", "version": 1,
        "parts": [{"spec": "Birch", "zSize": 1800, "xSize": 60000, "ySize": 40000}]})");
    TForm1 form(library, task);
    ASSERT_EQ(form.LibraryList->count(), 4);  // three headings and the board
    EXPECT_TRUE(form.LibraryList->item(1)->text().startsWith("  B1  Birch, 18 mm  Birch 2440  2440 × 1220 mm"));
    EXPECT_TRUE(form.TakeButton->isEnabled());
    form.FillButton->click();
    EXPECT_EQ(form.StatusLabel->text(), "Added 1 board and 0 remnants of the library as raws; 0 bands priced");
    const auto saved = kw::CoTask::Create();
    saved->LoadFromFile(task);
    ASSERT_EQ(saved->Raws()->Count(), 1);
    EXPECT_EQ(saved->Raws()->Item(0)->StockId(), "B1");

    TForm1 libraryOnly(library, "");
    EXPECT_FALSE(libraryOnly.FillButton->isEnabled());
    EXPECT_FALSE(libraryOnly.TakeButton->isEnabled());
}

}  // namespace
}  // namespace vornstock

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Qt picks its platform when the application object is built, so this must come first. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    kw::GuardedApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
