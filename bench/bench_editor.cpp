// Times the editor control on a task of many jobs, in an offscreen window:
// the task handed over and shown, then rounds of one cut moved with the
// mouse and Undo, each until the window has repainted. An edit must stay
// quick however many jobs the task has.
//
//   bench_editor             3,072 jobs, 5 rounds
//   bench_editor --jobs N    N jobs
//   bench_editor --rounds N  N rounds (the median is reported)
//   bench_editor --faulty    every job fails the layout check (a part of
//                            another material), so every tab is marked
#include <QApplication>
#include <QTabBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contract/TaskStore.h"
#include "platform/SettingsStore.h"
#include "vornedit/control/TaskEditImpl1.h"

namespace {

constexpr int32_t kBoardX = 2440, kBoardY = 1220, kKerf = 4;

// One raw of unlimited stock; each job holds four parked cuts of one part
// in the board's left half and the right half as one free space.
std::shared_ptr<kw::ITaskHistory> makeTask(int jobs, bool faulty) {
    auto history = kw::CoTaskHistory::Create();
    auto task = history->Task();
    task->setScale(1);
    auto raw = task->Raws()->Add();
    raw->setName("Board");
    raw->setXSize(kBoardX);
    raw->setYSize(kBoardY);
    raw->setZSize(18);
    raw->setStockNumber(-1);
    raw->setCutWidth(kKerf);
    auto part = task->Parts()->Add();
    part->setName("Door");
    part->setXSize(600);
    part->setYSize(600);
    part->setZSize(18);
    part->setPlanNumber(4 * jobs);
    if (faulty) part->setSpec("Birch");
    for (int j = 0; j < jobs; ++j) {
        auto job = task->Jobs()->Add();
        job->setName("Job " + std::to_string(j + 1));
        job->setRawIndex(0);
        job->setRepeat(1);
        job->setXSize(kBoardX);
        job->setYSize(kBoardY);
        for (int c = 0; c < 4; ++c) {
            auto cut = job->Cuts()->Add();
            cut->setPartIndex(0);
            cut->setDirection(kw::kDirXY);
            cut->setX((c % 2) * 604);
            cut->setY((c / 2) * 604);
            cut->setXSize(600);
            cut->setYSize(600);
            cut->setGroupId(-1);
        }
        auto space = job->Spaces()->Add();
        space->setX(1208);
        space->setY(0);
        space->setXSize(kBoardX - 1208);
        space->setYSize(kBoardY);
    }
    task->Refresh();
    return history;
}

double millisecondsOf(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int intOption(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const int jobs = std::max(1, intOption(argc, argv, "--jobs", 3072));
    const int rounds = std::max(1, intOption(argc, argv, "--rounds", 5));
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Column settings and dialog places stay out of the user's settings.
    const auto config = std::filesystem::temp_directory_path() / "kerfwise-bench-editor";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // The offscreen platform's notes (no mouse grab) are not figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtWarningMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);

    const std::shared_ptr<kw::SettingsStore> settings = kw::makeMemorySettingsStore();
    vornedit::TTaskEdit edit(nullptr, settings);
    edit.resize(1000, 700);
    edit.show();
    QApplication::processEvents();
    bool faulty = false;
    for (int i = 1; i < argc; ++i) faulty = faulty || std::strcmp(argv[i], "--faulty") == 0;
    const auto history = makeTask(jobs, faulty);
    const double shown = millisecondsOf([&] { edit.setTaskHistory(history); });
    const int middle = jobs / 2;
    edit.TabSet1->setCurrentIndex(middle);
    QApplication::processEvents();

    const auto layout = [&] {
        // The cuts and spaces of the middle job, to see a move and its undo.
        const auto job = history->Task()->Jobs()->Item(middle);
        std::string text;
        for (int32_t i = 0; i < job->Cuts()->Count(); ++i) {
            const auto c = job->Cuts()->Item(i);
            text += std::to_string(c->X()) + "," + std::to_string(c->Y()) + ";";
        }
        return text + std::to_string(job->Spaces()->Count());
    };
    const auto at = [&](int32_t x, int32_t y) {
        return QPoint(edit.LayoutToScreenX(x), edit.LayoutToScreenY(y));
    };
    std::vector<double> moves, undos;
    for (int r = 0; r < rounds; ++r) {
        const std::string before = layout();
        moves.push_back(millisecondsOf([&] {
            // Press on the first cut and let it go in the free half.
            const QPoint grab = at(300, 300), drop = at(1700, 500);
            edit.Panel13MouseDown(Qt::LeftButton, Qt::NoModifier, grab.x(), grab.y());
            edit.Panel13MouseMove(Qt::LeftButton, Qt::NoModifier, grab.x() + 1, grab.y());
            edit.Panel13MouseMove(Qt::LeftButton, Qt::NoModifier, drop.x(), drop.y());
            edit.Panel13MouseUp(drop.x(), drop.y());
        }));
        if (layout() == before) {
            std::fprintf(stderr, "bench_editor: the cut was not moved\n");
            return 1;
        }
        // Each press of Undo, until the move is undone (pressing, lifting
        // and placing may be steps of their own).
        while (layout() != before && history->CanUndo())
            undos.push_back(millisecondsOf([&] { edit.Undo1Click(); }));
        if (layout() != before) {
            std::fprintf(stderr, "bench_editor: Undo did not take the cut back\n");
            return 1;
        }
    }
    std::printf("editor, %d%s jobs: shown %.1f ms; move %.1f ms; one Undo %.1f ms (medians of %d moves, %zu Undos)\n",
                jobs, faulty ? " faulty" : "", shown, median(moves), median(undos), rounds, undos.size());
    return 0;
}
