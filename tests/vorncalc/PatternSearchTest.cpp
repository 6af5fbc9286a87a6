// The pattern search: the layout rules and stage limits on random tasks in
// every style (the passes and the combination of their patterns), pieces of equal size shared out among their parts, repeated
// patterns, layouts of other searches improved (fewer patterns, boards
// squeezed out or saved by ruin and recreate), determinism, and boards it cannot handle.
#include <gtest/gtest.h>

#include <algorithm>

#include "QuestionBuilder.h"
#include "vorncalc/best/BestCalc.h"
#include "vorncalc/model/Guillotine.h"
#include "vorncalc/model/LayoutCheck.h"
#include "vorncalc/pattern/PatternSearch.h"

namespace vorncalc {
namespace {

using namespace vorncalc::testing;

// The score of a plain first pass, which must keep every rule and place
// every piece.
TLayoutScore OnePass(const TCQuestion& q)
{
    TPatternSearch search(q, 1, false);
    TCQuestion question = q;
    const std::unique_ptr<TCSolution> layout = search.Next(question);
    EXPECT_EQ(CheckLayout(q, *layout), "");
    const TLayoutScore score = ScoreLayout(q, *layout);
    EXPECT_EQ(score.Unplaced, 0);
    return score;
}

// The place of the part of this index among the question's arranged parts.
int32_t PartAt(const TCQuestion& q, int32_t index)
{
    return static_cast<int32_t>(
        std::find_if(q.Parts.begin(), q.Parts.end(), [&](const TCPartRecord& p) { return p.Index == index; }) -
        q.Parts.begin());
}

TEST(PatternSearchTest, RandomTasksKeepEveryRuleInEveryStyle)
{
    int combined = 0;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        TCQuestion q = RandomQuestion(seed, 3 + static_cast<int32_t>(seed % 9), false);
        for (TCRawRecord& raw : q.Raws) {
            raw.CutWidth = static_cast<int32_t>(seed % 4);
            raw.MinCutSize = seed % 3 == 0 ? 7 : 0;
        }
        q.Parts[seed % q.Parts.size()].DirYX = false;
        q.Parts[(seed + 1) % q.Parts.size()].DirXY = seed % 2 == 0;
        const bool unlimited = seed % 2 == 0;
        if (unlimited)
            for (TCRawRecord& raw : q.Raws)
                raw.Quantity = -1;
        for (const bool rework : {false, true})
            for (const int32_t stages : {0, 2, 3}) {
                SCOPED_TRACE("seed " + std::to_string(seed) + (rework ? ", reworked" : "") + ", stages " +
                             std::to_string(stages));
                TPatternSearch search(q, seed, rework, stages);
                ASSERT_TRUE(search.Usable());
                double leastArea = 0;
                // Two passes, then the combination of their patterns, which
                // leaves surplus pieces off and needs no more board area,
                // then the best of them squeezed.
                for (int pass = 0; pass < 4; ++pass) {
                    TCQuestion question = q;
                    const std::unique_ptr<TCSolution> layout = pass < 2    ? search.Next(question)
                                                               : pass == 2 ? search.Cover(question, 100, 2000)
                                                                           : search.Squeeze(question);
                    // The combination and the squeeze are given only when
                    // they beat every layout before.
                    if ((!unlimited || pass >= 2) && !layout)
                        continue;
                    combined += pass == 2;
                    ASSERT_NE(layout, nullptr);
                    ASSERT_EQ(CheckLayout(q, *layout), "");
                    for (const TCJob* job : layout->Jobs.InOrder()) {
                        if (stages > 0) {
                            EXPECT_LE(GuillotineStages(*job, KerfOf(q, *job)), stages);
                        }
                    }
                    if (unlimited) {
                        const TLayoutScore score = ScoreLayout(q, *layout);
                        EXPECT_EQ(score.Unplaced, 0);
                        if (pass >= 2) {
                            EXPECT_LE(score.BoardArea, leastArea);
                        }
                        leastArea = pass == 0 ? score.BoardArea : std::min(leastArea, score.BoardArea);
                    }
                }
            }
    }
    EXPECT_GT(combined, 0);
}

// Parts A (3 pieces) and B (2 pieces) share a size: the search treats them
// as one kind and still cuts exactly the pieces each part wants, in
// patterns whose boards all give the same parts.
//   20 x 10 board, pieces 10 x 10: two to a board, five pieces, three boards
TEST(PatternSearchTest, PartsOfOneSizeGetExactlyTheirPieces)
{
    TCQuestion q;
    q.Raws = {Raw(0, 20, 10, -1)};
    q.Parts = {Part(0, 10, 10, 3), Part(1, 10, 10, 2)};
    q.Arrange();
    const TLayoutScore score = OnePass(q);
    EXPECT_EQ(score.Boards, 3);
}

// Cutting stock: 1000 x 500 boards, 600 small pieces 100 x 50 (100 to a
// board) and 90 large ones 500 x 250 (4 to a board): the area needs 29.
//   +-----+-----+   22 boards of four L, one with the last two L beside
//   |  L  |  L  |   50 small pieces, six boards of small pieces: a few
//   +-----+-----+   patterns, each cut on many boards
//   |  L  |  L  |
//   +-----+-----+
TEST(PatternSearchTest, LargeQuantitiesAreCutWithRepeatedPatterns)
{
    TCQuestion q;
    q.Raws = {Raw(0, 1000, 500, -1)};
    q.Parts = {Part(0, 100, 50, 600), Part(1, 500, 250, 90)};
    q.Parts[0].DirYX = false;
    q.Arrange();
    const TLayoutScore score = OnePass(q);
    EXPECT_EQ(score.Boards, FewestBoards(q));
    EXPECT_LE(score.Patterns, 4);

    // Their combination keeps the boards and as few patterns.
    TPatternSearch search(q, 2, true);
    for (int pass = 0; pass < 3; ++pass) {
        TCQuestion question = q;
        search.Next(question);
    }
    TCQuestion question = q;
    const std::unique_ptr<TCSolution> combined = search.Cover(question, 100, 2000);
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(CheckLayout(q, *combined), "");
    EXPECT_EQ(ScoreLayout(q, *combined).Boards, FewestBoards(q));
    EXPECT_LE(ScoreLayout(q, *combined).Patterns, 4);
}

// A layout of another search cuts two boards alike with two patterns:
//   +----+----+  +----+----+
//   | A  | A  |  | A  | A  |   A 50 x 50, eight pieces on 100 x 100
//   +----+----+  +----+----+
//   | A  | A  |  | A  | A  |
//   +----+----+  +----+----+
// Taken into the pattern search, it comes back as one pattern on two boards.
TEST(PatternSearchTest, AnAdoptedLayoutComesBackWithFewerPatterns)
{
    TCQuestion q;
    q.Raws = {Raw(0, 100, 100, -1)};
    q.Parts = {Part(0, 50, 50, 8)};
    q.Arrange();
    TCQuestion question = q;
    TCSolution adopted(question);
    for (int board = 0; board < 2; ++board) {
        TCJob& job = AddJob(adopted, q, 0, 1, true);
        for (const int32_t x : {0, 50})
            for (const int32_t y : {0, 50})
                AddCut(job, 0, x, y, 50, 50);
    }
    ASSERT_EQ(ScoreLayout(q, adopted).Patterns, 2);

    TPatternSearch search(q, 1, false);
    search.Adopt(adopted);
    TCQuestion out = q;
    const std::unique_ptr<TCSolution> merged = search.Cover(out, 100, 0);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(CheckLayout(q, *merged), "");
    EXPECT_EQ(ScoreLayout(q, *merged).Boards, 2);
    EXPECT_EQ(ScoreLayout(q, *merged).Patterns, 1);
}

// The two patterns of the left layout of TwoKindsQuestion merge into the
// one of the right on their two boards, when only the fewest patterns
// count; the combination of the least board area keeps them.
TEST(PatternSearchTest, TheFewestPatternsMergeTwoPatternsOnTheirBoards)
{
    const TCQuestion q = TwoKindsQuestion();
    for (const bool fewestOnly : {false, true}) {
        SCOPED_TRACE(fewestOnly);
        TCQuestion question = q;
        TPatternSearch search(q, 1, false);
        search.Adopt(*TwoKindsLayout(question, true), fewestOnly);
        const std::unique_ptr<TCSolution> merged = search.Cover(question, 100, 0, fewestOnly);
        if (!fewestOnly) {
            EXPECT_EQ(merged, nullptr);
            continue;
        }
        ASSERT_NE(merged, nullptr);
        EXPECT_EQ(CheckLayout(q, *merged), "");
        EXPECT_EQ(ScoreLayout(q, *merged).Boards, 2);
        EXPECT_EQ(ScoreLayout(q, *merged).Patterns, 1);
    }
}

// A layout of every piece on two boards, within the rules and stages.
void ExpectAllOnTwoBoards(const TCQuestion& q, const TCSolution* layout, int32_t stages)
{
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(CheckLayout(q, *layout), "");
    EXPECT_EQ(ScoreLayout(q, *layout).Unplaced, 0);
    EXPECT_EQ(ScoreLayout(q, *layout).Boards, 2);
    for (const TCJob* job : layout->Jobs.InOrder())
        if (stages > 0) {
            EXPECT_LE(GuillotineStages(*job, KerfOf(q, *job)), stages);
        }
}

// Three boards of 100 x 100, the last half used:
//   +----+----+  +----+----+  +----+----+
//   |    | B  |  |    | B  |  |    |    |   A 50 x 100, three pieces
//   | A  +----+  | A  +----+  | A  |    |   B 50 x 50, two pieces
//   |    |    |  |    |    |  |    |    |   (49 wide with a kerf of 2)
//   +----+----+  +----+----+  +----+----+
// The last A takes the place of the first B, which joins the second:
//   +----+----+  +----+----+
//   |    |    |  |    | B  |
//   | A  | A  |  | A  +----+
//   |    |    |  |    | B  |
//   +----+----+  +----+----+
TEST(PatternSearchTest, SqueezingEmptiesTheLeastUsedBoard)
{
    const struct {
        int32_t kerf, minCut, stages;
    } cases[] = {{0, 0, 0}, {2, 0, 0}, {2, 5, 0}, {2, 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE("kerf " + std::to_string(c.kerf) + ", minimum cut " + std::to_string(c.minCut) +
                     ", stages " + std::to_string(c.stages));
        const int32_t side = 50 - c.kerf / 2, far = side + c.kerf;
        TCQuestion q;
        q.Raws = {Raw(0, 100, 100, -1)};
        q.Raws[0].CutWidth = c.kerf;
        q.Raws[0].MinCutSize = c.minCut;
        q.Parts = {Part(0, side, 100, 3), Part(1, side, side, 2)};
        q.Parts[0].DirYX = false;
        q.Parts[1].DirYX = false;
        q.Arrange();
        TCQuestion question = q;
        TCSolution layout(question);
        for (int board = 0; board < 2; ++board) {
            TCJob& job = AddJob(layout, q, 0, 1, true);
            AddCut(job, PartAt(q, 0), 0, 0, side, 100);
            AddCut(job, PartAt(q, 1), far, 0, side, side);
        }
        AddCut(AddJob(layout, q, 0, 1, true), PartAt(q, 0), 0, 0, side, 100);
        ASSERT_EQ(CheckLayout(q, layout), "");
        ASSERT_EQ(ScoreLayout(q, layout).Boards, 3);

        TPatternSearch search(q, 1, false, c.stages);
        search.Adopt(layout);
        TCQuestion out = q;
        ExpectAllOnTwoBoards(q, search.Squeeze(out).get(), c.stages);
    }
}

// Three boards of 100 x 100:
//   +--------+   +--------+   +--+
//   |   M    |   |        |   |S |      L 100 x 45, M 100 x 30, N 100 x 60,
//   +--------+   |   N    |   +--+      S 45 x 45
//   |   L    |   |        |
//   +--------+   +--------+
// S fits on no board as it is, and every piece is larger than S; with S in
// place of M, M goes beside N:
//   +--+         +--------+
//   |S |         |   M    |
//   +--+-----+   +--------+
//   |   L    |   |   N    |
//   +--------+   +--------+
TEST(PatternSearchTest, SqueezingMovesALargerPieceOnToMakeWay)
{
    for (const int32_t stages : {0, 2}) {
        SCOPED_TRACE("stages " + std::to_string(stages));
        TCQuestion q;
        q.Raws = {Raw(0, 100, 100, -1)};
        q.Parts = {Part(0, 100, 45, 1), Part(1, 100, 30, 1), Part(2, 100, 60, 1), Part(3, 45, 45, 1)};
        for (TCPartRecord& part : q.Parts)
            part.DirYX = false;
        q.Arrange();
        TCQuestion question = q;
        TCSolution layout(question);
        TCJob& first = AddJob(layout, q, 0, 1, true);
        AddCut(first, PartAt(q, 0), 0, 0, 100, 45);
        AddCut(first, PartAt(q, 1), 0, 45, 100, 30);
        AddCut(AddJob(layout, q, 0, 1, true), PartAt(q, 2), 0, 0, 100, 60);
        AddCut(AddJob(layout, q, 0, 1, true), PartAt(q, 3), 0, 0, 45, 45);
        ASSERT_EQ(CheckLayout(q, layout), "");

        TPatternSearch search(q, 1, true, stages);
        search.Adopt(layout);
        TCQuestion out = q;
        ExpectAllOnTwoBoards(q, search.Squeeze(out).get(), stages);
    }
}

// Three boards of 100 x 100:
//   +-----+      +-----+      +--+--+
//   |     |      |     |      |Q |Q |   P 60 x 100, two pieces
//   |  P  |      |  P  |      +--+--+   Q 40 x 50, four pieces
//   |     |      |     |      |Q |Q |   (59 and 39 x 49 with a kerf of 2)
//   +-----+      +-----+      +--+--+
// No single piece moves or swaps onto another board, so squeezing fails;
// laid out anew together, two boards take everything, cut alike with one
// pattern:
//   +-----+--+   +-----+--+
//   |     |Q |   |     |Q |
//   |  P  +--+   |  P  +--+
//   |     |Q |   |     |Q |
//   +-----+--+   +-----+--+
TEST(PatternSearchTest, RuinAndRecreateSavesABoardNoSingleMoveSaves)
{
    // With every length in hundredths (unit 100), the search works in the
    // lengths' common divisor and gives the layout in the task's lengths.
    const struct {
        int32_t kerf, minCut, stages;
        bool gather;
        int32_t unit;
    } cases[] = {{0, 0, 0, false, 1}, {0, 0, 0, true, 1},   {2, 0, 0, true, 1},   {2, 5, 0, false, 1},
                 {2, 0, 3, true, 1},  {2, 5, 0, false, 100}, {2, 0, 3, true, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE("kerf " + std::to_string(c.kerf) + ", minimum cut " + std::to_string(c.minCut) +
                     ", stages " + std::to_string(c.stages) + (c.gather ? ", waste gathered" : "") + ", unit " +
                     std::to_string(c.unit));
        const int32_t u = c.unit, side = 100 * u, kerf = c.kerf * u;
        const int32_t wide = (60 - c.kerf / 2) * u, narrow = (40 - c.kerf / 2) * u, half = (50 - c.kerf / 2) * u;
        TCQuestion q;
        q.Raws = {Raw(0, side, side, -1)};
        q.Raws[0].CutWidth = kerf;
        q.Raws[0].MinCutSize = c.minCut * u;
        q.Parts = {Part(0, wide, side, 2), Part(1, narrow, half, 4)};
        for (TCPartRecord& part : q.Parts)
            part.DirYX = false;
        q.Arrange();
        TCQuestion question = q;
        TCSolution layout(question);
        for (int board = 0; board < 2; ++board)
            AddCut(AddJob(layout, q, 0, 1, true), PartAt(q, 0), 0, 0, wide, side);
        TCJob& small = AddJob(layout, q, 0, 1, true);
        for (const int32_t x : {0, narrow + kerf})
            for (const int32_t y : {0, half + kerf})
                AddCut(small, PartAt(q, 1), x, y, narrow, half);
        ASSERT_EQ(CheckLayout(q, layout), "");

        TPatternSearch search(q, 1, true, c.stages);
        search.Adopt(layout);
        TCQuestion out = q;
        EXPECT_EQ(search.Squeeze(out), nullptr);
        const std::unique_ptr<TCSolution> repacked = search.Repack(out, 100, c.gather);
        ExpectAllOnTwoBoards(q, repacked.get(), c.stages);
        if (repacked) {
            EXPECT_EQ(ScoreLayout(q, *repacked).Patterns, 1);
        }
    }
}

// The three boards above among 30 boards that one piece F of 100 x 100
// fills. Only the two boards with room (P and the Q board) can take the
// loose pieces; in a few moves the ruin and recreate draws them by their
// waste, where a draw at random of 1 or 2 of 32 boards seldom hits them.
TEST(PatternSearchTest, RuinAndRecreateFindsTheBoardsWithRoomAmongFullOnes)
{
    constexpr int32_t kFull = 30;
    TCQuestion q;
    q.Raws = {Raw(0, 100, 100, -1)};
    q.Parts = {Part(0, 100, 100, kFull), Part(1, 60, 100, 2), Part(2, 40, 50, 4)};
    for (TCPartRecord& part : q.Parts)
        part.DirYX = false;
    q.Arrange();
    TCQuestion question = q;
    TCSolution layout(question);
    AddCut(AddJob(layout, q, 0, kFull, true), PartAt(q, 0), 0, 0, 100, 100);
    for (int board = 0; board < 2; ++board)
        AddCut(AddJob(layout, q, 0, 1, true), PartAt(q, 1), 0, 0, 60, 100);
    TCJob& small = AddJob(layout, q, 0, 1, true);
    for (const int32_t x : {0, 40})
        for (const int32_t y : {0, 50})
            AddCut(small, PartAt(q, 2), x, y, 40, 50);
    ASSERT_EQ(CheckLayout(q, layout), "");

    for (const bool gather : {false, true}) {
        SCOPED_TRACE(gather ? "waste gathered" : "loose pieces alone");
        TPatternSearch search(q, 1, true);
        search.Adopt(layout);
        TCQuestion out = q;
        EXPECT_EQ(search.Squeeze(out), nullptr);
        const std::unique_ptr<TCSolution> repacked = search.Repack(out, 12, gather);
        ASSERT_NE(repacked, nullptr);
        EXPECT_EQ(CheckLayout(q, *repacked), "");
        EXPECT_EQ(ScoreLayout(q, *repacked).Unplaced, 0);
        EXPECT_EQ(ScoreLayout(q, *repacked).Boards, kFull + 2);
    }
}

TEST(PatternSearchTest, TheSameSeedGivesTheSamePasses)
{
    const TCQuestion q = RandomQuestion(5, 10, false);
    TPatternSearch one(q, 3, true), two(q, 3, true);
    for (int pass = 0; pass < 4; ++pass) {
        TCQuestion a = q, b = q;
        EXPECT_EQ(PrintLayout(*one.Next(a)), PrintLayout(*two.Next(b)));
    }
}

TEST(PatternSearchTest, AnUnlimitedRawOrNothingToCutIsNotHandled)
{
    TCQuestion strip;
    strip.Raws = {Raw(0, 100, kInfinite, -1)};
    strip.Parts = {Part(0, 10, 10, 4)};
    strip.Arrange();
    EXPECT_FALSE(TPatternSearch(strip, 1, false).Usable());

    TCQuestion none;
    none.Raws = {Raw(0, 100, 100, -1)};
    none.Parts = {Part(0, 300, 300, 1)};
    none.Arrange();
    EXPECT_FALSE(TPatternSearch(none, 1, false).Usable());
}

}  // namespace
}  // namespace vorncalc
