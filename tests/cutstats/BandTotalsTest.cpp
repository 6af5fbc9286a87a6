// Band totals against a count made by hand.
#include "cutstats/BandTotals.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

// Scale 10 (tenths of a millimetre). Bands: 0 white with 30 mm extra per
// edge, 1 oak without, 2 never used. Parts: 0 a door 700 x 400 banded white
// all round, 1 a shelf 600 x 300 with oak on top and white on the left,
// 2 a back without bands.
class BandTotalsTest : public ::testing::Test {
protected:
    BandTotalsTest()
    {
        task->setScale(10);
        auto white = task->Bands()->Add();
        white->setName("white");
        white->setExtraLength(300);
        task->Bands()->Add()->setName("oak");
        task->Bands()->Add()->setName("unused");
        auto door = addPart(7000, 4000);
        door->setBandTop(0);
        door->setBandBottom(0);
        door->setBandLeft(0);
        door->setBandRight(0);
        auto shelf = addPart(6000, 3000);
        shelf->setBandTop(1);
        shelf->setBandLeft(0);
        addPart(5000, 5000);
        task->Raws()->Add();
        addJob(3, {0, 0, 1, 2});
        addJob(1, {1});
        addJob(0, {0});
    }
    std::shared_ptr<IPart> addPart(int32_t x, int32_t y)
    {
        auto part = task->Parts()->Add();
        part->setXSize(x);
        part->setYSize(y);
        return part;
    }
    void addJob(int32_t repeat, std::initializer_list<int32_t> parts)
    {
        auto job = task->Jobs()->Add();
        job->setRawIndex(0);
        job->setRepeat(repeat);
        for (int32_t p : parts) {
            auto cut = job->Cuts()->Add();
            cut->setPartIndex(p);
            cut->setDirection(p == 1 ? kDirYX : kDirXY);
        }
    }

    std::shared_ptr<ITask> task = CoTask::Create();
};

TEST_F(BandTotalsTest, CountsEdgesPiecesAndMetresOfEachBandInUse)
{
    // White: 6 doors x (700 + 700 + 400 + 400 + 4 x 30) = 13920 mm, and
    // 4 shelves x (300 + 30) = 1320 mm. Oak: 4 shelves x 600 mm.
    const auto totals = BandTotals(*task);
    ASSERT_EQ(totals.size(), 2u) << "the unused band is not listed";
    EXPECT_EQ(totals[0].band, 0);
    EXPECT_EQ(totals[0].edges, 6 * 4 + 4);
    EXPECT_EQ(totals[0].pieces, 6 + 4);
    EXPECT_DOUBLE_EQ(totals[0].metres, 15.24);
    EXPECT_EQ(totals[1].band, 1);
    EXPECT_EQ(totals[1].edges, 4);
    EXPECT_EQ(totals[1].pieces, 4);
    EXPECT_DOUBLE_EQ(totals[1].metres, 2.4);
}

TEST_F(BandTotalsTest, MetresFollowTheTasksLengthUnit)
{
    const std::pair<const char*, double> units[] = {
        {"mm", 15.24},         {"cm", 152.4},       {"m", 15240},          {"in", 15240 * 0.0254},
        {"米", 15240},          {"furlong", 15.24},  {"mm x mm", 15.24},    {"in. x in.", 15240 * 0.0254},
        {"ft. x in.", 15240 * 0.3048},
    };
    for (const auto& [unit, metres] : units) {
        SCOPED_TRACE(unit);
        task->setLengthUnit(unit);
        EXPECT_DOUBLE_EQ(BandTotals(*task).at(0).metres, metres);
    }
}

TEST_F(BandTotalsTest, NothingWithoutLayoutsOrBands)
{
    task->Jobs()->Clear();
    EXPECT_TRUE(BandTotals(*CoTask::Create()).empty());
    EXPECT_TRUE(BandTotals(*task).empty());
}

}  // namespace
}  // namespace kw
