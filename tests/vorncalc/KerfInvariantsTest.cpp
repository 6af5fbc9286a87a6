// Searches over random tasks with random kerfs, minimum cut sizes and
// orientations: what every written layout must satisfy.
#include <gtest/gtest.h>

#include <random>

#include "QuestionBuilder.h"
#include "vorncalc/beam/Calc.h"
#include "vorncalc/model/LayoutCheck.h"

namespace vorncalc {
namespace {

using namespace vorncalc::testing;

struct Rect {
    int64_t x, y, w, h;
};

// True when a and b are at least `kerf` apart along X or along Y.
bool KerfApart(const Rect& a, const Rect& b, int64_t kerf)
{
    return a.x + a.w + kerf <= b.x || b.x + b.w + kerf <= a.x || a.y + a.h + kerf <= b.y ||
           b.y + b.h + kerf <= a.y;
}

TEST(KerfInvariantsTest, CutsAreOneKerfApartInsideTheirBoardAndGuillotineWithWideCutLines)
{
    const struct {
        bool smallRaw, goodOrder, allowOffcut, fastMode;
    } strategies[] = {{false, false, false, false}, {false, true, false, false},
                      {false, false, true, false},  {true, true, true, true}};
    for (uint32_t seed = 500; seed < 532; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        const auto pick = [&rng](int32_t lo, int32_t hi) {
            return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
        };
        TCQuestion q = RandomQuestion(seed, 3 + seed % 5);
        for (TCRawRecord& raw : q.Raws) {
            raw.CutWidth = pick(0, 8);
            raw.MinCutSize = pick(0, 2) == 0 ? pick(1, 15) : 0;
        }
        for (TCPartRecord& part : q.Parts) {
            const int32_t dirs = pick(1, 4);  // 1 upright only, 2 turned only, else both
            part.DirXY = dirs != 2;
            part.DirYX = dirs != 1;
        }
        q.Arrange();
        const auto& st = strategies[seed % std::size(strategies)];
        TCalc calc(std::move(q), st.smallRaw, st.goodOrder, st.allowOffcut, st.fastMode);
        calc.SearchRange = 8;
        calc.FreeMemory = [] { return uint64_t{1} << 40; };
        ASSERT_TRUE(calc.Run());
        const TCSolution* s = calc.Result();
        if (!s)
            continue;
        for (int32_t k = 0; k < s->Jobs.Count(); ++k) {
            const TCJob& job = s->Jobs.Items(k);
            const int32_t kerf = calc.Question.Raws[static_cast<size_t>(job.RawNo)].CutWidth;
            std::vector<Rect> cuts;
            for (const TCCut& c : job.Cuts) {
                const TCPartRecord& part = calc.Question.Parts[static_cast<size_t>(c.PartNo)];
                EXPECT_TRUE(c.Orientation == 1 ? part.DirXY : part.DirYX) << "part " << c.PartNo;
                EXPECT_GE(c.X, 0);
                EXPECT_GE(c.Y, 0);
                EXPECT_LE(int64_t{c.X} + c.Width, job.Width);
                EXPECT_LE(int64_t{c.Y} + c.Height, job.Height);
                cuts.push_back({c.X, c.Y, c.Width, c.Height});
            }
            for (size_t a = 0; a < cuts.size(); ++a)
                for (size_t b = a + 1; b < cuts.size(); ++b)
                    EXPECT_TRUE(KerfApart(cuts[a], cuts[b], kerf)) << "pattern " << k << " cuts " << a << ", " << b;
            // Free rectangles lie one kerf away from every cut as well.
            for (const TCSpace& sp : job.Spaces) {
                if (sp.Width == kInfinite || sp.Height == kInfinite)
                    continue;
                EXPECT_GT(sp.Width, 0);
                EXPECT_GT(sp.Height, 0);
                for (const Rect& c : cuts)
                    EXPECT_TRUE(KerfApart({sp.X, sp.Y, sp.Width, sp.Height}, c, kerf)) << "pattern " << k;
            }
            EXPECT_TRUE(IsGuillotine(job, kerf)) << "pattern " << k;
        }
        // Nor does any layout leave a waste strip thinner than the minimum cut.
        EXPECT_EQ(CheckLayout(calc.Question, *s), "");
    }
}

TEST(KerfInvariantsTest, GuillotineCheckWantsAGapOfOneKerfThroughTheWholePiece)
{
    // Two pieces 3 apart: cuttable with a kerf of 3, not with 4.
    //   +---+   +---+
    //   | A |<3>| B |
    //   +---+   +---+
    TCJob job;
    job.Width = 100;
    job.Height = 100;
    AddCut(job, 0, 0, 0, 20, 20);
    AddCut(job, 0, 23, 0, 20, 20);
    EXPECT_TRUE(IsGuillotine(job, 3));
    EXPECT_FALSE(IsGuillotine(job, 4));
    // A third piece below both, 4 away from them: the 4-wide cut runs
    // across first, but the two above still cannot be parted.
    AddCut(job, 0, 0, 24, 43, 10);
    EXPECT_TRUE(IsGuillotine(job, 3));
    EXPECT_FALSE(IsGuillotine(job, 4));
}

TEST(KerfInvariantsTest, AdmissionJoinsFreeRectanglesOneKerfApartKerfIncluded)
{
    TCQuestion q;
    q.Raws = {Raw(0, 200, 100, -1)};
    q.Raws[0].CutWidth = 4;
    q.Parts = {Part(0, 10, 10, 1)};
    q.Arrange();
    auto s = std::make_unique<TCSolution>(q);
    TCJob& job = AddJob(*s, q, 0, 1, false);
    AddSpace(job, 0, 0, 50, 30);
    AddSpace(job, 54, 0, 40, 30);    // one kerf right of the first
    AddSpace(job, 0, 40, 94, 20);    // 10 above: too far
    TCSolutionList list(q, false, false, 10);
    list.GuillotineSafe = true;
    list.FreeMemory = [] { return uint64_t{1} << 40; };
    list.AddCandidate(std::move(s), false);
    const TCSpaceList& spaces = list.Items(0).Jobs.Items(0).Spaces;
    ASSERT_EQ(spaces.Count(), 2);
    EXPECT_EQ(spaces.Items(0).Width, 94);
    EXPECT_EQ(spaces.Items(1).Y, 40);
}

}  // namespace
}  // namespace vorncalc
