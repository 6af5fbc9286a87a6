/*
 * Tests the .cut format in memory first, then through files. TaskBuilder fills a task,
 * WriteCutFile turns it into CR LF lines, and ReadCutFile parses such text into a fresh task.
 * Expected positions follow the record sizes: 8 header lines, 5 per raw, 6 per part, 4 per job
 * plus 4 per cut, a space count and 6 lines per space, then 36 trailer lines. Hand-written files
 * cover odd flags, blank lines and bad counts. The last tests run ExportTask and ImportTask in a
 * temporary folder and check what a failure leaves behind.
 */
#include "legacy/Unit2005.h"

#include "legacy/CodePage.h"
#include "Files.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace legacy {
namespace {

constexpr double kExportTime = 46371.25;  // 15 December 2026, 06:00

// Blank lines are kept as empty strings, because a line's meaning in the format comes from its
// position.
std::vector<std::string> linesOf(const std::string& content)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < content.size()) {
        const size_t end = content.find("\r\n", start);
        // An EXPECT with a break is used because gtest's ASSERT macros return without a value,
        // which a function with a result cannot do.
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        // Without this break, end + 2 would wrap round from npos to 1 and the loop would start
        // again near the front.
        if (end == std::string::npos)
            break;
        lines.push_back(content.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The last line is terminated too, so joined pieces can be appended to each other without a
// separator.
std::string joined(std::initializer_list<std::string> lines)
{
    std::string content;
    for (const auto& line : lines)
        content += line + "\r\n";
    return content;
}

// Builds tasks with helper verbs so that tests read like the task they describe.
class TaskBuilder {
public:
    TaskBuilder() : task(kw::CoTask::Create()) {}

    // Sizes are integers in hundredths of the file's unit: 244000 here is written to the file as
    // 2440.
    std::shared_ptr<kw::IRaw> raw(const std::string& name, int32_t x, int32_t y, int32_t stock)
    {
        auto r = task->Raws()->Add();
        r->setName(name);
        r->setXSize(x);
        r->setYSize(y);
        r->setStockNumber(stock);
        return r;
    }
    std::shared_ptr<kw::IPart> part(const std::string& name, int32_t x, int32_t y, int32_t plan, bool dirYX)
    {
        auto p = task->Parts()->Add();
        p->setName(name);
        p->setXSize(x);
        p->setYSize(y);
        p->setPlanNumber(plan);
        p->setDirYX(dirYX);
        return p;
    }
    std::shared_ptr<kw::IJob> job(int32_t rawIndex, int32_t repeat)
    {
        auto j = task->Jobs()->Add();
        j->setRawIndex(rawIndex);
        j->setRepeat(repeat);
        return j;
    }
    // Takes the cut's own sizes instead of deriving them from the part, so a test turns a cut by
    // swapping them.
    static void cut(kw::IJob& job, int32_t partIndex, int32_t x, int32_t y, int32_t xSize, int32_t ySize)
    {
        auto c = job.Cuts()->Add();
        c->setPartIndex(partIndex);
        c->setX(x);
        c->setY(y);
        c->setXSize(xSize);
        c->setYSize(ySize);
    }
    static void space(kw::IJob& job, const std::string& name, int32_t x, int32_t y, int32_t xSize, int32_t ySize)
    {
        auto s = job.Spaces()->Add();
        s->setName(name);
        s->setX(x);
        s->setY(y);
        s->setXSize(xSize);
        s->setYSize(ySize);
    }

    std::shared_ptr<kw::ITask> task;
};

// Drops the list of missing trailer values that ReadCutFile returns; the test of that list calls
// ReadCutFile directly.
std::shared_ptr<kw::ITask> read(const std::string& content)
{
    auto task = kw::CoTask::Create();
    ReadCutFile(content, *task);
    return task;
}

// The records come to 8 + 5 + 6 + 4 + 4 + 1 + 6 = 34 lines and the trailer adds 36, which makes
// 70. Sizes and positions are divided by 100 and written as reals, so 1250 becomes 12.5 and a size
// of -1 becomes -0.01, while counts and saw settings stay integers. A true DirYX is written as -1,
// but a turned cut as 1.
TEST(WriteCutFile, WritesTheSeventyLinesOfATaskWithOneOfEach)
{
    TaskBuilder b;
    auto raw = b.raw("Board", 244000, 122000, 10);
    raw->setCutWidth(300);
    raw->setCutLength(15);
    raw->setMinCutSize(1000);
    b.part("Door", 70000, 40000, 5, true);
    auto job = b.job(0, 3);
    // 40000 by 70000 is the 70000 by 40000 part with its sides swapped, hence the 1 that ends the
    // cut's four lines.
    TaskBuilder::cut(*job, 0, 1250, 0, 40000, 70000);
    TaskBuilder::space(*job, "", 40300, 0, 203700, -1);
    b.task->setLengthUnit("m");
    b.task->setAreaUnit("m2");
    b.task->setUnitRateLength(12);
    b.task->setUnitRateArea(-4);
    b.task->LayoutsChanged();

    // The expected left numbers are taken from the task after LayoutsChanged, so the list checks
    // that they are written, not how they are counted.
    const auto lines = linesOf(WriteCutFile(*b.task, "tasks/a.vnt", kExportTime));
    const std::vector<std::string> expected = {
        // header
        "Version=3", "1", "1", "1", "300", "15", "0", "0",
        // raw
        "Board", " 2.44000000000000E+0003", " 1.22000000000000E+0003", std::to_string(raw->LeftNumber()), "10",
        // part
        "Door", " 7.00000000000000E+0002", " 4.00000000000000E+0002", std::to_string(b.task->Parts()->Item(0)->LeftNumber()),
        "5", "-1",
        // job, its cut and its space
        "0", "3", "0", "1",
        "0", " 1.25000000000000E+0001", " 0.00000000000000E+0000", "1",
        "1",
        "", " 4.03000000000000E+0002", " 0.00000000000000E+0000", " 2.03700000000000E+0003", "-1.00000000000000E-0002", "1",
        // trailer
        "tasks/a.vnt", " 4.63712500000000E+0004", "", "", "", "", "", "0",
        "1", "0", "16777215", "1", "0", "16777215", "1", "0", "13421772",
        "m", "m2", "12", "-4", "0", "0", "", "1000", "FALSE", "FALSE", "0", "100", "1", "0",
        "FALSE", "TRUE", "TRUE", "0", "0",
    };
    EXPECT_EQ(lines.size(), 70u);
    EXPECT_EQ(lines, expected);
}

// A cut's record holds no sizes, just this flag, so the flag has to tell the reader which way to
// lay the part. The 250 by 100 cut matches neither way and gets 0, which reads back as the part's
// own 300 by 200.
TEST(WriteCutFile, TurnedFlagComparesTheCutWithItsPartTurned)
{
    TaskBuilder b;
    b.raw("r", 1000, 1000, 1);
    b.part("square", 300, 300, 1, false);
    b.part("oblong", 300, 200, 1, false);
    auto job = b.job(0, 1);
    TaskBuilder::cut(*job, 0, 0, 0, 300, 300);  // square: always turned
    TaskBuilder::cut(*job, 1, 0, 0, 300, 200);  // as the part
    TaskBuilder::cut(*job, 1, 0, 0, 200, 300);  // turned
    TaskBuilder::cut(*job, 1, 0, 0, 250, 100);  // neither

    const auto lines = linesOf(WriteCutFile(*b.task, "t.vnt", kExportTime));
    // Index of the first cut's first line: 8 header lines, 5 for the raw, 6 for each of the two
    // parts and 4 for the job give 29. A cut takes four lines with the flag last, so cut 2 has its
    // flag at 29 + 8 + 3 = 40.
    const size_t firstCut = 8 + 5 + 2 * 6 + 4;
    for (const auto& [cut, flag] : std::vector<std::pair<int, std::string>>{{0, "1"}, {1, "0"}, {2, "1"}, {3, "0"}}) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(lines.at(firstCut + 4 * cut + 3), flag);
    }
}

// The header's saw settings come from the first raw, so a task without raws has none to write.
TEST(WriteCutFile, FailsClearlyWithoutRawsOrWithABadPartIndex)
{
    TaskBuilder empty;
    EXPECT_THROW(WriteCutFile(*empty.task, "t.vnt", kExportTime), CutFileError);

    TaskBuilder b;
    b.raw("r", 1000, 1000, 1);
    b.part("p", 100, 100, 1, false);
    // The task has one part, so 0 is the one valid index, and the message must name the bad 5.
    TaskBuilder::cut(*b.job(0, 1), 5, 0, 0, 100, 100);
    try {
        WriteCutFile(*b.task, "t.vnt", kExportTime);
        FAIL() << "expected CutFileError";
    } catch (const CutFileError& e) {
        EXPECT_NE(std::string(e.what()).find("part index 5"), std::string::npos) << e.what();
    }
}

TEST(CutFile, RoundTripKeepsEveryValueTheFormatCarries)
{
    TaskBuilder b;
    const auto firstRaw = b.raw("中密度板 18mm", 244050, 122025, 20);
    // Only the first raw gets saw settings, so finding them on the second raw after reading shows
    // that the reader applied the header to both.
    firstRaw->setCutWidth(320);
    firstRaw->setCutLength(-1);
    firstRaw->setMinCutSize(1500);
    b.raw("", -100, -1, -1);  // unlimited
    b.part("门板", 70012, 39988, 4, true);
    b.part("侧板", 50000, 50000, -1, false);
    b.part("背板", 120000, 30000, 2, false);
    auto first = b.job(0, 2);
    TaskBuilder::cut(*first, 0, 0, 0, 70012, 39988);
    TaskBuilder::cut(*first, 0, 70312, 0, 39988, 70012);
    TaskBuilder::cut(*first, 1, 0, 40288, 50000, 50000);
    TaskBuilder::space(*first, "余料", 110600, 0, 133450, 122025);
    auto second = b.job(1, 1);
    TaskBuilder::cut(*second, 2, 5, 7, 120000, 30000);
    TaskBuilder::space(*second, "", 0, 30300, -1, -1);
    b.job(-1, 0);  // a job without a raw
    b.task->setLengthUnit("米");
    b.task->setAreaUnit("平方米");
    b.task->setUnitRateLength(35);
    b.task->setUnitRateArea(120);
    b.task->LayoutsChanged();

    const auto in = read(WriteCutFile(*b.task, "作业/任务.vnt", kExportTime));
    // Values that the file has no line for are compared with freshly added objects of another
    // task, so the checks do not depend on what the defaults are.
    const auto fresh = kw::CoTask::Create();
    const auto newRaw = fresh->Raws()->Add();
    const auto newPart = fresh->Parts()->Add();
    const auto newJob = fresh->Jobs()->Add();

    ASSERT_EQ(in->Raws()->Count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("raw " + std::to_string(i));
        const auto want = b.task->Raws()->Item(i);
        const auto got = in->Raws()->Item(i);
        EXPECT_EQ(got->Name(), want->Name());
        EXPECT_EQ(got->XSize(), want->XSize());
        EXPECT_EQ(got->YSize(), want->YSize());
        EXPECT_EQ(got->StockNumber(), want->StockNumber());
        // The file keeps the saw settings once: the first raw's, for all.
        EXPECT_EQ(got->CutWidth(), firstRaw->CutWidth());
        EXPECT_EQ(got->CutLength(), firstRaw->CutLength());
        EXPECT_EQ(got->MinCutSize(), firstRaw->MinCutSize());
        EXPECT_EQ(got->RawType(), newRaw->RawType());
    }
    ASSERT_EQ(in->Parts()->Count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("part " + std::to_string(i));
        const auto want = b.task->Parts()->Item(i);
        const auto got = in->Parts()->Item(i);
        EXPECT_EQ(got->Name(), want->Name());
        EXPECT_EQ(got->XSize(), want->XSize());
        EXPECT_EQ(got->YSize(), want->YSize());
        EXPECT_EQ(got->PlanNumber(), want->PlanNumber());
        EXPECT_EQ(got->DirYX(), want->DirYX());
        // The part record has one direction flag, for DirYX; DirXY reads as true whichever way
        // that flag is set.
        EXPECT_TRUE(got->DirXY());
        EXPECT_EQ(got->DirXZ(), newPart->DirXZ());
        EXPECT_EQ(got->PartType(), newPart->PartType());
    }
    ASSERT_EQ(in->Jobs()->Count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("job " + std::to_string(i));
        const auto want = b.task->Jobs()->Item(i);
        const auto got = in->Jobs()->Item(i);
        // The file has no line for a job's name, so the reader numbers the jobs from 1: index 0
        // becomes 作业1.
        EXPECT_EQ(got->Name(), "作业" + std::to_string(i + 1));
        EXPECT_EQ(got->RawIndex(), want->RawIndex());
        EXPECT_EQ(got->Repeat(), want->Repeat());
        // The job record has no size either. The size is taken from the raw that the job points
        // to, and a job with raw index -1 keeps the size of a new job.
        if (want->RawIndex() >= 0) {
            EXPECT_EQ(got->XSize(), b.task->Raws()->Item(want->RawIndex())->XSize());
            EXPECT_EQ(got->YSize(), b.task->Raws()->Item(want->RawIndex())->YSize());
        } else {
            EXPECT_EQ(got->XSize(), newJob->XSize());
        }
        ASSERT_EQ(got->Cuts()->Count(), want->Cuts()->Count());
        for (int32_t c = 0; c < want->Cuts()->Count(); ++c) {
            SCOPED_TRACE("cut " + std::to_string(c));
            const auto w = want->Cuts()->Item(c);
            const auto g = got->Cuts()->Item(c);
            EXPECT_EQ(std::make_tuple(g->PartIndex(), g->X(), g->Y(), g->XSize(), g->YSize()),
                      std::make_tuple(w->PartIndex(), w->X(), w->Y(), w->XSize(), w->YSize()));
            // Turned when the sizes are the part's swapped, unless the part is square.
            const auto part = b.task->Parts()->Item(w->PartIndex());
            // The 39988 by 70012 cut of the 70012 by 39988 part counts as turned. The first
            // comparison excludes the 50000 square, which is written with flag 1 but has to read
            // back as kDirXY.
            const bool turned = w->XSize() != part->XSize() && w->XSize() == part->YSize();
            EXPECT_EQ(g->Direction(), turned ? kw::kDirYX : kw::kDirXY);
        }
        ASSERT_EQ(got->Spaces()->Count(), want->Spaces()->Count());
        for (int32_t s = 0; s < want->Spaces()->Count(); ++s) {
            SCOPED_TRACE("space " + std::to_string(s));
            const auto w = want->Spaces()->Item(s);
            const auto g = got->Spaces()->Item(s);
            EXPECT_EQ(std::make_tuple(g->Name(), g->X(), g->Y(), g->XSize(), g->YSize()),
                      std::make_tuple(w->Name(), w->X(), w->Y(), w->XSize(), w->YSize()));
        }
    }
    EXPECT_EQ(in->LengthUnit(), "米");
    EXPECT_EQ(in->AreaUnit(), "平方米");
    EXPECT_EQ(in->UnitRateLength(), 35);
    EXPECT_EQ(in->UnitRateArea(), 120);
}

// A hand-written file: header, raws, parts, jobs, then the trailer.
std::string cutFile(std::initializer_list<std::string> body, const std::string& trailerUnits = "m\r\nm2\r\n3.5\r\n4.5\r\n")
{
    std::string content = "Version=3\r\n";
    for (const auto& line : body)
        content += line + "\r\n";
    content += joined({"t.vnt", "1", "", "", "", "", "", "0", "1", "0", "16777215", "1", "0", "16777215", "1", "0",
                       "13421772"});
    // Appended as it stands, so unlike the body lines this text must bring its own CR LF after
    // each value.
    content += trailerUnits;
    // The 2 is followed by eight lines that the exported file above, with 0 in that place, does
    // not have. A reader has to pass over them to reach the values behind.
    content += joined({"0", "2", "a", "b", "c", "d", "x", "y", "z", "w", "", "0", "FALSE", "FALSE", "0", "100", "1",
                       "0", "FALSE", "TRUE", "TRUE", "0", "0"});
    return content;
}

// The job's third line, 1, brings three more lines before the cut count 4. Flags 1 and -1 turn the
// 3 by 2 part into 200 by 300, while 0 and 512 leave it at 300 by 200: 512, like the part's 256,
// has its low eight bits clear and counts as false.
TEST(ReadCutFile, TakesCutSizesFromThePartAndTheTurnedFlag)
{
    const auto task = read(cutFile({"1", "1", "1", "300", "15", "0", "0",
                                    "r", "10", "10", "0", "1",
                                    "p", "3", "2", "0", "1", "256",
                                    "0", "1", "1", "g1", "g2", "g3", "4",
                                    "0", "0", "0", "1",
                                    "0", "0", "0", "0",
                                    "0", "0", "0", "-1",
                                    "0", "0", "0", "512",
                                    "0"}));
    const auto part = task->Parts()->Item(0);
    EXPECT_FALSE(part->DirYX()) << "256 has no low bits set";
    EXPECT_TRUE(part->DirXY());
    const auto cuts = task->Jobs()->Item(0)->Cuts();
    ASSERT_EQ(cuts->Count(), 4);
    const std::pair<int32_t, int32_t> sizes[] = {{200, 300}, {300, 200}, {200, 300}, {300, 200}};
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::make_pair(cuts->Item(i)->XSize(), cuts->Item(i)->YSize()), sizes[i]);
        EXPECT_EQ(cuts->Item(i)->Direction(), sizes[i].first == 200 ? kw::kDirYX : kw::kDirXY);
    }
    EXPECT_EQ(task->UnitRateLength(), 4) << "3.5 rounds to even";
    EXPECT_EQ(task->UnitRateArea(), 4) << "4.5 rounds to even";
    EXPECT_EQ(task->LengthUnit(), "m");
}

