// Filling a task from the stock library, optimising it, and taking it off.
#include "vornstock/StockTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "cutstats/Costs.h"
#include "cutstats/RemnantUse.h"
#include "tests/support/TestSupport.h"
#include "vorncalc/app/CalcSession.h"
#include "vorncalc/best/BestRun.h"

namespace vornstock {
namespace {

using kw::test::TempDir;

// The tests follow one path: FillTask copies stock into the task's raws, Optimise lays out jobs on
// them with one of two searches, and TakeTask books the result back into the library. Stock ids
// link the raws to the library's boards and remnants. The task measures in hundredths of a
// millimetre and the library in millimetres, so 244000 here is 2440 there. Tests that read used
// counts or statistics call LayoutsChanged after the search. A refused take must leave both
// library and task as they were.
enum class Search { Beam, Best };

// Runs the search to its end and leaves the jobs in the task. A failed ASSERT returns from here
// only: the test is marked as failed, but its caller goes on.
void Optimise(const std::shared_ptr<kw::ITask>& task, Search search) {
    if (search == Search::Beam) {
        vorncalc::CalcSession session(task);
        ASSERT_EQ(session.Refusal().English(), "");
        vorncalc::TGroupedCalc& calc = session.Prepare({20, false, false, false, false});
        // A fixed figure instead of a reading from the machine, so the search does not depend on
        // the memory free where the test runs. It must be set between Prepare, which hands out the
        // calc, and Run.
        calc.FreeMemory = [] { return uint64_t{1} << 40; };
        ASSERT_TRUE(session.Run());
        return;
    }
    vorncalc::TBestParams params;
    // The run is bounded by an amount of work on one thread, so its result does not hang on the
    // speed of the machine.
    params.TimeLimit = 0;
    params.WorkLimit = 20000;
    params.Threads = 1;
    vorncalc::TBestRun run(task, params);
    ASSERT_TRUE(run.Run());
    ASSERT_EQ(run.CheckFailure(), "");
}

// A library of 18 mm birch boards 2440 x 1220 (10 on hand at 40.00), an
// 800 x 600 birch remnant, a 19 mm oak board no part needs and a priced
// band; a task (hundredths of a millimetre) of two 1200 x 1200 birch sides,
// which fill a board, and two 350 x 280 doors, which the remnant takes: one
// board and the remnant instead of two boards.
class StockTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Birch must be stored first: the tests count on it having id 1, both in BoardById(1) and
        // in the stock id "B1".
        Board birch{0, "Birch", 18, "Birch 2440", 2440, 1220, 3, 0, 0, 0, 0, 0, 40, 10};
        library.PutBoard(birch);
        Board oak{0, "Oak", 19, "Oak", 2500, 1250, 3, 0, 0, 0, 0, 0, 90, 4};
        library.PutBoard(oak);
        remnant = library.AddRemnant({0, "", "Birch", 18, 800, 600, 3, "Earlier.vnt", "Job 2", "2027-01-02"});
        library.PutBand({0, "ABS", 2, 23, 0.75});
        // The task's band gets a name but no price, so the 0.75 found after a fill can only come
        // from the library.
        task->Bands()->Add()->setName("ABS");
        addPart("side", 120000, 120000, 2);
        addPart("door", 35000, 28000, 2);
    }
    void addPart(const std::string& name, int32_t x, int32_t y, int32_t count) {
        const auto p = task->Parts()->Add();
        // Lower case with a trailing blank, unlike the library's "Birch"; the fill must match the
        // two all the same.
        p->setSpec("birch ");
        p->setName(name);
        p->setXSize(x);
        p->setYSize(y);
        p->setZSize(1800);
        p->setPlanNumber(count);
    }
    // Finds a raw by its stock id, which is the label for a remnant and B with the id for a board.
    // The result is null if no raw has that id, so callers that are not sure of it must check.
    std::shared_ptr<kw::IRaw> raw(const std::string& stockId) const {
        for (int32_t i = 0; i < task->Raws()->Count(); ++i)
            if (task->Raws()->Item(i)->StockId() == stockId) return task->Raws()->Item(i);
        return nullptr;
    }

