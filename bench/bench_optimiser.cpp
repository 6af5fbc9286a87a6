// Times the layout search. Tasks are generated from fixed seeds: a few board
// kinds (some with limited stock, one of unlimited length) and 10, 30, 100
// or 300 part kinds of 1 to 20 pieces each; a large order of 2,000 kinds
// runs its first generations only, for the memory and time of a wide beam. Each plain case runs again with
// a saw kerf of 4 on every board ("+kerf4"). Every case runs in a child
// process so that its peak memory is its own.
//
//   bench_optimiser            the default set (a few minutes of CPU)
//   bench_optimiser --full     every board set, range and strategy
//   bench_optimiser --data DIR also strip and bin packing instances from DIR
//                              (a folder of public instances in csv form)
//   bench_optimiser --only TEXT  cases whose name contains TEXT
//   bench_optimiser --generations N  the large order runs N generations
//                              (0: to the end) instead of its first 30
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchCsv.h"
#include "vorncalc/beam/Calc.h"

using namespace vorncalc;

namespace {

struct Strategy {
    const char* name;
    bool smallRaw, goodOrder, allowOffcut, fastMode;
};

const Strategy kOff{"plain", false, false, false, false};
const Strategy kGoodFast{"good+fast", false, true, false, true};
const Strategy kAll[] = {kOff,
                         {"small-raw", true, false, false, false},
                         {"good-order", false, true, false, false},
                         {"offcut", false, false, true, false},
                         kGoodFast};

struct Case {
    std::string name;
    int32_t partKinds = 0;
    int32_t range = 0;
    Strategy strategy;
    std::function<TCQuestion()> make;
    int32_t kerf = 0;          // the saw's kerf on every board
    double optimumLength = 0;  // strip instances: the known optimal length
    int32_t bestKnownBoards = 0;  // bin packing instances, turning allowed
    int32_t generations = 0;   // stop after so many generations (0: run to the end)
};

struct Figures {
    int32_t generations = 0;
    int64_t created = 0;
    double seconds = 0;
    double rate = 0;        // area of the parts / area of the boards used
    int64_t placed = 0;
    int64_t wanted = 0;
    int64_t boards = 0;
    int64_t length = 0;     // unlimited boards: total length used
    bool mended = false;
};

// Boards: 0 mixed stock (two limited kinds and one unlimited), 1 a strip
// of unlimited length.
TCQuestion Generated(uint32_t seed, int32_t partKinds, int boards)
{
    TCQuestion q;
    if (boards == 0) {
        q.Raws = {{0, 2440, 1220, 6, 0}, {1, 2800, 2070, 3, 0}, {2, 1830, 915, -1, 0}};
    } else {
        q.Raws = {{0, 1220, kInfinite, -1, 0}};
    }
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int32_t> side(50, 800);
    std::uniform_int_distribution<int32_t> pieces(1, 20);
    for (int32_t i = 0; i < partKinds; ++i) {
        const int32_t x = side(rng);
        const int32_t y = side(rng);
        q.Parts.push_back({i, x, y, pieces(rng)});
    }
    q.Arrange();
    return q;
}

Figures RunCase(const Case& c)
{
    TCQuestion question = c.make();
    for (TCRawRecord& raw : question.Raws)
        raw.CutWidth = c.kerf;
    TCalc calc(std::move(question), c.strategy.smallRaw, c.strategy.goodOrder, c.strategy.allowOffcut,
               c.strategy.fastMode);
    calc.SearchRange = c.range;
    if (c.generations > 0)
        calc.Limits.Until = [&calc, &c](int64_t) { return calc.Generations() >= c.generations; };
    const auto start = std::chrono::steady_clock::now();
    calc.Run();
    Figures f;
    f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    f.generations = calc.Generations();
    f.created = calc.CreatedSolutions();
    f.mended = calc.MendedLayout();
    for (const TCPartRecord& p : calc.Question.Parts)
        if (p.Quantity > 0)
            f.wanted += p.Quantity;
    const TCSolution* best = calc.Result();
    if (!best)
        return f;
    double partArea = 0, boardArea = 0;
    for (int32_t k = 0; k < best->Jobs.Count(); ++k) {
        const TCJob& job = best->Jobs.Items(k);
        if (job.Cuts.Count() == 0)
            continue;
        int64_t top = 0;
        for (const TCCut& cut : job.Cuts) {
            partArea += double(cut.Width) * cut.Height * job.Repeat;
            top = std::max(top, int64_t{cut.Y} + cut.Height);
            f.placed += job.Repeat;
        }
        const int64_t height = job.Height == kInfinite ? top : job.Height;
        if (job.Height == kInfinite)
            f.length += top * job.Repeat;
        boardArea += double(job.Width) * height * job.Repeat;
        f.boards += job.Repeat;
    }
    f.rate = boardArea > 0 ? partArea / boardArea : 0;
    return f;
}

// Runs the case in a child process; returns false when the child failed.
bool RunIsolated(const Case& c, Figures& f, long& peakKb, double& cpuSeconds)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const Figures mine = RunCase(c);
        const ssize_t written = write(fds[1], &mine, sizeof mine);
        _exit(written == sizeof mine ? 0 : 1);
    }
    close(fds[1]);
    const ssize_t got = read(fds[0], &f, sizeof f);
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    peakKb = usage.ru_maxrss;
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return got == sizeof f && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// An instance's items (ID,WIDTH,HEIGHT[,COPIES]) on its first board kind:
// unlimited length for strip packing, unlimited stock for bin packing.
TCQuestion FromInstance(const std::filesystem::path& items, const std::filesystem::path& bins,
                        bool strip)
{
    TCQuestion q;
    const auto binRows = ReadCsv(bins);
    const int32_t width = std::stoi(binRows.at(0).at(1));
    const int32_t height = std::stoi(binRows.at(0).at(2));
    q.Raws = {{0, width, strip ? kInfinite : height, -1, 0}};
    int32_t index = 0;
    for (const auto& row : ReadCsv(items)) {
        const int32_t copies = row.size() > 3 && !row[3].empty() ? std::stoi(row[3]) : 1;
        q.Parts.push_back({index++, std::stoi(row.at(1)), std::stoi(row.at(2)), copies});
    }
    q.Arrange();
    return q;
}

