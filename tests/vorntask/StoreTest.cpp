// Behaviour of the task store in memory: lists, derived values, units.
#include "contract/TaskStore.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace kw {
namespace {

// Gives the message of the StoreError that f throws, or an empty string when f runs through.
std::string errorOf(const std::function<void()>& f)
{
    return test::errorOf<StoreError>(f);
}

std::vector<std::string> names(const IRawCollection& raws)
{
    std::vector<std::string> out;
    for (int32_t i = 0; i < raws.Count(); ++i)
        out.push_back(raws.Item(i)->Name());
    return out;
}

// Each test gets a new, empty task. The helpers store what they are given without checking it, so
// tests can also build layouts with missing raws or parts.
class StoreTest : public ::testing::Test {
protected:
    // Adds a raw named name; returns it.
    std::shared_ptr<IRaw> addRaw(const std::string& name)
    {
        auto raw = task->Raws()->Add();
        raw->setName(name);
        return raw;
    }
    // Adds a job on raw rawIndex (XSize x YSize board) with the given repeat.
    std::shared_ptr<IJob> addJob(int32_t rawIndex, int32_t xSize, int32_t ySize, int32_t repeat)
    {
        auto job = task->Jobs()->Add();
        job->setRawIndex(rawIndex);
        job->setXSize(xSize);
        job->setYSize(ySize);
        job->setRepeat(repeat);
        return job;
    }
    // The cut is not tied to an existing part here; a bad index comes to light in
    // LayoutsChanged().
    std::shared_ptr<ICut> addCut(IJob& job, int32_t part, int32_t x, int32_t y, int32_t w, int32_t h)
    {
        auto cut = job.Cuts()->Add();
        cut->setPartIndex(part);
        cut->setX(x);
        cut->setY(y);
        cut->setXSize(w);
        cut->setYSize(h);
        return cut;
    }