    // The order of these members matters: library opens a file inside dir, so dir must be built
    // before it and is destroyed after it.
    TempDir dir;
    StockLibrary library{dir.file("stock.sqlite")};
    std::string remnant;
    std::shared_ptr<kw::ITask> task = kw::CoTask::Create();
};

TEST_F(StockTaskTest, FillAddsTheBoardsAndRemnantsOfTheNeededMaterialsOnce) {
    const FillResult filled = FillTask(library, *task);
    EXPECT_EQ(std::tuple(filled.boards, filled.remnants, filled.bandPrices), std::tuple(1, 1, 1));
    ASSERT_EQ(task->Raws()->Count(), 2) << "no oak: no part needs it";
    const auto board = task->Raws()->Item(0);
    EXPECT_EQ(board->Spec(), "Birch");
    EXPECT_EQ(std::tuple(board->XSize(), board->YSize(), board->ZSize(), board->CutWidth()),
              std::tuple(244000, 122000, 1800, 300));
    EXPECT_EQ(board->StockNumber(), 10);
    EXPECT_DOUBLE_EQ(board->Price(), 40);
    EXPECT_FALSE(board->UseFirst());
    const auto piece = raw(remnant);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->Name(), remnant);
    // A remnant is a single piece that is already paid for: it comes in with one in stock, at
    // price 0, and marked to be used before the boards.
    EXPECT_TRUE(piece->UseFirst());
    EXPECT_EQ(piece->StockNumber(), 1);
    EXPECT_DOUBLE_EQ(piece->Price(), 0);
    EXPECT_DOUBLE_EQ(task->Bands()->Item(0)->Price(), 0.75);
    EXPECT_EQ(FillTask(library, *task).boards, 0);
    EXPECT_EQ(task->Raws()->Count(), 2);
}

TEST_F(StockTaskTest, BothSearchesCutFromTheRemnantFirst) {
    for (const Search search : {Search::Beam, Search::Best}) {
        SCOPED_TRACE(search == Search::Beam ? "beam search" : "best search");
        // The second search must start from the same state as the first. Jobs refer to raws by
        // index, so they go before the raws do.
        task->Jobs()->Clear();
        task->Raws()->Clear();
        FillTask(library, *task);
        Optimise(task, search);
        task->LayoutsChanged();
        // Two doors side by side need 350 + 3 + 350 = 703 of the remnant's 800 mm. Two sides need
        // 1200 + 3 + 1200 = 2403 of the board's 2440 mm, which leaves no room there for a door.
        EXPECT_EQ(raw(remnant)->UsedNumber(), 1);
        EXPECT_EQ(raw("B1")->UsedNumber(), 1);
        const cutstats::CostTable costs = cutstats::ComputeCosts(*task);
        ASSERT_EQ(costs.rows.size(), 1u);
        EXPECT_EQ(costs.rows[0].remnants, 1);
        EXPECT_DOUBLE_EQ(costs.rows[0].boardCost, 40) << "the remnant costs nothing";
        // New boards alone need at least two: 2 x 1.44 m² + 2 x 0.098 m² exceed one.
        const cutstats::RemnantUse use = cutstats::RemnantsUsed(*task);
        EXPECT_EQ(std::tuple(use.remnants, use.boardsSaved), std::tuple(1, 1));
        EXPECT_EQ(cutstats::RemnantUseLine(use), "1 remnant used, 1 board saved");
    }
}

