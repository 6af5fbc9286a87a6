// Boards of the best-layout search against the plain search at range 100 and
// the best-known values, on the 500 classic bin packing instances (turning
// allowed, unlimited boards). Every layout is checked.
//
//   bench_best [--data DIR] [--time S] [--threads N] [--per-class N] [--every K]
//              [--class C] [--instance NAME] [--list]
//     DIR          the public instances (csv form, with best-known/); default
//                  the environment variable KW_BENCH_DATA
//     --time S     time limit of the best search per instance (default 10)
//     --per-class N  only the first N instances of each of the 10 classes
//                  (default all 50)
//     --class C    only class C (1 to 10)
//     --instance NAME  only that instance (as the best-known table names it,
//                  "martello1998/Class_10.2bp_80_2"), with its line
//     --list       a line per instance: boards, seconds and the start that
//                  gave the layout
//     --every K    only every K-th instance of each class (sizes 20 to 100
//                  come in blocks of ten), for a quicker sample
//   bench_best --cintra / --hopper [--data DIR] [--time S] [--threads N]
//                  cutting stock with demands (12 instances, no turning;
//                  boards and patterns against the best known, the peer's
//                  patterns, CPU time over wall time) / strip
//                  packing, the C set (C1-C7) and the guillotine T set
//                  (T1-T7): length used against the optimum, mean gap per
//                  set and over both
//   bench_best --scale KINDS [--time S] [--threads N] [--plain-time S]
//                  a generated order of KINDS part kinds on 50 raw kinds:
//                  time to the first complete layout, boards, use, memory;
//                  then the plain search at range 1 (up to S seconds,
//                  default 600; 0: none) and when the best search beat it
//   bench_best --pilot [--data DIR] [--threads N] [--list]
//                  the 50 instances with index 1 at 0.1, 0.3 and 1 s beside
//                  the peer's boards at the same budgets
//   bench_best --shop N [--seed S] [--time S] [--threads N]
//                  N generated shop orders with kerf (default seed 31): the
//                  best search against the plain search at range 1000
//                  (boards, patterns, cut length, bound)
//   bench_best --materials M --scale KINDS [--time S] [--threads N]
//                  the same kind of order in M materials (each with 8 raw
//                  kinds), searched as a task: time to the first complete
//                  layout of the whole task, then a "finish now" 0.3 s after
//                  the start and what it wrote
//   bench_best --task FILE.vnt [--time S] [--threads N]
//                  the same on a task file (the sample task by default)
//   bench_best --targets [--data DIR] [--time S] [--threads N]
//                  all of the above (scale: 2,000 and 20,000 kinds; 20 shop
//                  orders; 6 materials of 2,000 kinds; the sample task), then each
//                  target of the best search with the figure reached;
//                  without DIR the task figures only
#include <sys/resource.h>
#include <sys/utsname.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "vorncalc/best/BestCalc.h"
#include "bench/BenchCsv.h"
#include "contract/TaskStore.h"
#include "vorncalc/beam/Calc.h"
#include "vorncalc/best/BestRun.h"
#include "vorncalc/model/Bound.h"
#include "vorncalc/model/LayoutCheck.h"
#include "cutstats/CutTree.h"
#include "vorncalc/model/MaterialGroups.h"

using namespace vorncalc;
namespace fs = std::filesystem;

