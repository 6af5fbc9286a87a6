// The search's steps and its results as written into a task.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "QuestionBuilder.h"
#include "TaskBuilder.h"
#include "contract/TaskStore.h"
#include "vorncalc/beam/Calc.h"

namespace vorncalc {
namespace {

using namespace vorncalc::testing;

// 2 to the power of 40 bytes, reported as free so that the width of the search does not depend on
// the machine running the test.
constexpr uint64_t kPlentyOfMemory = uint64_t{1} << 40;

// Builds a search with a range of 1000 and a fixed memory reading. A caller that wants a narrower
// search lowers SearchRange before Run.
TCalc MakeCalc(TCQuestion q, bool goodOrder, bool fastMode)
{
    TCalc calc(std::move(q), false, goodOrder, false, fastMode);
    calc.SearchRange = 1000;
    calc.FreeMemory = [] { return kPlentyOfMemory; };
    return calc;
}

// Columns x rows of the block each pair of children placed last.
std::vector<std::pair<int32_t, int32_t>> BlocksTried(const TCSolutionList& children, int32_t pieces)
{
    std::vector<std::pair<int32_t, int32_t>> blocks;
    // Children come in pairs for the same block, so the first of each pair is enough to read its
    // shape.
    for (int32_t i = 0; i < children.Count(); i += 2) {
        const TCCutList& cuts = children.Items(i).LastJob()->Cuts;
        // Distinct X values are the columns and distinct Y values the rows: cuts at x = 0, 20, 40,
        // 60 with y = 0 make {4, 1}.
        std::set<int32_t> xs, ys;
        for (const TCCut& c : cuts) {
            xs.insert(c.X);
            ys.insert(c.Y);
        }
        // Checks that the pieces booked match the cuts placed. A 3 x 2 block, for instance, has to
        // bring PartLeft from 6 down to 0.
        EXPECT_EQ(children.Items(i).PartLeft[0], pieces - cuts.Count());
        blocks.emplace_back(static_cast<int32_t>(xs.size()), static_cast<int32_t>(ys.size()));
    }
    return blocks;
}

class BlockTest : public ::testing::Test {
protected:
    // A fresh 80 x 90 board and six wanted pieces of 20 x 30: four fit
    // across and three down.
    static TCQuestion Question(int32_t boardHeight)
    {
        TCQuestion q;
        q.Raws = {Raw(0, 80, boardHeight, -1)};
        q.Parts = {Part(0, 20, 30, 6)};
        q.Arrange();
        return q;
    }