// A file that stops after complete records is accepted. Values found are kept, the others stay at
// their defaults, and their names are returned in file order. The second case ends after the
// length rate of 7, so two names remain.
TEST(ReadCutFile, AFileEndingBeforeItsTrailerNamesWhatIsMissing)
{
    const std::string records = joined({"Version=3", "1", "0", "0", "300", "-1", "0", "0", "r", "10", "10", "0", "1"});
    const std::string trailerStart = joined({"t.vnt", "1", "", "", "", "", "", "0", "1", "0", "16777215", "1", "0",
                                             "16777215", "1", "0", "13421772"});
    const auto defaults = kw::CoTask::Create();
    const auto defaultRaw = defaults->Raws()->Add();
    const struct {
        std::string content;
        std::vector<std::string> missing;
    } cases[] = {
        {records, {"the length unit", "the area unit", "the rate per length unit", "the rate per area unit",
                   "the minimum cut size"}},
        {records + trailerStart + joined({"cm", "cm x cm", "7"}), {"the rate per area unit", "the minimum cut size"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing.size());
        auto task = kw::CoTask::Create();
        EXPECT_EQ(ReadCutFile(c.content, *task), c.missing);
        EXPECT_EQ(task->UnitRateArea(), defaults->UnitRateArea());
        // The cut width stands in the header and is set even without a trailer, while the minimum
        // cut size stands in the trailer and is not.
        EXPECT_EQ(task->Raws()->Item(0)->CutWidth(), 300);
        EXPECT_EQ(task->Raws()->Item(0)->MinCutSize(), defaultRaw->MinCutSize());
    }
    EXPECT_EQ(MissingValuesWarning({"the area unit", "the minimum cut size"}),
              "The file ends before its trailer is complete: the area unit and the minimum cut size were "
              "missing and keep their defaults.");
    // An empty list gives an empty text, so a caller can tell from the result whether there is
    // anything to report.
    EXPECT_EQ(MissingValuesWarning({}), "");
}

TEST(ReadCutFile, AcceptsAnEmptyTaskAndToleratesHeaderLineSeven)
{
    const auto task = read(cutFile({"0", "0", "0", "300", "15", "whatever", "0"}));
    EXPECT_EQ(task->Raws()->Count(), 0);
    EXPECT_EQ(task->Parts()->Count(), 0);
    EXPECT_EQ(task->Jobs()->Count(), 0);
    EXPECT_EQ(task->UnitRateArea(), 4);
}

// The values after the blank line are taken in order: 1.5 gives the X size 150 and 2.5 the Y size
// 250. The stock number is 9 and not 7, because the left number comes before it in a raw's record.
TEST(ReadCutFile, ABlankLineBeforeANumberShiftsTheLaterValues)
{
    // The empty line before the raw's X size makes Y read X's value and the
    // left number read Y's; the stock number then takes the left number.
    const auto task = read(cutFile({"1", "0", "0", "0", "0", "0", "0",
                                    "r", "", "1.5", "2.5", "7", "9"}));
    const auto raw = task->Raws()->Item(0);
    EXPECT_EQ(raw->XSize(), 150);
    EXPECT_EQ(raw->YSize(), 250);
    EXPECT_EQ(raw->StockNumber(), 9);
}

TEST(ReadCutFile, FailuresNameTheLineAndWhatWasExpected)
{
    const std::string header = "1\r\n1\r\n1\r\n0\r\n0\r\n0\r\n0\r\nr\r\n10\r\n10\r\n0\r\n1\r\np\r\n1\r\n1\r\n0\r\n1\r\n0\r\n";
    const struct {
        const char* name;
        std::string content;
        std::vector<std::string> pieces;
    } cases[] = {
        {"wrong version", "Version=2\r\n0\r\n0\r\n0\r\n", {"not a Lindar 2005 task file", "Version=3"}},
        {"empty file", "", {"not a Lindar 2005 task file"}},
        {"count not an integer", "Version=3\r\n1.0\r\n", {"line 2", "the number of raws", "\"1.0\""}},
        {"count past the end", "Version=3\r\n0\r\n0\r\n", {"line 4", "the number of jobs", "end of the file"}},
        {"count beyond the file", "Version=3\r\n2000000000\r\n0\r\n", {"line 2", "the number of raws"}},
        {"bad real", "Version=3\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\nr\r\n1O\r\n", {"line 10", "raw 1's X size", "\"1O\""}},
        {"raw index", "Version=3\r\n" + header + "1\r\n", {"line 20", "raw index 1", "1 raws"}},
        {"part index",
         "Version=3\r\n" + header + "0\r\n1\r\n0\r\n1\r\n-1\r\n0\r\n0\r\n0\r\n0\r\n",
         {"line 24", "part index -1", "1 parts"}},
        {"spaces beyond the file",
         "Version=3\r\n" + header + "0\r\n1\r\n0\r\n0\r\n1000\r\n",
         {"line 24", "job 1's spaces", "1000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = kw::CoTask::Create();
        try {
            ReadCutFile(c.content, *task);
            ADD_FAILURE() << "expected CutFileError";
        } catch (const CutFileError& e) {
            // Every piece must occur, so a message with the right line but the wrong field or
            // value still fails.
            for (const auto& piece : c.pieces)
                EXPECT_NE(std::string(e.what()).find(piece), std::string::npos) << e.what() << " lacks " << piece;
        }
    }
}

using test::TempDir;
using test::readFile;
using test::fileCount;

// A saved task with one of each, for the file-level tests.
std::string saveSampleTask(const TempDir& dir, const std::string& name)
{
    // The Chinese names and unit send text through the conversion to the file's GBK and back.
    TaskBuilder b;
    b.raw("中密度板", 244000, 122000, 5);
    b.part("门板", 70000, 40000, 2, true);
    auto job = b.job(0, 1);
    TaskBuilder::cut(*job, 0, 0, 0, 40000, 70000);
    TaskBuilder::space(*job, "余料", 40300, 0, 203700, 122000);
    b.task->setLengthUnit("米");
    b.task->LayoutsChanged();
    b.task->SaveToFile(dir.file(name));
    return dir.file(name);
}

TEST(ExportImport, AnExportedTaskImportsOverAnotherTaskFile)
{
    TempDir dir;
    const auto source = saveSampleTask(dir, "a.vnt");
    ExportTask(source, dir.file("a.cut"));
    ExportTask(source, dir.file("again.cut"));
    auto first = linesOf(readFile(dir.file("a.cut")));
    auto second = linesOf(readFile(dir.file("again.cut")));
    ASSERT_EQ(first.size(), 70u);
    // Index 34 is 8 header lines, 5 for the raw, 6 for the part and 15 for the job: its own 4, the
    // cut's 4, the space count and the space's 6. The date follows at index 35, which is the line
    // erased below.
    EXPECT_EQ(first[8 + 5 + 6 + 15], source) << "the trailer starts with the task path";
    first.erase(first.begin() + 8 + 5 + 6 + 15 + 1);
    second.erase(second.begin() + 8 + 5 + 6 + 15 + 1);
    EXPECT_EQ(first, second) << "two exports differ only in the date line";

    // The old content is no task, so the import cannot depend on loading the file that it
    // replaces.
    const auto target = dir.write("b.vnt", "old");
    ImportTask(dir.file("a.cut"), target);
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(target);
    EXPECT_EQ(task->Decimals(), 2);
    ASSERT_EQ(task->Jobs()->Count(), 1);
    const auto job = task->Jobs()->Item(0);
    EXPECT_EQ(job->Name(), "作业1");
    EXPECT_EQ(job->XSize(), 244000);
    EXPECT_EQ(job->Spaces()->Item(0)->Name(), "余料");
    EXPECT_EQ(job->Cuts()->Item(0)->XSize(), 40000);
    EXPECT_EQ(task->Raws()->Item(0)->UsedNumber(), 1) << "the import recomputes the layouts' use";
    EXPECT_EQ(task->Parts()->Item(0)->Name(), "门板");
    EXPECT_EQ(task->LengthUnit(), "米");
    // The four are a.vnt, a.cut, again.cut and b.vnt. Hidden files count too, so a leftover
    // temporary file would make five.
    EXPECT_EQ(fileCount(dir), 4u) << "no temporary files are left";
}

// The target starts as a full task, so the zero counts show that an import replaces the old
// records and does not add to them. Import accepts a file without raws, although export refuses to
// write one.
TEST(ExportImport, AFileWithNoRecordsImportsAsAnEmptyTask)
{
    TempDir dir;
    const auto target = saveSampleTask(dir, "a.vnt");
    ImportTask(dir.write("empty.cut", cutFile({"0", "0", "0", "0", "0", "0", "0"})), target);
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(target);
    EXPECT_EQ(task->Raws()->Count(), 0);
    EXPECT_EQ(task->Parts()->Count(), 0);
    EXPECT_EQ(task->Jobs()->Count(), 0);
}

// Covers three stages of failure: a source that loads but has no raws, a source that is missing,
// and an output folder that does not exist. The first and last give CutFileError, while the failed
// load comes through as StoreError.
TEST(ExportImport, AFailedExportKeepsTheOldOutputAndCreatesNone)
{
    TempDir dir;
    const auto old = dir.write("old.cut", "old content");
    const auto empty = dir.file("empty.vnt");
    kw::CoTask::Create()->SaveToFile(empty);
    try {
        ExportTask(empty, old);
        FAIL() << "a task without raws cannot be exported";
    } catch (const CutFileError& e) {
        EXPECT_NE(std::string(e.what()).find("old.cut"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("no raws"), std::string::npos) << e.what();
    }
    EXPECT_EQ(readFile(old), "old content");

    EXPECT_THROW(ExportTask(dir.file("missing.vnt"), dir.file("new.cut")), kw::StoreError);
    EXPECT_FALSE(std::filesystem::exists(dir.file("new.cut")));
    EXPECT_THROW(ExportTask(saveSampleTask(dir, "a.vnt"), dir.file("no/such/folder/x.cut")), CutFileError);
    // The three are old.cut, empty.vnt and a.vnt.
    EXPECT_EQ(fileCount(dir), 3u) << "no temporary files are left";
}

// The bad lines sit at different depths of the file, yet the target must not change in any case,
// so nothing may be written to it before the whole input has been accepted.
TEST(ExportImport, AFailedImportLeavesTheTaskFileByteIdentical)
{
    TempDir dir;
    const auto target = saveSampleTask(dir, "a.vnt");
    const std::string before = readFile(target);
    const struct {
        const char* name;
        std::string content;
        const char* piece;
    } cases[] = {
        {"wrong version", "Version=4\r\n0\r\n0\r\n0\r\n", "not a Lindar 2005 task file"},
        {"bad count", "Version=3\r\nthree\r\n", "line 2"},
        {"bad raw index", cutFile({"0", "0", "1", "0", "0", "0", "0", "0", "1", "0", "0", "0"}), "raw index 0"},
        {"not GBK", cutFile({"1", "0", "0", "0", "0", "0", "0", "\xFF\xFF", "1", "1", "0", "1"}), "line 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cut = dir.write("bad.cut", c.content);
        try {
            ImportTask(cut, target);
            ADD_FAILURE() << "expected CutFileError";
        } catch (const CutFileError& e) {
            EXPECT_NE(std::string(e.what()).find("bad.cut"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.piece), std::string::npos) << e.what();
        }
        EXPECT_EQ(readFile(target), before);
    }
    // Neither a missing file nor a folder can be read. Opening a folder may succeed on Linux and
    // just the reading fail, so the read has to be checked too; otherwise the empty result would
    // be reported as a wrong format.
    for (const auto& unreadable : {dir.file("missing.cut"), dir.path().string()}) {
        SCOPED_TRACE(unreadable);
        const std::string error = kw::test::errorOf<CutFileError>([&] { ImportTask(unreadable, target); });
        EXPECT_NE(error.find("Cannot"), std::string::npos) << error;
        EXPECT_EQ(error.find("Lindar"), std::string::npos) << error;
        EXPECT_EQ(readFile(target), before);
    }
}

}  // namespace
}  // namespace legacy
