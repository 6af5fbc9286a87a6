// Windows tell each other which files they have open through records in a
// per-user folder; a record of a window that was killed does not count.
#include "platform/OpenFileRecord.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kw {
namespace {

namespace fs = std::filesystem;

// Several OpenFileRecord objects on one folder play several windows: each announces its file with
// setPath and asks about the others with openElsewhere. The number of entries in the folder shows
// which records remain. The fixture only names that folder; a test prepares it or leaves its
// creation to the record.
class OpenFileRecordTest : public ::testing::Test {
protected:
    std::string folder() const { return dir.file("records"); }
    size_t records() const
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()));
    }

    // Must stay declared before task, whose initializer writes a file into it.
    test::TempDir dir;
    const std::string task = dir.write("task.vnt", "");
};

TEST_F(OpenFileRecordTest, AnotherWindowsFileIsFoundUnderAnyOfItsNames)
{
    OpenFileRecord a(folder());
    OpenFileRecord b(folder());
    a.setPath(task);
    fs::create_symlink(task, dir.file("link.vnt"));
    EXPECT_TRUE(b.openElsewhere(task));
    EXPECT_TRUE(b.openElsewhere(dir.file("link.vnt")));
    EXPECT_TRUE(b.openElsewhere((dir.path() / "." / "task.vnt").string()));
    EXPECT_FALSE(a.openElsewhere(task)) << "a window's own file";
    EXPECT_FALSE(b.openElsewhere(dir.write("other.vnt", "")));
    EXPECT_EQ(fs::status(folder()).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);

    // A new path replaces the old one, and an empty path withdraws the record while the window
    // lives on.
    a.setPath(dir.file("other.vnt"));
    EXPECT_FALSE(b.openElsewhere(task));
    a.setPath({});
    EXPECT_FALSE(b.openElsewhere(dir.file("other.vnt")));
    {
        OpenFileRecord c(folder());
        c.setPath(task);
        EXPECT_TRUE(b.openElsewhere(task));
    }
    EXPECT_FALSE(b.openElsewhere(task));
    EXPECT_EQ(records(), 0u);
}

TEST_F(OpenFileRecordTest, AKilledWindowsRecordIsStaleAndRemoved)
{
    // The child reports over ready once its record is written, then blocks on hold, which gets no
    // data, until it is killed.
    int ready[2], hold[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(hold), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Made after the fork, so that it belongs to the process that dies.
        OpenFileRecord record(folder());
        record.setPath(task);
        char c = 1;
        (void)!::write(ready[1], &c, 1);
        (void)!::read(hold[0], &c, 1);  // until killed
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    OpenFileRecord mine(folder());
    EXPECT_TRUE(mine.openElsewhere(task));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // SIGKILL ran no destructor, so the record is still there; it is the next openElsewhere that
    // finds it stale and deletes it.
    EXPECT_EQ(records(), 1u);
    EXPECT_FALSE(mine.openElsewhere(task));
    EXPECT_EQ(records(), 0u);
    for (int fd : {ready[0], ready[1], hold[0], hold[1]})
        ::close(fd);
}

TEST_F(OpenFileRecordTest, AFolderOthersCanEnterOrNoFolderRecordsNothing)
{
    fs::create_directory(folder());
    // The owner has full access here, so only the rights of others can be the reason for refusing
    // the folder.
    fs::permissions(folder(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    for (const std::string& where : {folder(), std::string()}) {
        SCOPED_TRACE(where);
        OpenFileRecord a(where);
        OpenFileRecord b(where);
        a.setPath(task);
        EXPECT_FALSE(b.openElsewhere(task));
    }
    EXPECT_EQ(records(), 0u);
}

}  // namespace
}  // namespace kw
