// A stamp tells a file that someone replaced since from one left alone,
// touched, or rewritten with the same bytes.
#include "platform/AtomicFile.h"
#include "platform/DiskStamp.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

namespace kw {
namespace {

TEST(DiskStamp, MatchesUntilTheBytesChange)
{
    struct Case {
        const char* name;
        // Runs after the stamp is taken and gets the path of the stamped file.
        std::function<void(const std::string& path)> change;
        bool matches;
    };
    // Touching sets both file times to now, and rewriting alike puts a new file in place, so
    // neither times nor file identity may decide. "version 1" and "version 2" are both nine bytes
    // long, so the size alone is not enough either.
    const Case cases[] = {
        {"left alone", [](const std::string&) {}, true},
        {"touched", [](const std::string& p) { ::utimensat(AT_FDCWD, p.c_str(), nullptr, 0); }, true},
        {"rewritten alike", [](const std::string& p) { writeFileAtomically(p, "version 1"); }, true},
        {"other bytes, same size", [](const std::string& p) { writeFileAtomically(p, "version 2"); }, false},
        {"grown", [](const std::string& p) { writeFileAtomically(p, "version 1 and more"); }, false},
        {"emptied", [](const std::string& p) { writeFileAtomically(p, ""); }, false},
        {"removed", [](const std::string& p) { std::filesystem::remove(p); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempDir dir;
        const std::string path = dir.write("task.vnt", "version 1");
        // Must come before the change; a stamp taken later would describe the new state.
        const DiskStamp stamp = DiskStamp::of(path);
        c.change(path);
        EXPECT_EQ(stamp.matches(path), c.matches);
    }
}

TEST(DiskStamp, AMissingFileMatchesUntilItIsMade)
{
    const test::TempDir dir;
    // A stamp can be taken of a file that does not exist, and absence is then the state it
    // compares with.
    const DiskStamp stamp = DiskStamp::of(dir.file("task.vnt"));
    EXPECT_TRUE(stamp.matches(dir.file("task.vnt")));
    // The new file is empty on purpose: no bytes is not the same as no file.
    dir.write("task.vnt", "");
    EXPECT_FALSE(stamp.matches(dir.file("task.vnt")));
}

}  // namespace
}  // namespace kw
