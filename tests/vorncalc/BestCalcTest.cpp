// The best-layout search: optimal small layouts, the rules on random tasks,
// determinism, its limits and "finish now".
#include <gtest/gtest.h>

#include "QuestionBuilder.h"
#include "TaskBuilder.h"
#include "contract/TaskStore.h"
#include "vorncalc/best/BestCalc.h"
#include "vorncalc/best/BestRun.h"
#include "vorncalc/beam/Calc.h"
#include "vorncalc/greedy/GreedyFill.h"
#include "vorncalc/model/Bound.h"
#include "vorncalc/model/Guillotine.h"
#include "vorncalc/model/LayoutCheck.h"

namespace vorncalc {
namespace {

using namespace vorncalc::testing;

// Every raw gets the same kerf. Arrange may change the order of the records, so a test that needs
// one particular raw or part afterwards has to look it up instead of relying on the position it
// was given.
TCQuestion Arranged(std::vector<TCRawRecord> raws, std::vector<TCPartRecord> parts, int32_t kerf = 0)
{
    TCQuestion q;
    q.Raws = std::move(raws);
    for (TCRawRecord& raw : q.Raws)
        raw.CutWidth = kerf;
    q.Parts = std::move(parts);
    q.Arrange();
    return q;
}

// The run is bounded by an amount of work instead of by seconds, so the speed of the machine does
// not decide where the search ends. The repeatability test relies on this together with the
// default of one thread.
TBestParams WorkLimited(int64_t work, int32_t threads = 1)
{
    TBestParams params;
    params.TimeLimit = 0;
    params.WorkLimit = work;
    params.Threads = threads;
    return params;
}

// In the first and third case the pieces cover the boards completely: 2 x 30 + 2 x 20 = 100, and 3
// x 400 + 3 x 200 = 1800 = 3 x 600. Both also need one kind of piece turned, as B is entered as 5
// x 4 and D as 20 x 10. In the second, 49 + 2 + 49 = 100 uses the whole width, so a kerf counted
// at the outer edge as well would break it.
TEST(BestCalcTest, SmallInstancesAreSolvedToTheirOptimum)
{
    const struct {
        const char* name;
        TCQuestion question;
        int64_t boards;
    } cases[] = {
        // 10 x 10, kerf 0, one board:
        //   +------+----+
        //   |  A   | B  |   A 6 x 5 twice, B 4 x 5 twice
        //   +------+----+
        //   |  A   | B  |
        //   +------+----+
        {"two columns", Arranged({Raw(0, 10, 10, -1)}, {Part(0, 6, 5, 2), Part(1, 5, 4, 2)}), 1},
        // 100 x 60, kerf 2, two boards (the area alone would allow one):
        //   +-----------+-----------+       A 49 x 60: only two fit a board
        //   |     A     |     A     |       beside each other with a kerf,
        //   +-----------+-----------+       and a third needs a board.
        {"kerf between", Arranged({Raw(0, 100, 60, -1)}, {Part(0, 49, 60, 3)}, 2), 2},
        // 30 x 20, two kinds of piece that fill three boards exactly:
        //   +---------+----+   C 20 x 20 and D 10 x 20, three of each
        //   |    C    | D  |
        //   +---------+----+
        {"exact fill", Arranged({Raw(0, 30, 20, -1)}, {Part(0, 20, 20, 3), Part(1, 20, 10, 3)}), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSearchLimits limits;
        TBestCalc best(c.question, WorkLimited(200000), limits);
        ASSERT_TRUE(best.Run());
        ASSERT_NE(best.Result(), nullptr);
        EXPECT_EQ(CheckLayout(best.Question(), *best.Result()), "");
        // Checked along with the board count, because a layout that leaves pieces out could reach
        // the expected number of boards too.
        EXPECT_EQ(best.Score().Unplaced, 0);
        EXPECT_EQ(best.Score().Boards, c.boards);
        // Each is tight: its lower bound is its optimum.
        EXPECT_EQ(QuestionBound(c.question).Boards, c.boards);
    }
}

// The seed varies the task: 3 to 8 is passed as the size, the kerf runs from 0 to 3, and the first
// part has DirYX on even seeds only.
TEST(BestCalcTest, TheLowerBoundIsNeverAboveALayoutsBoards)
{
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        TCQuestion q = RandomQuestion(seed, 3 + static_cast<int32_t>(seed % 6), false);
        for (TCRawRecord& raw : q.Raws) {
            raw.CutWidth = static_cast<int32_t>(seed % 4);
            // Unlimited stock lets every piece be placed. The bound holds for complete layouts
            // only; one with pieces missing may well use fewer boards.
            raw.Quantity = -1;
        }
        q.Parts[0].DirYX = seed % 2 == 0;
        TSearchLimits limits;
        TBestCalc best(q, WorkLimited(20000), limits);
        ASSERT_TRUE(best.Run());
        ASSERT_NE(best.Result(), nullptr);
        ASSERT_EQ(best.Score().Unplaced, 0);
        const cutstats::BoardBound bound = QuestionBound(q);
        // A bound of zero would pass the next comparison for any layout, so it is ruled out first.
        EXPECT_GT(bound.Boards, 0);
        EXPECT_LE(bound.Boards, best.Score().Boards);
    }
}

// Stock stays as the random task sets it, so pieces may remain unplaced here. The test therefore
// compares scores and does not demand a complete layout.
TEST(BestCalcTest, RandomTasksKeepEveryRuleAndAreNeverWorseThanTheOwnStart)
{
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        TCQuestion q = RandomQuestion(seed, 4 + static_cast<int32_t>(seed % 4));
        for (TCRawRecord& raw : q.Raws)
            raw.CutWidth = static_cast<int32_t>(seed % 3);
        q.Parts[0].DirYX = false;
        // Enough work for the own start to finish.
        TBestParams params = WorkLimited(60000);
        // These values must match the TCalc built below: 5 is its SearchRange and the four flags
        // are its constructor arguments in the same order. If they differ, the comparison is with
        // a start the search never ran.
        params.Own = {5, false, true, false, false};
        TSearchLimits limits;
        TBestCalc best(q, params, limits);
        ASSERT_TRUE(best.Run());
        ASSERT_NE(best.Result(), nullptr);
        EXPECT_EQ(CheckLayout(best.Question(), *best.Result()), "");

        TCalc own(q, false, true, false, false);
        own.SearchRange = 5;
        ASSERT_TRUE(own.Run());
        // With pieces wanted more than once the search ends preferring
        // fewer patterns on as much board area.
        EXPECT_FALSE(FewerPatternsFirst(ScoreLayout(q, *own.Result()), best.Score()));
    }
}

TEST(GreedyLayoutTest, EveryOrderKeepsTheRulesAndPlacesAllPiecesOfUnlimitedStock)
{
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        TCQuestion q = RandomQuestion(seed, 6 + static_cast<int32_t>(seed % 5));
        for (TCRawRecord& raw : q.Raws) {
            raw.CutWidth = static_cast<int32_t>(seed % 4);
            // Odd seeds combine a MinCutSize of 8 with the stock as generated; even seeds have 0
            // and, below, unlimited stock. Complete placement is thus only demanded where
            // MinCutSize is 0.
            raw.MinCutSize = seed % 2 ? 8 : 0;
        }
        q.Parts[seed % q.Parts.size()].DirXY = false;
        const bool unlimited = seed % 2 == 0;
        if (unlimited)
            for (TCRawRecord& raw : q.Raws)
                raw.Quantity = -1;
        for (const TGreedyOrder order : {TGreedyOrder::Area, TGreedyOrder::LongerSide, TGreedyOrder::Height,
                                         TGreedyOrder::Width, TGreedyOrder::Shelves}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", order " + std::to_string(int(order)));
            // Seeds 3 and 6 take the largest raws first, the others take them in order.
            const std::unique_ptr<TCSolution> layout =
                GreedyLayout(q, order, {}, seed % 3 ? TGreedyRaws::InOrder : TGreedyRaws::LargestFirst);
            EXPECT_EQ(CheckLayout(q, *layout), "");
            // Shelves are strips cut across the board and then divided into pieces, hence two
            // stages at most. The other orders have no such limit and are only held to the general
            // rules.
            if (order == TGreedyOrder::Shelves) {
                for (const TCJob* job : layout->Jobs.InOrder())
                    EXPECT_LE(GuillotineStages(*job, KerfOf(q, *job)), 2);
            }
            // With limited stock, leftover pieces are a valid outcome, so they are not counted
            // there.
            if (unlimited) {
                EXPECT_EQ(ScoreLayout(q, *layout).Unplaced, 0);
            }
        }
    }
}

