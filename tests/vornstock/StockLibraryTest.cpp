// The stock library's database: its schema, the migration of an earlier
// one, two programs writing at once, and files it must refuse untouched.
#include "vornstock/StockLibrary.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "tests/support/TestSupport.h"

namespace vornstock {
namespace {

using kw::test::TempDir;

// Runs sql on the file with the plain SQLite library, as another program would.
void Sql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // ASSERT_EQ returns from this helper only, which is why it must be void; the test that called
    // it goes on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // SQLite allocates the message itself, so it must be released with sqlite3_free, which accepts
    // the null left by a success.
    sqlite3_free(error);
    sqlite3_close(db);
}

std::string ErrorOf(const std::function<void()>& f) { return kw::test::errorOf<StockError>(f); }

// The name is built from the length alone, cut to whole millimetres: 2440 gives "Birch 2440". Two
// calls with the same length and width therefore differ only in onHand, which lets a test store
// the same board twice.
Board Birch(double length, double width, int64_t onHand) {
    Board b;
    b.spec = "Birch";
    b.thickness = 18;
    b.name = "Birch " + std::to_string(static_cast<int>(length));
    b.length = length;
    b.width = width;
    b.kerf = 3.2;
    b.trimLeft = 10;
    b.price = 42.5;
    b.onHand = onHand;
    return b;
}

TEST(StockLibraryTest, ANewLibraryHoldsBoardsRemnantsAndBandsAcrossOpenings) {
    TempDir dir;
    const std::string path = dir.file("sub/stock.sqlite");
    {
        // This library is destroyed at the end of the block, so the checks after it read what a
        // new one finds in the file.
        StockLibrary library(path);
        EXPECT_EQ(library.SchemaVersion(), kSchemaVersion);
        const int64_t id = library.PutBoard(Birch(2440, 1220, 5));
        Board again = Birch(2440, 1220, 7);
        again.price = 40;
        // Price and count on hand differ from the first board and everything else matches, so
        // neither of the two makes it another board. The new values replace the old: 5 becomes 7
        // and 42.5 becomes 40.
        EXPECT_EQ(library.PutBoard(again), id) << "the same board is updated, not added";
        library.PutBoard(Birch(2800, 2070, 1));
        library.PutBand({0, "ABS white", 2, 23, 0.8});
        library.PutBand({0, "ABS white", 2, 23, 0.9});
        EXPECT_EQ(library.AddRemnant({0, "", "Birch", 18, 800, 600, 3.2, "Kitchen.vnt", "Job 1", "2027-01-03"}),
                  "R00001");
    }
    StockLibrary library(path);
    const auto boards = library.Boards();
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].onHand, 7);
    EXPECT_DOUBLE_EQ(boards[0].price, 40);
    EXPECT_DOUBLE_EQ(boards[0].kerf, 3.2);
    EXPECT_DOUBLE_EQ(boards[0].trimLeft, 10);
    ASSERT_EQ(library.Bands().size(), 1u);
    EXPECT_DOUBLE_EQ(library.Bands()[0].price, 0.9);
    const auto remnant = library.RemnantByLabel("R00001");
    ASSERT_TRUE(remnant);
    EXPECT_EQ(remnant->spec, "Birch");
    EXPECT_EQ(remnant->sourceJob, "Job 1");
    EXPECT_EQ(remnant->created, "2027-01-03");
    // A label taken off the racks is never handed out again.
    library.DeleteRemnant("R00001");
    // No remnant is left in the library here, so a number worked out from the rows present would
    // start again at R00001.
    EXPECT_EQ(library.AddRemnant({0, "", "Birch", 18, 500, 400}), "R00002");
    // A find result below npos means that the text was found: a board with -1 on hand must be
    // refused with this message.
    EXPECT_LT(ErrorOf([&] { library.PutBoard(Birch(100, 100, -1)); }).find("below 0"), std::string::npos);
}