namespace {

// Items (ID,WIDTH,HEIGHT[,COPIES]) on the first board kind, unlimited stock;
// a strip has unlimited length, oriented items may not be turned.
TCQuestion FromInstance(const fs::path& base, bool strip = false, bool oriented = false)
{
    TCQuestion q;
    const auto bins = ReadCsv(base.string() + "_bins.csv");
    q.Raws = {{0, std::stoi(bins.at(0).at(1)), strip ? kInfinite : std::stoi(bins.at(0).at(2)), -1, 0}};
    int32_t index = 0;
    for (const auto& row : ReadCsv(base.string() + "_items.csv")) {
        const int32_t copies = row.size() > 3 && !row[3].empty() ? std::stoi(row[3]) : 1;
        q.Parts.push_back({index++, std::stoi(row.at(1)), std::stoi(row.at(2)), copies, true, !oriented});
    }
    q.Arrange();
    return q;
}

struct Outcome {
    TLayoutScore plain, best;
    int64_t plainLength = 0, bestLength = 0;  // strips: length used
    std::string check;
    double plainSeconds = 0, bestSeconds = 0;
    double bestCpuSeconds = 0;  // over all threads
};

int64_t LengthUsed(const TCSolution* layout)
{
    int64_t length = 0;
    for (int32_t j = 0; layout && j < layout->Jobs.Count(); ++j) {
        int64_t top = 0;
        for (const TCCut& c : layout->Jobs.Items(j).Cuts)
            top = std::max<int64_t>(top, int64_t{c.Y} + c.Height);
        length += top * layout->Jobs.Items(j).Repeat;
    }
    return length;
}

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// CPU seconds of the process so far, all threads.
double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Total length of the saw cuts of a layout, trims left out: the guillotine
// cut tree of each pattern times the boards cut with it.
int64_t CutLength(const TCQuestion& question, const TCSolution& layout)
{
    int64_t length = 0;
    for (const TCJob* job : layout.Jobs.InOrder()) {
        std::vector<cutstats::Rect> boxes;
        for (const TCCut& c : job->Cuts)
            boxes.push_back({c.X, c.Y, c.Width, c.Height});
        const TCRawRecord& raw = question.Raws.at(job->RawNo);
        const cutstats::CutTree tree = cutstats::BuildCutTree(boxes, {0, 0, raw.XSize, raw.YSize}, raw.CutWidth);
        for (const cutstats::SawCut& cut : tree.cuts)
            length += cut.length() * job->Repeat;
    }
    return length;
}

// One run of the best search (the caller's own start: range 100), its
// layout checked and its cut length.
struct BestOutcome {
    TLayoutScore score;
    int64_t cutLength = 0;
    int64_t lengthUsed = 0;  // strips: length used
    size_t start = 0;        // the start that gave the layout
    std::string check;
    double seconds = 0;
    double cpuSeconds = 0;  // over all threads
};

BestOutcome RunBest(const TCQuestion& question, double seconds, int threads)
{
    TBestParams params;
    params.TimeLimit = seconds;
    params.Threads = threads;
    params.Own = {100, false, false, false, false};
    TSearchLimits limits;
    TBestCalc best(question, params, limits);
    const auto start = std::chrono::steady_clock::now();
    const double cpu = CpuSeconds();
    best.Run();
    BestOutcome o;
    o.seconds = Since(start);
    o.cpuSeconds = CpuSeconds() - cpu;
    o.score = best.Score();
    o.check = best.Result() ? CheckLayout(question, *best.Result()) : "no layout";
    if (o.check.empty() && o.score.Unplaced > 0)
        o.check = "pieces left out";
    if (best.Result())
        o.cutLength = CutLength(best.Question(), *best.Result());
    o.lengthUsed = LengthUsed(best.Result());
    o.start = best.BestStart();
    return o;
}

// The plain search at range 100 and the best search on one question.
Outcome Compare(const TCQuestion& question, double seconds, int threads)
{
    Outcome o;
    auto start = std::chrono::steady_clock::now();
    TCalc plain(question, false, false, false, false);
    plain.SearchRange = 100;
    plain.Run();
    o.plainSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (plain.Result()) {
        o.plain = ScoreLayout(question, *plain.Result());
        o.plainLength = LengthUsed(plain.Result());
    }
    const BestOutcome best = RunBest(question, seconds, threads);
    o.bestSeconds = best.seconds;
    o.bestCpuSeconds = best.cpuSeconds;
    o.best = best.score;
    o.bestLength = best.lengthUsed;
    o.check = best.check;
    return o;
}

// The date, the machine and the run's settings, first line of every table.
void PrintMachine(const char* what, double seconds, int threads)
{
    utsname host{};
    uname(&host);
    const std::time_t now = std::time(nullptr);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", std::localtime(&now));
    std::printf("%s\n%s, %s %s, %u cores, %.1f s per instance, %s threads\n", what, date, host.nodename,
                host.machine, std::thread::hardware_concurrency(), seconds,
                threads > 0 ? std::to_string(threads).c_str() : "all");
}

// The figures the targets are judged by, filled in by the runs that measure
// them (negative: not run).
struct Figures {
    int64_t classicBoards = -1, classicKnown = 0, classicPeer = -1;
    int classicWorse = 0, classicAbovePeer = 0;
    int64_t cintraBoards = -1, cintraPatterns = 0;
    double hopperGap = -1;
    double firstLayout2000 = -1, betterThanRange1 = -1;  // seconds; betterThanRange1 < 0: never
    double firstLayout20000 = -1;
    int64_t pilotBoards[3] = {-1, -1, -1};  // at 0.1, 0.3 and 1 s
    int shopMore = -1;  // shop orders where the best search needs more boards than range 1000
    double firstCompleteSample = -1, firstComplete6x2000 = -1;  // seconds to a layout of every group
    bool finishNowComplete = true;  // every "finish now" wrote all pieces
    int failures = 0;
};

int RunCintra(const fs::path& data, double seconds, int threads, Figures& figures)
{
    PrintMachine("best search on cutting stock (cintra, one board kind)", seconds, threads);
    // The peer's patterns at 10 s (its 3-stage run), where measured.
    std::map<std::string, int64_t> peerPatterns;
    for (const auto& row : ReadCsv(data / "peer-results" / "turn3-cutting-stock.csv"))
        if (row.size() > 4 && row[1] == "peer_3HAO" && row[2] == "10")
            peerPatterns[row[0]] = std::stoll(row[4]);
    std::printf("%-34s %6s %9s %6s %6s %7s %7s %7s %8s\n", "cutting stock, no turning", "known", "range 100",
                "pat", "best", "pat", "peer", "best s", "cpu/wall");
    int64_t known = 0, plain = 0, best = 0, plainPatterns = 0, bestPatterns = 0, peer = 0;
    double wall = 0, cpu = 0;
    int failures = 0;
    for (const auto& row : ReadCsv(data / "best-known" / "data_bin_packing_3hao_cintra2008.csv")) {
        const fs::path path = row.at(0);
        const Outcome o = Compare(FromInstance(data / path.parent_path() / "csv" / path.filename(), false, true),
                                  seconds, threads);
        const auto peerIt = peerPatterns.find(row.at(0));
        std::printf("%-34s %6s %9lld %6d %6lld %7d %7s %7.1f %8.2f %s\n", row.at(0).c_str(), row.at(1).c_str(),
                    static_cast<long long>(o.plain.Boards), o.plain.Patterns,
                    static_cast<long long>(o.best.Boards), o.best.Patterns,
                    peerIt == peerPatterns.end() ? "-" : std::to_string(peerIt->second).c_str(), o.bestSeconds,
                    o.bestSeconds > 0 ? o.bestCpuSeconds / o.bestSeconds : 0.0, o.check.c_str());
        known += std::stoi(row.at(1));
        plain += o.plain.Boards;
        best += o.best.Boards;
        plainPatterns += o.plain.Patterns;
        bestPatterns += o.best.Patterns;
        peer += peerIt == peerPatterns.end() ? 0 : peerIt->second;
        wall += o.bestSeconds;
        cpu += o.bestCpuSeconds;
        failures += !o.check.empty();
    }
    std::printf("%-34s %6lld %9lld %6lld %6lld %7lld %7lld %7.1f %8.2f\n", "all", static_cast<long long>(known),
                static_cast<long long>(plain), static_cast<long long>(plainPatterns),
                static_cast<long long>(best), static_cast<long long>(bestPatterns), static_cast<long long>(peer),
                wall, wall > 0 ? cpu / wall : 0.0);
    figures.cintraBoards = best;
    figures.cintraPatterns = bestPatterns;
    figures.failures += failures;
    return failures == 0 ? 0 : 1;
}

// Strip packing, turning allowed: the Hopper-Turton C set (C1-C7, three
// each, optimal lengths by class) and the guillotine T set (T1-T7, five
// each, width 200, optimal length 200).
int RunHopper(const fs::path& data, double seconds, int threads, Figures& figures)
{
    struct Instance {
        std::string set, name;
        fs::path base;
        int optimum;
    };
    std::vector<Instance> instances;
    const int optimumC[] = {20, 30, 15, 60, 90, 120, 240};
    for (int c = 1; c <= 7; ++c)
        for (int k = 1; k <= 3; ++k) {
            const std::string name = "C" + std::to_string(c) + "_" + std::to_string(k);
            instances.push_back({"C", name, data / "hopper2001a" / "csv" / name, optimumC[c - 1]});
        }
    for (int t = 1; t <= 7; ++t)
        for (const char k : std::string("abcde")) {
            const std::string name = "t" + std::to_string(t) + k;
            instances.push_back({"T", name, data / "hopper2000" / "csv" / name, 200});
        }

    PrintMachine("best search on strip packing (Hopper C and T sets), turning allowed", seconds, threads);
    std::printf("%-8s %7s %9s %7s %7s\n", "strip", "optimum", "range 100", "best", "over %");
    std::map<std::string, std::pair<double, int>> sets;  // summed gap, instances
    int failures = 0;
    for (const Instance& in : instances) {
        if (!fs::exists(in.base.string() + "_items.csv"))
            continue;
        const Outcome o = Compare(FromInstance(in.base, true, false), seconds, threads);
        const double gap = 100.0 * (double(o.bestLength) - in.optimum) / in.optimum;
        std::printf("%-8s %7d %9lld %7lld %7.2f %s\n", in.name.c_str(), in.optimum,
                    static_cast<long long>(o.plainLength), static_cast<long long>(o.bestLength), gap,
                    o.check.c_str());
        sets[in.set].first += gap;
        ++sets[in.set].second;
        failures += !o.check.empty();
    }
    double over = 0;
    int count = 0;
    for (const auto& [set, total] : sets) {
        std::printf("mean over the optimum, %s set: %.2f %% on %d instances\n", set.c_str(),
                    total.first / total.second, total.second);
        over += total.first;
        count += total.second;
    }
    std::printf("mean over the optimum, all: %.2f %% on %d instances\n", count ? over / count : 0.0, count);
    std::printf("layouts failing a check or leaving pieces out: %d\n", failures);
    figures.hopperGap = count ? over / count : 0.0;
    figures.failures += failures;
    return failures == 0 ? 0 : 1;
}

struct ClassTotals {
    int instances = 0;
    int64_t bestKnown = 0, plain = 0, best = 0;
    int64_t bound = 0;  // the proven lower bound
    int64_t peer = 0;   // the peer solver's boards at the same time limit, where measured
    int worse = 0;  // instances where the best search used more boards than range 100
    int abovePeer = 0, belowPeer = 0;  // instances where it used more (fewer) boards than the peer
    double plainSeconds = 0, bestSeconds = 0;
};

// KINDS part kinds of 1 to 20 pieces, 50 to 800 on a side, on 50 raw kinds
// from 1000 x 600 to 3000 x 2000 with some limited stock; kerf 4. The best
// search runs first (its first layout, each better one and the peak memory
// are timed), then the plain search at range 1 for comparison, up to
// plainSeconds (0: no comparison).
int RunScale(int32_t kinds, double seconds, int threads, double plainSeconds, Figures& figures)
{
    std::mt19937 rng(20260000u + static_cast<uint32_t>(kinds));
    const auto pick = [&rng](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    TCQuestion q;
    for (int32_t r = 0; r < 50; ++r)
        q.Raws.push_back({r, pick(1000, 3000), pick(600, 2000), r % 5 == 0 ? pick(5, 50) : -1, 0, 4, 0});
    for (int32_t i = 0; i < kinds; ++i)
        q.Parts.push_back({i, pick(50, 800), pick(50, 800), pick(1, 20)});
    auto start = std::chrono::steady_clock::now();
    q.Arrange();
    const double arranged = Since(start);

    TBestParams params;
    params.TimeLimit = seconds;
    params.Threads = threads;
    TSearchLimits limits;
    TBestCalc best(q, params, limits);
    std::vector<std::pair<double, TLayoutScore>> found;  // each better layout and when
    start = std::chrono::steady_clock::now();
    best.OnImproved = [&](const TLayoutScore& score) { found.emplace_back(Since(start), score); };
    best.Run();
    const double total = Since(start);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peak = usage.ru_maxrss / 1024.0;
    const TLayoutScore& score = best.Score();
    double parts = 0;
    if (best.Result())
        for (const TCJob* job : best.Result()->Jobs.InOrder())
            for (const TCCut& c : job->Cuts)
                parts += double(c.Width) * c.Height * job->Repeat;
    const std::string check = best.Result() ? CheckLayout(best.Question(), *best.Result()) : "no layout";
    std::printf("scale: %d kinds on 50 raws: arranged in %.2f s, first layout after %.2f s, %d better "
                "ones, ended after %.2f s (limit %.0f s, %d starts); %lld boards (area %.6g), %d patterns, "
                "use %.2f %%, %lld left out, peak %.0f MiB, check: %s\n",
                kinds, arranged, found.empty() ? -1.0 : found.front().first,
                found.empty() ? 0 : static_cast<int>(found.size()) - 1, total, seconds, best.StartsRun(),
                static_cast<long long>(score.Boards), score.BoardArea, score.Patterns,
                score.BoardArea > 0 ? 100 * parts / score.BoardArea : 0.0,
                static_cast<long long>(score.Unplaced), peak, check.empty() ? "ok" : check.c_str());
    (kinds >= 20000 ? figures.firstLayout20000 : figures.firstLayout2000) =
        found.empty() ? -1.0 : found.front().first;
    figures.failures += !check.empty();
    if (plainSeconds > 0) {
        TCalc plain(q, false, false, false, false);
        plain.SearchRange = 1;
        start = std::chrono::steady_clock::now();
        plain.Limits.OnProgress = [&] {
            if (Since(start) > plainSeconds)
                plain.Stopped = true;
        };
        const bool finished = plain.Run();
        const double plainTime = Since(start);
        if (!finished || !plain.Result()) {
            std::printf("range 1: no layout within %.0f s\n", plainSeconds);
        } else {
            const TLayoutScore ref = ScoreLayout(plain.Question, *plain.Result());
            const auto better = std::find_if(found.begin(), found.end(),
                                             [&](const auto& f) { return f.second < ref; });
            if (better != found.end())
                figures.betterThanRange1 = better->first;
            std::printf("range 1: %lld boards (area %.6g), %lld left out, after %.2f s; the best search was "
                        "better after %s\n",
                        static_cast<long long>(ref.Boards), ref.BoardArea, static_cast<long long>(ref.Unplaced),
                        plainTime,
                        better == found.end() ? "never"
                                              : (std::to_string(better->first) + " s").c_str());
        }
    }
    return check.empty() ? 0 : 1;
}

// KINDS part kinds as RunScale makes them, dealt round to M materials, each
// with 8 raw kinds of its own.
std::shared_ptr<kw::ITask> MaterialsTask(int32_t materials, int32_t kinds)
{
    std::mt19937 rng(20270000u + static_cast<uint32_t>(materials * 100000 + kinds));
    const auto pick = [&rng](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    const auto task = kw::CoTask::Create();
    const auto spec = [](int32_t m) { return "Material " + std::to_string(m + 1); };
    for (int32_t m = 0; m < materials; ++m)
        for (int32_t r = 0; r < 8; ++r) {
            const auto raw = task->Raws()->Add();
            raw->setSpec(spec(m));
            raw->setZSize(1800);
            raw->setXSize(pick(1000, 3000));
            raw->setYSize(pick(600, 2000));
            raw->setStockNumber(r % 4 == 0 ? pick(5, 50) : -1);
            raw->setCutWidth(4);
        }
    for (int32_t i = 0; i < kinds; ++i) {
        const auto part = task->Parts()->Add();
        part->setName("P" + std::to_string(i + 1));
        part->setSpec(spec(i % materials));
        part->setZSize(1800);
        part->setXSize(pick(50, 800));
        part->setYSize(pick(50, 800));
        part->setPlanNumber(pick(1, 20));
    }
    return task;
}

// Pieces wanted and placed in the task's jobs, and its boards.
struct Written {
    int64_t wanted = 0, placed = 0, boards = 0;
};

Written WrittenOf(const kw::ITask& task)
{
    Written w;
    const auto parts = task.Parts();
    for (int32_t p = 0; p < parts->Count(); ++p)
        w.wanted += std::max(parts->Item(p)->PlanNumber(), 0);
    const auto jobs = task.Jobs();
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        w.boards += jobs->Item(j)->Repeat();
        w.placed += int64_t{jobs->Item(j)->Cuts()->Count()} * jobs->Item(j)->Repeat();
    }
    return w;
}

// The best search over a whole task, from the split into material groups
// on: when every group first had a layout, the whole run, and a second run
// told to finish now 0.3 s after its start. Returns the seconds to the
// first complete layout (negative: none).
double RunTask(const std::function<std::shared_ptr<kw::ITask>()>& load, const std::string& name, double seconds,
               int threads, Figures& figures)
{
    constexpr double kFinishAfter = 0.3;
    TBestParams params;
    params.TimeLimit = seconds;
    params.Threads = threads;
    std::shared_ptr<kw::ITask> task = load();
    const size_t groups = SplitByMaterial(*task).Questions.size();
    const auto start = std::chrono::steady_clock::now();
    TBestRun run(task, params);
    const double split = Since(start);
    std::vector<std::pair<double, int64_t>> found;  // each better complete layout: when, boards
    std::mutex mutex;
    run.OnImproved = [&](int64_t boards, double) {
        const std::lock_guard lock(mutex);
        found.emplace_back(Since(start), boards);
    };
    run.Run();
    const double total = Since(start);
    const double first = found.empty() ? -1 : found.front().first;
    const Written all = WrittenOf(*task);
    const std::string check = !run.Wrote() ? "nothing written" : run.CheckFailure();
    std::printf("%s: %zu materials, %d part kinds: split in %.3f s, first complete layout after %.3f s, %zu better "
                "ones, ended after %.2f s; %lld boards, %lld/%lld pieces, check: %s\n",
                name.c_str(), groups, task->Parts()->Count(), split, first, found.empty() ? 0 : found.size() - 1,
                total, static_cast<long long>(all.boards), static_cast<long long>(all.placed),
                static_cast<long long>(all.wanted), check.empty() ? "ok" : check.c_str());
    // Boards of the whole task's best layout at a few moments.
    std::printf("%s: boards after", name.c_str());
    for (const double moment : {0.1, 0.3, 1.0, 3.0, seconds}) {
        int64_t boards = -1;
        for (const auto& [when, b] : found)
            if (when <= moment)
                boards = b;
        std::printf(" %.1f s: %lld;", moment, static_cast<long long>(boards));
    }
    std::printf("\n");

    task = load();
    TBestRun stopped(task, params);
    const auto again = std::chrono::steady_clock::now();
    bool finished = false;
    {
        std::jthread search([&] { finished = stopped.Run(); });
        std::this_thread::sleep_for(std::chrono::duration<double>(kFinishAfter));
        stopped.Limits.RequestFinish();
    }
    const Written early = WrittenOf(*task);
    const std::string stopCheck = !finished || !stopped.Wrote() ? "nothing written" : stopped.CheckFailure();
    std::printf("%s: finish now after %.1f s: written after %.3f s, %lld boards, %lld/%lld pieces, check: %s\n",
                name.c_str(), kFinishAfter, Since(again), static_cast<long long>(early.boards),
                static_cast<long long>(early.placed), static_cast<long long>(early.wanted),
                stopCheck.empty() ? "ok" : stopCheck.c_str());
    figures.failures += !check.empty() + !stopCheck.empty();
    figures.finishNowComplete = figures.finishNowComplete && early.placed == early.wanted;
    return first;
}

std::shared_ptr<kw::ITask> LoadTask(const std::string& path)
{
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(path);
    return task;
}

// The whole-task figures: the sample task and 6 materials of 2,000 kinds.
void RunTasks(double seconds, int threads, Figures& f)
{
    PrintMachine("best search over tasks of several materials", seconds, threads);
    f.firstCompleteSample = RunTask([] { return LoadTask(KW_SAMPLE_TASK); }, "sample task", seconds, threads, f);
    f.firstComplete6x2000 = RunTask([] { return MaterialsTask(6, 2000); }, "6 materials, 2,000 kinds", seconds,
                                    threads, f);
}

// The 500 classic bin packing instances (every K-th, at most N per class):
// boards of the best search against the plain search at range 100 and the
// best known, per class.
int RunClassic(const fs::path& data, double seconds, int threads, int perClass, int every, Figures& figures,
               int onlyClass = 0, bool list = false, const std::string& onlyInstance = "")
{
    const fs::path summary = data / "best-known" / "bw_mv_500_summary.csv";
    PrintMachine("best search on the classic bin packing instances, turning allowed", seconds, threads);
    std::printf("every %d. instance, at most %d per class\n", every, perClass);

    // The peer's boards per instance, measured on this machine at 1 s and at
    // 10 s with the same threads (peer-results/ beside the instances).
    std::map<std::string, int64_t> peer;
    const char* peerColumn = seconds == 1 ? "peer_1s" : seconds == 10 ? "peer_10s" : nullptr;
    const fs::path peerFile = data / "peer-results" / "turn3-classic-side-by-side.csv";
    if (peerColumn && fs::exists(peerFile)) {
        std::ifstream in(peerFile);
        std::string header;
        std::getline(in, header);
        std::vector<std::string> names;
        std::stringstream fields(header);
        for (std::string name; std::getline(fields, name, ',');)
            names.push_back(name);
        const size_t column = std::find(names.begin(), names.end(), peerColumn) - names.begin();
        for (const auto& row : ReadCsv(peerFile))
            if (column < row.size())
                peer[row.at(0)] = std::stoll(row.at(column));
    }
    if (peer.empty())
        std::printf("no peer figures for %.1f s (they exist for 1 s and 10 s)\n", seconds);

    std::map<int, ClassTotals> classes;
    std::map<int, int> seen, taken;
    int failures = 0;
    for (const auto& row : ReadCsv(summary)) {
        const int cls = std::stoi(row.at(1));
        if ((onlyClass > 0 && cls != onlyClass) || (!onlyInstance.empty() && row.at(0) != onlyInstance) ||
            seen[cls]++ % every != 0 || taken[cls]++ >= perClass)
            continue;
        // "<folder>/<instance>": the files are in <folder>/csv/.
        const fs::path path = row.at(0);
        const TCQuestion question = FromInstance(data / path.parent_path() / "csv" / path.filename());
        ClassTotals& totals = classes[cls];
        ++totals.instances;
        totals.bestKnown += std::stoi(row.at(10));

        auto start = std::chrono::steady_clock::now();
        TCalc plain(question, false, false, false, false);
        plain.SearchRange = 100;
        plain.Run();
        totals.plainSeconds += Since(start);
        const int64_t plainBoards = plain.Result() ? ScoreLayout(question, *plain.Result()).Boards : 0;
        totals.plain += plainBoards;

        const BestOutcome best = RunBest(question, seconds, threads);
        totals.bestSeconds += best.seconds;
        if (list)
            std::printf("  %-40s known %4s range 100 %4lld best %4lld  %5.1f s  start %zu\n", row.at(0).c_str(),
                        row.at(10).c_str(), static_cast<long long>(plainBoards),
                        static_cast<long long>(best.score.Boards), best.seconds, best.start);
        if (!best.check.empty()) {
            ++failures;
            std::printf("  %s: %s\n", row.at(0).c_str(), best.check.c_str());
        }
        totals.best += best.score.Boards;
        totals.bound += QuestionBound(question).Boards;
        if (best.score.Boards > plainBoards)
            ++totals.worse;
        if (const auto it = peer.find(row.at(0)); it != peer.end()) {
            totals.peer += it->second;
            totals.abovePeer += best.score.Boards > it->second;
            totals.belowPeer += best.score.Boards < it->second;
        }
    }

    std::printf("%5s %9s %7s %10s %9s %7s %7s %7s %9s %9s %6s %7s\n", "class", "instances", "bound", "best known",
                "range 100", "peer", "best", "over %", "r100 s", "best s", "worse", "+/-peer");
    const auto print = [](const char* name, const ClassTotals& t) {
        std::printf("%5s %9d %7lld %10lld %9lld %7lld %7lld %7.2f %9.1f %9.1f %6d %3d/%-3d\n", name, t.instances,
                    static_cast<long long>(t.bound), static_cast<long long>(t.bestKnown),
                    static_cast<long long>(t.plain), static_cast<long long>(t.peer), static_cast<long long>(t.best),
                    t.bestKnown ? 100.0 * (t.best - t.bestKnown) / t.bestKnown : 0.0, t.plainSeconds, t.bestSeconds,
                    t.worse, t.abovePeer, t.belowPeer);
    };
    ClassTotals all;
    for (const auto& [cls, t] : classes) {
        print(std::to_string(cls).c_str(), t);
        all.instances += t.instances;
        all.bestKnown += t.bestKnown;
        all.plain += t.plain;
        all.best += t.best;
        all.bound += t.bound;
        all.peer += t.peer;
        all.worse += t.worse;
        all.abovePeer += t.abovePeer;
        all.belowPeer += t.belowPeer;
        all.plainSeconds += t.plainSeconds;
        all.bestSeconds += t.bestSeconds;
    }
    print("all", all);
    std::printf("+/-peer: instances where the best search needs more / fewer boards than the peer\n");
    std::printf("layouts failing a check or leaving pieces out: %d\n", failures);
    figures.classicBoards = all.best;
    figures.classicKnown = all.bestKnown;
    figures.classicWorse = all.worse;
    figures.classicPeer = peer.empty() ? -1 : all.peer;
    figures.classicAbovePeer = all.abovePeer;
    figures.failures += failures;
    return failures == 0 ? 0 : 1;
}

// The pilot: the 50 classic instances with index 1 (one per class and
// size), the best search at 0.1, 0.3 and 1 s beside the peer's boards at the
// same budgets (peer-results/turn3-pilot-time-to-quality.csv).
int RunPilot(const fs::path& data, int threads, bool list, Figures& figures)
{
    const double budgets[] = {0.1, 0.3, 1};
    std::map<std::string, int64_t> peer;  // "<budget> <instance>" -> boards
    for (const auto& row : ReadCsv(data / "peer-results" / "turn3-pilot-time-to-quality.csv"))
        if (row.size() > 3 && row[1] == "peer")
            peer[row[2] + " " + row[0]] = std::stoll(row[3]);
    const auto budgetName = [](double s) {
        std::ostringstream out;
        out << s;
        return out.str();
    };
    PrintMachine("best search on the pilot (the 50 classic instances with index 1), turning allowed", budgets[2],
                 threads);
    struct Totals {
        int64_t known = 0, bound = 0;
        int64_t ours[3] = {}, peer[3] = {};
    };
    std::map<int, Totals> classes;
    int failures = 0;
    for (const auto& row : ReadCsv(data / "best-known" / "bw_mv_500_summary.csv")) {
        if (row.at(3) != "1")
            continue;
        const int cls = std::stoi(row.at(1));
        const fs::path path = row.at(0);
        const TCQuestion question = FromInstance(data / path.parent_path() / "csv" / path.filename());
        Totals& t = classes[cls];
        t.known += std::stoi(row.at(10));
        t.bound += QuestionBound(question).Boards;
        std::string line;
        for (int b = 0; b < 3; ++b) {
            const BestOutcome o = RunBest(question, budgets[b], threads);
            t.ours[b] += o.score.Boards;
            const auto it = peer.find(budgetName(budgets[b]) + " " + row.at(0));
            t.peer[b] += it != peer.end() ? it->second : 0;
            line += " " + std::to_string(o.score.Boards) + "/" +
                    (it != peer.end() ? std::to_string(it->second) : std::string("-"));
            if (!o.check.empty()) {
                ++failures;
                std::printf("  %s at %s s: %s\n", row.at(0).c_str(), budgetName(budgets[b]).c_str(),
                            o.check.c_str());
            }
        }
        if (list)
            std::printf("  %-40s known %4s ours/peer at 0.1 0.3 1 s:%s\n", row.at(0).c_str(), row.at(10).c_str(),
                        line.c_str());
    }
    std::printf("%5s %6s %6s %13s %13s %13s\n", "class", "bound", "known", "0.1 s ours/pe", "0.3 s ours/pe",
                "1 s ours/peer");
    Totals all;
    const auto print = [](const char* name, const Totals& t) {
        std::printf("%5s %6lld %6lld", name, static_cast<long long>(t.bound), static_cast<long long>(t.known));
        for (int b = 0; b < 3; ++b)
            std::printf(" %6lld/%-6lld", static_cast<long long>(t.ours[b]), static_cast<long long>(t.peer[b]));
        std::printf("\n");
    };
    for (const auto& [cls, t] : classes) {
        print(std::to_string(cls).c_str(), t);
        all.known += t.known;
        all.bound += t.bound;
        for (int b = 0; b < 3; ++b) {
            all.ours[b] += t.ours[b];
            all.peer[b] += t.peer[b];
        }
    }
    print("all", all);
    std::printf("layouts failing a check or leaving pieces out: %d\n", failures);
    for (int b = 0; b < 3; ++b)
        figures.pilotBoards[b] = all.ours[b];
    figures.failures += failures;
    return failures == 0 ? 0 : 1;
}

// Generated shop orders: 30 to 80 part kinds of 1 to 10 pieces, 100 to
// 1800 by 50 to 900 mm, turning allowed, on unlimited 2800 x 2070 mm boards
// with a 4.4 mm kerf (in tenths of a millimetre, so the kerf is exact). The
// best search at its time limit against the plain search at range 1000:
// boards, patterns, cut length and the proven bound; an order where the best
// search needs more boards is flagged.
int RunShop(int orders, uint32_t seed, double seconds, int threads, Figures& figures)
{
    std::mt19937 rng(seed);
    const auto pick = [&rng](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    PrintMachine("best search on generated shop orders (2800 x 2070 mm, kerf 4.4 mm)", seconds, threads);
    std::printf("seed %u\n", seed);
    std::printf("%5s %5s %6s %5s | %6s %4s %9s %6s | %6s %4s %9s %6s\n", "order", "kinds", "pieces", "bound",
                "r1000", "pat", "cut m", "s", "best", "pat", "cut m", "s");
    int64_t plainBoards = 0, bestBoards = 0, bound = 0, plainPatterns = 0, bestPatterns = 0;
    int64_t plainCut = 0, bestCut = 0;
    int more = 0, fewer = 0, failures = 0;
    for (int n = 0; n < orders; ++n) {
        TCQuestion q;
        q.Raws = {{0, 28000, 20700, -1, 0, 44, 0}};
        const int32_t kinds = pick(30, 80);
        int32_t pieces = 0;
        for (int32_t i = 0; i < kinds; ++i) {
            q.Parts.push_back({i, pick(100, 1800) * 10, pick(50, 900) * 10, pick(1, 10)});
            pieces += q.Parts.back().Quantity;
        }
        q.Arrange();

        auto start = std::chrono::steady_clock::now();
        TCalc plain(q, false, false, false, false);
        plain.SearchRange = 1000;
        plain.Run();
        const double plainSeconds = Since(start);
        const TLayoutScore ref = plain.Result() ? ScoreLayout(plain.Question, *plain.Result()) : TLayoutScore{};
        const int64_t refCut = plain.Result() ? CutLength(plain.Question, *plain.Result()) : 0;

        const BestOutcome o = RunBest(q, seconds, threads);
        const int64_t cut = o.cutLength;
        const int64_t least = QuestionBound(q).Boards;
        std::printf("%5d %5d %6d %5lld | %6lld %4d %9.1f %6.1f | %6lld %4d %9.1f %6.1f %s%s\n", n + 1, kinds, pieces,
                    static_cast<long long>(least), static_cast<long long>(ref.Boards), ref.Patterns, refCut / 1e4,
                    plainSeconds, static_cast<long long>(o.score.Boards), o.score.Patterns, cut / 1e4, o.seconds,
                    o.score.Boards > ref.Boards ? "MORE BOARDS " : "", o.check.c_str());
        plainBoards += ref.Boards;
        bestBoards += o.score.Boards;
        bound += least;
        plainPatterns += ref.Patterns;
        bestPatterns += o.score.Patterns;
        plainCut += refCut;
        bestCut += cut;
        more += o.score.Boards > ref.Boards;
        fewer += o.score.Boards < ref.Boards;
        failures += !o.check.empty();
    }
    std::printf("%5s %5s %6s %5lld | %6lld %4lld %9.1f %6s | %6lld %4lld %9.1f\n", "all", "", "",
                static_cast<long long>(bound), static_cast<long long>(plainBoards),
                static_cast<long long>(plainPatterns), plainCut / 1e4, "", static_cast<long long>(bestBoards),
                static_cast<long long>(bestPatterns), bestCut / 1e4);
    std::printf("orders where the best search needs more / fewer boards than range 1000: %d / %d\n", more, fewer);
    std::printf("layouts failing a check or leaving pieces out: %d\n", failures);
    figures.shopMore = more;
    figures.failures += failures;
    return failures == 0 && more == 0 ? 0 : 1;
}

// Every measure the targets name, one after the other, then each target
// with the figure reached.
int RunTargets(const fs::path& data, bool withData, double seconds, int threads)
{
    Figures f;
    if (withData) {
        RunClassic(data, seconds, threads, 50, 1, f);
        RunCintra(data, seconds, threads, f);
        RunHopper(data, seconds, threads, f);
        RunScale(2000, seconds, threads, 600, f);
        RunScale(20000, seconds, threads, 0, f);
        RunPilot(data, threads, false, f);
        RunShop(20, 31, seconds, threads, f);
    }
    RunTasks(seconds, threads, f);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peak = usage.ru_maxrss / 1024.0;
    const auto line = [](const char* target, const std::string& reached, bool met) {
        std::printf("%-64s %-34s %s\n", target, reached.c_str(), met ? "met" : "NOT MET");
    };
    const auto text = [](const char* format, auto... values) {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, format, values...);
        return std::string(buffer);
    };
    PrintMachine("targets of the best search", seconds, threads);
    line("sample task: a complete layout of every material within 0.3 s", text("%.3f s", f.firstCompleteSample),
         f.firstCompleteSample >= 0 && f.firstCompleteSample <= 0.3);
    line("6 materials, 2,000 kinds: a complete layout within 0.3 s", text("%.3f s", f.firstComplete6x2000),
         f.firstComplete6x2000 >= 0 && f.firstComplete6x2000 <= 0.3);
    line("finish now at 0.3 s writes every piece of every material", f.finishNowComplete ? "yes" : "no",
         f.finishNowComplete);
    if (!withData) {
        line("every layout passes the checks", text("%d failing", f.failures), f.failures == 0);
        return f.failures == 0 ? 0 : 1;
    }
    line("classic 500, turning allowed: at most 6995 boards", text("%lld (best known %lld)",
         static_cast<long long>(f.classicBoards), static_cast<long long>(f.classicKnown)),
         f.classicBoards >= 0 && f.classicBoards <= 6995);
    line("classic 500: no instance worse than range 100", text("%d worse", f.classicWorse), f.classicWorse == 0);
    if (f.classicPeer >= 0) {
        const int64_t most = seconds == 1 ? 7005 : 6988;
        line(seconds == 1 ? "classic 500 at 1 s: at most 7005 boards" : "classic 500 at 10 s: at most 6988 boards",
             text("%lld (the peer %lld)", static_cast<long long>(f.classicBoards), static_cast<long long>(f.classicPeer)),
             f.classicBoards >= 0 && f.classicBoards <= most);
        line("classic 500: on no instance more boards than the peer", text("%d more", f.classicAbovePeer),
             f.classicAbovePeer == 0);
    }
    line("cintra cutting stock: at most 5054 boards, 350 patterns",
         text("%lld boards, %lld patterns", static_cast<long long>(f.cintraBoards),
              static_cast<long long>(f.cintraPatterns)),
         f.cintraBoards >= 0 && f.cintraBoards <= 5054 && f.cintraPatterns <= 350);
    const int64_t pilotMost[] = {692, 689, 687};
    const char* pilotTarget[] = {"pilot of 50 at 0.1 s: at most 692 boards", "pilot of 50 at 0.3 s: at most 689 boards",
                                 "pilot of 50 at 1 s: at most 687 boards"};
    for (int b = 0; b < 3; ++b)
        line(pilotTarget[b], text("%lld", static_cast<long long>(f.pilotBoards[b])),
             f.pilotBoards[b] >= 0 && f.pilotBoards[b] <= pilotMost[b]);
    line("20 shop orders: never more boards than range 1000", text("%d more", f.shopMore), f.shopMore == 0);
    line("Hopper C and T strips: within 3 % of the optimum", text("%+.2f %%", f.hopperGap),
         f.hopperGap >= 0 && f.hopperGap <= 3);
    line("2,000 kinds: first layout within 5 s", text("%.2f s", f.firstLayout2000),
         f.firstLayout2000 >= 0 && f.firstLayout2000 <= 5);
    line("2,000 kinds: better than range 1 within the time limit",
         f.betterThanRange1 < 0 ? std::string("never") : text("after %.2f s", f.betterThanRange1),
         f.betterThanRange1 >= 0 && f.betterThanRange1 <= seconds);
    line("20,000 kinds: a complete layout within 60 s", text("%.2f s", f.firstLayout20000),
         f.firstLayout20000 >= 0 && f.firstLayout20000 <= 60);
    line("memory below 2 GiB", text("peak %.0f MiB", peak), peak < 2048);
    line("every layout passes the checks", text("%d failing", f.failures), f.failures == 0);
    return f.failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    fs::path data = std::getenv("KW_BENCH_DATA") ? std::getenv("KW_BENCH_DATA") : "";
    double seconds = 10;
    int threads = 0;
    int perClass = 50;
    int every = 1;
    int onlyClass = 0;
    bool list = false;
    std::string onlyInstance;
    int32_t scale = 0;
    double plainSeconds = 600;
    int32_t materials = 0;
    std::string taskFile;
    bool cintra = false, hopper = false, targets = false, pilot = false;
    int shop = 0;
    uint32_t seed = 31;
    Figures figures;
    for (int i = 1; i < argc; ++i) {
        const auto value = [&] { return i + 1 < argc ? argv[++i] : ""; };
        if (std::strcmp(argv[i], "--data") == 0)
            data = value();
        else if (std::strcmp(argv[i], "--time") == 0)
            seconds = std::atof(value());
        else if (std::strcmp(argv[i], "--threads") == 0)
            threads = std::atoi(value());
        else if (std::strcmp(argv[i], "--per-class") == 0)
            perClass = std::atoi(value());
        else if (std::strcmp(argv[i], "--every") == 0)
            every = std::max(std::atoi(value()), 1);
        else if (std::strcmp(argv[i], "--class") == 0)
            onlyClass = std::atoi(value());
        else if (std::strcmp(argv[i], "--instance") == 0)
            onlyInstance = value();
        else if (std::strcmp(argv[i], "--list") == 0)
            list = true;
        else if (std::strcmp(argv[i], "--scale") == 0)
            scale = std::atoi(value());
        else if (std::strcmp(argv[i], "--plain-time") == 0)
            plainSeconds = std::atof(value());
        else if (std::strcmp(argv[i], "--materials") == 0)
            materials = std::max(std::atoi(value()), 1);
        else if (std::strcmp(argv[i], "--task") == 0)
            taskFile = value();
        else if (std::strcmp(argv[i], "--cintra") == 0)
            cintra = true;
        else if (std::strcmp(argv[i], "--hopper") == 0)
            hopper = true;
        else if (std::strcmp(argv[i], "--targets") == 0)
            targets = true;
        else if (std::strcmp(argv[i], "--pilot") == 0)
            pilot = true;
        else if (std::strcmp(argv[i], "--shop") == 0)
            shop = std::atoi(value());
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = static_cast<uint32_t>(std::strtoul(value(), nullptr, 10));
        else {
            std::fprintf(stderr, "usage: bench_best [--data DIR] [--time S] [--threads N] [--per-class N] [--every K]\n"
                         "                  [--class C] [--instance NAME] [--list]\n"
                         "       bench_best --cintra|--hopper [--data DIR] [--time S] [--threads N]\n"
                         "       bench_best --scale KINDS [--time S] [--threads N] [--plain-time S]\n"
                         "       bench_best --pilot [--data DIR] [--threads N] [--list]\n"
                         "       bench_best --shop N [--seed S] [--time S] [--threads N]\n"
                         "       bench_best --materials M --scale KINDS [--time S] [--threads N]\n"
                         "       bench_best --task FILE.vnt [--time S] [--threads N]\n"
                         "       bench_best --targets [--data DIR] [--time S] [--threads N]\n");
            return 2;
        }
    }
    if (materials > 0) {
        PrintMachine("best search over a task of several materials", seconds, threads);
        RunTask([&] { return MaterialsTask(materials, std::max(scale, materials)); },
                "generated order", seconds, threads, figures);
        return figures.failures == 0 ? 0 : 1;
    }
    if (!taskFile.empty()) {
        PrintMachine("best search over a task", seconds, threads);
        RunTask([&] { return LoadTask(taskFile); }, taskFile, seconds, threads, figures);
        return figures.failures == 0 ? 0 : 1;
    }
    if (scale > 0)
        return RunScale(scale, seconds, threads, plainSeconds, figures);
    if (shop > 0)
        return RunShop(shop, seed, seconds, threads, figures);
    const fs::path summary = data / "best-known" / "bw_mv_500_summary.csv";
    const bool withData = !data.empty() && fs::exists(summary);
    if (targets)
        return RunTargets(data, withData, seconds, threads);
    if (!withData) {
        std::fprintf(stderr, "bench_best: no instances (give --data DIR or set KW_BENCH_DATA)\n");
        return 0;
    }
    if (cintra)
        return RunCintra(data, seconds, threads, figures);
    if (hopper)
        return RunHopper(data, seconds, threads, figures);
    if (pilot)
        return RunPilot(data, threads, list, figures);

    return RunClassic(data, seconds, threads, perClass, every, figures, onlyClass, list || !onlyInstance.empty(),
                      onlyInstance);
}
