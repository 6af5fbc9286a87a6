// The strip search: shortest known lengths, the cutting rules on random
// strips, its stop check, and the questions it leaves to the other searches.
#include <gtest/gtest.h>

#include <algorithm>

#include "QuestionBuilder.h"
#include "vorncalc/best/BestCalc.h"
#include "vorncalc/model/LayoutCheck.h"
#include "vorncalc/strip/StripSearch.h"

namespace vorncalc {
namespace {

using namespace vorncalc::testing;

TCPartRecord Fixed(int32_t index, int32_t x, int32_t y, int32_t quantity)
{
    return TCPartRecord{index, x, y, quantity, true, false};
}

TCQuestion Strip(TCRawRecord raw, std::vector<TCPartRecord> parts, int32_t kerf = 0, int32_t minCut = 0)
{
    TCQuestion q;
    raw.CutWidth = kerf;
    raw.MinCutSize = minCut;
    q.Raws = {raw};
    q.Parts = std::move(parts);
    q.Arrange();
    return q;
}

// Ends after the given work, so results do not depend on timing.
TSearchLimits::TEndTest After(int64_t work)
{
    return [work](int64_t done) { return done >= work; };
}

int64_t LengthOf(const TCSolution& s)
{
    const TCJob& job = s.Jobs.Items(0);
    int64_t length = 0;
    for (const TCCut& c : job.Cuts)
        length = std::max<int64_t>(length, job.Height == kInfinite ? int64_t{c.Y} + c.Height
                                                                   : int64_t{c.X} + c.Width);
    return length;
}

int64_t Unplaced(const TCSolution& s)
{
    int64_t left = 0;
    for (const int32_t p : s.PartLeft)
        left += std::max(p, 0);
    return left;
}

TEST(StripSearchTest, SmallStripsArePackedAtTheirShortestLength)
{
    const struct {
        const char* name;
        TCQuestion question;
        int64_t length;
    } cases[] = {
        // Width 10, length 8 (no waste):
        //   +------+----+   A 6 x 4 twice, B 4 x 8
        //   |  A   |    |
        //   +------+ B  |
        //   |  A   |    |
        //   +------+----+
        {"two stacks", Strip(Raw(0, 10, kInfinite, 1), {Part(0, 6, 4, 2), Part(1, 8, 4, 1)}), 8},
        // The same strip running along X: width 10 in Y, length 8 in X.
        {"along X", Strip(Raw(0, kInfinite, 10, 1), {Part(0, 4, 6, 2), Part(1, 4, 8, 1)}), 8},
        // Width 10, kerf 2, length 12 (the area alone would allow 9):
        //   +----+  +----+   C 4 x 5 twice, one above the other a kerf
        //   | C  |  |    |   apart, beside D 4 x 12 a kerf away
        //   +----+  | D  |
        //   +----+  |    |
        //   | C  |  |    |
        //   +----+  +----+
        {"kerf", Strip(Raw(0, 10, kInfinite, -1), {Fixed(0, 4, 5, 2), Fixed(1, 4, 12, 1)}, 2), 12},
        // Width 10, no turning: E 6 x 3 and F 3 x 3 side by side (length 3)
        // leave a strip 1 wide; with a minimum cut of 2, F goes above E.
        {"side by side", Strip(Raw(0, 10, kInfinite, 1), {Fixed(0, 6, 3, 1), Fixed(1, 3, 3, 1)}), 3},
        {"minimum cut", Strip(Raw(0, 10, kInfinite, 1), {Fixed(0, 6, 3, 1), Fixed(1, 3, 3, 1)}, 0, 2), 6},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        const TSearchLimits limits(After(20000));
        TStripSearch search(c.question, limits);
        const std::unique_ptr<TCSolution> layout = search.Run();
        ASSERT_TRUE(layout);
        EXPECT_EQ(CheckLayout(c.question, *layout), "");
        EXPECT_EQ(Unplaced(*layout), 0);
        EXPECT_EQ(LengthOf(*layout), c.length);
        EXPECT_EQ(search.Length(), c.length);
    }
}

TEST(StripSearchTest, RandomStripsKeepTheCuttingRules)
{
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        const auto pick = [&rng](int32_t lo, int32_t hi) {
            return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
        };
        const bool alongX = seed % 3 == 0;
        const int32_t width = pick(60, 200);
        TCRawRecord raw = Raw(0, alongX ? kInfinite : width, alongX ? width : kInfinite, -1);
        std::vector<TCPartRecord> parts;
        for (int32_t i = 0, kinds = pick(1, 12); i < kinds; ++i) {
            TCPartRecord part = Part(i, pick(5, 60), pick(5, 60), pick(1, 8));
            part.DirXY = pick(0, 3) != 0;
            part.DirYX = !part.DirXY || pick(0, 1) == 0;
            parts.push_back(part);
        }
        TCQuestion q = Strip(raw, parts, pick(0, 4), pick(0, 2) == 0 ? 0 : pick(1, 8));
        const TSearchLimits limits(After(20000));
        TStripSearch search(q, limits);
        const std::unique_ptr<TCSolution> layout = search.Run();
        ASSERT_TRUE(layout);
        ASSERT_EQ(layout->Jobs.Count(), 1);
        EXPECT_EQ(layout->Jobs.Items(0).Repeat, 1);
        EXPECT_EQ(CheckLayout(q, *layout), "");
        EXPECT_EQ(Unplaced(*layout), 0);
        EXPECT_GE(search.Length(), search.LowerBound());
        EXPECT_EQ(LengthOf(*layout), search.Length());
    }
}

TEST(StripSearchTest, EndsAtItsStopCheckWithACompleteLayout)
{
    TCQuestion q = RandomQuestion(7, 30, false);
    q.Raws = {Raw(0, 150, kInfinite, 1)};
    q.Arrange();
    int64_t asked = 0, workWhenStopped = -1;
    const TSearchLimits limits([&](int64_t work) {
        ++asked;
        workWhenStopped = work;
        return true;
    });
    TStripSearch search(q, limits);
    const std::unique_ptr<TCSolution> layout = search.Run();
    ASSERT_TRUE(layout);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(search.Work(), workWhenStopped);
    EXPECT_EQ(CheckLayout(q, *layout), "");
    EXPECT_EQ(Unplaced(*layout), 0);
}

TEST(StripSearchTest, AVeryLargeOrderIsAskedWithinItsFirstPacking)
{
    TCQuestion q = Strip(Raw(0, 100, kInfinite, 1), {Part(0, 5, 5, 6000)});
    int64_t asked = 0;
    const TSearchLimits limits([&](int64_t) { return ++asked > 0; });
    TStripSearch search(q, limits);
    EXPECT_FALSE(search.Run());
    EXPECT_EQ(asked, 1);
    EXPECT_LT(search.Work(), 6000);
}

TEST(StripSearchTest, LeavesOtherQuestionsToTheOtherSearches)
{
    const struct {
        const char* name;
        std::vector<TCRawRecord> raws;
    } cases[] = {
        {"boards only", {Raw(0, 100, 100, -1)}},
        {"the strip out of stock", {Raw(0, 100, kInfinite, 0), Raw(1, 100, 100, -1)}},
        {"unlimited both ways", {Raw(0, kInfinite, kInfinite, 1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCQuestion q;
        q.Raws = c.raws;
        q.Parts = {Part(0, 10, 10, 3)};
        q.Arrange();
        const TSearchLimits limits(After(1000));
        EXPECT_FALSE(TStripSearch(q, limits).Run());
    }
}

TEST(StripSearchTest, TheBestSearchTakesTheStripLayout)
{
    // Width 8, length 8 (no waste); the greedy fills and the beam search
    // of the other starts leave a gap and need 10:
    //   +--+--+--+--+   A 2 x 8 three times, B 2 x 4 twice
    //   |  |  |  |B |
    //   |A |A |A +--+
    //   |  |  |  |B |
    //   +--+--+--+--+
    TCQuestion q = Strip(Raw(0, 8, kInfinite, 1), {Part(0, 2, 8, 3), Part(1, 2, 4, 2)});
    TBestParams params;
    params.TimeLimit = 0;
    params.WorkLimit = 100000;
    params.Threads = 1;
    TSearchLimits limits;
    TBestCalc best(q, params, limits);
    ASSERT_TRUE(best.Run());
    ASSERT_TRUE(best.Result());
    EXPECT_EQ(CheckLayout(best.Question(), *best.Result()), "");
    EXPECT_EQ(best.Score().BoardArea, 64);
}

}  // namespace
}  // namespace vorncalc