TEST(GreedyLayoutTest, ALargeOrderIsLaidOutAndIdenticalBoardsShareAPattern)
{
    TCQuestion q;
    q.Raws = {Raw(0, 2440, 1220, -1), Raw(1, 2800, 2070, 40)};
    // Sides run from 100 to 699 and from 50 to 449 and quantities from 1 to 7, which makes 7995
    // pieces of 2000 kinds.
    for (int32_t i = 0; i < 2000; ++i)
        q.Parts.push_back(Part(i, 100 + (i * 37) % 600, 50 + (i * 53) % 400, 1 + i % 7));
    // 2 x 1400 = 2800 and 2 x 1035 = 2070, so four fit only the second raw, whose stock of 40
    // covers the twenty boards. By area this is the largest piece of the order.
    q.Parts.push_back(Part(2000, 1400, 1035, 80));  // four fill a board: twenty boards alike
    q.Arrange();
    const std::unique_ptr<TCSolution> layout = GreedyLayout(q, TGreedyOrder::Area);
    EXPECT_EQ(CheckLayout(q, *layout), "");
    EXPECT_EQ(ScoreLayout(q, *layout).Unplaced, 0);
    // If every board were a pattern of its own the two numbers would be equal; repeated boards
    // counted once make the first smaller.
    EXPECT_LT(ScoreLayout(q, *layout).Patterns, ScoreLayout(q, *layout).Boards);
}

