// SIGTERM and SIGINT sent to a running vorncalc --batch: the real program,
// started as a process of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "TaskBuilder.h"
#include "contract/TaskStore.h"
#include "tests/support/TestSupport.h"

// Declared here for posix_spawn, which passes the environment of the test on to the program.
extern char** environ;

namespace vorncalc {
namespace {

using namespace vorncalc::testing;
namespace fs = std::filesystem;

// Starts vorncalc with args, its error stream going to errFile.
pid_t StartVorncalc(const std::vector<std::string>& args, const std::string& errFile)
{
    // posix_spawn does not search PATH, so the first entry must be the path of the program as well
    // as its argv[0].
    std::vector<std::string> all = {KW_VORNCALC};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of all, which must not change until the process is
    // started. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

std::string ReadAll(const std::string& file)
{
    // A file that does not exist yet reads as empty, so WaitForText can start polling before the
    // program has created its error file.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Waits until the file holds text; false after two minutes.
bool WaitForText(const std::string& file, const std::string& text)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < until) {
        if (ReadAll(file).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Two kinds of board (so no count of boards ends the best search early) and
// 30 kinds of part of odd sizes: searches that run for a good while.
void SaveLongTask(const std::string& path)
{
    const auto task = kw::CoTask::Create();
    AddRaw(*task, 2440, 1220, -1);
    AddRaw(*task, 2800, 2070, -1);
    // The fixed seed gives the same task for each case.
    std::mt19937 random(7);
    const auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int i = 0; i < 30; ++i)
        AddPart(*task, "P" + std::to_string(i), pick(150, 900), pick(100, 600), pick(1, 6));
    task->SaveToFile(path);
}

int64_t PiecesPlaced(const std::string& path)
{
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(path);
    int64_t pieces = 0;
    // A pattern of 3 cuts repeated 4 times counts as 12 pieces.
    for (int32_t j = 0; j < task->Jobs()->Count(); ++j)
        pieces += int64_t{task->Jobs()->Item(j)->Cuts()->Count()} * task->Jobs()->Item(j)->Repeat();
    return pieces;
}

TEST(BatchSignals, FinishWritesTheBestLayoutSoFarAndOtherwiseTheFileStaysAsItWas)
{
    const struct {
        const char* name;
        // The time limit of 600 seconds is well beyond the two minutes WaitForText allows, so the
        // signal and not the limit ends the search.
        std::vector<std::string> search;
        const char* running;  // what the error stream shows once the search runs
        int signal;
        // A stopped run exits with 128 plus the signal number, as shells report it: 143 for
        // SIGTERM, which is 15, and 130 for SIGINT, which is 2.
        int status;
        const char* message;
    } cases[] = {
        {"best, finish on SIGTERM", {"--best", "--time-limit", "600", "--on-signal", "finish"}, "best so far", SIGTERM,
         0, "vorncalc: SIGTERM: finished with the best layout so far"},
        {"best, finish on SIGINT", {"--best", "--time-limit", "600", "--on-signal", "finish"}, "best so far", SIGINT, 0,
         "vorncalc: SIGINT: finished with the best layout so far"},
        {"best, SIGTERM", {"--best", "--time-limit", "600"}, "best so far", SIGTERM, 128 + SIGTERM,
         "vorncalc: stopped by SIGTERM; the task file is unchanged"},
        {"best, stop on SIGINT", {"--best", "--time-limit", "600", "--on-signal", "stop"}, "best so far", SIGINT,
         128 + SIGINT, "vorncalc: stopped by SIGINT; the task file is unchanged"},
        {"plain, SIGTERM", {"--range", "100000"}, "generation ", SIGTERM, 128 + SIGTERM,
         "vorncalc: stopped by SIGTERM; the task file is unchanged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const kw::test::TempDir dir;
        const std::string task = dir.file("task.vnt");
        const std::string errors = dir.file("errors.txt");
        SaveLongTask(task);
        // Kept to show that a stopped run leaves every byte of the task file as it was.
        const std::string before = dir.read("task.vnt");
        std::vector<std::string> args = {"--batch", "--progress"};
        args.insert(args.end(), c.search.begin(), c.search.end());
        // The double dash ends the options, so the path after it is taken as a file name.
        args.insert(args.end(), {"--", task});

        const pid_t pid = StartVorncalc(args, errors);
        ASSERT_GT(pid, 0);
        // The signal must not be sent before the search shows itself in the error stream. The
        // result is asserted only after kill and waitpid, because an earlier return would leave
        // the process running.
        const bool running = WaitForText(errors, c.running);
        ::kill(pid, c.signal);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(running) << dir.read("errors.txt");

        // The program has to catch the signal and exit by itself. A process killed by SIGTERM
        // would show as 143 in a shell too, but fails here.
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), c.status);
        EXPECT_NE(dir.read("errors.txt").find(c.message), std::string::npos) << dir.read("errors.txt");
        // Status 0 stands for the finish cases, where a layout must have been written to the task
        // file.
        if (c.status == 0) {
            EXPECT_GT(PiecesPlaced(task), 0);
        } else {
            EXPECT_EQ(dir.read("task.vnt"), before);
        }
    }
}

}  // namespace
}  // namespace vorncalc
