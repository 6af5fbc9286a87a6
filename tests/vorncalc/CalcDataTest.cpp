// The optimiser's model: reading and ordering the question, scoring,
// repeating and merging patterns, and the candidate list's rules.
#include <gtest/gtest.h>

#include "QuestionBuilder.h"
#include "vorncalc/model/CalcData.h"

namespace vorncalc {
namespace {

using namespace vorncalc::testing;

// The last case adds up to 4,000,000,000, more than an int32_t holds. The sum has to become
// kInfinite, as a wrapped negative value would pass for a small size.
TEST(AddInfTest, InfiniteOperandOrOverflowStaysInfinite)
{
    EXPECT_EQ(AddInf(3, 4), 7);
    EXPECT_EQ(AddInf(kInfinite, 5), kInfinite);
    EXPECT_EQ(AddInf(5, kInfinite), kInfinite);
    EXPECT_EQ(AddInf(2'000'000'000, 2'000'000'000), kInfinite);
}

// The longer sides are 100, 300, unlimited and 120, which gives the order 2, 1, 3, 0. The
// unlimited side counts as the longest and so becomes MaxDim too.
TEST(QuestionTest, SortsRawsByLongerSideAndSetsMaxDim)
{
    TCQuestion q;
    q.Raws = {Raw(0, 100, 50, 1), Raw(1, 80, 300, 1), Raw(2, 200, kInfinite, 1), Raw(3, 120, 10, 1)};
    q.Parts = {Part(0, 10, 10, 1)};
    q.Arrange();
    std::vector<int32_t> order;
    for (const auto& r : q.Raws)
        order.push_back(r.Index);
    EXPECT_EQ(order, (std::vector<int32_t>{2, 1, 3, 0}));
    EXPECT_EQ(q.MaxDim, kInfinite);
}

// Size is the sum of both sides: 20, 40 and 30 in the first case give 1, 2, 0. With equal sums of
// 40, the 30 x 10 part goes before the 20 x 20 one. A negative quantity marks a filler, which
// comes after ordinary parts even when it is larger. A part of quantity zero is not moved, even
// beside a larger wanted one.
TEST(QuestionTest, OrdersPartsOrdinaryBeforeFillerLargerFirstAndLeavesZeroQuantityInPlace)
{
    struct Case {
        const char* name;
        std::vector<TCPartRecord> parts;
        std::vector<int32_t> expected;  // task indices in search order
    };
    const Case cases[] = {
        {"larger sum first", {Part(0, 10, 10, 1), Part(1, 30, 10, 1), Part(2, 20, 10, 1)}, {1, 2, 0}},
        {"equal sum, longer side first", {Part(0, 20, 20, 1), Part(1, 30, 10, 1)}, {1, 0}},
        {"filler after ordinary", {Part(0, 90, 90, -1), Part(1, 10, 10, 3)}, {1, 0}},
        {"fillers larger first", {Part(0, 5, 5, -1), Part(1, 9, 9, -2)}, {1, 0}},
        {"two zero quantities stay", {Part(0, 5, 5, 0), Part(1, 50, 50, 0)}, {0, 1}},
        {"zero beside ordinary stays", {Part(0, 5, 5, 0), Part(1, 50, 50, 2)}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCQuestion q;
        // Large and unlimited in stock, so that Arrange leaves no part out and the cases test the
        // order alone.
        q.Raws = {Raw(0, 1000, 1000, -1)};
        q.Parts = c.parts;
        q.Arrange();
        // Index keeps the position in the task, which makes the new order visible after sorting.
        std::vector<int32_t> order;
        for (const auto& p : q.Parts)
            order.push_back(p.Index);
        EXPECT_EQ(order, c.expected);
    }
}

// Part 0 is too high for the 100 x 50 board as given (90 over 50) but fits as 90 x 40. The 500 x
// 500 board has no stock, so it does not save part 2. Parts 0 and 4 remain in Parts, the latter
// because a part that is not wanted is not judged by its size.
TEST(QuestionTest, LeavesOutPartsNoRawInStockCanTake)
{
    TCQuestion q;
    q.Raws = {Raw(0, 100, 50, 2), Raw(1, 500, 500, 0)};
    q.Parts = {Part(0, 40, 90, 1),   // fits turned
               Part(1, 0, 10, 3),    // zero size
               Part(2, 200, 10, 1),  // only the raw without stock would take it
               Part(3, 10, -5, -1),  // negative size filler
               Part(4, 0, 0, 0)};    // not wanted: ignored
    q.Arrange();
    ASSERT_EQ(q.Parts.size(), 2u);
    ASSERT_EQ(q.Unplaceable.size(), 3u);
    EXPECT_EQ(q.Unplaceable[0].Index, 1);
    EXPECT_EQ(q.Unplaceable[0].Why, TUnplaceablePart::Reason::ZeroSize);
    EXPECT_EQ(q.Unplaceable[1].Index, 2);
    EXPECT_EQ(q.Unplaceable[1].Why, TUnplaceablePart::Reason::TooLarge);
    // A filler with an impossible size is reported like an ordinary part, in task order after the
    // others.
    EXPECT_EQ(q.Unplaceable[2].Index, 3);
}

// Shows which reason wins when several apply. Part 1 is too large for both boards yet reports
// NoStock, while part 2 reports ZeroSize although there is no stock either.
TEST(QuestionTest, WithEveryRawAtStockZeroThePartsHaveNoBoardInStock)
{
    TCQuestion q;
    q.Raws = {Raw(0, 100, 50, 0), Raw(1, 500, 500, 0)};
    q.Parts = {Part(0, 40, 90, 1), Part(1, 900, 900, 2), Part(2, 0, 10, 3)};
    q.Arrange();
    ASSERT_EQ(q.Unplaceable.size(), 3u);
    EXPECT_EQ(q.Unplaceable[0].Why, TUnplaceablePart::Reason::NoStock);
    EXPECT_EQ(q.Unplaceable[1].Why, TUnplaceablePart::Reason::NoStock);
    EXPECT_EQ(q.Unplaceable[2].Why, TUnplaceablePart::Reason::ZeroSize);
}

class SolutionTest : public ::testing::Test {
protected:
    // Arrange has to run before solutions are built on q. The ordinary part stays ahead of the
    // filler, so positions 0 and 1 in the tests below are also the task indices.
    SolutionTest()
    {
        q.Raws = {Raw(0, 1000, 1000, -1)};
        q.Parts = {Part(0, 500, 500, 10), Part(1, 100, 100, -1)};
        q.Arrange();
    }
    TCQuestion q;
};

// One board uses 250000 of 1000000; three use 750000 of 3000000, so the rate stays 0.25. Leftovers
// are counted per board, so the one space counts once and then three times.
TEST_F(SolutionTest, RateIsUsedOverBoardAreaWhateverTheRepeat)
{
    for (int32_t repeat : {1, 3}) {
        TCSolution s(q);
        TCJob& job = AddJob(s, q, 0, repeat, true);
        AddCut(job, 0, 0, 0, 500, 500);
        AddSpace(job, 500, 0, 500, 1000);
        s.Evaluate(q, false, false);
        EXPECT_DOUBLE_EQ(s.Rate, 0.25);
        EXPECT_EQ(s.LeftoverCount, repeat);
    }
}

// The 100 x 100 filler adds 5000 instead of 10000, giving 0.255. With the last argument true, the
// 1000 x 500 space across the board adds its full area, giving 0.755. The 400 wide space adds
// nothing in either case, yet both spaces count as leftovers.
TEST_F(SolutionTest, FillerAreaCountsHalfAndFullWidthOffcutCountsWithAllowOffcut)
{
    TCSolution s(q);
    s.PartLeft[1] = -1;
    TCJob& job = AddJob(s, q, 0, 1, true);
    AddCut(job, 0, 0, 0, 500, 500);
    AddCut(job, 1, 500, 0, 100, 100);
    AddSpace(job, 0, 500, 1000, 500);  // across the whole board
    AddSpace(job, 600, 0, 400, 500);   // narrower
    s.Evaluate(q, false, false);
    EXPECT_DOUBLE_EQ(s.Rate, (250000 + 5000) / 1e6);
    s.Evaluate(q, false, true);
    EXPECT_DOUBLE_EQ(s.Rate, (250000 + 5000 + 500000) / 1e6);
    EXPECT_EQ(s.LeftoverCount, 2);
}

// An unlimited board has no area to divide by, so the highest cut edge stands for its length: 1000
// x 400 is 400000, of which the piece takes 200000. The space of unlimited height is not a
// leftover.
TEST_F(SolutionTest, UnlimitedLengthCountsUpToTheHighestCut)
{
    TCQuestion inf;
    inf.Raws = {Raw(0, 1000, kInfinite, -1)};
    inf.Parts = {Part(0, 500, 400, 10)};
    inf.Arrange();
    TCSolution s(inf);
    TCJob& job = AddJob(s, inf, 0, 1, false);
    AddCut(job, 0, 0, 0, 500, 400);
    AddSpace(job, 0, 400, 1000, kInfinite);
    s.Evaluate(inf, false, false);
    EXPECT_DOUBLE_EQ(s.Rate, 200000.0 / 400000.0);
    EXPECT_EQ(s.LeftoverCount, 0);
}

TEST_F(SolutionTest, RepeatLastJobBooksFurtherBoards)
{
    // Two pieces of the part on the pattern, seven still wanted, unlimited stock.
    TCSolution s(q);
    s.PartLeft[0] = 7;
    TCJob& job = AddJob(s, q, 0, 1, true);
    AddCut(job, 0, 0, 0, 500, 500);
    AddCut(job, 0, 500, 0, 500, 500);
    // Seven wanted at two per board allow three further boards, so Repeat goes from 1 to 4 and one
    // piece stays wanted. RawLeft stays -1, as that marks unlimited stock and must not be counted
    // down.
    s.RepeatLastJob();
    EXPECT_EQ(s.Jobs.Items(0).Repeat, 4);
    EXPECT_EQ(s.PartLeft[0], 1);
    EXPECT_EQ(s.RawLeft[0], -1);
}

TEST_F(SolutionTest, RepeatLastJobIsBoundByStock)
{
    TCQuestion limited;
    limited.Raws = {Raw(0, 1000, 1000, 5)};
    limited.Parts = {Part(0, 500, 500, 100)};
    limited.Arrange();
    TCSolution s(limited);
    // The counts are set by hand. The 99 wanted pieces would allow 99 further boards, but two are
    // left in stock, so Repeat ends at 3 and 97 pieces stay wanted.
    s.RawLeft[0] = 2;
    s.PartLeft[0] = 99;
    AddCut(AddJob(s, limited, 0, 1, true), 0, 0, 0, 500, 500);
    s.RepeatLastJob();
    EXPECT_EQ(s.Jobs.Items(0).Repeat, 3);
    EXPECT_EQ(s.RawLeft[0], 0);
    EXPECT_EQ(s.PartLeft[0], 97);
}

TEST_F(SolutionTest, MergeSpacesJoinsChainsAndDropsZeroSizeSpaces)
{
    TCSolution s(q);
    TCJob& job = AddJob(s, q, 0, 1, false);
    AddSpace(job, 0, 0, 100, 50).FirstPart = 3;
    AddSpace(job, 200, 0, 100, 50);
    AddSpace(job, 100, 0, 100, 50);   // joins the first, then the second
    AddSpace(job, 0, 50, 300, 20);    // then joins the row below
    AddSpace(job, 700, 700, 0, 40);   // zero width
    AddSpace(job, 800, 800, 40, 0);   // zero height
    AddSpace(job, 500, 500, 10, 10);  // touches nothing
    s.MergeSpaces(0);
    // The second space touches the first only once the third has closed the gap from 100 to 200,
    // so one pass over neighbours in list order would not be enough. The row grows to 300 x 50,
    // then takes the 300 x 20 strip to reach 70 high. The result keeps the first space's slot and
    // its FirstPart.
    const TCSpaceList& spaces = s.Jobs.Items(0).Spaces;
    ASSERT_EQ(spaces.Count(), 2);
    EXPECT_EQ(spaces.Items(0).X, 0);
    EXPECT_EQ(spaces.Items(0).Width, 300);
    EXPECT_EQ(spaces.Items(0).Height, 70);
    EXPECT_EQ(spaces.Items(0).FirstPart, 3);
    EXPECT_EQ(spaces.Items(1).X, 500);
}

TEST_F(SolutionTest, GuillotineSafeMergeRefusesAJoinThatMakesAPinwheel)
{
    // Joining s1 and s2 gives a space that, with A, B and D, wheels around
    // C: no straight cut through the board would separate them any more.
    //   y=300 +-----+-----+-----+
    //         | s1  | s2  |     |
    //   y=200 +-----+-----+  D  |
    //         |     |  C  |     |
    //   y=100 |  A  +-----+-----+
    //         |     |     B     |
    //   y=0   +-----+-----------+
    TCSolution s(q);
    TCJob& job = AddJob(s, q, 0, 1, false);
    AddCut(job, 0, 0, 0, 100, 200);
    AddCut(job, 0, 100, 0, 200, 100);
    AddCut(job, 0, 100, 100, 100, 100);
    AddCut(job, 0, 200, 100, 100, 200);
    AddSpace(job, 0, 200, 100, 100);
    AddSpace(job, 100, 200, 100, 100);
    // A copy, so that both kinds of merge start from the same pattern. The counts below also show
    // that merging in the copy leaves s as it was.
    TCSolution plain(q, s);
    plain.MergeSpaces(0);
    s.MergeSpaces(0, true);
    EXPECT_EQ(plain.Jobs.Items(0).Spaces.Count(), 1);
    EXPECT_EQ(s.Jobs.Items(0).Spaces.Count(), 2);

    // Fills the joined space with a single block. Now x = 100 runs through that block, x = 200
    // through B, y = 100 through A and y = 200 through D, so no cut goes from edge to edge. With
    // the spaces apart, x = 100 is still free.
    TCJob pinwheel = plain.Jobs.Items(0);
    AddCut(pinwheel, 0, 0, 200, 200, 100);  // a block straddling x = 100
    EXPECT_FALSE(IsGuillotine(pinwheel));
    EXPECT_TRUE(IsGuillotine(s.Jobs.Items(0)));
}

TEST_F(SolutionTest, IsCanonicalWantsTheHighestPriorityPartInEveryPattern)
{
    TCQuestion two;
    two.Raws = {Raw(0, 1000, 1000, -1)};
    two.Parts = {Part(0, 600, 600, 1), Part(1, 100, 100, 5)};
    two.Arrange();
    TCSolution good(two);
    AddCut(AddJob(good, two, 0, 1, true), 0, 0, 0, 600, 600);
    AddCut(AddJob(good, two, 0, 1, false), 1, 0, 0, 100, 100);
    // Set by hand to match the cuts. The second pattern lacks part 0, which is allowed because no
    // piece of it is left to place.
    good.PartLeft = {0, 4};
    EXPECT_TRUE(good.IsCanonical(two));

    TCSolution bad(two);
    AddCut(AddJob(bad, two, 0, 1, false), 1, 0, 0, 100, 100);
    // One piece of part 0 is still wanted here, so a pattern holding part 1 alone breaks the rule.
    bad.PartLeft = {1, 4};
    EXPECT_FALSE(bad.IsCanonical(two));

    // A pattern without cuts has not passed over part 0 yet, so it counts as canonical.
    TCSolution empty(two);
    AddJob(empty, two, 0, 1, false);
    EXPECT_TRUE(empty.IsCanonical(two));

    empty.Finished = true;
    EXPECT_FALSE(empty.IsCanonical(two));  // finished while pieces are wanted
}

class ListTest : public SolutionTest {
protected:
    // Makes a candidate with one square cut on a closed pattern. The two arguments are
    // independent: left sets the state by which the list tells candidates apart, and cutSide sets
    // the rate, 500 giving 0.25 and 600 giving 0.36. PartLeft is not worked out from the cut.
    std::unique_ptr<TCSolution> Closed(int32_t left, int32_t cutSide)
    {
        auto s = std::make_unique<TCSolution>(q);
        TCJob& job = AddJob(*s, q, 0, 1, true);
        AddCut(job, 0, 0, 0, cutSide, cutSide);
        s->PartLeft[0] = left;
        return s;
    }
};

TEST_F(ListTest, FirstCandidateIsTakenEvenIfNotCanonical)
{
    TCSolutionList list(q, false, false, 10);
    auto bad = std::make_unique<TCSolution>(q);
    AddCut(AddJob(*bad, q, 0, 1, false), 1, 0, 0, 100, 100);  // lacks part 0
    // Copied before the move below, which leaves bad null.
    auto bad2 = std::make_unique<TCSolution>(q, *bad);
    list.AddCandidate(std::move(bad), false);
    EXPECT_EQ(list.Count(), 1);
    list.AddCandidate(std::move(bad2), false);
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(ListTest, DuplicateStateKeepsTheHigherRateOnItsSlotWithTheCandidatesAddOrder)
{
    TCSolutionList list(q, false, false, 10);
    // Nine and eight pieces left are different states, so these two take separate slots.
    list.AddCandidate(Closed(9, 500), false);  // rate 0.25
    list.AddCandidate(Closed(8, 500), false);
    // The same state as slot 0 but a rate of 0.36 against 0.25, so it takes over that slot instead
    // of a third one. The 17 is a mark that shows whose AddOrder the slot ends up with.
    auto better = Closed(9, 600);
    better->AddOrder = 17;
    list.AddCandidate(std::move(better), false);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_DOUBLE_EQ(list.Items(0).Rate, 0.36);
    EXPECT_EQ(list.Items(0).AddOrder, 17);

    list.AddCandidate(Closed(9, 600), false);  // equal rate: the listed one stays
    list.AddCandidate(Closed(9, 100), false);  // lower rate: dropped
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0).AddOrder, 17);
}

// With a width of 2 the rates are 0.01, 0.25, 0.36, 0.49 and 0.04. PruneByRate keeps the best two
// and also slot 0, the worst of all, so the list may hold one more than its width. The survivors
// stay in list order.
TEST_F(ListTest, PruneByRateKeepsSlotZeroAndTheBestWidth)
{
    TCSolutionList list(q, false, false, 2);
    for (int32_t side : {100, 500, 600, 700, 200})
        list.AddCandidate(Closed(side, side), false);  // distinct states
    list.PruneByRate();
    std::vector<int32_t> kept;
    for (int32_t i = 0; i < list.Count(); ++i)
        kept.push_back(list.Items(i).PartLeft[0]);
    EXPECT_EQ(kept, (std::vector<int32_t>{100, 600, 700}));

    // Here slot 0 has no privilege: the list is cut to its width and ordered by falling rate, 0.49
    // before 0.36.
    list.PruneAndSort();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0).PartLeft[0], 700);
    EXPECT_EQ(list.Items(1).PartLeft[0], 600);
}

