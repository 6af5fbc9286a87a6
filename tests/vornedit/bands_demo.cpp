// Not a test: shows the editor control on a task with edge bands and board
// trims, the band and trim columns shown, a door upright and one turned.
// With --task FILE it shows that task file instead. With --grab FILE it
// saves a picture of the window and ends; with --dialog
// it opens the Edge Bands dialog over it first, with --summary the Summary.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "platform/SettingsStore.h"
#include "tests/vornedit/TaskEditFixture.h"
#include "vornedit/control/TaskEditImpl1.h"

using namespace kw::test;
using namespace vornedit;

namespace {

std::shared_ptr<kw::ITaskHistory> sampleTask() {
    auto h = makeHistory(2440, 1220);
    auto t = h->Task();
    t->setShowSizes(true);
    t->setShowCaptions(true);
    // The order of the bands counts: parts refer to them by index, so 0 is the oak band and 1 the
    // PVC one.
    const struct {
        const char* name;
        int32_t thickness, width, extra;
    } bands[] = {{"Oak Veneer", 1, 22, 30}, {"PVC White", 2, 22, 30}};
    for (const auto& b : bands) {
        auto band = t->Bands()->Add();
        band->setName(b.name);
        band->setThickness(b.thickness);
        band->setWidth(b.width);
        band->setExtraLength(b.extra);
    }
    auto raw = t->Raws()->Item(0);
    raw->setName("Oak 18");
    // Runs the four trim setters through member pointers, giving 10 on each edge. The cuts below
    // therefore start at (10, 10).
    for (auto set : {&kw::IRaw::setTrimLeft, &kw::IRaw::setTrimRight, &kw::IRaw::setTrimTop, &kw::IRaw::setTrimBottom})
        ((*raw).*set)(10);
    auto door = addPart(*t, 714, 394);
    door->setName("Door");
    // Index 0 is a real band here, so the door is banded on all four edges.
    door->setBandTop(0);
    door->setBandBottom(0);
    door->setBandLeft(0);
    door->setBandRight(0);
    auto side = addPart(*t, 720, 558);
    side->setName("Side");
    side->setBandTop(1);
    auto shelf = addPart(*t, 562, 298);
    shelf->setName("Shelf");
    shelf->setBandTop(1);
    shelf->setBandLeft(1);

    auto j = addJob(*t, 2);
    j->setName("Job 1");
    // Each entry is a box and the index of its part: 0 door, 1 side, 2 shelf. Boxes hold the sizes
    // as they lie on the board, so a turned door is 394 x 714. Neighbours are 4 apart: 10 + 714 +
    // 4 = 728, then 728 + 394 + 4 = 1126. Changing a part's size or the trims means working these
    // positions out again.
    addCaptionedCuts(*j, {
        {{10, 10, 714, 394, kw::kDirXY}, 0},   {{10, 408, 714, 394, kw::kDirXY}, 0},
        {{728, 10, 394, 714, kw::kDirYX}, 0},  {{1126, 10, 720, 558, kw::kDirXY}, 1},
        {{1126, 572, 298, 562, kw::kDirYX}, 2}, {{1428, 572, 562, 298, kw::kDirXY}, 2},
    });
    // The space starts 4 past the side part, 1126 + 720 + 4 = 1850, and ends at 2430, where the
    // right trim of 10 begins.
    addSpace(*j, 1850, 10, 580, 558)->setName("A");
    return h;
}

// Fills a column that the caller has just added to a column list; the reference is written in
// place, so nothing is returned.
void addColumn(TColSetting& column, int kind, const std::string& caption) {
    column.Caption = caption;
    column.ColType = static_cast<uint8_t>(kind);
    column.CanEdit = true;
    column.Align = kAlignLeft;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption grab("grab", "Save a picture of the window to <file> and end.", "file");
    QCommandLineOption dialog("dialog", "Open the Edge Bands dialog.");
    QCommandLineOption summary("summary", "Open the Summary.");
    QCommandLineOption taskFile("task", "Show the task file <file> instead of the built-in sample.", "file");
    parser.addOption(grab);
    parser.addOption(taskFile);
    parser.addOption(dialog);
    parser.addOption(summary);
    // Ends the program itself on --help or an unknown option, before the control is built.
    parser.process(app);

    // Settings kept in memory, so that running the demo neither reads nor changes the user's own.
    std::shared_ptr<kw::SettingsStore> settings = kw::makeMemorySettingsStore();
    TTaskEdit edit(nullptr, settings);
    edit.setWindowTitle("Editor control: edge bands and trims");
    edit.resize(1360, 720);
    edit.Splitter2->setSizes({640, 720});
    edit.RawColumns.Clear();
    // The first pair is spelled out because it alone fixes the element type of the list; the
    // braces after it are converted to that type.
    for (const auto& [kind, caption] :
         {std::pair{kRawNo, "No."}, {kRawName, "Name"}, {kRawXSize, "X-Size"}, {kRawYSize, "Y-Size"},
          {kRawTrimLeft, "Trim Left"}, {kRawTrimRight, "Trim Right"}, {kRawTrimTop, "Trim Top"},
          {kRawTrimBottom, "Trim Bottom"}})
        addColumn(edit.RawColumns.Add(), kind, caption);
    // The order of these columns matters further down: the timer that opens a cell addresses Band
    // Left as column 6, counted from 0.
    edit.PartColumns.Clear();
    for (const auto& [kind, caption] :
         {std::pair{kPartNo, "No."}, {kPartName, "Name"}, {kPartXSize, "X-Size"}, {kPartYSize, "Y-Size"},
          {kPartBandTop, "Band Top"}, {kPartBandBottom, "Band Bottom"}, {kPartBandLeft, "Band Left"},
          {kPartBandRight, "Band Right"}})
        addColumn(edit.PartColumns.Add(), kind, caption);
    // The grids get their column counts from the lists just filled, so this has to follow the last
    // added column.
    edit.DrawGrid1->setColCount(edit.RawColumns.Count());
    edit.DrawGrid2->setColCount(edit.PartColumns.Count());
    edit.show();
    if (parser.isSet(taskFile)) {
        const auto history = kw::CoTaskHistory::Create();
        history->Task()->LoadFromFile(parser.value(taskFile).toStdString());
        edit.setTaskHistory(history);
    } else {
        edit.setTaskHistory(sampleTask());
    }
    // The third part's Band Left cell with its list open, once the columns
    // have their widths.
    QTimer::singleShot(300, [&] { edit.DrawGrid2->setCurrent(6, 3); });

    // The delays set the order: the cell opens at 300 ms, a dialog at 400 and the picture is taken
    // at 600. The callbacks hold the control by reference, which works because it lives until the
    // event loop below has ended.
    if (parser.isSet(dialog)) QTimer::singleShot(400, [&] { edit.ShowBands(); });
    if (parser.isSet(summary)) QTimer::singleShot(400, [&] { edit.ShowSummary(); });
    if (parser.isSet(grab)) {
        QTimer::singleShot(600, [&] {
            // A modal dialog runs its own event loop, in which this timer still fires. When one is
            // open, the picture is of the dialog alone, otherwise of the whole control.
            QWidget* shown = QApplication::activeModalWidget();
            (shown ? shown : &edit)->grab().save(parser.value(grab));
            app.quit();
        });
    }
    return app.exec();
}
