// Replacing files: what the writer refuses, what it keeps, the lock it moves
// along, and what a reader refuses to read.
#include "platform/AtomicFile.h"
#include "platform/FileLock.h"
#include "platform/FileRead.h"
#include "tests/support/FileCases.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kw {
namespace {

using test::FileCase;
using test::FileSituation;
using test::TempDir;
namespace fs = std::filesystem;

// Gives the message of the failed write, or an empty string when the write succeeds.
std::string writeError(const std::string& path, const std::string& data)
{
    return test::errorOf<std::system_error>([&] { writeFileAtomically(path, data); });
}

TEST(AtomicFile, HandlesEveryFileSituation)
{
    for (const FileCase c : test::kAllFileCases) {
        // A fresh folder for each case, so nothing one situation leaves behind reaches the next.
        TempDir dir;
        const FileSituation file(dir, c, ".txt");
        const std::string error = writeError(file.path(), "new");
        // The message names no file: its callers do.
        file.expectOutcome(error.empty(), error.empty() ? error : file.path() + ": " + error);
    }
}

TEST(AtomicFile, KeepsModeAndFollowsChainsOfRelativeLinks)
{
    TempDir dir;
    fs::create_directory(dir.path() / "sub");
    dir.write("sub/real.txt", "old");
    // Replacing a file puts a new one in its place, so the old mode survives only if the writer
    // carries it over.
    fs::permissions(dir.file("sub/real.txt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A relative target counts from the folder of its link: real.txt in sub/inner means
    // sub/real.txt. The chain runs from outer over sub/inner to that file.
    fs::create_symlink("real.txt", dir.file("sub/inner"));
    fs::create_symlink("sub/inner", dir.file("outer"));

    writeFileAtomically(dir.file("outer"), "new");

    EXPECT_EQ(dir.read("sub/real.txt"), "new");
    // Renaming onto the given path itself would put a plain file where the link was.
    EXPECT_TRUE(fs::is_symlink(dir.file("outer")));
    EXPECT_TRUE(fs::is_symlink(dir.file("sub/inner")));
    EXPECT_EQ(fs::status(dir.file("sub/real.txt")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(AtomicFile, LoopOfLinksIsRefused)
{
    TempDir dir;
    // A link may be made before its target exists, which allows the loop a to b to a. Following it
    // never reaches a file, so the writer has to give up.
    fs::create_symlink("b", dir.file("a"));
    fs::create_symlink("a", dir.file("b"));
    EXPECT_NE(writeError(dir.file("a"), "new").find("link"), std::string::npos);
}

TEST(FileLock, SecondHolderFailsAtOnceNamingTheFile)
{
    TempDir dir;
    const std::string path = dir.write("task.vnt", "old");
    // Held in an optional so that the reset below can release it in the middle of the test.
    std::optional<FileLock> first(path);
    // Tried from the same process, so the lock has to tell holders apart and not just programs.
    const std::string error = test::errorOf<FileLockError>([&] { FileLock second(path); });
    EXPECT_NE(error.find("task.vnt"), std::string::npos) << error;
    first.reset();
    EXPECT_EQ(test::errorOf<FileLockError>([&] { FileLock again(path); }), "");
}

TEST(FileLock, StaysOnTheFileThroughEveryReplacement)
{
    TempDir dir;
    const std::string existing = dir.write("task.vnt", "old");
    const std::string missing = dir.file("new.vnt");
    const FileLock held(existing);
    // A file that does not exist yet can be locked too, and the first write below then creates it.
    const FileLock heldMissing(missing);
    for (const std::string& path : {existing, missing}) {
        SCOPED_TRACE(path);
        writeFileAtomically(path, "first");
        // The second write replaces the file that the first one put there, so the lock must have
        // moved along with the first and has to move once more.
        writeFileAtomically(path, "second");
        EXPECT_NE(test::errorOf<FileLockError>([&] { FileLock other(path); }), "");
    }
}

TEST(FileLock, IsGoneWhenTheHolderIsKilled)
{
    TempDir dir;
    const std::string path = dir.write("task.vnt", "old");
    // The child sends one byte once it holds the lock; without it the parent could probe too
    // early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    // The child never leaves this branch. It writes until it is killed, so none of the checks
    // below run in it.
    if (child == 0) {
        const FileLock held(path);
        (void)!::write(ready[1], "x", 1);
        // A whole mebibyte each time makes it likely that the kill lands in the middle of a write.
        for (;;)
            writeFileAtomically(path, std::string(1 << 20, 'x'));
    }
    char byte;
    // Blocks until the child's byte arrives.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_NE(test::errorOf<FileLockError>([&] { FileLock probe(path); }), "");
    // Gives the child time for some writes before it is killed.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    // The child had no chance to clean up, so its lock must end with the process. Taking the lock
    // here also removes a temporary the child left, which the count of entries below relies on.
    EXPECT_EQ(test::errorOf<FileLockError>([&] { FileLock after(path); }), "");
    // Either the three bytes of "old" or one complete write of 1048576 bytes; any other size would
    // be a half-written file.
    EXPECT_TRUE(fs::file_size(path) == 3 || fs::file_size(path) == (1u << 20));
    // Just the task file is left, with no temporary beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// What a write or a lock of a file does with files of the temporary names
// in its folder: only our own plain files that no writer holds are stale.
TEST(AtomicFile, NextWriteOrLockRemovesOnlyOurOwnStaleTemporaries)
{
    enum class Trigger { Write, Lock };
    const struct {
        const char* situation;
        bool removed;
        // Makes a file of the temporary name (or one like it) in dir and
        // returns its path; empty when the system does not allow it here.
        std::function<std::string(const TempDir& dir, const std::string& name)> make;
    } cases[] = {
        {"left by a killed writer", true,
         [](const TempDir&, const std::string& name) { return std::ofstream(name) << "half", name; }},
        {"of another user", false,
         [](const TempDir&, const std::string& name) {
             std::ofstream(name) << "theirs";
             // A group of -1 leaves the group as it is. Giving a file to another user fails
             // without the needed rights, and the empty name then skips the case.
             return ::chown(name.c_str(), ::geteuid() + 1000, static_cast<gid_t>(-1)) == 0 ? name : "";
         }},
        {"a link", false,
         [](const TempDir& dir, const std::string& name) {
             // The link points to a real file, so the test also notices if the cleanup removes the
             // target.
             fs::create_symlink(dir.write("other.txt", "other"), name);
             return name;
         }},
        {"a folder", false,
         [](const TempDir&, const std::string& name) { return fs::create_directory(name), name; }},
        {"a longer name", false,
         [](const TempDir&, const std::string& name) { return std::ofstream(name + "x") << "x", name + "x"; }},
    };
    for (const auto& c : cases) {
        for (const Trigger trigger : {Trigger::Write, Trigger::Lock}) {
            SCOPED_TRACE(std::string(c.situation) + (trigger == Trigger::Write ? ", write" : ", lock"));
            TempDir dir;
            const std::string target = dir.write("task.vnt", "old");
            const std::string made = c.make(dir, temporaryName(target));
            if (made.empty())
                continue;  // chown needs the superuser
            // Counted after the file was made, so the extra other.txt of the link case is
            // included.
            const auto entries = std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator());
            if (trigger == Trigger::Write)
                writeFileAtomically(target, "new");
            else
                FileLock lock(target);
            // Looks at the entry itself; following the link would answer for its target instead.
            EXPECT_EQ(fs::exists(fs::symlink_status(made)), !c.removed);
            // A write replaces the target and adds no entry, so the count falls by one for a stale
            // temporary and otherwise stays.
            EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
                      entries - (c.removed ? 1 : 0));
        }
    }
}

TEST(AtomicFile, ATemporaryInUseStaysAndAnotherFilesStays)
{
    TempDir dir;
    const std::string target = dir.write("task.vnt", "old");
    // A writer in another program holds its temporary locked until it is in place.
    const std::string busy = temporaryName(target);
    std::ofstream(busy) << "being written";
    const int fd = ::open(busy.c_str(), O_RDONLY);
    // This lock belongs to the open descriptor, so one held in this process can stand for a writer
    // in another program.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const std::string other = temporaryName(dir.file("other.vnt"));
    std::ofstream(other) << "stale, but of another file";

    writeFileAtomically(target, "new");
    // The write and the lock both clean up, so both get the chance to remove the wrong file.
    FileLock lock(target);

    EXPECT_TRUE(fs::exists(busy));
    EXPECT_TRUE(fs::exists(other));
    ::close(fd);
}

TEST(FileRead, ReadsOnlyRegularFilesUpToTheLimit)
{
    TempDir dir;
    // Opening a fifo to read normally waits for a writer, so the reader must refuse it without
    // getting stuck.
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        // The limit itself is still allowed: with 5, five bytes are read and six are refused.
        std::uintmax_t limit;
        std::string reason;
    } cases[] = {
        {dir.write("small.txt", "12345"), 5, ""},
        {dir.write("large.txt", "123456"), 5, "larger than"},
        {dir.file("missing.txt"), kMaxFileSize, "No such file"},
        {dir.path().string(), kMaxFileSize, "it is a folder"},
        {fifo, kMaxFileSize, "not a regular file"},
        {"/dev/zero", kMaxFileSize, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The inner comparison runs only when the read returns; a refusal skips it and leaves its
        // message in error.
        const std::string error =
            test::errorOf<std::runtime_error>([&] { EXPECT_EQ(readRegularFile(c.path, c.limit), "12345"); });
        if (c.reason.empty()) {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

// A size just over a limit never reads as the limit.
TEST(FileRead, SizesReadInTheirLargestUnitRoundedUp)
{
    // One byte over 256 MiB becomes 256.1 MiB, and 357000000 bytes, about 340.46 MiB, become
    // 340.5. Whole values show no decimals.
    const struct {
        std::uintmax_t bytes;
        const char* text;
    } cases[] = {
        {1, "1 byte"},
        {1023, "1023 bytes"},
        {1536, "1.5 KiB"},
        {kMaxFileSize, "256 MiB"},
        {kMaxFileSize + 1, "256.1 MiB"},
        {357'000'000, "340.5 MiB"},
        {std::uintmax_t{3} << 40, "3 TiB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describeSize(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace kw