TEST_F(ListTest, LowMemoryShrinksTheBeamButNotBelowOneHundred)
{
    TCSolutionList list(q, false, false, 1000);
    // Replaces the reading of the machine's memory with a fixed 10 MB, little enough to push the
    // width from 1000 down to its floor. Three candidates are below that floor, so none is lost.
    list.FreeMemory = [] { return uint64_t{10'000'000}; };
    for (int32_t left = 1; left <= 3; ++left)
        list.AddCandidate(Closed(left, 500), false);
    EXPECT_EQ(list.Width, 100);
    EXPECT_EQ(list.Count(), 3);
}

// An empty list counts as done in both modes. A finished candidate at 0.49 beside an unfinished
// one at 0.25 ends the search with good order, while without it the unfinished one keeps it going.
TEST_F(ListTest, AllDoneDependsOnGoodOrder)
{
    for (bool goodOrder : {false, true}) {
        TCSolutionList list(q, false, goodOrder, 10);
        EXPECT_TRUE(list.AllDone());
        auto done = Closed(9, 700);
        done->Finished = true;
        list.AddCandidate(std::move(done), false);
        list.AddCandidate(Closed(8, 500), false);
        EXPECT_EQ(list.AllDone(), goodOrder);
    }
}

TEST(ReopenTest, ReopeningTheLastPatternReturnsItsBoardsAndPieces)
{
    TCQuestion q;
    q.Raws = {Raw(0, 1000, 1000, 5)};
    q.Parts = {Part(0, 500, 500, 12)};
    q.Arrange();
    TCSolutionList list(q, false, false, 10);
    auto s = std::make_unique<TCSolution>(q);
    AddCut(AddJob(*s, q, 0, 3, true), 0, 0, 0, 500, 500);
    AddCut(AddJob(*s, q, 0, 2, true), 0, 0, 0, 500, 500);
    // Booked by hand to match the patterns: 3 + 2 boards use up the stock of 5, and 12 - 5 leaves
    // 7 pieces.
    s->RawLeft[0] = 0;
    s->PartLeft[0] = 7;
    s->Finished = true;
    list.AddCandidate(std::move(s), false);
    list.AddCandidate(std::make_unique<TCSolution>(q), false);
    // Removes the last pattern and gives back its two boards and two pieces, hence 2 and 9 below.
    // The candidate without a pattern has nothing to reopen and drops out of the list.
    list.ReopenLastJob();
    ASSERT_EQ(list.Count(), 1);
    const TCSolution& r = list.Items(0);
    EXPECT_FALSE(r.Finished);
    EXPECT_EQ(r.Jobs.Count(), 1);
    EXPECT_EQ(r.RawLeft[0], 2);
    EXPECT_EQ(r.PartLeft[0], 9);
}