// The default set keeps to a few minutes: the plain search and the fast
// tidy one, leaving out the two slowest plain runs (mixed boards at range
// 1000 with 100 kinds, and at 300 kinds) and range 1000 at 300 kinds.
bool InDefaultSet(int32_t kinds, int boards, int32_t range, const Strategy& st)
{
    const bool plain = &st == &kAll[0];
    const bool goodFast = &st == &kAll[4];
    if (!plain && !goodFast)
        return false;
    if (kinds == 300)
        return range == 100 && (boards == 1 || goodFast);
    return !(kinds == 100 && boards == 0 && range == 1000 && plain);
}

std::vector<Case> GeneratedCases(bool full)
{
    std::vector<Case> cases;
    const char* boardNames[] = {"mixed", "strip"};
    for (int32_t kinds : {10, 30, 100, 300}) {
        for (int boards = 0; boards < 2; ++boards) {
            for (int32_t range : {100, 1000}) {
                for (const Strategy& st : kAll) {
                    if (!full && !InDefaultSet(kinds, boards, range, st))
                        continue;
                    const uint32_t seed = 1000u + static_cast<uint32_t>(kinds) * 10u + boards;
                    Case c;
                    char name[64];
                    std::snprintf(name, sizeof name, "%s/%d/r%d/%s", boardNames[boards], kinds,
                                  range, st.name);
                    c.name = name;
                    c.partKinds = kinds;
                    c.range = range;
                    c.strategy = st;
                    c.make = [seed, kinds, boards] { return Generated(seed, kinds, boards); };
                    cases.push_back(c);
                    // The same task cut with a 4 mm saw blade, beside the plain run.
                    if (&st == &kAll[0]) {
                        c.name += "+kerf4";
                        c.kerf = 4;
                        cases.push_back(c);
                    }
                }
            }
        }
    }
    // Thousands of children per candidate: a generation's memory and time.
    for (int32_t range : {100, 1000}) {
        Case c;
        c.name = "mixed/2000/r" + std::to_string(range) + "/plain/30gens";
        c.partKinds = 2000;
        c.range = range;
        c.strategy = kOff;
        c.generations = 30;
        c.make = [] { return Generated(3000, 2000, 0); };
        cases.push_back(c);
    }
    return cases;
}