TEST(StockLibraryTest, AnEarlierSchemaIsMigratedAndKeepsItsRows) {
    TempDir dir;
    const std::string path = dir.file("old.sqlite");
    // Version 1 has no table of bands, and its remnants hold a label, a material and a size but
    // nothing about where they came from. The tables are made with plain SQL because StockLibrary
    // creates the current schema.
    Sql(path, R"(
        CREATE TABLE materials (id INTEGER PRIMARY KEY, spec TEXT NOT NULL, thickness REAL NOT NULL,
                                UNIQUE (spec, thickness));
        CREATE TABLE boards (id INTEGER PRIMARY KEY, material INTEGER NOT NULL REFERENCES materials (id),
                             name TEXT NOT NULL DEFAULT '', length REAL NOT NULL, width REAL NOT NULL,
                             kerf REAL NOT NULL DEFAULT 0, minCut REAL NOT NULL DEFAULT 0,
                             trimLeft REAL NOT NULL DEFAULT 0, trimRight REAL NOT NULL DEFAULT 0,
                             trimTop REAL NOT NULL DEFAULT 0, trimBottom REAL NOT NULL DEFAULT 0,
                             price REAL NOT NULL DEFAULT 0, onHand INTEGER NOT NULL DEFAULT 0 CHECK (onHand >= 0));
        CREATE TABLE remnants (id INTEGER PRIMARY KEY AUTOINCREMENT, label TEXT NOT NULL UNIQUE,
                               material INTEGER NOT NULL REFERENCES materials (id),
                               length REAL NOT NULL, width REAL NOT NULL);
        INSERT INTO materials VALUES (1, 'Oak', 19);
        INSERT INTO boards (material, name, length, width, price, onHand) VALUES (1, 'Oak 2500', 2500, 1250, 90, 3);
        INSERT INTO remnants VALUES (7, 'R00007', 1, 700, 350);
        PRAGMA user_version = 1;)");
    StockLibrary library(path);
    EXPECT_EQ(library.SchemaVersion(), 2);
    ASSERT_EQ(library.Boards().size(), 1u);
    EXPECT_EQ(library.Boards()[0].onHand, 3);
    const auto remnant = library.RemnantByLabel("R00007");
    ASSERT_TRUE(remnant);
    EXPECT_DOUBLE_EQ(remnant->length, 700);
    EXPECT_EQ(remnant->sourceTask, "");
    // The old file had no table for bands, so this works only if the migration made one.
    library.PutBand({0, "Oak veneer", 0.6, 22, 1.1});
    EXPECT_EQ(library.Bands().size(), 1u);
    // Numbering goes on from the migrated remnant, whose id and label both stand at 7.
    EXPECT_EQ(library.AddRemnant({0, "", "Oak", 19, 400, 300}), "R00008");
}

// Two processes each add remnants one transaction at a time while the other
// does too: none is lost, and no label is given twice.
TEST(StockLibraryTest, TwoProgramsWritingAtOnceLoseNothing) {
    TempDir dir;
    const std::string path = dir.file("stock.sqlite");
    { StockLibrary create(path); }
    constexpr int kEach = 40;
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        // Each child opens its own StockLibrary after the fork, because an SQLite connection must
        // not be carried from one process into another. The library that created the file is
        // closed before this loop for the same reason.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int status = 0;
            try {
                StockLibrary library(path);
                // The length tells the child and the width the turn: child 1 adds 101 x 100 up to
                // 101 x 139.
                for (int i = 0; i < kEach; ++i)
                    library.AddRemnant({0, "", "Birch", 18, 100.0 + child, 100.0 + i, 3, "t.vnt", "", ""});
            } catch (...) {
                // An exception must not get out of the child's branch, or the child would go on as
                // a second copy of the test program. It becomes exit status 1, which the parent
                // checks.
                status = 1;
            }
            // _exit skips the exit handlers and the output buffers inherited from the parent,
            // which exit would run and flush a second time.
            _exit(status);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        // Both children must have ended before the remnants are counted; only then is the total of
        // 2 x 40 = 80 final.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    StockLibrary library(path);
    const auto remnants = library.Remnants();
    EXPECT_EQ(remnants.size(), 2u * kEach);
    std::set<std::string> labels;
    // The set drops duplicates, so it is as large as the list only if no label occurs twice.
    for (const Remnant& r : remnants) labels.insert(r.label);
    EXPECT_EQ(labels.size(), remnants.size());
}

TEST(StockLibraryTest, ADamagedOrForeignFileIsRefusedAndLeftUnchanged) {
    TempDir dir;
    // A library of several pages, one of them then overwritten.
    const std::string damaged = dir.file("damaged.sqlite");
    {
        StockLibrary library(damaged);
        // Each remnant has a material of its own, which makes the file grow faster; the size is
        // checked below before a part is overwritten.
        for (int i = 0; i < 300; ++i) library.AddRemnant({0, "", "Birch " + std::to_string(i), 18, 100, 100});
    }
    {
        std::string bytes = dir.read("damaged.sqlite");
        ASSERT_GT(bytes.size(), 3u * 4096);
        // Overwrites bytes 8192 to 12287 and leaves the start of the file alone. The SQLite header
        // there stays intact, so this case differs from the text file, which is no database at
        // all.
        std::fill(bytes.begin() + 2 * 4096, bytes.begin() + 3 * 4096, '\xff');
        dir.write("damaged.sqlite", bytes);
    }
    const std::string newer = dir.file("newer.sqlite");
    { StockLibrary library(newer); }
    // Any number above kSchemaVersion would do; the tables themselves are those of the current
    // schema.
    Sql(newer, "PRAGMA user_version = 9");
    const struct {
        std::string path;
        std::string why;
    } cases[] = {
        {dir.write("text.sqlite", "Name,Length\nBirch,2440\n" + std::string(2000, 'x')), "not a database"},
        {damaged, "the file is damaged"},
        {newer, "newer version"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string before = dir.read(std::filesystem::path(c.path).filename());
        const std::string error = ErrorOf([&] { StockLibrary library(c.path); });
        // rfind with position 0 matches only at the start, so the message must begin with this
        // text and name the file.
        EXPECT_EQ(error.rfind("Cannot use the stock library '" + c.path + "': ", 0), 0u) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_NE(error.find("the file was left unchanged"), std::string::npos) << error;
        EXPECT_EQ(dir.read(std::filesystem::path(c.path).filename()), before);
    }
}

}  // namespace
}  // namespace vornstock
