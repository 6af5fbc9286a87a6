#include <gtest/gtest.h>

#include <tuple>

#include "Art.h"
#include "cutstats/SawStats.h"

namespace cutstats {
namespace {

using test::ParseArt;

using SizeList = std::vector<std::tuple<int32_t, int32_t, int64_t>>;

// Size and count of each offcut, in the list's order.
SizeList Sizes(const std::vector<OffcutSize>& offcuts) {
    SizeList out;
    for (const OffcutSize& o : offcuts) out.emplace_back(o.xSize, o.ySize, o.count);
    return out;
}

// A task of scale 1 with one raw the size of the drawings and one job per
// drawing, laid on that raw.
class SawStatsTest : public ::testing::Test {
protected:
    // The raw is 100 x 40 to match drawings of 10 columns and 4 rows at 10 units a character.
    // AddJob does not compare the two, so a drawing of another size would give figures for the
    // wrong board.
    void SetUp() override {
        task->setScale(1);
        task->setDecimals(1);
        const auto raw = task->Raws()->Add();
        raw->setXSize(100);
        raw->setYSize(40);
        // Without a kerf the cuts take no material, and the waste sizes are whole multiples of a
        // cell.
        raw->setCutWidth(0);
        task->Parts()->Add()->setName("part");
    }

    void AddJob(const std::vector<std::string>& art, int32_t repeat) {
        const auto job = task->Jobs()->Add();
        job->setRawIndex(0);
        job->setRepeat(repeat);
        // The loop holds a member of the temporary Art, which keeps the whole of it alive until
        // the loop ends.
        for (const Rect& r : ParseArt(art).boxes) {
            const auto cut = job->Cuts()->Add();
            cut->setPartIndex(0);
            cut->setX(r.x);
            cut->setY(r.y);
            cut->setXSize(r.xSize);
            cut->setYSize(r.ySize);
        }
    }

