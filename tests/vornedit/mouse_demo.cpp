// Not a test: plays a short mouse editing session on the editor control —
// a raw laid on a new job, parts pulled from the parts grid and parked, the
// view menu opened on a cut — and after each step runs the command given
// with --shot, with the step's number appended, to take a screenshot (for
// example "import -window root shot-").
#include <QApplication>
#include <QCommandLineParser>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "platform/SettingsStore.h"
#include "tests/vornedit/TaskEditFixture.h"
#include "vornedit/control/TaskEditImpl1.h"

using namespace kw::test;
using vornedit::TTaskEdit;

namespace {

void settle() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(50);
    }
}

// Pulls part row `row` of the parts grid into the view and lets go at the
// layout point (x, y) of the pulled part's centre; release false keeps it moving.
void pullPart(TTaskEdit& edit, int row, int32_t x, int32_t y, bool release = true) {
    QWidget* grid = edit.DrawGrid2->viewport();
    const QPoint p = edit.DrawGrid2->CellRect(0, row).center();
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseMove(grid, p + QPoint(30, 1));
    const QPoint to(edit.LayoutToScreenX(x), edit.LayoutToScreenY(y));
    QTest::mouseMove(edit.Image1, to);
    if (release) QTest::mouseRelease(edit.Image1, Qt::LeftButton, Qt::NoModifier, to);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption shot("shot", "Run <command><step>.png after each step.", "command");
    parser.addOption(shot);
    parser.process(app);
    const QStringList command = parser.value(shot).split(' ', Qt::SkipEmptyParts);

    auto history = makeHistory(2440, 1220);
    auto task = history->Task();
    task->setShowSizes(true);
    task->setShowCaptions(true);
    task->Raws()->Item(0)->setCutWidth(4);
    const int32_t sizes[][2] = {{800, 600}, {600, 400}, {700, 500}};
    for (const auto& s : sizes) {
        auto part = addPart(*task, s[0], s[1]);
        part->setName("Part " + std::to_string(task->Parts()->Count()));
    }

    TTaskEdit edit(nullptr, kw::makeMemorySettingsStore());
    edit.setWindowTitle("Mouse editing");
    edit.resize(1000, 640);
    edit.show();
    edit.setTaskHistory(history);
    settle();
    const auto step = [&](int n) {
        settle();
        if (command.isEmpty()) return;
        QStringList args = command.mid(1);
        args.last() += QString::number(n) + ".png";
        QProcess::execute(command.first(), args);
    };

    // A raw dropped on the view: the platform's drag would wait for a real
    // pointer, so the drag's start is left out.
    edit.logic().BeginRawDrag(0);
    edit.Image1DragDrop();
    // The first part parked at the top left corner, the third below it, the
    // second on its way.
    pullPart(edit, 1, 420, 320);
    pullPart(edit, 3, 370, 604 + 270);
    pullPart(edit, 2, 1100, 250, false);
    step(1);
    const QPoint at2(edit.LayoutToScreenX(1110), edit.LayoutToScreenY(210));
    QTest::mouseMove(edit.Image1, at2);
    QTest::mouseRelease(edit.Image1, Qt::LeftButton, Qt::NoModifier, at2);
    step(2);
    // The view menu on the part just parked.
    const QPoint cut(edit.LayoutToScreenX(1100), edit.LayoutToScreenY(200));
    QTest::mouseClick(edit.Image1, Qt::LeftButton, Qt::NoModifier, cut);
    edit.Panel13MouseDown(Qt::RightButton, Qt::NoModifier, cut.x(), cut.y());
    edit.PopupMenu3->popup(edit.Image1->mapToGlobal(cut));
    step(3);
    edit.PopupMenu3->close();
    return 0;
}
