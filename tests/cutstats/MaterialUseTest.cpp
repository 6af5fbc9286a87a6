#include <gtest/gtest.h>

#include "cutstats/MaterialUse.h"

namespace cutstats {
namespace {

// Two jobs on oak (a half board twice, a full board once), one on pine (a
// quarter board) and one without a raw: per material its boards and the
// parts' share of them, in the order of the first job; the boards add up
// to the Summary's.
TEST(MaterialUseTest, EachMaterialHasItsBoardsAndUseAndTogetherTheSummarys) {
    const auto task = kw::CoTask::Create();
    task->setScale(1);
    for (const auto& [spec, z, y] : {std::tuple("Pine", 19, 100), std::tuple(" oak", 18, 100)}) {
        const auto raw = task->Raws()->Add();
        raw->setSpec(spec);
        raw->setZSize(z);
        raw->setXSize(100);
        raw->setYSize(y);
    }
    for (const auto& [x, y] : {std::pair(50, 100), std::pair(100, 100), std::pair(50, 50)}) {
        const auto part = task->Parts()->Add();
        part->setXSize(x);
        part->setYSize(y);
    }
    for (const auto& [raw, part, repeat] : {std::tuple(1, 0, 2), std::tuple(0, 2, 1), std::tuple(1, 1, 1),
                                            std::tuple(-1, 2, 5)}) {
        const auto job = task->Jobs()->Add();
        job->setRawIndex(raw);
        job->setRepeat(repeat);
        job->Cuts()->Add()->setPartIndex(part);
    }
    const std::vector<MaterialUse> rows = ComputeMaterialUse(*task);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::tuple(rows[0].specText, rows[0].material.ZSize, rows[0].figures.rawNumber), std::tuple("oak", 18, 3));
    EXPECT_DOUBLE_EQ(UseOf(rows[0].figures), 2.0 / 3);
    EXPECT_EQ(std::tuple(rows[1].specText, rows[1].material.ZSize, rows[1].figures.rawNumber), std::tuple("Pine", 19, 1));
    EXPECT_DOUBLE_EQ(UseOf(rows[1].figures), 0.25);
    const SummaryFigures all = ComputeSummary(*task);
    EXPECT_EQ(rows[0].figures.rawNumber + rows[1].figures.rawNumber, all.rawNumber);
    EXPECT_DOUBLE_EQ(rows[0].figures.rawArea + rows[1].figures.rawArea, all.rawArea);
}

}  // namespace
}  // namespace cutstats
