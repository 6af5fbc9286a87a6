// The kept best layout of a best search: which offers it keeps, the tie
// rule between starts, the stage limit and the bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "QuestionBuilder.h"
#include "vorncalc/best/BestLayout.h"
#include "vorncalc/model/LayoutCheck.h"

namespace vorncalc {
namespace {

using namespace vorncalc::testing;

// Boards 10 x 10 in any number; A 10 x 5, B and C 5 x 5, D 5 x 2, E 5 x 3,
// one of each. No kerf.
TCQuestion Question()
{
    TCQuestion q;
    q.Raws = {Raw(0, 10, 10, -1)};
    q.Parts = {Part(0, 10, 5, 1), Part(1, 5, 5, 1), Part(2, 5, 5, 1), Part(3, 5, 2, 1), Part(4, 5, 3, 1)};
    for (TCPartRecord& part : q.Parts)
        part.DirYX = false;
    q.Arrange();
    return q;
}

// One board:  +---------+      every piece (3 stages: the strip
//             |    A    |      below A is cut into B and a 5 x 5
//             +----+----+      that is cut again), or only the
//             | B  | D  |      pieces given.
//             |    +----+
//             |    | E  |
//             +----+----+
// The position in the question of the part of that task index (Arrange
// sorts the parts).
int32_t At(const TCQuestion& q, int32_t index)
{
    const auto part = std::find_if(q.Parts.begin(), q.Parts.end(), [&](const TCPartRecord& p) { return p.Index == index; });
    return static_cast<int32_t>(part - q.Parts.begin());
}

std::unique_ptr<TCSolution> Board(TCQuestion& q, std::vector<int32_t> parts)
{
    const struct {
        int32_t x, y, w, h;
    } at[] = {{0, 0, 10, 5}, {0, 5, 5, 5}, {0, 0, 0, 0}, {5, 5, 5, 2}, {5, 7, 5, 3}};
    auto layout = std::make_unique<TCSolution>(q);
    TCJob& job = AddJob(*layout, q, 0, 1, true);
    for (const int32_t p : parts) {
        const auto& a = at[static_cast<size_t>(p)];
        AddCut(job, At(q, p), a.x, a.y, a.w, a.h);
    }
    return layout;
}

// Every piece: the board above, and C on a second board.
std::unique_ptr<TCSolution> Complete(TCQuestion& q)
{
    auto layout = Board(q, {0, 1, 3, 4});
    AddCut(AddJob(*layout, q, 0, 1, true), At(q, 2), 0, 0, 5, 5);
    return layout;
}

const TSearchLimits kNoEnd;

TEST(BestLayoutTest, KeepsOnlyCheckedLayoutsThatScoreBetter)
{
    TCQuestion q = Question();
    TBestLayout best(q, 0);
    int improved = 0;
    best.OnImproved = [&](const TLayoutScore&) { ++improved; };

    best.Offer(0, nullptr, kNoEnd);
    auto overlapping = Board(q, {0});
    AddCut(overlapping->Jobs.Edit(0), At(q, 1), 0, 0, 5, 5);
    best.Offer(0, std::move(overlapping), kNoEnd);
    EXPECT_FALSE(best.Have());
    EXPECT_EQ(best.Layout(), nullptr);

    best.Offer(1, Board(q, {0, 1}), kNoEnd);
    ASSERT_TRUE(best.Have());
    EXPECT_EQ(best.Score().Unplaced, 3);
    best.Offer(2, Board(q, {0}), kNoEnd);
    EXPECT_EQ(best.Score().Unplaced, 3);
    EXPECT_EQ(best.Start(), 1u);
    best.Offer(3, Board(q, {0, 1, 3, 4}), kNoEnd);
    EXPECT_EQ(best.Score().Unplaced, 1);
    EXPECT_EQ(best.Start(), 3u);
    EXPECT_EQ(improved, 2);
    EXPECT_FALSE(best.AtBound());

    bool used = false;
    EXPECT_TRUE(best.WithBest([&](const TCSolution& layout) { used = layout.Jobs.Count() == 1; }));
    EXPECT_TRUE(used);
    best.Clear();
    EXPECT_FALSE(best.Have());
    EXPECT_FALSE(best.WithBest([](const TCSolution&) {}));
}

// A and B on one board, D alone on a second: D moves into the free
// 5 x 5 of the first before the layout is scored.
TEST(BestLayoutTest, AnOfferIsImprovedBeforeItIsScored)
{
    TCQuestion q = Question();
    auto layout = Board(q, {0, 1});
    AddSpace(layout->Jobs.Edit(0), 5, 5, 5, 5);
    TCJob& second = AddJob(*layout, q, 0, 1, true);
    AddCut(second, At(q, 3), 0, 0, 5, 2);
    AddSpace(second, 5, 0, 5, 10);
    AddSpace(second, 0, 2, 5, 8);
    TBestLayout best(q, 0);
    best.Offer(0, std::move(layout), kNoEnd);
    EXPECT_EQ(best.Score().Boards, 1);
    EXPECT_EQ(best.Score().Unplaced, 2);
}

// The pieces' area needs two boards: a complete layout on two is the bound.
TEST(BestLayoutTest, ACompleteLayoutOnTheFewestBoardsReachesTheBound)
{
    TCQuestion q = Question();
    ASSERT_EQ(FewestBoards(q), 2);
    TBestLayout best(q, 0);
    best.Offer(0, Board(q, {0, 1, 3, 4}), kNoEnd);
    EXPECT_FALSE(best.AtBound());
    best.Offer(1, Complete(q), kNoEnd);
    EXPECT_EQ(best.Score().Unplaced, 0);
    EXPECT_TRUE(best.AtBound());
}

TEST(BestLayoutTest, EqualScoresGoToTheEarlierStartInAnyOrder)
{
    TCQuestion q = Question();
    for (const std::vector<size_t>& order : {std::vector<size_t>{4, 2, 7}, {7, 2, 4}, {2, 7, 4}}) {
        TBestLayout best(q, 0);
        for (const size_t start : order)
            best.Offer(start, Board(q, {0, 1}), kNoEnd);
        EXPECT_EQ(best.Start(), 2u);
    }
}

TEST(BestLayoutTest, LayoutsOfMoreStagesThanAllowedAreRefused)
{
    TCQuestion q = Question();
    for (const auto& [stages, kept] : {std::pair{0, true}, {2, false}, {3, true}}) {
        SCOPED_TRACE(stages);
        TBestLayout best(q, stages);
        best.Offer(0, Board(q, {0, 1, 3, 4}), kNoEnd);
        EXPECT_EQ(best.Have(), kept);
    }
}

// On as much board area, the layout of the least used board emptiest is
// kept while the search runs; with alternatives kept, the one of fewer
// patterns takes its place at the end, and stays.
TEST(BestLayoutTest, AtTheEndFewerPatternsGoFirst)
{
    TCQuestion q = TwoKindsQuestion();
    for (const bool alternatives : {false, true}) {
        SCOPED_TRACE(alternatives);
        TBestLayout best(q, 0);
        if (alternatives)
            best.KeepAlternatives();
        best.Offer(0, TwoKindsLayout(q, true), kNoEnd);
        best.Offer(1, TwoKindsLayout(q, false), kNoEnd);
        EXPECT_EQ(best.Score().Patterns, 2);
        int seen = 0;
        best.WithAlternatives([&](const TCSolution&) { ++seen; });
        EXPECT_EQ(seen, alternatives ? 1 : 0);

        best.PreferFewerPatterns();
        EXPECT_EQ(best.Score().Patterns, alternatives ? 1 : 2);
        best.Offer(2, TwoKindsLayout(q, true), kNoEnd);
        EXPECT_EQ(best.Score().Patterns, alternatives ? 1 : 2);
        EXPECT_EQ(best.Score().Boards, 2);
        EXPECT_EQ(CheckLayout(q, *best.Layout()), "");
    }
}

}  // namespace
}  // namespace vorncalc