// Two boards 100 x 100, kerf 2: A (50 x 100) on one, B (40 x 60) on the
// other. B fits beside A, so the second board is emptied:
//   +-----+--+----+      +-----+--+----+
//   |     |  |    |      |     |B |    |
//   |  A  |  |    |  ->  |  A  +--+    |
//   |     |  |    |      |     |  |    |
//   +-----+--+----+      +-----+--+----+
TEST(GreedyLayoutTest, TheLeastUsedBoardIsEmptiedIntoTheFreeRectanglesOfTheOthers)
{
    // A covers 5000 and B 2400 of 10000, so B's board is the least used and the one to be emptied.
    TCQuestion q = Arranged({Raw(0, 100, 100, -1)}, {Part(0, 50, 100, 1), Part(1, 40, 60, 1)}, 2);
    TCSolution two(q);
    TCJob& a = AddJob(two, q, 0, 1, true);
    AddCut(a, 0, 0, 0, 50, 100);
    // Free rectangles start one kerf behind the piece: 50 + 2 = 52, leaving 48 of 100. B is 40
    // wide and 60 high and fits in it.
    AddSpace(a, 52, 0, 48, 100);
    TCJob& b = AddJob(two, q, 0, 1, true);
    AddCut(b, 1, 0, 0, 40, 60);
    AddSpace(b, 42, 0, 58, 100);
    AddSpace(b, 0, 62, 40, 38);
    ASSERT_EQ(CheckLayout(q, two), "");

    const std::unique_ptr<TCSolution> one = EmptyLeastUsedBoards(q, two);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(CheckLayout(q, *one), "");
    EXPECT_EQ(ScoreLayout(q, *one).Boards, 1);
    EXPECT_EQ(ScoreLayout(q, *one).Unplaced, 0);
}

