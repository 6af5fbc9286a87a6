// The headless mode: arguments, failures and what it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "TaskBuilder.h"
#include "contract/TaskStore.h"
#include "tests/support/FileCases.h"
#include "vorncalc/app/Batch.h"
#include "vorncalc/model/Guillotine.h"

namespace vorncalc {
namespace {

using namespace vorncalc::testing;
namespace fs = std::filesystem;

// What a caller of the program would see: the exit status and the two output streams, kept apart
// so that a test can tell a report from a complaint.
struct BatchRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the batch mode inside the test process, so environment variables set by a test reach it.
// The arguments start with the first option, without a program name.
BatchRun Batch(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = RunBatch(args, out, err);
    return {status, out.str(), err.str()};
}

// Reads in binary so that files can be compared byte for byte. A file that cannot be opened gives
// an empty string, not an error.
std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each test works in a folder of its own under the system's temporary folder, named after the
// test, so tests running side by side do not overwrite each other's task.vnt.
class BatchTest : public ::testing::Test {
protected:
    BatchTest()
        : dir(fs::temp_directory_path() /
              ("vorncalc-batch-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        fs::create_directories(dir);
        file = (dir / "task.vnt").string();
    }
    // Runs after a failed test too, so no folder is left to disturb the next run.
    ~BatchTest() override { fs::remove_all(dir); }

    // A board, two ordinary parts and one too large for it.
    void SaveTask(int32_t rawX = 1000, int32_t stock = -1)
    {
        // The task wants 3 + 1 + 5 = 9 pieces, of which 8 can be placed. Those 8 cover 3 x 400 x
        // 300 + 5 x 200 x 100 = 460000, less than the 600000 of one board of 1000 x 600. Giant
        // stands in the middle so that leaving it out must not shift the index of Shelf.
        const auto task = kw::CoTask::Create();
        AddRaw(*task, rawX, 600, stock);
        AddPart(*task, "Door", 400, 300, 3);
        AddPart(*task, "Giant", 2000, 2000, 1);
        AddPart(*task, "Shelf", 200, 100, 5);
        task->SaveToFile(file);
    }

    fs::path dir;
    std::string file;
};

TEST_F(BatchTest, BadArgumentsAreRefusedWithUsage)
{
    // The test creates no a.vnt. A missing file gives kBatchFailed, so kBatchBadArguments also
    // shows that the arguments are judged before the file is read.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--batch"},
        {"--batch", "a.vnt", "--range"},
        {"--batch", "a.vnt", "--range", "ten"},
        {"--batch", "a.vnt", "--range", "12x"},
        {"--batch", "a.vnt", "--wide"},
        {"--batch", "a.vnt", "--batch", "b.vnt"},
        {"--batch", "a.vnt", "--best", "--time-limit", "soon"},
        {"--batch", "a.vnt", "--best", "--threads", "0"},
        {"--batch", "a.vnt", "--best", "--work-limit"},
        {"--batch", "a.vnt", "--best", "--stages", "4"},
        {"--batch", "a.vnt", "--best", "--stages", "1"},
        {"--batch", "a.vnt", "--best", "--stages", "two"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const BatchRun run = Batch(args);
        EXPECT_EQ(run.status, kBatchBadArguments);
        EXPECT_NE(run.err.find("vorncalc: "), std::string::npos);
        EXPECT_NE(run.err.find("usage: vorncalc --batch"), std::string::npos);
        EXPECT_TRUE(run.out.empty());
    }
}

TEST_F(BatchTest, MissingOrDamagedTaskFilesFailWithAMessage)
{
    // The text breaks off inside the list of raws, after a format and version that are complete.
    // The unnamed stream closes at the end of this statement, so the file is fully written before
    // the batch reads it.
    std::ofstream(dir / "damaged.vnt") << "{\"format\": \"kerfwise-task\", \"version\": 1, \"raws\": [";
    for (const fs::path& path : {dir / "none.vnt", dir / "damaged.vnt"}) {
        SCOPED_TRACE(path.filename().string());
        const BatchRun run = Batch({"--batch", path.string()});
        EXPECT_EQ(run.status, kBatchFailed);
        // rfind from position 0 tests that the text begins with the prefix, so nothing may be
        // printed ahead of it.
        EXPECT_EQ(run.err.rfind("vorncalc: ", 0), 0u);
        EXPECT_NE(run.err.find(path.filename().string()), std::string::npos);
        EXPECT_TRUE(run.out.empty());
    }
}

TEST_F(BatchTest, LimitsOutsideTheirRangeAreRefusedNamingTheOption)
{
    // The upper limit is 7 x 24 x 3600 = 604800 seconds. The message quotes the value as it was
    // typed, so "1e10" is expected back unchanged.
    const std::string week = "--time-limit takes 0.01 to 604800 seconds (7 days), not '";
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        // No end without a work limit; a clock overflow that ends at once.
        {{"--time-limit", "0"}, week + "0'"},
        {{"--time-limit", "1e10"}, week + "1e10'"},
        {{"--time-limit", "604801"}, week + "604801'"},
        {{"--time-limit", "0.001"}, week + "0.001'"},
        {{"--time-limit", "inf"}, week + "inf'"},
        {{"--time-limit", "nan"}, week + "nan'"},
        {{"--on-signal", "later"}, "--on-signal takes finish or stop, not 'later'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::vector<std::string> args = {"--batch", "a.vnt", "--best"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const BatchRun run = Batch(args);
        EXPECT_EQ(run.status, kBatchBadArguments);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // This pair of options is refused for the combination: finish is a valid word for --on-signal,
    // but needs the best search.
    EXPECT_NE(Batch({"--batch", "a.vnt", "--on-signal", "finish"}).err.find("--on-signal finish needs --best"),
              std::string::npos);
    // Both ends of the range are allowed. Getting past the argument check, the run fails on the
    // missing none.vnt with kBatchFailed, which proves the point without searching for a week.
    for (const char* seconds : {"0.01", "604800"})
        EXPECT_EQ(Batch({"--batch", "none.vnt", "--best", "--time-limit", seconds}).status, kBatchFailed) << seconds;
}

TEST_F(BatchTest, WritesTheLayoutIntoTheFileAndNamesThePartsLeftOut)
{
    SaveTask();
    // The language decides the job names written to the file; the report checked below stays in
    // English.
    setenv("KERFWISE_LANG", "zh", 1);
    const BatchRun run = Batch({"--batch", file, "--range", "50", "--good-order", "--fast"});
    // Unset before the first assertion, since a failing ASSERT leaves the test at once and would
    // carry the language over into later tests.
    unsetenv("KERFWISE_LANG");
    ASSERT_EQ(run.status, kBatchOk) << run.err;
    // Three doors and five shelves are placed out of nine pieces wanted. The report counts parts
    // from 1, so Giant is "2-Giant" here but has PartIndex 1 in the file.
    EXPECT_NE(run.out.find("pieces 8/9, rate "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("parts left out: 2-Giant: larger than every raw in stock"),
              std::string::npos)
        << run.out;

    const auto task = kw::CoTask::Create();
    task->LoadFromFile(file);
    const auto jobs = task->Jobs();
    ASSERT_GE(jobs->Count(), 1);
    EXPECT_EQ(jobs->Item(0)->Name(), "作业1");
    int32_t pieces = 0;
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto cuts = jobs->Item(j)->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c) {
            EXPECT_NE(cuts->Item(c)->PartIndex(), 1);
            // A job stands for Repeat boards cut alike, so each of its cuts counts that many
            // times.
            pieces += jobs->Item(j)->Repeat();
        }
    }
    EXPECT_EQ(pieces, 8);
    EXPECT_NE(run.out.find("jobs " + std::to_string(jobs->Count()) + ", "), std::string::npos);
    // The pieces placed fill less than one board.
    EXPECT_NE(run.out.find("\n1 board; at least 1 is needed\n"), std::string::npos) << run.out;
}

// A task in inches to 1/64 with a 1/64 inch kerf: the layouts written back
// hold every length as a whole number of 1/64 inch, and the kerf exactly.
TEST_F(BatchTest, AnInchTaskWithA64thKerfIsLaidOutAndReadBackExactly)
{
    // One inch is 1600 units, so 1/64 inch is exactly 25 units and no length in this test needs
    // rounding.
    constexpr int32_t kPerInch = 1600, k64th = kPerInch / 64;
    {
        const auto task = kw::CoTask::Create();
        task->setScale(kPerInch);
        task->setLengthFraction(64);
        // In units the board is 76800 x 38400 and a shelf 38375 x 19125. Two shelves and a kerf
        // take 2 x 38375 + 25 = 76775 along X and 2 x 19125 + 25 = 38275 along Y, so all four fit
        // on one board, two by two.
        AddRaw(*task, 48 * kPerInch, 24 * kPerInch, -1)->setCutWidth(k64th);
        // 23 63/64 x 11 61/64: two across a 48 inch board only with a 1/64 kerf.
        AddPart(*task, "Shelf", 23 * kPerInch + 63 * k64th, 11 * kPerInch + 61 * k64th, 4);
        task->SaveToFile(file);
    }
    const BatchRun run = Batch({"--batch", file, "--fast"});
    ASSERT_EQ(run.status, kBatchOk) << run.err;

    // A new task read from the file: the checks below see what was saved, including the scale's
    // fraction and the kerf, and not the task built above.
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(file);
    EXPECT_EQ(task->LengthFraction(), 64);
    EXPECT_EQ(task->Raws()->Item(0)->CutWidth(), k64th);
    ASSERT_EQ(task->Jobs()->Count(), 1);
    const auto cuts = task->Jobs()->Item(0)->Cuts();
    ASSERT_EQ(cuts->Count(), 4);
    // The end sets collect the places where a cut may start, beginning with 0 for the board's
    // edge. Sets also keep their values sorted, which std::includes requires of both ranges.
    std::set<int32_t> xEnds{0}, yEnds{0}, xs, ys;
    for (int32_t c = 0; c < cuts->Count(); ++c) {
        const auto cut = cuts->Item(c);
        for (const int32_t v : {cut->X(), cut->Y(), cut->XSize(), cut->YSize()})
            EXPECT_EQ(v % k64th, 0) << v;
        xs.insert(cut->X());
        ys.insert(cut->Y());
        // The next cut can start one kerf after this one ends: a shelf at 0 ends at 38375 and
        // allows a start at 38400.
        xEnds.insert(cut->X() + cut->XSize() + k64th);
        yEnds.insert(cut->Y() + cut->YSize() + k64th);
    }
    // Each cut starts at the board's edge or one kerf after another cut,
    // and the four lie in more than one row or column.
    EXPECT_TRUE(std::includes(xEnds.begin(), xEnds.end(), xs.begin(), xs.end()));
    EXPECT_TRUE(std::includes(yEnds.begin(), yEnds.end(), ys.begin(), ys.end()));
    // Two rows of two give 2 + 2 = 4 different starts. A sum of 2 would mean that all four cuts
    // lie on the same corner.
    EXPECT_GT(xs.size() + ys.size(), 2u);
}

TEST_F(BatchTest, JobNamesFollowTheLanguage)
{
    const struct {
        const char* lang;
        const char* job;
    } cases[] = {{"en", "Job 1"}, {"de", "Schnittbild 1"}, {"zh", "作业1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        // The run before has written its jobs into the file, so each language starts from a task
        // without any.
        SaveTask();
        setenv("KERFWISE_LANG", c.lang, 1);
        const BatchRun run = Batch({"--batch", file, "--fast"});
        unsetenv("KERFWISE_LANG");
        ASSERT_EQ(run.status, kBatchOk) << run.err;
        const auto task = kw::CoTask::Create();
        task->LoadFromFile(file);
        ASSERT_GE(task->Jobs()->Count(), 1);
        EXPECT_EQ(task->Jobs()->Item(0)->Name(), c.job);
    }
}

// One thread and a limit on work instead of time take the machine's speed and the order of threads
// out of the result; with either of them in play, equal bytes could not be expected.
TEST_F(BatchTest, BestWithOneThreadAndAWorkLimitWritesTheSameLayoutEveryTime)
{
    std::string first;
    for (int run = 0; run < 2; ++run) {
        // The task is saved anew because the first run wrote its layout into the file, and both
        // runs must start from the same input.
        SaveTask();
        const BatchRun result =
            Batch({"--batch", file, "--best", "--threads", "1", "--work-limit", "3000"});
        ASSERT_EQ(result.status, kBatchOk) << result.err;
        EXPECT_NE(result.out.find("pieces 8/9, rate "), std::string::npos) << result.out;
        EXPECT_NE(result.out.find("parts left out: 2-Giant"), std::string::npos) << result.out;
        if (run == 0)
            first = ReadAll(file);
        else
            EXPECT_EQ(ReadAll(file), first);
    }
}

TEST_F(BatchTest, StagesAreTwoOrThreeAndEveryWrittenPatternKeepsThem)
{
    EXPECT_NE(Batch({"--batch", "a.vnt", "--best", "--stages", "4"}).err.find("--stages takes 2 or 3, not '4'"),
              std::string::npos);
    for (const char* stages : {"2", "3"}) {
        SCOPED_TRACE(stages);
        SaveTask();
        const BatchRun run =
            Batch({"--batch", file, "--best", "--threads", "1", "--work-limit", "3000", "--stages", stages});
        ASSERT_EQ(run.status, kBatchOk) << run.err;
        const auto task = kw::CoTask::Create();
        task->LoadFromFile(file);
        ASSERT_GT(task->Jobs()->Count(), 0);
        for (int32_t j = 0; j < task->Jobs()->Count(); ++j) {
            const auto job = task->Jobs()->Item(j);
            // The pattern is rebuilt from the cuts in the saved file, so the stages are counted on
            // what was written and not taken from the search's own account. The rectangles are all
            // that differs between its cuts.
            TCJob pattern;
            for (int32_t c = 0; c < job->Cuts()->Count(); ++c) {
                const auto cut = job->Cuts()->Item(c);
                pattern.Cuts.AddNew() = TCCut{0, 1, cut->X(), cut->Y(), cut->XSize(), cut->YSize()};
            }
            // The kerf comes from the job's own raw, as the gaps between its cuts were laid out
            // with it.
            const int32_t kerf = task->Raws()->Item(job->RawIndex())->CutWidth();
            // The option is an upper limit: a simple pattern may need fewer stages than allowed.
            EXPECT_LE(GuillotineStages(pattern, kerf), std::atoi(stages)) << "job " << j;
        }
    }
}

TEST_F(BatchTest, RefusalsAndEmptyStockLeaveTheFileAsItWas)
{
    // Two kinds of outcome leave the file alone. A board the optimiser cannot work with is an
    // error, while empty stock is a successful run that names each part left out. The limit
    // 1073741823 is 2^30 - 1, so twice that length still fits in 32 bits.
    const struct {
        const char* name;
        int32_t rawX, stock;
        int status;
        const char* message;
        const char* out;
    } cases[] = {
        {"unlimited width", -1, -1, kBatchFailed, "XSize can not be infinite!", ""},
        // The search's 32-bit sums overflowed: one part per board, rate 0.00 %.
        {"board too long to count", 2147483647, -1, kBatchFailed,
         "Raw 1 XSize is 2147483647, more than the optimiser can lay out (at most 1073741823)", ""},
        {"no stock", 1000, 0, kBatchOk, "",
         "parts left out: 1-Door: no board in stock; 2-Giant: no board in stock; 3-Shelf: no board in stock"},
    };
    for (const auto& c : cases) {
        for (const bool best : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (best ? ", best search" : ""));
            // Saved for each search separately, so a file changed by the plain search could not
            // pass as the starting point of the best one.
            SaveTask(c.rawX, c.stock);
            const std::string before = ReadAll(file);
            std::vector<std::string> args = {"--batch", file};
            if (best)
                args.insert(args.end(), {"--best", "--threads", "1", "--work-limit", "100"});
            const BatchRun run = Batch(args);
            EXPECT_EQ(run.status, c.status);
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
            EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
            EXPECT_EQ(ReadAll(file), before);
        }
    }
}

TEST_F(BatchTest, WarnsOfEveryRawTheSearchMayUseWithKerfZeroAndSearches)
{
    const auto task = kw::CoTask::Create();
    // Ten units make a millimetre, so the raws of 24400 x 12205 are named 2440 x 1220.5 in the
    // warnings and Oak's kerf of 44 is 4.4 mm.
    task->setScale(10);
    task->setLengthUnit("mm");
    const struct {
        const char* name;
        const char* spec;
        int32_t kerf, stock;
    } raws[] = {
        {"Birch", "Birch", 0, 5},   // warned
        {"Birch 2440 x 1220.5 (B)", "Birch", 0, 5},  // warned, the sizes once
        {"", "Birch", 0, -1},       // warned, by its material
        {"Spare", "Birch", 0, 0},   // none in stock
        {"Pine", "Pine", 0, -1},    // no part of its material
        {"Oak", "Oak", 44, -1},     // has a kerf
    };
    for (const auto& r : raws) {
        const auto raw = AddRaw(*task, 24400, 12205, r.stock);
        raw->setName(r.name);
        raw->setSpec(r.spec);
        raw->setCutWidth(r.kerf);
    }
    // The third raw has no name and no end in Y, so its warning is made from its material and
    // reads "Birch 2440 x Infinite".
    task->Raws()->Item(2)->setYSize(-1);
    for (const char* spec : {"Birch", "Oak"})
        AddPart(*task, spec, 6000, 4000, 3)->setSpec(spec);
    task->SaveToFile(file);

    const BatchRun run = Batch({"--batch", "--range", "20", file});
    ASSERT_EQ(run.status, kBatchOk) << run.err;
    // The whole of err is compared, so a line for Spare, Pine or Oak would fail the test just as a
    // missing one would. The sizes are added to the plain name "Birch" but not repeated for the
    // name that already has them.
    EXPECT_EQ(run.err,
              "vorncalc: warning: Birch 2440 x 1220.5: saw kerf is 0 mm; parts are laid out without a saw cut "
              "between them\n"
              "vorncalc: warning: Birch 2440 x 1220.5 (B): saw kerf is 0 mm; parts are laid out without a saw cut "
              "between them\n"
              "vorncalc: warning: Birch 2440 x Infinite: saw kerf is 0 mm; parts are laid out without a saw cut "
              "between them\n");
    EXPECT_NE(run.out.find("pieces 6/6"), std::string::npos) << run.out;
}

TEST_F(BatchTest, ARangeTooWideForTheMemoryStopsWithAMessageAndLeavesTheFile)
{
    const auto task = kw::CoTask::Create();
    AddRaw(*task, 2440, 1220, -1);
    // Lengths run from 100 to 100 + 36 x 13 = 568 and widths from 80 to 80 + 22 x 11 = 322, so
    // each part fits the board. 37 and 23 share no factor, so the pair of sizes would first repeat
    // at i = 851 and all 300 kinds differ.
    for (int i = 0; i < 300; ++i)
        AddPart(*task, "P" + std::to_string(i), 100 + i % 37 * 13, 80 + i % 23 * 11, 1 + i % 5);
    task->SaveToFile(file);
    const std::string before = ReadAll(file);
    // A fixed limit of 6000000 bytes, the "6 MB" of the message, makes the search run short on a
    // computer of any size.
    setenv("KERFWISE_MEMORY_LIMIT", "6000000", 1);
    const BatchRun run = Batch({"--batch", "--range", "1000", file});
    unsetenv("KERFWISE_MEMORY_LIMIT");
    EXPECT_EQ(run.status, kBatchFailed);
    EXPECT_NE(run.err.find("vorncalc: range 1000 on 300 part kinds needs more memory than this computer can give: "
                           "its candidates would take more than the 6 MB free for them; choose a smaller range"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadAll(file), before);

    // A range no computer has the memory for is refused before the search.
    const BatchRun widest = Batch({"--batch", "--range", "2147483647", file});
    EXPECT_EQ(widest.status, kBatchFailed);
    EXPECT_NE(widest.err.find("vorncalc: range 2147483647 on 300 part kinds needs more memory"), std::string::npos)
        << widest.err;
    EXPECT_NE(widest.err.find(" are free for them; choose a smaller range"), std::string::npos) << widest.err;
    EXPECT_EQ(ReadAll(file), before);
}

TEST_F(BatchTest, ProtectedLockedLongNamedAndLinkedTaskFiles)
{
    SaveTask();
    const std::string task = ReadAll(file);
    for (const bool best : {false, true}) {
        for (const kw::test::FileCase c : kw::test::kAllFileCases) {
            SCOPED_TRACE(best ? "best search" : "plain search");
            // A fresh folder for each case. It is declared before the situation, so it is
            // destroyed after it and outlives whatever the situation does on its way out.
            const kw::test::TempDir folder;
            const kw::test::FileSituation situation(folder, c, ".vnt", task);
            std::vector<std::string> args = {"--batch", "--range", "20"};
            if (best)
                args.insert(args.end(), {"--best", "--progress", "--time-limit", "5"});
            // The double dash ends the options, so the path that follows is taken as the file.
            args.insert(args.end(), {"--", situation.path()});
            const BatchRun run = Batch(args);
            situation.expectOutcome(run.status == kBatchOk, run.err);
            // A file that cannot be saved is refused before any search.
            if (situation.refuses()) {
                // The best search runs with --progress, so a "best so far" in err would betray
                // that it had begun before the file was refused.
                EXPECT_EQ(run.err.find("best so far"), std::string::npos) << run.err;
            }
        }
    }
}

TEST_F(BatchTest, HelpVersionAndOptionsAfterTheDoubleDash)
{
    // The file exists, so the two --range cases below can fail for their value alone.
    SaveTask();
    // "-5" directly after --range is taken as its value and refused as a number, not as an unknown
    // option. The last two cases differ by the double dash: without it "-x.vnt" is a bad option,
    // with it a file name, which then fails because there is no such file.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string out, err;
    } cases[] = {
        {{"--help"}, kBatchOk, "Usage: vorncalc [options]", ""},
        {{"--version"}, kBatchOk, "vorncalc ", ""},
        {{"--batch", "--range", "-5", file}, kBatchBadArguments, "", "--range takes a whole number"},
        {{"--batch", "--range", "abc", file}, kBatchBadArguments, "", "--range takes a whole number"},
        {{"--batch", "-x.vnt"}, kBatchBadArguments, "", "Unknown option 'x.vnt'"},
        {{"--batch", "--", "-x.vnt"}, kBatchFailed, "", "Cannot read task file '-x.vnt'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const BatchRun run = Batch(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

TEST_F(BatchTest, ProgressEndsWithGenerationBestRateAndTime)
{
    SaveTask();
    const BatchRun quiet = Batch({"--batch", "--range", "50", file});
    // The quiet run has written its layout into the file. Saving the task again lets the second
    // run search the same input and reach the same rate.
    SaveTask();
    const BatchRun run = Batch({"--batch", "--range", "50", "--progress", file});
    ASSERT_EQ(run.status, kBatchOk) << run.err;
    // The task's board has kerf 0, which is all there is to say before the search.
    const std::string warning =
        "vorncalc: warning: Raw 1 10 x 6: saw kerf is 0 mm; parts are laid out without a saw cut between them\n";
    // Without --progress the warning is all that err holds. The board of 1000 x 600 units appears
    // as 10 x 6, as a task that sets no scale counts 100 units to one.
    EXPECT_EQ(quiet.err, warning);
    // Skips the 7 characters of ", rate " and takes the 6 of the rate, which fits as long as the
    // rate has two digits before the point.
    const std::string rate = quiet.out.substr(quiet.out.find(", rate ") + 7, 6);  // "nn.nn%"
    EXPECT_NE(run.err.find(", best rate " + rate + ", "), std::string::npos) << run.err << quiet.out;
    // The progress must follow straight after the warning, with nothing before or between them.
    EXPECT_EQ(run.err.rfind(warning + "generation ", 0), 0u) << run.err;
    EXPECT_EQ(run.err.substr(run.err.size() - 3), " s\n");
}

}  // namespace
}  // namespace vorncalc