    // Opens a fresh board, detaches that candidate from its list to own it, and places blocks of
    // the 20 x 30 part on it. The children go into a second list, so it holds nothing but the
    // blocks tried.
    std::vector<std::pair<int32_t, int32_t>> Try(TCalc& calc)
    {
        auto start = calc.NewList();
        calc.OpenNewRaw(nullptr, *start);
        EXPECT_EQ(start->Count(), 1);
        std::unique_ptr<TCSolution> open = start->Detach(0);
        auto children = calc.NewList();
        calc.PlaceBlock(*open, *children, 20, 30, 1, 0, 0);
        return BlocksTried(*children, 6);
    }
};

// Columns run from 4 down to 1, and for each the rows run down from the most that pieces and board
// allow. Six pieces give one full row of 4, two rows of 3 and three rows of 2. A single column
// would have pieces for six rows, but the 90 high board stops it at three.
TEST_F(BlockTest, GoodOrderTriesEveryBlockLargestColumnsFirst)
{
    TCalc calc = MakeCalc(Question(90), true, false);
    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {4, 1}, {3, 2}, {3, 1}, {2, 3}, {2, 2}, {2, 1}, {1, 3}, {1, 2}, {1, 1}};
    EXPECT_EQ(Try(calc), expected);
}

// The same board and pieces as above, but the search stops at the first block of that list.
TEST_F(BlockTest, FastModeTriesOnlyTheFirstBlock)
{
    TCalc calc = MakeCalc(Question(90), true, true);
    EXPECT_EQ(Try(calc), (std::vector<std::pair<int32_t, int32_t>>{{4, 1}}));
}

// Four columns and three rows would fit, so it is the mode and not the room that limits the block.
TEST_F(BlockTest, WithoutGoodOrderEveryBlockIsOnePiece)
{
    TCalc calc = MakeCalc(Question(90), false, false);
    EXPECT_EQ(Try(calc), (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
}

// The six pieces would allow 3 x 2 here too, yet on a board without a limit to its length the rows
// stay at one and just the columns vary.
TEST_F(BlockTest, UnlimitedLengthGivesOneRow)
{
    TCalc calc = MakeCalc(Question(kInfinite), true, false);
    EXPECT_EQ(Try(calc), (std::vector<std::pair<int32_t, int32_t>>{{4, 1}, {3, 1}, {2, 1}, {1, 1}}));
}

TEST(FillLastJobTest, ASmallSpaceTakesOnlyFillersAndClosesThePatternWhenNoneFits)
{
    // A 100 x 100 board with one 60 x 55 piece placed; the space right of it
    // (40 x 55) spans less than the smallest ordinary part (50 + 50), so it
    // is small, and it comes first in the scan.
    const struct {
        // A 10 x 10 filler fits the 40 x 55 space; a 45 x 45 one is too wide for it.
        const char* name;
        int32_t fillerSide;
        bool closed;
    } cases[] = {{"filler fits", 10, false}, {"no filler fits", 45, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCQuestion q;
        q.Raws = {Raw(0, 100, 100, -1)};
        q.Parts = {Part(0, 60, 55, 1), Part(1, 50, 50, 2), Part(2, c.fillerSide, c.fillerSide, -1)};
        q.Arrange();
        TCalc calc = MakeCalc(std::move(q), false, false);
        // 50 + 50 from part 1. The space beside the piece spans 40 + 55 = 95 and so falls below
        // it.
        ASSERT_EQ(calc.Question.Raws[0].MinSpan, 100);
        // Built on calc.Question, as q was moved from and can no longer be used.
        auto s = std::make_unique<TCSolution>(calc.Question);
        TCJob& job = AddJob(*s, calc.Question, 0, 1, false);
        AddCut(job, 0, 0, 0, 60, 55);
        // The space is added by hand, so its Small mark has to be set by hand as well.
        AddSpace(job, 60, 0, 40, 55).Small = true;
        AddSpace(job, 0, 55, 100, 45);
        // Books the piece already placed. Otherwise part 0 would still count as wanted.
        s->PartLeft[0] = 0;
        auto children = calc.NewList();
        calc.FillLastJob(std::move(s), *children);
        ASSERT_GE(children->Count(), 1);
        bool anyClosed = false;
        for (int32_t i = 0; i < children->Count(); ++i) {
            const TCSolution& child = children->Items(i);
            anyClosed = anyClosed || child.LastJob()->Closed;
            // Cut 0 is the piece placed above, so cut 1 is the first one FillLastJob added.
            // Position 2 is the filler, as Arrange keeps it behind both ordinary parts.
            if (!child.LastJob()->Closed) {
                EXPECT_EQ(child.LastJob()->Cuts.Items(1).PartNo, 2);  // a filler went first
            }
        }
        EXPECT_EQ(anyClosed, c.closed);
        // The 45 x 45 filler would fit the other space, 100 x 45, yet the one child expected is
        // the closed pattern. Closing ends the pattern, not the solution.
        if (c.closed) {
            EXPECT_EQ(children->Count(), 1);
            EXPECT_FALSE(children->Items(0).Finished);  // part 1 is still wanted
        }
    }
}

// Opening a board books it at once, so 2 of the 3 in stock remain before a piece is placed. The
// null argument stands for having no earlier candidate to continue from.
TEST(OpenNewRawTest, ASingleRawKindStartsFromOneCandidateWithTheWholeBoardFree)
{
    TCQuestion q;
    q.Raws = {Raw(0, 300, 200, 3)};
    q.Parts = {Part(0, 20, 30, 6)};
    q.Arrange();
    TCalc calc = MakeCalc(std::move(q), false, false);
    auto list = calc.NewList();
    calc.OpenNewRaw(nullptr, *list);
    ASSERT_EQ(list->Count(), 1);
    const TCSolution& s = list->Items(0);
    ASSERT_EQ(s.Jobs.Count(), 1);
    const TCJob& job = s.Jobs.Items(0);
    EXPECT_FALSE(job.Closed);
    EXPECT_EQ(job.Repeat, 1);
    ASSERT_EQ(job.Spaces.Count(), 1);
    EXPECT_EQ(job.Spaces.Items(0).X, 0);
    EXPECT_EQ(job.Spaces.Items(0).Y, 0);
    EXPECT_EQ(job.Spaces.Items(0).Width, 300);
    EXPECT_EQ(job.Spaces.Items(0).Height, 200);
    EXPECT_EQ(s.RawLeft[0], 2);
}

TEST(StatusTextTest, RateInPercentRoundedHalfToEvenWithoutTrailingZeros)
{
    TCQuestion q;
    q.Raws = {Raw(0, 100, 100, 1)};
    TCalc calc = MakeCalc(std::move(q), false, false);
    // Rates above 1 are shown as 100. Both ties, 0.03125 and 0.09375, are exact in binary, so they
    // really lie halfway and test the rounding rule, not a representation error.
    const struct {
        double rate;
        const char* shown;
    } cases[] = {
        {0.8735, "87.35"}, {0.873, "87.3"}, {1.0, "100"}, {1.7, "100"}, {0.0, "0"},
        {0.03125, "3.12"},   // 312.5 hundredths: to the even 312
        {0.09375, "9.38"},   // 937.5: to the even 938
    };
    for (const auto& c : cases) {
        // Making a solution raises the count that the status text shows, so the expected text
        // below reads the counter anew in each case.
        TCSolution s(calc.Question);
        s.Rate = c.rate;
        EXPECT_EQ(calc.StatusText(s),
                  std::string("优化率:") + c.shown + "%          搜索次数:" +
                      std::to_string(calc.CreatedSolutions()));
    }
}

class WriteTest : public ::testing::Test {
protected:
    // Raw 1 has no limit to its length, given as -1. Four doors and eight shelves make the 12
    // pieces that the run below counts.
    WriteTest() : task(kw::CoTask::Create())
    {
        AddRaw(*task, 1000, 500, -1);
        AddRaw(*task, 800, -1, -1);
        AddPart(*task, "Door", 300, 200, 4);
        AddPart(*task, "Shelf", 100, 50, 8);
    }

    // Reads the task when it is called, so a test that changes stock or quantities has to do so
    // first.
    std::unique_ptr<TCalc> Calc()
    {
        auto calc = std::make_unique<TCalc>(task, false, false, false, false);
        calc->SearchRange = 20;
        calc->FreeMemory = [] { return kPlentyOfMemory; };
        return calc;
    }

    std::shared_ptr<kw::ITask> task;
};

TEST_F(WriteTest, NamesWrittenJobsWithoutGapsInOrderOfRawAndSkipsEmptyOnes)
{
    auto calc = Calc();
    const TCQuestion& q = calc->Question;
    // The question sorts its raws by longer side, which can put the unlimited one first. The
    // position is therefore looked up by task index, and with two raws the other is 1 minus it.
    const int32_t bounded = q.Raws[0].Index == 0 ? 0 : 1;  // raw position of task raw 0
    const int32_t unlimited = 1 - bounded;
    TCSolution s(calc->Question);
    // Added first although it lies on task raw 1, so that the written order shows the sorting by
    // raw.
    TCJob& late = AddJob(s, q, unlimited, 2, true);
    AddCut(late, 0, 0, 0, 300, 200).Orientation = 1;
    // The 100 x 50 shelf lies turned, as 50 x 100. Its orientation has to come back as the written
    // cut's Direction.
    AddCut(late, 1, 300, 0, 50, 100).Orientation = 2;
    AddSpace(late, 0, 200, 800, kInfinite);
    AddSpace(late, 350, 0, 450, 200);
    // A pattern without cuts is not written and takes no number, so the names below run 1, 2
    // without a gap.
    AddJob(s, q, bounded, 1, true);  // no cuts
    AddCut(AddJob(s, q, bounded, 3, true), 0, 0, 0, 300, 200);

    calc->WriteResults(&s);
    const auto jobs = task->Jobs();
    ASSERT_EQ(jobs->Count(), 2);
    const auto first = jobs->Item(0);
    const auto second = jobs->Item(1);
    EXPECT_EQ(first->Name(), "作业1");
    EXPECT_EQ(first->RawIndex(), 0);
    EXPECT_EQ(first->Repeat(), 3);
    EXPECT_EQ(first->XSize(), 1000);
    EXPECT_EQ(first->YSize(), 500);
    EXPECT_EQ(first->CenterX(), 500);
    EXPECT_EQ(second->Name(), "作业2");
    EXPECT_EQ(second->RawIndex(), 1);
    EXPECT_EQ(second->Repeat(), 2);
    // The door's upper edge at 200 is the highest, and 200 x 1.1 = 220. The centre follows as half
    // of that.
    EXPECT_EQ(second->YSize(), 220);  // 110 % of the highest cut edge
    EXPECT_EQ(second->CenterY(), 110);
    EXPECT_DOUBLE_EQ(second->Zoom(), 1.0);

    const auto cuts = second->Cuts();
    ASSERT_EQ(cuts->Count(), 2);
    const auto shelf = cuts->Item(1);
    EXPECT_EQ(shelf->PartIndex(), 1);
    EXPECT_EQ(shelf->Direction(), 2);
    EXPECT_EQ(shelf->X(), 300);
    EXPECT_EQ(shelf->XSize(), 50);
    EXPECT_EQ(shelf->YSize(), 100);
    EXPECT_EQ(shelf->GroupId(), -1);
    EXPECT_EQ(shelf->Caption(), task->Parts()->Item(1)->Mark() + "-Shelf");
    ASSERT_EQ(second->Spaces()->Count(), 1);  // the unlimited one is not written
    EXPECT_EQ(second->Spaces()->Item(0)->X(), 350);
}

TEST_F(WriteTest, RunWritesALayoutOfEveryWantedPiece)
{
    auto calc = Calc();
    // Start at -1, so a callback that is not called shows up as a wrong number.
    int32_t wanted = -1, placed = -1;
    std::vector<std::string> statuses;
    calc->OnTaskRange = [&](int32_t n) { wanted = n; };
    calc->OnTaskProgress = [&](int32_t n) { placed = n; };
    calc->OnStatus = [&](const std::string& text) { statuses.push_back(text); };
    ASSERT_TRUE(calc->Run());
    EXPECT_EQ(wanted, 12);
    EXPECT_EQ(placed, 12);
    EXPECT_FALSE(statuses.empty());
    // rfind with position 0 matches at the very start or not at all, so this is a prefix test. The
    // text goes on with the search count, which is not fixed here.
    EXPECT_EQ(statuses.front().rfind("优化率:0%", 0), 0u);

    // Counts the pieces again from the written jobs, cuts times repeat, independently of what the
    // progress callback reported.
    int32_t pieces = 0;
    const auto jobs = task->Jobs();
    for (int32_t j = 0; j < jobs->Count(); ++j)
        pieces += jobs->Item(j)->Repeat() * jobs->Item(j)->Cuts()->Count();
    EXPECT_EQ(pieces, 12);
    EXPECT_GT(calc->CreatedSolutions(), 0);
}

// Having nothing to search counts as success, so a true result from Run does not by itself mean
// that a layout was written. Result() tells the two apart.
TEST_F(WriteTest, NoStockRunsNothingAndLeavesJobsAlone)
{
    task->Raws()->Item(0)->setStockNumber(0);
    task->Raws()->Item(1)->setStockNumber(0);
    // A job that the search did not write; finding it afterwards shows that the jobs were not
    // cleared.
    task->Jobs()->Add()->setName("kept");
    auto calc = Calc();
    EXPECT_TRUE(calc->Run());
    ASSERT_EQ(task->Jobs()->Count(), 1);
    EXPECT_EQ(task->Jobs()->Item(0)->Name(), "kept");
    EXPECT_EQ(calc->Result(), nullptr);
}

TEST_F(WriteTest, StopInTheSecondPhaseWritesNothing)
{
    // Count the candidates of a whole run, then stop at the last one: by
    // then the first phase has found a complete layout of two patterns.
    task->Parts()->Item(0)->setPlanNumber(9);
    int64_t calls = 0;
    {
        // A first full run that counts the progress calls. The second run searches the same task
        // in the same way, so its call with that number is the last one too.
        auto probe = Calc();
        probe->Limits.OnProgress = [&] { ++calls; };
        ASSERT_TRUE(probe->Run());
        ASSERT_GE(task->Jobs()->Count(), 2);
    }
    // The first run wrote its layout into the task, so it is replaced by a mark before the second
    // run.
    task->Jobs()->Clear();
    task->Jobs()->Add()->setName("kept");
    auto calc = Calc();
    int64_t seen = 0;
    calc->Limits.OnProgress = [&] {
        if (++seen == calls)
            calc->Stopped = true;
    };
    // A stopped run returns false and leaves the task alone, although a layout was already found.
    // Stopped reads false again afterwards, so the flag does not tell a caller what happened; the
    // return value does.
    EXPECT_FALSE(calc->Run());
    EXPECT_FALSE(calc->Stopped);
    ASSERT_EQ(task->Jobs()->Count(), 1);
    EXPECT_EQ(task->Jobs()->Item(0)->Name(), "kept");
}

TEST(MemoryGuardTest, ASearchThatWouldPassItsBudgetStopsNamingRangeAndPartKinds)
{
    const struct {
        const char* name;
        // 1,000,000 bytes fail the check made before the first candidate. 6,000,000 pass it and
        // run out once children are made, which CreatedSolutions shows below.
        int64_t budget;
        const char* message;
        bool searched;  // the budget ran out during the search, not before
    } cases[] = {
        // Two lists of a range of candidates do not fit.
        {"before the search", 1'000'000, " MB, and 1 MB are free for them; choose a smaller range", false},
        // A generation's children do not fit: each holds a count per part kind.
        {"during the search", 6'000'000, "would take more than the 6 MB free for them; choose a smaller range", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCalc calc = MakeCalc(RandomQuestion(3, 300, false), false, false);
        calc.Memory = std::make_shared<TMemoryBudget>(c.budget);
        // Stays empty if nothing is thrown, and then the prefix check fails.
        std::string message;
        try {
            calc.Run();
        } catch (const TSearchMemoryError& e) {
            message = e.what();
        }
        EXPECT_EQ(message.rfind("range 1000 on 300 part kinds needs more memory than this computer can give: ", 0),
                  0u)
            << message;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        EXPECT_EQ(calc.CreatedSolutions() > 0, c.searched);
        // Read while calc is still alive: the failed search itself has to release its candidates,
        // not its destructor.
        EXPECT_EQ(calc.Memory->Used(), 0) << "every candidate booked is given back";
        EXPECT_EQ(calc.Result(), nullptr);
        EXPECT_FALSE(calc.Stopped);
    }
}

TEST(MemoryGuardTest, ASearchWithinItsBudgetFindsTheSameLayoutAndGivesBackWhatItBooked)
{
    // Passed by copy to three searches, so they all start from the same question.
    const TCQuestion q = RandomQuestion(5, 12, false);
    TCalc free = MakeCalc(q, true, false);
    free.SearchRange = 50;
    free.Memory = std::make_shared<TMemoryBudget>(INT64_MAX);
    ASSERT_TRUE(free.Run());
    TCalc tight = MakeCalc(q, true, false);
    tight.SearchRange = 50;
    // The budget here is practically unlimited; this run exists to measure how much is booked at a
    // time, sampled at the progress calls.
    int64_t peak = 0;
    tight.Memory = std::make_shared<TMemoryBudget>(INT64_MAX);
    tight.Limits.OnProgress = [&] { peak = std::max(peak, tight.Memory->Used()); };
    ASSERT_TRUE(tight.Run());
    // Just enough for what the search booked at its peak, and a little for
    // the children made between two looks.
    TCalc enough = MakeCalc(q, true, false);
    enough.SearchRange = 50;
    enough.Memory = std::make_shared<TMemoryBudget>(peak * 2);
    ASSERT_TRUE(enough.Run());

    ASSERT_NE(free.Result(), nullptr);
    EXPECT_GT(peak, 0);
    EXPECT_EQ(free.Memory->Used(), 0);
    EXPECT_EQ(enough.Memory->Used(), 0);
    // A budget decides whether a search can go on, not what it finds, so both have to end with the
    // same layout.
    EXPECT_EQ(PrintLayout(*enough.Result()), PrintLayout(*free.Result()));
}

TEST(MemoryGuardTest, AGenerationHoldsItsSurvivorsNotACopyOfEveryChild)
{
    // 300 part kinds at range 100: tens of thousands of children per
    // generation, of which a hundred survive. Copies of them all, each with
    // a count per part kind, would take hundreds of megabytes.
    TCalc calc = MakeCalc(RandomQuestion(3, 300, false), false, false);
    calc.SearchRange = 100;
    calc.Memory = std::make_shared<TMemoryBudget>(INT64_MAX);
    constexpr int32_t kGenerations = 8;
    int64_t peak = 0;
    calc.Limits.OnProgress = [&] { peak = std::max(peak, calc.Memory->Used()); };
    // Ends the search after eight generations, long enough to measure and far short of a full run.
    // Run returns false because it was cut off.
    calc.Limits.Until = [&](int64_t) { return calc.Generations() >= kGenerations; };
    EXPECT_FALSE(calc.Run());
    const int64_t childrenPerGeneration = calc.CreatedSolutions() / kGenerations;
    EXPECT_GT(childrenPerGeneration, 50'000);
    EXPECT_LT(peak, 24'000'000);
    // Copies of all children would need at least their number times the least size of a candidate.
    // Staying below a quarter of that rules them out in proportion to the question, beside the
    // fixed limit above.
    EXPECT_LT(peak, childrenPerGeneration * LeastCandidateBytes(calc.Question) / 4);
    EXPECT_EQ(calc.Memory->Used(), 0) << "every byte booked is given back";
}

}  // namespace
}  // namespace vorncalc
