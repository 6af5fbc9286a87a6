// The kerf, the minimum cut size and the allowed orientations on small
// hand-checked blocks, and what the search reports of parts it must leave out.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "QuestionBuilder.h"
#include "TaskBuilder.h"
#include "contract/TaskStore.h"
#include "vorncalc/beam/Calc.h"
#include "vorncalc/app/CalcSession.h"

namespace vorncalc {
namespace {

using namespace vorncalc::testing;

// "o(x,y,w,h)" per cut (o its orientation), then "| (x,y,w,h)" per space.
std::string Drawn(const TCJob& job)
{
    std::ostringstream out;
    for (const TCCut& c : job.Cuts)
        out << c.Orientation << "(" << c.X << "," << c.Y << "," << c.Width << "," << c.Height << ") ";
    out << "|";
    for (const TCSpace& s : job.Spaces)
        out << " (" << s.X << "," << s.Y << "," << s.Width << "," << s.Height << ")";
    return out.str();
}

struct BlockCase {
    const char* name;
    int32_t boardX, boardY, kerf, minCut;
    int32_t partX, partY, pieces;
    bool dirXY, dirYX;
    std::vector<std::string> children;  // the first block's children, variant 1 first
};

// The children of the first step on a fresh board, with the part strategy
// "arrange tidily" and the fast mode: the largest block that may be cut,
// split across the full width first, then across the full height first.
std::vector<std::string> FirstChildren(const BlockCase& c)
{
    TCQuestion q;
    q.Raws = {Raw(0, c.boardX, c.boardY, -1)};
    q.Raws[0].CutWidth = c.kerf;
    q.Raws[0].MinCutSize = c.minCut;
    q.Parts = {Part(0, c.partX, c.partY, c.pieces)};
    q.Parts[0].DirXY = c.dirXY;
    q.Parts[0].DirYX = c.dirYX;
    // Not arranged: that would leave out a part no fresh board takes, and
    // the blocks are what is checked here.
    q.MaxDim = std::max(c.boardX, c.boardY);
    TCalc calc(std::move(q), false, true, false, true);
    calc.FreeMemory = [] { return uint64_t{1} << 40; };
    auto start = calc.NewList();
    calc.OpenNewRaw(nullptr, *start);
    auto children = calc.NewList();
    const bool placed = calc.PlaceBothWays(*start->Detach(0), 0, *children, 0);
    std::vector<std::string> drawn;
    for (int32_t i = 0; i < children->Count(); ++i)
        drawn.push_back(Drawn(*children->Items(i).LastJob()));
    EXPECT_EQ(placed, !drawn.empty());
    return drawn;
}

// Each case's expected layout is drawn above it: pieces A..D, free
// rectangles s, kerfs as the gaps between (x across, y up, not to scale).
const BlockCase kBlockCases[] = {
    // Kerf 4 between two columns and two rows of 20 x 15 on a 60 x 50 board:
    //   y=50 +-----------------------+      +------------+   +-----+
    //        |          s            |      |     s      |   |     |
    //   y=38 +-----------------------+      +------------+   |     |
    //   y=34 | B  |   | D  |   |     |      | B  |   | D  |   |  s  |
    //   y=19 | A  |   | C  |   |  s  |      | A  |   | C  |   |     |
    //   y=0  +----+---+----+---+-----+      +----+---+----+---+-----+
    //        0    20  24   44  48    60     0    20  24   44  48    60
    {"kerf 4 between two columns and two rows", 60, 50, 4, 0, 20, 15, 4, true, false,
     {"1(0,0,20,15) 1(0,19,20,15) 1(24,0,20,15) 1(24,19,20,15) | (48,0,12,34) (0,38,60,12)",
      "1(0,0,20,15) 1(0,19,20,15) 1(24,0,20,15) 1(24,19,20,15) | (0,38,44,12) (48,0,12,50)"}},
    // The block fills the board exactly, kerfs included: no remainder.
    //   y=34 +----+---+----+
    //        | B  |   | D  |
    //   y=19 | A  |   | C  |
    //   y=0  +----+---+----+ x=44
    {"a block exactly filling its space makes no remainder", 44, 34, 4, 0, 20, 15, 4, true, false,
     {"1(0,0,20,15) 1(0,19,20,15) 1(24,0,20,15) 1(24,19,20,15) |",
      "1(0,0,20,15) 1(0,19,20,15) 1(24,0,20,15) 1(24,19,20,15) |"}},
    // One kerf (4) is left beside the block and 3 above it: nothing to cut off.
    //   y=37 +.........................+
    //   y=34 +----+---+----+....+
    //        | B  |   | D  |    :
    //   y=0  +----+---+----+....+ x=48
    {"a remainder of a kerf or less is not made", 48, 37, 4, 0, 20, 15, 4, true, false,
     {"1(0,0,20,15) 1(0,19,20,15) 1(24,0,20,15) 1(24,19,20,15) |",
      "1(0,0,20,15) 1(0,19,20,15) 1(24,0,20,15) 1(24,19,20,15) |"}},
    // Minimum cut size 10, kerf 4, one row of 20 x 15 on a board 15 high:
    // 30 wide leaves a strip of 6 beside the piece, too thin to saw off.
    //   +----+---+------+ x=30
    //   | A  |   | 6 !! |
    //   +----+---+------+
    {"a minimum cut size of 10 refuses a strip of 6", 30, 15, 4, 10, 20, 15, 1, true, false, {}},
    // 36 wide leaves 12: taken.
    //   +----+---+--------+ x=36
    //   | A  |   |   s    |
    //   +----+---+--------+
    {"a minimum cut size of 10 accepts a strip of 12", 36, 15, 4, 10, 20, 15, 1, true, false,
     {"1(0,0,20,15) | (24,0,12,15)", "1(0,0,20,15) | (24,0,12,15)"}},
    // 44 wide and two pieces: the block of two leaves nothing.
    //   +----+---+----+ x=44
    //   | A  |   | B  |
    //   +----+---+----+
    {"a minimum cut size of 10 accepts a block leaving nothing", 44, 15, 4, 10, 20, 15, 2, true,
     false, {"1(0,0,20,15) 1(24,0,20,15) |", "1(0,0,20,15) 1(24,0,20,15) |"}},
    // 54 wide: the block of two would leave 6 and is refused, so the fast
    // mode goes on to the single piece, which leaves 30.
    //   +----+---+------------------+ x=54
    //   | A  |   |        s         |
    //   +----+---+------------------+
    {"a refused block does not count as placed", 54, 15, 4, 10, 20, 15, 2, true, false,
     {"1(0,0,20,15) | (24,0,30,15)", "1(0,0,20,15) | (24,0,30,15)"}},
    // A 30 x 20 piece without DirYX on a 50 x 50 board stays upright.
    //   y=50 +----------+        +----+-----+
    //        |    s     |        | s  |     |
    //   y=20 +----+-----+        +----+  s  |
    //        | A  |  s  |        | A  |     |
    //   y=0  +----+-----+ x=50   +----+-----+
    {"a part without DirYX is never turned", 50, 50, 0, 0, 30, 20, 1, true, false,
     {"1(0,0,30,20) | (30,0,20,20) (0,20,50,30)", "1(0,0,30,20) | (0,20,30,30) (30,0,20,50)"}},
    // The same piece allowing only DirYX lies turned, 20 x 30.
    {"a part with only DirYX is always turned", 50, 50, 0, 0, 30, 20, 1, false, true,
     {"2(0,0,20,30) | (20,0,30,30) (0,30,50,20)", "2(0,0,20,30) | (0,30,20,20) (20,0,30,50)"}},
};

TEST(KerfBlockTest, HandCheckedBlocksOnAFreshBoard)
{
    for (const BlockCase& c : kBlockCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FirstChildren(c), c.children);
    }
}

TEST(KerfQuestionTest, NegativeKerfAndMinimumCountAsZeroAndOrientationsAreRead)
{
    const auto task = kw::CoTask::Create();
    const auto raw = AddRaw(*task, 100, 80, -1);
    raw->setCutWidth(-3);
    raw->setMinCutSize(-5);
    const auto upright = AddPart(*task, "Upright", 30, 20, 1);
    upright->setDirYX(false);
    const TCQuestion q = TCQuestion::Create(*task);
    EXPECT_EQ(q.Raws[0].CutWidth, 0);
    EXPECT_EQ(q.Raws[0].MinCutSize, 0);
    EXPECT_TRUE(q.Parts[0].DirXY);
    EXPECT_FALSE(q.Parts[0].DirYX);
}

TEST(KerfUnplaceableTest, PartsNoRawTakesInAnAllowedOrientationAreLeftOutAndNamed)
{
    const auto task = kw::CoTask::Create();
    const auto raw = AddRaw(*task, 100, 60, -1);
    raw->setCutWidth(4);
    raw->setMinCutSize(10);
    AddPart(*task, "Shelf", 40, 30, 3);
    const auto fixed = AddPart(*task, "Fixed", 20, 20, 2);
    fixed->setDirXY(false);
    fixed->setDirYX(false);
    // 80 long only fits across when turned, which its grain forbids.
    AddPart(*task, "Grain", 80, 30, 1)->setDirXY(false);
    // 90 across leaves 6 beside it, 54 up leaves 2: never sawable.
    AddPart(*task, "Sliver", 90, 54, 1);
    // On the narrow raw one piece leaves 8 above it, but two fill it: kept.
    const auto narrow = AddRaw(*task, 200, 20, -1);
    narrow->setCutWidth(4);
    narrow->setMinCutSize(10);
    AddPart(*task, "Pair", 150, 8, 2)->setDirYX(false);

    CalcSession session(task);
    const std::vector<TUnplaceablePart> out = session.UnplaceableParts();
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].Index, 1);
    EXPECT_EQ(out[0].Why, TUnplaceablePart::Reason::NoOrientation);
    EXPECT_EQ(session.Describe(out[0]), task->Parts()->Item(1)->Mark() + "-Fixed: allows neither orientation");
    EXPECT_EQ(out[1].Index, 2);
    EXPECT_EQ(out[1].Why, TUnplaceablePart::Reason::TooLarge);
    EXPECT_EQ(out[2].Index, 3);
    EXPECT_EQ(out[2].Why, TUnplaceablePart::Reason::ThinStrip);
    EXPECT_NE(session.Describe(out[2]).find("minimum cut size"), std::string::npos);

    auto& calc = session.Prepare({50, false, true, false, false});
    calc.FreeMemory = [] { return uint64_t{1} << 40; };
    ASSERT_TRUE(session.Run());
    const auto jobs = task->Jobs();
    ASSERT_GE(jobs->Count(), 1);
    int64_t pieces = 0;
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto cuts = jobs->Item(j)->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c) {
            EXPECT_TRUE(cuts->Item(c)->PartIndex() == 0 || cuts->Item(c)->PartIndex() == 4);
            pieces += jobs->Item(j)->Repeat();
        }
    }
    EXPECT_EQ(pieces, 5);
}

}  // namespace
}  // namespace vorncalc
