// Times writing and loading task files with many part kinds: 10,000, 30,000
// and 100,000 kinds (each of one piece, on 10 raw kinds, with one job of 1,000
// cuts), so that the figures show how the cost grows with the kinds.
//
//   bench_taskfile              the three sizes
//   bench_taskfile --kinds N    only N kinds
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "contract/TaskStore.h"

namespace {

// Builds synthetic tasks in memory and times saving each to disk and loading it back, printing one
// row per size. The entry point picks the sizes and owns a scratch directory that lasts for the
// whole run. Building a task stays outside the timings, and the loads read the file the saves have
// just left, so saving must come first.
std::shared_ptr<kw::ITask> makeTask(int32_t kinds)
{
    auto task = kw::CoTask::Create();
    const int32_t scale = task->Scale();
    for (int32_t i = 0; i < 10; ++i) {
        auto raw = task->Raws()->Add();
        raw->setName("Board " + std::to_string(i));
        raw->setXSize((2440 + i) * scale);
        raw->setYSize(1220 * scale);
        raw->setStockNumber(100);
    }
    for (int32_t i = 0; i < kinds; ++i) {
        auto part = task->Parts()->Add();
        part->setName("Part " + std::to_string(i));
        part->setSpec("Spec " + std::to_string(i % 97));
        part->setXSize((100 + i % 900) * scale);
        part->setYSize((50 + i % 400) * scale);
        part->setPlanNumber(1);
    }
    auto job = task->Jobs()->Add();
    job->setRawIndex(0);
    job->setRepeat(1);
    for (int32_t i = 0; i < 1000; ++i) {
        auto cut = job->Cuts()->Add();
        // The remainder keeps the index inside the parts list when kinds is below 1,000: with 300
        // kinds, part 0 gets cuts 0, 300, 600 and 900. It needs kinds above 0.
        cut->setPartIndex(i % kinds);
        cut->setX(i * scale);
        cut->setXSize(scale);
        cut->setYSize(scale);
    }
    return task;
}

// Keeps the fastest run, since other load on the machine can only add time. The huge start value
// loses to the first real timing.
template <class Step>
double bestSeconds(int runs, const Step& step)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        step();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void measure(int32_t kinds, const std::filesystem::path& file)
{
    const auto task = makeTask(kinds);
    const double write = bestSeconds(3, [&] { task->SaveToFile(file.string()); });
    // Each run loads into a fresh task, so creating and releasing that task counts in the time.
    const double load = bestSeconds(3, [&] {
        auto loaded = kw::CoTask::Create();
        loaded->LoadFromFile(file.string());
        if (loaded->Parts()->Count() != kinds) {
            std::fprintf(stderr, "loaded %d kinds, wrote %d\n", loaded->Parts()->Count(), kinds);
            std::exit(1);
        }
    });
    std::printf("%9d %10.1f %9.3f %9.3f\n", kinds, std::filesystem::file_size(file) / 1e6, write, load);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<int32_t> sizes{10000, 30000, 100000};
    for (int i = 1; i < argc; ++i) {
        // The bounds test must precede the read of the next argument. Text or 0 makes atoi return
        // 0 and ends in the usage message.
        if (std::strcmp(argv[i], "--kinds") == 0 && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
            sizes = {std::atoi(argv[++i])};
        } else {
            std::fprintf(stderr, "usage: bench_taskfile [--kinds N]\n");
            return 2;
        }
    }
    // The process id keeps simultaneous runs from sharing a file.
    const auto dir = std::filesystem::temp_directory_path() / ("bench_taskfile-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::printf("task file: write and load (best of 3 runs)\n%9s %10s %9s %9s\n", "kinds", "file MB", "write s",
                "load s");
    for (const int32_t kinds : sizes)
        measure(kinds, dir / "task.vnt");
    std::filesystem::remove_all(dir);
    return 0;
}