std::vector<Case> InstanceCases(const std::filesystem::path& dir)
{
    std::vector<Case> cases;
    // Strip packing, zero-waste instances with a known optimal length.
    const struct {
        const char* name;
        double optimum;
        int32_t range;  // the largest one at range 1000 needs over a gigabyte
    } strips[] = {{"C1_1", 20, 1000}, {"C3_1", 15, 1000}, {"C5_1", 90, 1000}, {"C7_1", 240, 100}};
    for (const auto& s : strips) {
        const auto items = dir / "hopper2001a" / "csv" / (std::string(s.name) + "_items.csv");
        const auto bins = dir / "hopper2001a" / "csv" / (std::string(s.name) + "_bins.csv");
        if (!std::filesystem::exists(items))
            continue;
        Case c;
        c.name = std::string("hopper2001a/") + s.name + "/r" + std::to_string(s.range) + "/plain";
        c.range = s.range;
        c.strategy = kOff;
        c.make = [items, bins] { return FromInstance(items, bins, true); };
        c.optimumLength = s.optimum;
        cases.push_back(c);
    }
    // Bin packing, 100 items on unlimited boards: boards against the area bound.
    const struct {
        const char* folder;
        const char* name;
        int32_t bestKnown;  // three-stage guillotine with turning, published
    } bins[] = {{"berkey1987", "Class_01.2bp_100_1", 28},
                {"berkey1987", "Class_05.2bp_100_1", 24},
                {"martello1998", "Class_07.2bp_100_1", 25}};
    for (const auto& b : bins) {
        const auto csv = dir / b.folder / "csv";
        const auto items = csv / (std::string(b.name) + "_items.csv");
        const auto boards = csv / (std::string(b.name) + "_bins.csv");
        if (!std::filesystem::exists(items))
            continue;
        Case c;
        c.name = std::string(b.folder) + "/" + b.name + "/r1000/plain";
        c.range = 1000;
        c.strategy = kOff;
        c.make = [items, boards] { return FromInstance(items, boards, false); };
        c.bestKnownBoards = b.bestKnown;
        cases.push_back(c);
    }
    return cases;
}

}  // namespace

int main(int argc, char** argv)
{
    bool full = false;
    std::string only;
    std::filesystem::path data;
    int32_t generations = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--full") == 0) {
            full = true;
        } else if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
            data = argv[++i];
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            only = argv[++i];
        } else if (std::strcmp(argv[i], "--generations") == 0 && i + 1 < argc) {
            generations = std::max(0, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: bench_optimiser [--full] [--data DIR] [--only TEXT] [--generations N]\n");
            return 2;
        }
    }
    std::vector<Case> cases = GeneratedCases(full);
    if (generations >= 0)
        for (Case& c : cases)
            if (c.generations > 0) {
                c.generations = generations;
                c.name = c.name.substr(0, c.name.rfind('/') + 1) + (generations > 0 ? std::to_string(generations) + "gens" : "all");
            }
    if (!data.empty()) {
        const std::vector<Case> more = InstanceCases(data);
        if (more.empty())
            std::fprintf(stderr, "no instances found under %s\n", data.c_str());
        cases.insert(cases.end(), more.begin(), more.end());
    }

    // Wall time and time per created solution; CPU time beside them, since
    // wall time on a busy machine says little.
    std::printf("%-34s %5s %9s %8s %7s %8s %7s %8s %7s %9s %6s\n", "case", "gens", "created",
                "wall s", "cpu s", "us/cr", "cpu us", "peakMiB", "rate %", "pieces", "boards");
    for (const Case& c : cases) {
        if (!only.empty() && c.name.find(only) == std::string::npos)
            continue;
        Figures f;
        long peakKb = 0;
        double cpu = 0;
        if (!RunIsolated(c, f, peakKb, cpu)) {
            std::printf("%-34s failed\n", c.name.c_str());
            continue;
        }
        const double created = f.created > 0 ? double(f.created) : 1;
        std::printf("%-34s %5d %9lld %8.2f %7.2f %8.2f %7.2f %8.1f %7.2f %4lld/%-4lld %6lld",
                    c.name.c_str(), f.generations, static_cast<long long>(f.created), f.seconds, cpu,
                    f.seconds * 1e6 / created, cpu * 1e6 / created, peakKb / 1024.0, f.rate * 100,
                    static_cast<long long>(f.placed),
                    static_cast<long long>(f.wanted), static_cast<long long>(f.boards));
        if (f.length > 0)
            std::printf("  length %lld", static_cast<long long>(f.length));
        if (c.optimumLength > 0)
            std::printf(" (optimum %.0f)", c.optimumLength);
        if (c.bestKnownBoards > 0)
            std::printf("  (best known %d)", c.bestKnownBoards);
        if (f.mended)
            std::printf("  [mended]");
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
