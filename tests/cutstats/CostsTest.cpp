// The cost table against a count made by hand.
#include <gtest/gtest.h>

#include "Art.h"
#include "cutstats/Costs.h"

namespace cutstats {
namespace {

// Scale 1 in centimetres; every job lays one 40 x 20 piece banded on top
// (40 cm) in the corner of a 100 x 40 board, which takes two cuts of 40 cm:
//   AAAA......
//   AAAA......
//   ..........
//   ..........
// Raws: 0 oak at 40 a board, 1 an oak remnant, 2 HDF at 12.50. The saw costs
// 0.50 and the band 2.00 a metre.
class CostsTest : public ::testing::Test {
protected:
    void SetUp() override {
        task->setScale(1);
        task->setLengthUnit("cm");
        task->setCutPrice(0.5);
        task->Bands()->Add()->setPrice(2);
        addRaw("Oak", 19, 40);
        const auto remnant = addRaw("oak ", 19, 0);
        remnant->setUseFirst(true);
        remnant->setStockId("R0001");
        addRaw("HDF", 3, 12.5);
        const auto part = task->Parts()->Add();
        part->setXSize(40);
        part->setYSize(20);
        part->setBandTop(0);
    }
    std::shared_ptr<kw::IRaw> addRaw(const std::string& spec, int32_t thickness, double price) {
        const auto raw = task->Raws()->Add();
        raw->setSpec(spec);
        raw->setZSize(thickness);
        raw->setXSize(100);
        raw->setYSize(40);
        raw->setCutWidth(0);
        raw->setPrice(price);
        return raw;
    }
    void addJob(int32_t raw, int32_t repeat) {
        const auto job = task->Jobs()->Add();
        job->setRawIndex(raw);
        job->setRepeat(repeat);
        for (const Rect& r : test::ParseArt({"AAAA......", "AAAA......", "..........", ".........."}).boxes) {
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

TEST_F(CostsTest, BoardsBandsAndCutsOfEachMaterialTimesTheirPrices) {
    addJob(0, 3);
    addJob(2, 2);
    addJob(1, 1);
    const CostTable t = ComputeCosts(*task);
    ASSERT_EQ(t.rows.size(), 2u) << "the remnant is of the same material as raw 0";
    const MaterialCost& oak = t.rows[0];
    EXPECT_EQ(oak.specText, "Oak");
    EXPECT_EQ(oak.thickness, 19);
    EXPECT_EQ(oak.boards, 4);
    EXPECT_EQ(oak.remnants, 1);
    EXPECT_DOUBLE_EQ(oak.boardCost, 3 * 40.0) << "the remnant costs nothing";
    EXPECT_DOUBLE_EQ(oak.cutMetres, 4 * 0.8);
    EXPECT_DOUBLE_EQ(oak.cutCost, 1.6);
    EXPECT_DOUBLE_EQ(oak.bandMetres, 4 * 0.4);
    EXPECT_DOUBLE_EQ(oak.bandCost, 3.2);
    EXPECT_DOUBLE_EQ(oak.total(), 124.8);
    const MaterialCost& hdf = t.rows[1];
    EXPECT_EQ(hdf.specText, "HDF");
    EXPECT_EQ(hdf.boards, 2);
    EXPECT_EQ(hdf.remnants, 0);
    EXPECT_DOUBLE_EQ(hdf.total(), 25 + 0.8 + 1.6);
    const MaterialCost sum = t.sum();
    EXPECT_EQ(sum.boards, 6);
    EXPECT_EQ(sum.remnants, 1);
    EXPECT_DOUBLE_EQ(sum.bandMetres, 2.4);
    EXPECT_DOUBLE_EQ(sum.total(), 124.8 + 27.4);
    EXPECT_EQ(MoneyText(sum.total()), "152.20");
}

TEST_F(CostsTest, APricedRemnantCostsItsPriceAndAJobWithoutRepeatsNothing) {
    task->Raws()->Item(1)->setPrice(7);
    addJob(1, 2);
    addJob(0, 0);
    const CostTable t = ComputeCosts(*task);
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(t.rows[0].boards, 2);
    EXPECT_DOUBLE_EQ(t.rows[0].boardCost, 14);
    EXPECT_DOUBLE_EQ(t.rows[0].cutMetres, 1.6);
}

// Each row's cut costs 0.8 m x 0.0081 = 0.00648, shown as 0.01: the printed
// total must be the sum of the printed amounts, not of the unrounded ones.
TEST_F(CostsTest, TheTotalIsTheSumOfTheAmountsAsPrinted) {
    task->setCutPrice(0.0081);
    addJob(0, 1);
    addJob(2, 1);
    const CostTable t = ComputeCosts(*task);
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(MoneyText(t.rows[0].total()), "40.81");
    EXPECT_EQ(MoneyText(t.rows[1].total()), "13.31");
    EXPECT_EQ(MoneyText(t.sum().cutCost), "0.02");
    EXPECT_EQ(MoneyText(t.sum().total()), "54.12");
}

}  // namespace
}  // namespace cutstats