    std::shared_ptr<ITask> task = CoTask::Create();
};

TEST_F(StoreTest, NewTaskHasItsDefaults)
{
    EXPECT_EQ(task->Scale(), 100);
    EXPECT_EQ(task->Decimals(), 2);
    EXPECT_EQ(task->ViewMode(), 1);
    EXPECT_EQ(task->DefaultType(), kTypeRect);
    EXPECT_EQ(task->DefaultCutWidth(), 0);
    EXPECT_EQ(task->DefaultCutLength(), -1);
    EXPECT_EQ(task->DefaultMinCutSize(), 0);
    EXPECT_EQ(task->UnitRateLength(), 1000000);
    EXPECT_EQ(task->UnitRateArea(), 1);
    EXPECT_EQ(task->LengthUnit(), "mm");
    EXPECT_EQ(task->AreaUnit(), "m");
    EXPECT_EQ(task->Raws()->Count(), 0);
    EXPECT_EQ(task->Parts()->Count(), 0);
    EXPECT_EQ(task->Jobs()->Count(), 0);
    // With no jobs there is no board area to divide by, and the rate is 0.
    EXPECT_EQ(task->TaskRate(), 0.0);
}

// The message names the kind of item, the index and the valid range, or says that the list is
// empty.
TEST_F(StoreTest, ItemOutsideTheListNamesIndexAndRange)
{
    addRaw("a");
    addRaw("b");
    EXPECT_EQ(errorOf([&] { task->Raws()->Item(2); }), "Raw index 2 is out of range (0..1)");
    EXPECT_EQ(errorOf([&] { task->Raws()->Item(-1); }), "Raw index -1 is out of range (0..1)");
    EXPECT_EQ(errorOf([&] { task->Parts()->Item(0); }), "Part index 0 is out of range (the list is empty)");
    auto job = task->Jobs()->Add();
    EXPECT_EQ(errorOf([&] { job->Cuts()->Delete(0); }), "Cut index 0 is out of range (the list is empty)");
    // With two items Insert accepts 0..2, since inserting at Count appends. The target of Move
    // must be an existing position, 0..1.
    EXPECT_EQ(errorOf([&] { task->Raws()->Insert(3); }), "Raw index 3 is out of range (0..2)");
    EXPECT_EQ(errorOf([&] { task->Raws()->Move(0, 2); }), "Raw index 2 is out of range (0..1)");
    EXPECT_EQ(errorOf([] { CoMaterSpecCollection::Create()->Item(0); }),
              "Material index 0 is out of range (the list is empty)");
}

// Items are compared by pointer as well as by name: list operations move the objects handed out
// earlier and do not replace them.
TEST_F(StoreTest, AddInsertMoveDeleteKeepOrderAndHandedOutItems)
{
    auto a = addRaw("a");
    auto b = addRaw("b");
    EXPECT_EQ(task->Raws()->Item(1), b) << "Add returns the item now at the old Count";
    task->Raws()->Insert(1)->setName("x");
    task->Raws()->Insert(3)->setName("end");
    EXPECT_EQ(names(*task->Raws()), (std::vector<std::string>{"a", "x", "b", "end"}));
    // The second argument is the item's position after the move: a, x, b, end becomes x, b, a,
    // end, with a at index 2.
    task->Raws()->Move(0, 2);
    EXPECT_EQ(names(*task->Raws()), (std::vector<std::string>{"x", "b", "a", "end"}));
    task->Raws()->Move(3, 0);
    EXPECT_EQ(names(*task->Raws()), (std::vector<std::string>{"end", "x", "b", "a"}));
    task->Raws()->Delete(2);
    EXPECT_EQ(names(*task->Raws()), (std::vector<std::string>{"end", "x", "a"}));
    // The deleted item is still a valid object for whoever holds it.
    EXPECT_EQ(b->Name(), "b");
    // The caller's shared pointer keeps the removed item alive and writable; the list no longer
    // contains it.
    b->setName("still alive");
    EXPECT_EQ(task->Raws()->Item(2), a);
    task->Raws()->Clear();
    EXPECT_EQ(task->Raws()->Count(), 0);
    EXPECT_EQ(a->Name(), "a");
}

// Jobs and cuts refer to raws and parts by index, so each list change must also adjust those
// indexes. The test looks up the name through the index after each step.
TEST_F(StoreTest, JobsKeepPointingAtTheirRawAndPartsWhenListsChange)
{
    addRaw("r0");
    addRaw("r1");
    addRaw("r2");
    for (int i = 0; i < 3; ++i)
        task->Parts()->Add()->setName("p" + std::to_string(i));
    auto job = addJob(1, 100, 100, 1);
    auto cut = addCut(*job, 2, 0, 0, 10, 10);
    auto rawOf = [&] { return task->Raws()->Item(job->RawIndex())->Name(); };
    auto partOf = [&] { return task->Parts()->Item(cut->PartIndex())->Name(); };

    // The job's raw index goes from 1 to 2 with the insert, to 0 and 3 with the two moves, and to
    // 2 when the item at 0 is deleted.
    task->Raws()->Insert(0);
    EXPECT_EQ(rawOf(), "r1");
    task->Raws()->Move(2, 0);
    EXPECT_EQ(rawOf(), "r1");
    task->Raws()->Move(0, 3);
    EXPECT_EQ(rawOf(), "r1");
    task->Raws()->Delete(0);
    EXPECT_EQ(rawOf(), "r1");
    // The cut's part index goes from 2 to 1 with the delete and to 0 with the move.
    task->Parts()->Delete(0);
    EXPECT_EQ(partOf(), "p2");
    task->Parts()->Move(1, 0);
    EXPECT_EQ(partOf(), "p2");

    // A raw or part a job uses cannot be removed, alone or by Clear.
    const int32_t used = job->RawIndex();
    EXPECT_EQ(errorOf([&] { task->Raws()->Delete(used); }),
              "Raw " + std::to_string(used) + " cannot be removed: job 0 uses it");
    EXPECT_NE(errorOf([&] { task->Parts()->Clear(); }), "");
    // Just one of the two parts is in use, but Clear is refused as a whole and removes neither.
    EXPECT_EQ(task->Parts()->Count(), 2);
    // Once the jobs are gone nothing refers to the raw and the parts, and the same removals must
    // go through without an exception.
    task->Jobs()->Clear();
    task->Raws()->Delete(used);
    task->Parts()->Clear();
}

TEST_F(StoreTest, MarkIsThePartsOneBasedNumber)
{
    auto parts = task->Parts();
    auto p0 = parts->Add();
    auto p1 = parts->Add();
    auto p2 = parts->Add();
    EXPECT_EQ(p2->Mark(), "3");
    // The order p0, p1, p2 becomes p2, p0, p1. The number follows the current position and is not
    // stored with the part.
    parts->Move(2, 0);
    EXPECT_EQ(p2->Mark(), "1");
    EXPECT_EQ(p0->Mark(), "2");
    parts->Delete(1);
    EXPECT_EQ(p1->Mark(), "2");
    EXPECT_EQ(p0->Mark(), "") << "a deleted part has no number";
}

TEST_F(StoreTest, ListAssignCopiesItemsDeeply)
{
    auto job = addJob(0, 1000, 500, 2);
    addCut(*job, 0, 0, 0, 100, 100)->setCaption("c");
    job->Spaces()->Add()->setName("free");
    auto other = CoTask::Create();
    // The receiving task has no raws or parts; Assign on the job list takes the jobs with their
    // indexes as they are.
    other->Jobs()->Assign(*task->Jobs());
    ASSERT_EQ(other->Jobs()->Count(), 1);
    auto copy = other->Jobs()->Item(0);
    EXPECT_NE(copy, job);
    EXPECT_EQ(copy->Repeat(), 2);
    ASSERT_EQ(copy->Cuts()->Count(), 1);
    EXPECT_EQ(copy->Cuts()->Item(0)->Caption(), "c");
    EXPECT_EQ(copy->Spaces()->Item(0)->Name(), "free");
    // Changes a cut two levels down, which shows that the copy shares no nested items with the
    // source.
    job->Cuts()->Item(0)->setCaption("changed");
    EXPECT_EQ(copy->Cuts()->Item(0)->Caption(), "c");
    task->Jobs()->Assign(*task->Jobs());
    EXPECT_EQ(task->Jobs()->Count(), 1) << "assigning a list to itself keeps it";
}

// What is left is stock or plan minus used: 5 - 3 = 2, and 4 - 6 = -2 when more was cut than
// planned. A stock or plan of -1 gives -1 however many are used.
TEST_F(StoreTest, LeftNumberFollowsStockAndPlan)
{
    auto raw = addRaw("r");
    raw->setStockNumber(5);
    raw->setUsedNumber(3);
    EXPECT_EQ(raw->LeftNumber(), 2);
    raw->setStockNumber(-1);
    EXPECT_EQ(raw->LeftNumber(), -1);
    auto part = task->Parts()->Add();
    part->setPlanNumber(4);
    part->setUsedNumber(6);
    EXPECT_EQ(part->LeftNumber(), -2);
    part->setPlanNumber(-1);
    EXPECT_EQ(part->LeftNumber(), -1);
}

TEST_F(StoreTest, LayoutsChangedCountsBoardsAndCutsByRepeat)
{
    addRaw("r0");
    addRaw("r1");
    task->Parts()->Add();
    task->Parts()->Add();
    // A stale count on a raw that no job uses; it must drop to 0, since the counts are made anew
    // and not added to.
    task->Raws()->Item(0)->setUsedNumber(99);
    // Repeats weigh the counts. Raw 1 gets 3 + 2 = 5 boards, part 0 gets 2 x 3 = 6 cuts, and part
    // 1 gets 1 x 3 + 1 x 2 = 5.
    auto j0 = addJob(1, 1000, 1000, 3);
    addCut(*j0, 0, 0, 0, 100, 100);
    addCut(*j0, 0, 100, 0, 100, 100);
    addCut(*j0, 1, 200, 0, 100, 100);
    auto j1 = addJob(1, 1000, 1000, 2);
    addCut(*j1, 1, 0, 0, 100, 100);
    // A job without a board, index -1, is accepted and adds to no raw.
    addJob(-1, 0, 0, 4);
    task->LayoutsChanged();
    EXPECT_EQ(task->Raws()->Item(0)->UsedNumber(), 0);
    EXPECT_EQ(task->Raws()->Item(1)->UsedNumber(), 5);
    EXPECT_EQ(task->Parts()->Item(0)->UsedNumber(), 6);
    EXPECT_EQ(task->Parts()->Item(1)->UsedNumber(), 5);
}

TEST_F(StoreTest, LayoutsChangedRefusesABadIndexAndChangesNothing)
{
    addRaw("r0")->setUsedNumber(7);
    auto job = addJob(0, 100, 100, 1);
    addCut(*job, 3, 0, 0, 10, 10);
    EXPECT_EQ(errorOf([&] { task->LayoutsChanged(); }),
              "Cut 0 of job 0 refers to part 3, but the task has 0 parts");
    // The raw would have become 1 had counting begun. The 7 shows that the indexes are checked
    // before a count is written.
    EXPECT_EQ(task->Raws()->Item(0)->UsedNumber(), 7);
}

TEST_F(StoreTest, RatesAreCutAreaOverBoardArea)
{
    task->Raws()->Add();
    task->Parts()->Add();
    // 2000 x 1000 board, two 500 x 500 cuts: 25 %.
    auto j0 = addJob(0, 2000, 1000, 3);
    // Two cuts of 250000 on a board of 2000000 give 0.25.
    addCut(*j0, 0, 0, 0, 500, 500);
    addCut(*j0, 0, 500, 0, 500, 500);
    EXPECT_DOUBLE_EQ(j0->JobRate(), 0.25);
    // A full board, weighted 1 against 3.
    auto j1 = addJob(0, 1000, 1000, 1);
    addCut(*j1, 0, 0, 0, 1000, 1000);
    EXPECT_DOUBLE_EQ(j1->JobRate(), 1.0);
    // Boards and cuts are summed over the repeats first and divided once: 2500000 / 7000000, about
    // 0.357. Averaging the two job rates would give another result.
    EXPECT_DOUBLE_EQ(task->TaskRate(), (3 * 500000.0 + 1000000.0) / (3 * 2000000.0 + 1000000.0));
    // No board: rate 0, and the job does not count for the task.
    auto j2 = addJob(-1, 0, 0, 1);
    addCut(*j2, 0, 0, 0, 10, 10);
    EXPECT_EQ(j2->JobRate(), 0.0);
    EXPECT_DOUBLE_EQ(task->TaskRate(), (3 * 500000.0 + 1000000.0) / (3 * 2000000.0 + 1000000.0));
}

TEST_F(StoreTest, GroupedCutsCountWithTheirOwnSize)
{
    task->Raws()->Add();
    auto job = addJob(0, 1000, 1000, 1);
    // A leader whose rectangle is the box of both, and its member.
    auto leader = addCut(*job, 0, 0, 0, 200, 100);
    // The leader's rectangle spans 200 x 100 and so already covers the member. Adding the
    // rectangles would give 30000, or 0.03; the own sizes give 10000 + 10000 = 20000 on a board of
    // 1000000, or 0.02.
    leader->setGroupRole(2);
    leader->setOwnXSize(100);
    leader->setOwnYSize(100);
    auto member = addCut(*job, 0, 100, 0, 100, 100);
    member->setGroupRole(3);
    member->setOwnXSize(100);
    member->setOwnYSize(100);
    EXPECT_DOUBLE_EQ(job->JobRate(), 0.02);
}

TEST_F(StoreTest, UnlimitedBoardCountsAsLongAsTheLayout)
{
    task->Raws()->Add();
    // A Y size of -1 marks a board without a fixed length. The layout reaches y = 400, so the rate
    // is 500 x 400 over 1000 x 400.
    auto job = addJob(0, 1000, -1, 1);
    addCut(*job, 0, 0, 0, 500, 400);
    EXPECT_DOUBLE_EQ(job->JobRate(), 0.5);
}

// A used count above 0 locks the type and sizes, for layouts were made with them. Names, stock and
// plan numbers stay free to change.
TEST_F(StoreTest, SizesOfUsedItemsCannotChange)
{
    auto raw = addRaw("r");
    raw->setXSize(244000);
    raw->setUsedNumber(2);
    EXPECT_EQ(errorOf([&] { raw->setXSize(100); }),
              "Cannot change the type or sizes of raw 0: layouts use it 2 times");
    EXPECT_NE(errorOf([&] { raw->setRawType(kTypeLine); }), "");
    EXPECT_EQ(raw->XSize(), 244000);
    EXPECT_EQ(errorOf([&] { raw->setXSize(244000); }), "") << "setting the same value is no change";
    raw->setStockNumber(10);
    raw->setName("renamed");
    // Setting the count back to 0 lifts the lock, so the next size change succeeds.
    raw->setUsedNumber(0);
    raw->setYSize(122000);
    EXPECT_EQ(raw->YSize(), 122000);

    auto part = task->Parts()->Add();
    part->setUsedNumber(1);
    EXPECT_NE(errorOf([&] { part->setZSize(18); }), "");
    EXPECT_NE(errorOf([&] { part->setPartType(kTypeCube); }), "");
    part->setPlanNumber(3);
    EXPECT_EQ(part->PlanNumber(), 3);
}

TEST_F(StoreTest, FromDisplayRoundsHalfToEvenAndChecksRange)
{
    struct Case {
        int32_t scale;
        double display;
        int32_t expected;
    };
    // Ties go to the even neighbour: 0.125 at scale 100 is 12.5 and becomes 12, and 0.25 at scale
    // 10 is 2.5 and becomes 2. The values 2.4 and 2.6 show the ordinary rounding beside them.
    const Case cases[] = {
        {1, 0.5, 0},    {1, 1.5, 2},     {1, 2.5, 2},       {1, -0.5, 0},
        {1, -1.5, -2},  {1, 2.4, 2},     {1, 2.6, 3},       {100, 2440, 244000},
        {100, 0.125, 12}, {100, 0.135, 14}, {10, 0.25, 2},  {100, -1, -100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + " x " + std::to_string(c.display));
        task->setScale(c.scale);
        EXPECT_EQ(task->FromDisplay(c.display), c.expected);
    }
    task->setScale(100);
    EXPECT_DOUBLE_EQ(task->ToDisplay(244050), 2440.5);
    // 3e7 at scale 100 is 3000000000, beyond the 32-bit limit, and is refused rather than wrapped.
    EXPECT_NE(errorOf([&] { task->FromDisplay(3e7); }), "");
    EXPECT_NE(errorOf([&] { task->FromDisplay(std::nan("")); }), "");
    // Exactly the largest 32-bit value, which must still be accepted.
    EXPECT_EQ(task->FromDisplay(21474836.47), 2147483647);
    EXPECT_NE(errorOf([&] { task->setScale(0); }), "");
    // The refused scale of 0 has left the old one in place.
    EXPECT_EQ(task->Scale(), 100);
}

TEST_F(StoreTest, TaskAssignCopiesEverything)
{
    addRaw("board")->setStockNumber(4);
    task->Parts()->Add()->setName("door");
    addJob(0, 100, 100, 2);
    task->setScale(10);
    task->setLengthUnit("in");
    auto copy = CoTask::Create();
    copy->Assign(*task);
    EXPECT_EQ(copy->Raws()->Item(0)->StockNumber(), 4);
    EXPECT_EQ(copy->Parts()->Item(0)->Name(), "door");
    EXPECT_EQ(copy->Jobs()->Item(0)->Repeat(), 2);
    EXPECT_EQ(copy->Scale(), 10);
    EXPECT_EQ(copy->LengthUnit(), "in");
    // The copy has raws of its own, so later edits in one task do not reach the other.
    EXPECT_NE(copy->Raws()->Item(0), task->Raws()->Item(0));
}

TEST(MaterSpecCollectionTest, KeepsSpecsInOrder)
{
    auto specs = CoMaterSpecCollection::Create();
    specs->Add("18 mm birch");
    specs->Add("16 mm white");
    specs->Add("8 mm back");
    // Removing the middle entry moves the third one up to index 1.
    specs->Delete(1);
    ASSERT_EQ(specs->Count(), 2);
    EXPECT_EQ(specs->Item(1), "8 mm back");
    specs->Clear();
    EXPECT_EQ(specs->Count(), 0);
}

}  // namespace
}  // namespace kw