TEST(SharingTest, CopiesSharePatternsUntilOneIsChanged)
{
    TCQuestion q;
    q.Raws = {Raw(0, 1000, 1000, -1)};
    q.Parts = {Part(0, 100, 100, 5)};
    q.Arrange();
    TCSolution a(q);
    AddCut(AddJob(a, q, 0, 1, true), 0, 0, 0, 100, 100);
    AddSpace(AddJob(a, q, 0, 1, false), 0, 0, 1000, 1000).FirstPart = 4;
    TCSolution b(q, a);
    // Compares addresses: the copy refers to the same pattern object, not to an equal one.
    EXPECT_EQ(&a.Jobs.Items(0), &b.Jobs.Items(0));
    // Edit gives b its own copy of pattern 1 before it is changed. Writing through a shared
    // pattern would change a as well, while pattern 0 stays shared.
    TCJob& own = b.Jobs.Edit(1);
    own.Spaces.Items(0).Width = 10;
    EXPECT_EQ(&a.Jobs.Items(0), &b.Jobs.Items(0));
    EXPECT_EQ(a.Jobs.Items(1).Spaces.Items(0).Width, 1000);
    EXPECT_EQ(own.Spaces.Items(0).FirstPart, 0);  // a copied space starts again
    // Building from the question and copying a solution both count.
    EXPECT_EQ(q.CreatedSolutions, 2);
}

}  // namespace
}  // namespace vorncalc