TEST_F(StockTaskTest, TakeUsesUpTheStockAddsTheOffcutsAndRefusesASecondTake) {
    FillTask(library, *task);
    Optimise(task, Search::Beam);
    task->LayoutsChanged();
    const std::string path = dir.file("Order.vnt");
    task->SaveToFile(path);
    // This is 300 x 100 mm, so the strip of 37 mm left beside the two sides on the board is too
    // narrow to become a remnant.
    const cutstats::MinOffcut min{30000, 10000};

    // The offcuts of the cut statistics, in millimetres, each job's repeat times.
    std::vector<std::pair<double, double>> expected;
    for (int32_t j = 0; j < task->Jobs()->Count(); ++j)
        for (const cutstats::Rect& o : cutstats::JobSawStats(*task, j, min).offcuts)
            for (int32_t n = 0; n < task->Jobs()->Item(j)->Repeat(); ++n)
                expected.emplace_back(o.xSize / 100.0, o.ySize / 100.0);
    ASSERT_FALSE(expected.empty());

    const TakeResult taken = TakeTask(library, *task, path, min, "2027-01-03");
    EXPECT_EQ(taken.boards, 1);
    EXPECT_EQ(taken.remnants, 1);
    EXPECT_EQ(library.BoardById(1)->onHand, 9);
    EXPECT_FALSE(library.RemnantByLabel(remnant));
    std::vector<std::pair<double, double>> added;
    for (const Remnant& r : taken.added) {
        const auto stored = library.RemnantByLabel(r.label);
        ASSERT_TRUE(stored) << r.label;
        EXPECT_EQ(std::tuple(stored->spec, stored->thickness, stored->sourceTask, stored->created),
                  std::tuple(std::string("Birch"), 18.0, std::string("Order.vnt"), std::string("2027-01-03")));
        added.emplace_back(stored->length, stored->width);
    }
    // The vectors are compared in order, so the take must add its remnants as the loops above do:
    // by job, then by offcut, then by repeat.
    EXPECT_EQ(added, expected);
    // The remnant from SetUp was used up, so only the new ones are left.
    EXPECT_EQ(library.Remnants().size(), expected.size());

    // The saved task remembers it was taken; taking it again changes nothing.
    auto reloaded = kw::CoTask::Create();
    // A second task object read from the file shows that the take wrote its mark to disk and did
    // not just set it in memory.
    reloaded->LoadFromFile(path);
    EXPECT_TRUE(reloaded->StockTaken());
    const std::string file = dir.read("Order.vnt");
    const std::string error = kw::test::errorOf<StockError>([&] { TakeTask(library, *reloaded, path, min, "x"); });
    EXPECT_NE(error.find("was taken off the stock library before"), std::string::npos) << error;
    EXPECT_EQ(library.BoardById(1)->onHand, 9);
    EXPECT_EQ(library.Remnants().size(), expected.size());
    EXPECT_EQ(dir.read("Order.vnt"), file);
}

// A task not yet optimised, or a board with fewer on hand than the jobs use,
// refuses the whole take.
TEST_F(StockTaskTest, ATakeThatCannotBeMetChangesNothing) {
    FillTask(library, *task);
    // The task has raws by now but no jobs, as no search has run.
    EXPECT_NE(kw::test::errorOf<StockError>([&] { TakeTask(library, *task, dir.file("New.vnt"), {}, "x"); })
                  .find("has no layouts yet"),
              std::string::npos);
    EXPECT_FALSE(task->StockTaken());
    Optimise(task, Search::Beam);
    const std::string path = dir.file("Order.vnt");
    task->SaveToFile(path);
    // The count is changed after the fill, so the task's raw still says 10. The take must go by
    // what the library holds at that moment.
    Board birch = *library.BoardById(1);
    birch.onHand = 0;
    library.PutBoard(birch);
    const std::string error =
        kw::test::errorOf<StockError>([&] { TakeTask(library, *task, path, {30000, 10000}, "x"); });
    EXPECT_NE(error.find("has 0 on hand, but the jobs use 1"), std::string::npos) << error;
    // The remnant was in stock and could have been taken by itself; finding it here shows that the
    // take was not carried out in part.
    EXPECT_TRUE(library.RemnantByLabel(remnant));
    EXPECT_EQ(library.Remnants().size(), 1u);
    EXPECT_FALSE(task->StockTaken());
}

}  // namespace
}  // namespace vornstock
