// The pattern search: the layout rules and stage limits on random tasks in
// every style (the passes and the combination of their patterns), pieces of equal size shared out among their parts, repeated
// patterns, determinism, and boards it cannot handle.
#include <gtest/gtest.h>

#include "QuestionBuilder.h"
#include "vorncalc/BestCalc.h"
#include "vorncalc/Guillotine.h"
#include "vorncalc/LayoutCheck.h"
#include "vorncalc/PatternSearch.h"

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
                // leaves surplus pieces off and needs no more board area.
                for (int pass = 0; pass < 3; ++pass) {
                    TCQuestion question = q;
                    const std::unique_ptr<TCSolution> layout =
                        pass < 2 ? search.Next(question) : search.Cover(question, 100, 2000);
                    // The combination is given only when it beats every pass.
                    if ((!unlimited || pass == 2) && !layout)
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
                        if (pass == 2) {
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