    std::shared_ptr<kw::ITask> task = kw::CoTask::Create();
};

TEST_F(SawStatsTest, JobFiguresArePerBoardAndTimesTheRepeat) {
    AddJob({"AAAA......", "AAAA......", "..........", ".........."}, 3);
    // Cut at x=40 (40), then y=20 in the left strip (40): waste 60 x 40 and 40 x 20.
    const JobSawFigures f = JobSawStats(*task, 0, {30, 20});
    EXPECT_EQ(f.perBoard.cutCount, 2);
    EXPECT_EQ(f.perBoard.cutLength, 80);
    EXPECT_EQ(f.inAll.cutCount, 6);
    EXPECT_EQ(f.inAll.cutLength, 240);
    EXPECT_EQ(Sizes(f.inAll.offcuts), (SizeList{{60, 40, 3}, {40, 20, 3}}));
    // A larger minimum keeps only the larger piece.
    EXPECT_EQ(Sizes(JobSawStats(*task, 0, {50, 20}).perBoard.offcuts), (SizeList{{60, 40, 1}}));
}

// Trims of 10 on the left, right and top, a kerf of 2 inside each trim:
//   ..........      top trim cut at y=8 along the whole board (100),
//   .AAAA.....      then the left one at x=8 and the right one at x=90
//   .AAAA.....      below it (30 each); then x=50 beside A (30), leaving
//   .AAAA.....      38 x 30 of waste. The trims are no offcuts.
TEST_F(SawStatsTest, TheSawTakesTheTrimsOffFirstAndTheirLengthCounts) {
    const auto raw = task->Raws()->Item(0);
    raw->setCutWidth(2);
    raw->setTrimLeft(10);
    raw->setTrimRight(10);
    raw->setTrimTop(10);
    AddJob({"..........", ".AAAA.....", ".AAAA.....", ".AAAA....."}, 2);
    const JobSawFigures f = JobSawStats(*task, 0, {30, 8});
    EXPECT_EQ(f.tree.trimCuts, 3u);
    EXPECT_EQ(f.tree.cuts, (std::vector<SawCut>{
                               {false, 8, 0, 100, 1}, {true, 8, 10, 40, 1}, {true, 90, 10, 40, 1}, {true, 50, 10, 40, 1}}));
    EXPECT_EQ(f.perBoard.cutCount, 4);
    EXPECT_EQ(f.perBoard.cutLength, 190);
    EXPECT_EQ(f.inAll.cutLength, 380);
    EXPECT_EQ(Sizes(f.perBoard.offcuts), (SizeList{{38, 30, 1}}));

    // A part laid before the board was trimmed loses what lies in the trim.
    task->Jobs()->Item(0)->Cuts()->Item(0)->setX(0);
    const CutTree cutDown = JobSawStats(*task, 0, {30, 8}).tree;
    EXPECT_EQ(cutDown.trimCuts, 3u);
    EXPECT_EQ(cutDown.cuts.back(), (SawCut{true, 40, 10, 40, 1}));

    // A trim thinner than a kerf: the saw runs over the board's edge, clear
    // of the usable board.
    EXPECT_EQ(TrimCuts({0, 0, 100, 40}, {1, 0, 99, 40}, 2), (std::vector<SawCut>{{true, -1, 0, 40, 1}}));

    // A board without parts is not sawn at all.
    task->Jobs()->Item(0)->Cuts()->Delete(0);
    EXPECT_EQ(JobSawStats(*task, 0, {30, 8}).perBoard.cutCount, 0);
}

TEST_F(SawStatsTest, TaskFiguresAddTheJobsAndJoinOffcutsOfOneSize) {
    AddJob({"AAAA......", "AAAA......", "..........", ".........."}, 2);
    AddJob({"AAAAAAAAAA", "AAAAAAAAAA", "..........", ".........."}, 1);
    task->Jobs()->Add();  // a job without a raw adds nothing
    AddJob({"AAAA......", "AAAA......", "..........", ".........."}, 1);
    const SawFigures all = TaskSawStats(*task, {30, 20});
    EXPECT_EQ(all.cutCount, 2 * 2 + 1 + 2);
    EXPECT_EQ(all.cutLength, 2 * 80 + 100 + 80);
    EXPECT_EQ(Sizes(all.offcuts), (SizeList{{60, 40, 3}, {100, 20, 1}, {40, 20, 3}}));
    EXPECT_EQ(OffcutList(*task, all.offcuts), "60.0 × 40.0 (3), 100.0 × 20.0 (1), 40.0 × 20.0 (3)");
}

// Pieces of one size from boards of two materials are no one kind of offcut:
// the task's list keeps them apart and says which is which.
TEST_F(SawStatsTest, OffcutsOfOtherMaterialsAreCountedAndListedApart) {
    task->setLengthUnit("mm");
    const auto oak = task->Raws()->Item(0);
    oak->setSpec("Oak");
    oak->setZSize(19);
    const auto hdf = task->Raws()->Add();
    hdf->Assign(*oak);
    hdf->setSpec("HDF");
    hdf->setZSize(3);
    AddJob({"AAAA......", "AAAA......", "..........", ".........."}, 2);
    AddJob({"AAAA......", "AAAA......", "..........", ".........."}, 1);
    task->Jobs()->Item(1)->setRawIndex(1);
    AddJob({"AAAAAAAAAA", "AAAAAAAAAA", "..........", ".........."}, 1);
    const SawFigures all = TaskSawStats(*task, {30, 20});
    EXPECT_EQ(Sizes(all.offcuts), (SizeList{{60, 40, 2}, {100, 20, 1}, {40, 20, 2}, {60, 40, 1}, {40, 20, 1}}));
    EXPECT_EQ(OffcutList(*task, all.offcuts),
              "Oak, 19.0 mm: 60.0 × 40.0 (2), 100.0 × 20.0 (1), 40.0 × 20.0 (2); HDF, 3.0 mm: 60.0 × 40.0 (1), "
              "40.0 × 20.0 (1)");
    // One material needs no name.
    EXPECT_EQ(OffcutList(*task, JobSawStats(*task, 1, {30, 20}).inAll.offcuts), "60.0 × 40.0 (1), 40.0 × 20.0 (1)");
}

// The longer side is held against 300 and the shorter against 100, limits included. So 299 x 500
// passes, as 500 and 299 reach them, while 250 x 120 fails on the longer side and 400 x 99 on the
// shorter.
TEST(OffcutTest, BothSidesReachTheMinimumInEitherOrientation) {
    const MinOffcut min{300, 100};
    const struct {
        Rect waste;
        bool offcut;
    } cases[] = {
        {{0, 0, 300, 100}, true}, {{0, 0, 100, 300}, true}, {{0, 0, 299, 500}, true},
        {{0, 0, 250, 120}, false}, {{0, 0, 400, 99}, false}, {{0, 0, 99, 1000}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.waste.xSize) + " x " + std::to_string(c.waste.ySize));
        EXPECT_EQ(IsOffcut(c.waste, min), c.offcut);
    }
}

TEST(OffcutTest, TheMinimumIsReadInDisplayUnitsWithADefault) {
    const auto task = kw::CoTask::Create();
    task->setScale(100);
    const auto settings = kw::makeMemorySettingsStore();
    const MinOffcut byDefault = ReadMinOffcut(*settings, *task);
    // The defaults are 300 and 100 in display units, times the scale of 100.
    EXPECT_EQ(byDefault.length, 30000);
    EXPECT_EQ(byDefault.width, 10000);
    settings->writeString(kOffcutSection, kOffcutLengthName, "450.5");
    settings->writeString(kOffcutSection, kOffcutWidthName, "-3");  // no usable size
    const MinOffcut stored = ReadMinOffcut(*settings, *task);
    // 450.5 times 100. The unusable width falls back to its default without affecting the stored
    // length.
    EXPECT_EQ(stored.length, 45050);
    EXPECT_EQ(stored.width, 10000);
}

// The default is 300 x 100 mm whatever unit the task is in: in inches a
// minimum of 300 x 100 inches would keep no offcut of any board.
TEST(OffcutTest, TheDefaultMinimumIsAboutAFootByFourInchesInTheTasksUnit) {
    const struct {
        const char* unit;
        int32_t fraction;
        int32_t length, width;  // internal units at scale 1600
    } cases[] = {
        {"mm", 0, 480000, 160000}, {"cm", 0, 48000, 16000}, {"m", 0, 480, 160},        {"in", 0, 19200, 6400},
        {" Inch ", 0, 19200, 6400}, {"", 16, 19200, 6400},  {"pt", 0, 480000, 160000},
    };
    const auto settings = kw::makeMemorySettingsStore();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " 1/" + std::to_string(c.fraction));
        const auto task = kw::CoTask::Create();
        task->setScale(1600);
        task->setLengthUnit(c.unit);
        task->setLengthFraction(c.fraction);
        const MinOffcut min = ReadMinOffcut(*settings, *task);
        EXPECT_EQ(min.length, c.length);
        EXPECT_EQ(min.width, c.width);
    }
}

}  // namespace
}  // namespace cutstats