// Two boards 100 x 100, each with one piece 50 x 40; smaller boards 60 x 50
// take such a piece, as far as their stock goes, unless the large boards
// are stock used first.
TEST(GreedyLayoutTest, BoardsMoveToSmallerRawsInStock)
{
    const struct {
        const char* name;
        int32_t smallStock;
        bool largeFirst;
        double area;  // 0: nothing moves
    } cases[] = {
        {"one small board in stock", 1, false, 10000 + 3000},
        {"two in stock", 2, false, 2 * 3000},
        {"stock used first stays", 2, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCQuestion q = Arranged({Raw(0, 100, 100, -1), Raw(1, 60, 50, c.smallStock)}, {Part(0, 50, 40, 2)}, 2);
        // The raws may have changed places in Arrange, so the large one is recognised by its size.
        const int32_t large = q.Raws[0].XSize == 100 ? 0 : 1;
        q.Raws[static_cast<size_t>(large)].UseFirst = c.largeFirst;
        TCSolution two(q);
        // One job with a repeat of 2 stands for both boards. With a single small board in stock
        // only one of them can move, so the repeat has to be split: 10000 + 60 x 50 = 13000.
        TCJob& job = AddJob(two, q, large, 2, true);
        AddCut(job, 0, 0, 0, 50, 40);
        AddSpace(job, 52, 0, 48, 100);
        AddSpace(job, 0, 42, 50, 58);
        ASSERT_EQ(CheckLayout(q, two), "");

        const std::unique_ptr<TCSolution> moved = MoveToSmallerBoards(q, two);
        // A null result means that no board moved, so this case must end before the layout is
        // used.
        if (c.area == 0) {
            EXPECT_EQ(moved, nullptr);
            continue;
        }
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(CheckLayout(q, *moved), "");
        EXPECT_EQ(ScoreLayout(q, *moved).Unplaced, 0);
        EXPECT_EQ(ScoreLayout(q, *moved).BoardArea, c.area);
    }
}

TEST(BestCalcTest, OneThreadAndAWorkLimitGiveTheSameLayoutEveryTime)
{
    const TCQuestion q = RandomQuestion(42, 9, false);
    std::string first;
    // Each run gets fresh limits and a fresh search, so nothing carries over, and the printed
    // layouts are compared as text.
    for (int run = 0; run < 2; ++run) {
        TSearchLimits limits;
        TBestCalc best(q, WorkLimited(20000), limits);
        ASSERT_TRUE(best.Run());
        ASSERT_NE(best.Result(), nullptr);
        if (run == 0)
            first = PrintLayout(*best.Result());
        else
            EXPECT_EQ(PrintLayout(*best.Result()), first);
    }
}

TEST(BestCalcTest, FinishNowAndTheTimeLimitEndWithACompleteLayout)
{
    TCQuestion q = RandomQuestion(7, 8, false);
    for (TCRawRecord& raw : q.Raws)
        raw.Quantity = -1;
    for (const bool finishNow : {true, false}) {
        SCOPED_TRACE(finishNow ? "finish now" : "time limit");
        TSearchLimits limits;
        // The request is made before Run, the earliest moment possible, and a complete layout is
        // still expected.
        if (finishNow)
            limits.RequestFinish();
        TBestParams params;
        params.TimeLimit = finishNow ? 0 : 1e-6;
        TBestCalc best(q, params, limits);
        ASSERT_TRUE(best.Run());
        ASSERT_NE(best.Result(), nullptr);
        EXPECT_EQ(best.Score().Unplaced, 0);
        EXPECT_EQ(CheckLayout(best.Question(), *best.Result()), "");
        // Few starts show that the search really ended early; completeness alone would also hold
        // after a full search.
        EXPECT_LE(best.StartsRun(), 2);
    }
}

// Unlike a finish request, a stop gives up the result: Run returns false and no layout is
// available.
TEST(BestCalcTest, StopEndsWithoutAResult)
{
    TSearchLimits limits;
    limits.RequestStop();
    TBestCalc best(RandomQuestion(3, 5), WorkLimited(0), limits);
    EXPECT_FALSE(best.Run());
    EXPECT_EQ(best.Result(), nullptr);
}

// Four 500 x 500 pieces fit one board of either raw; the smaller one wins on
// area, unless the larger one is stock to use first.
//   raw 1: 1000 x 1000      raw 2: 1200 x 1200
//   +----+----+             +----+----+--+
//   | A  | A  |             | A  | A  |  |
//   +----+----+             +----+----+  |
//   | A  | A  |             | A  | A  |  |
//   +----+----+             +----+----+--+
TEST(BestRunTest, UseFirstStockIsUsedBeforeSmallerBoards)
{
    for (const bool useFirst : {false, true}) {
        SCOPED_TRACE(useFirst ? "larger raw used first" : "no raw used first");
        const auto task = kw::CoTask::Create();
        AddRaw(*task, 1000, 1000, -1);
        AddRaw(*task, 1200, 1200, 5)->setUseFirst(useFirst);
        AddPart(*task, "A", 500, 500, 4);
        TBestRun run(task, WorkLimited(20000));
        ASSERT_TRUE(run.Run());
        ASSERT_EQ(task->Jobs()->Count(), 1);
        // RawIndex counts from 0 in the order the raws were added, so 1 is the 1200 x 1200 raw.
        EXPECT_EQ(task->Jobs()->Item(0)->RawIndex(), useFirst ? 1 : 0);
        EXPECT_EQ(task->Jobs()->Item(0)->Repeat(), 1);
    }
}

TEST(BestRunTest, NothingPlaceableGivesAnEmptyLayoutAndPlaceablePartsAreWritten)
{
    const auto task = kw::CoTask::Create();
    AddRaw(*task, 100, 100, -1);
    AddPart(*task, "Giant", 300, 300, 2);
    // A job left from before shows that a run replaces the task's jobs even when it has nothing to
    // place.
    task->Jobs()->Add()->setName("old");
    {
        TBestRun run(task, WorkLimited(5000));
        // Having no placeable part is not a failure: Run still succeeds and reports the part with
        // its reason.
        ASSERT_TRUE(run.Run());
        EXPECT_EQ(task->Jobs()->Count(), 0);
        ASSERT_EQ(run.Unplaceable().size(), 1u);
        EXPECT_EQ(run.Unplaceable()[0].Why, TUnplaceablePart::Reason::TooLarge);
    }
    // Giant stays in the task, so this run also shows that a part too large for the board does not
    // keep the others from being laid out.
    AddPart(*task, "Small", 40, 30, 5);
    TBestRun run(task, WorkLimited(5000));
    ASSERT_TRUE(run.Run());
    EXPECT_TRUE(run.Wrote());
    ASSERT_EQ(task->Jobs()->Count(), 1);
    // Numbering starts at 1 in the new layout.
    EXPECT_EQ(task->Jobs()->Item(0)->Name(), "作业1");
    EXPECT_EQ(task->Jobs()->Item(0)->Cuts()->Count(), 5);
}

}  // namespace
}  // namespace vorncalc
