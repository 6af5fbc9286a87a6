// The dense packing of boards: perfect packings of pieces that all differ
// (given shuffled and turned, with a kerf; two boards in one search), a set
// of pieces that fills the board only in a pinwheel, which no guillotine
// cuts give, and fillings of random pieces that always pass the layout
// check.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "QuestionBuilder.h"
#include "vorncalc/best/SearchStarts.h"
#include "vorncalc/model/Guillotine.h"
#include "vorncalc/model/LayoutCheck.h"
#include "vorncalc/pattern/DenseBoard.h"

namespace vorncalc {
namespace {

using namespace vorncalc::testing;
using pattern::Kind;
using pattern::PackDense;
using pattern::Pattern;
using pattern::TDenseRequest;

struct TPiece {
    int32_t W, H, Count;
    bool Turns;
};

std::vector<Kind> Kinds(const std::vector<TPiece>& pieces)
{
    std::vector<Kind> kinds;
    for (const TPiece& p : pieces) {
        Kind& k = kinds.emplace_back();
        k.Shapes.push_back({p.W, p.H, 1});
        if (p.Turns && p.W != p.H)
            k.Shapes.push_back({p.H, p.W, 2});
        k.Area = static_cast<double>(p.W) * p.H;
        k.Demand = p.Count;
    }
    return kinds;
}

std::vector<int64_t> Counts(const std::vector<TPiece>& pieces)
{
    std::vector<int64_t> counts;
    for (const TPiece& p : pieces)
        counts.push_back(p.Count);
    return counts;
}

// The pattern as a layout of a question whose parts are the pieces: it
// must pass the layout check and need no more than three stages.
std::string Check(const TCRawRecord& raw, const std::vector<TPiece>& pieces, const Pattern& p)
{
    TCQuestion q;
    q.Raws.push_back(raw);
    for (size_t i = 0; i < pieces.size(); ++i) {
        TCPartRecord part = Part(static_cast<int32_t>(i), pieces[i].W, pieces[i].H, pieces[i].Count);
        part.DirYX = pieces[i].Turns;
        q.Parts.push_back(part);
    }
    TCSolution s(q);
    TCJob& job = AddJob(s, q, 0, 1, true);
    for (const TCCut& c : p.Cuts) {
        AddCut(job, c.PartNo, c.X, c.Y, c.Width, c.Height).Orientation = c.Orientation;
        --s.PartLeft[static_cast<size_t>(c.PartNo)];
    }
    for (const TCSpace& f : p.Free)
        AddSpace(job, f.X, f.Y, f.Width, f.Height);
    --s.RawLeft[0];
    // Strips, stacks in them and pieces in those: three stages at most.
    if (const int32_t stages = GuillotineStages(job, raw.CutWidth); !p.Cuts.empty() && stages > 3)
        return std::to_string(stages) + " stages";
    return CheckLayout(q, s);
}

Pattern Pack(const TCRawRecord& raw, const std::vector<TPiece>& pieces, int64_t work = 200000, uint32_t variant = 0)
{
    TDenseRequest request;
    request.MostWork = work;
    request.Variant = variant;
    int64_t done = 0;
    bool ended = false;
    Pattern p = PackDense(raw, Kinds(pieces), Counts(pieces), request, done, ended);
    EXPECT_FALSE(ended);
    EXPECT_EQ(Check(raw, pieces, p), "");
    return p;
}

TCRawRecord Board(int32_t w, int32_t h, int32_t kerf = 0, int32_t minCut = 0)
{
    TCRawRecord raw = Raw(0, w, h, 1);
    raw.CutWidth = kerf;
    raw.MinCutSize = minCut;
    return raw;
}

TEST(DenseBoardTest, FindsPerfectPackingsOfPiecesThatAllDiffer)
{
    struct TCase {
        const char* Name;
        TCRawRecord Raw;
        std::vector<TPiece> Pieces;
    };
    // 100 x 60, in two strips:     102 x 66 the same with a kerf of 2:
    //  +---------+-----------+      every length between two pieces 2
    //  | 30x25   |  70x15    |      longer.
    //  |         +-----------+
    //  |         |  70x10    |
    //  +-------+-+-----------+
    //  | 45x15 |   55x35     |
    //  +-------+             |
    //  | 45x20 |             |
    //  +-------+-------------+
    // 120 x 80: nine pieces in three strips, one stack of three.
    const std::vector<TCase> cases = {
        {"six pieces", Board(100, 60),
         {{70, 10, 1, true}, {35, 55, 1, true}, {45, 15, 1, true}, {25, 30, 1, true}, {20, 45, 1, true},
          {70, 15, 1, true}}},
        {"six pieces with a kerf", Board(102, 66, 2),
         {{10, 70, 1, true}, {55, 37, 1, true}, {15, 45, 1, true}, {30, 27, 1, true}, {45, 20, 1, true},
          {70, 15, 1, true}}},
        {"nine pieces, some upright only", Board(120, 80),
         // strip 40: 50x40 | 30x25 over 30x15 | 40x40; strip 25: 70x25 |
         // 50x25; strip 15: 60x15 | 25x15 | 35x15
         {{60, 15, 1, false}, {25, 30, 1, true}, {40, 40, 1, false}, {50, 25, 1, false}, {15, 30, 1, true},
          {40, 50, 1, true}, {15, 25, 1, true}, {25, 70, 1, true}, {35, 15, 1, false}}},
    };
    // Restarts search in the free order (even variants) and the canonical
    // one (odd).
    for (const TCase& c : cases)
        for (const uint32_t variant : {0u, 1u}) {
            SCOPED_TRACE(std::string(c.Name) + ", variant " + std::to_string(variant));
            double area = 0;
            for (const TPiece& p : c.Pieces)
                area += static_cast<double>(p.W) * p.H * p.Count;
            const Pattern p = Pack(c.Raw, c.Pieces, 200000, variant);
            EXPECT_EQ(p.Counts, Counts(c.Pieces));
            EXPECT_EQ(p.Area, area);
        }
}

TEST(DenseBoardTest, FillsSeveralBoardsInOneSearch)
{
    // The six pieces of 100 x 60 above and three that fill another board.
    const std::vector<TPiece> pieces = {{70, 10, 1, true}, {35, 55, 1, true}, {45, 15, 1, true},
                                        {25, 30, 1, true}, {20, 45, 1, true}, {70, 15, 1, true},
                                        {60, 50, 1, true}, {50, 30, 2, true}};
    const TCRawRecord raw = Board(100, 60);
    for (const uint32_t variant : {0u, 1u}) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        TDenseRequest request;
        request.MostWaste = 0;
        request.Variant = variant;
        int64_t work = 0;
        bool ended = false;
        const std::vector<Pattern> boards =
            pattern::PackDenseBoards(raw, 2, Kinds(pieces), Counts(pieces), request, work, ended);
        ASSERT_EQ(boards.size(), 2u);
        std::vector<int64_t> placed(pieces.size(), 0);
        for (const Pattern& p : boards) {
            EXPECT_EQ(Check(raw, pieces, p), "");
            EXPECT_EQ(p.Area, 6000);
            for (size_t k = 0; k < pieces.size(); ++k)
                placed[k] += p.Counts[k];
        }
        EXPECT_EQ(placed, Counts(pieces));
    }
}

TEST(DenseBoardTest, DoesNotClaimAPinwheel)
{
    // Only this pinwheel fills 50 x 50 with the five pieces:
    //  +---+-------------------+
    //  |   |      40x20        |
    //  |10 +-------+-----------+
    //  |x30| 10x10 |           |
    //  |   +-------+   30x30   |
    //  +-----------+           |
    //  |   20x20   |           |
    //  +-----------+-----------+
    const std::vector<TPiece> pieces = {
        {20, 20, 1, true}, {30, 30, 1, true}, {40, 20, 1, true}, {10, 30, 1, true}, {10, 10, 1, true}};
    for (const uint32_t variant : {0u, 1u}) {
        const Pattern p = Pack(Board(50, 50), pieces, 200000, variant);
        // Guillotine cuts give at most 2200 of it (without the 10 x 30).
        EXPECT_EQ(p.Area, 2200);
    }
    // Without a work limit the widening beam ends once it drops no partial
    // pattern: a full beam keeps few children of each, a wide one all.
    TDenseRequest request;
    request.MostWork = std::numeric_limits<int64_t>::max();
    int64_t work = 0;
    bool ended = false;
    EXPECT_EQ(PackDense(Board(50, 50), Kinds(pieces), Counts(pieces), request, work, ended).Area, 2200);
    EXPECT_FALSE(ended);
    EXPECT_LT(work, 100000);
}

TEST(DenseBoardTest, RandomFillingsPassTheLayoutCheck)
{
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int32_t w = 60 + static_cast<int32_t>(random() % 200), h = 60 + static_cast<int32_t>(random() % 200);
        const TCRawRecord raw = Board(w, h, static_cast<int32_t>(random() % 4), round % 3 == 0 ? 5 : 0);
        std::vector<TPiece> pieces;
        const int kinds = 3 + static_cast<int>(random() % 20);
        for (int k = 0; k < kinds; ++k)
            pieces.push_back({5 + static_cast<int32_t>(random() % (w / 2)), 5 + static_cast<int32_t>(random() % (h / 2)),
                              1 + static_cast<int32_t>(random() % 3), random() % 4 != 0});
        const Pattern p = Pack(raw, pieces, 20000, static_cast<uint32_t>(round % 8));
        EXPECT_GT(p.Area, 0);
        for (size_t k = 0; k < pieces.size(); ++k)
            EXPECT_LE(p.Counts[k], pieces[k].Count);
    }
}

TEST(DenseProgressTest, RoundsStopOnceTheWorkSinceTheirClosestLayoutExceedsTheWorkUpToIt)
{
    constexpr int64_t share = TDenseProgress::kFirstShare;
    struct TRestart {
        int64_t Work;
        double OffBound;
        bool GoesOn;
    };
    // A first share of work without a closer layout goes on; past it the
    // rounds stop, for good, whatever comes after.
    const std::vector<TRestart> stalling = {
        {10, 500, true}, {share, 500, true}, {1, 600, false}, {1, 0, false}};
    // A layout closer after much work allows as much again.
    const std::vector<TRestart> progressing = {
        {10, 500, true}, {share, 500, true}, {share, 400, true}, {2 * share, 450, true}, {11, 450, false}};
    for (const auto& restarts : {stalling, progressing}) {
        TDenseProgress progress;
        for (size_t i = 0; i < restarts.size(); ++i) {
            SCOPED_TRACE("restart " + std::to_string(i));
            EXPECT_EQ(progress.Add(restarts[i].Work, restarts[i].OffBound), restarts[i].GoesOn);
            EXPECT_EQ(progress.Stalled(), !restarts[i].GoesOn);
        }
    }
}

}  // namespace
}  // namespace vorncalc
