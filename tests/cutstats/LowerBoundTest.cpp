// The lower bound on boards: each method on pieces whose fewest boards are
// known by hand, never above that figure and equal to it where it is tight.
#include <gtest/gtest.h>

#include "cutstats/LowerBound.h"
#include "cutstats/SawRules.h"

namespace cutstats {
namespace {

using Method = BoardBound::Method;

TEST(FewestBinsTest, CountsLargeItemsAndWhatTheirRoomCannotTake)
{
    const struct {
        const char* name;
        std::vector<std::pair<int64_t, int64_t>> items;
        int64_t bins;
    } cases[] = {
        {"nothing", {}, 0},
        {"by the sum", {{4, 3}}, 2},
        {"above half each", {{6, 3}}, 3},
        // 6, 6, 6 and 5: the sum allows 3, but a 5 fits beside no 6.
        {"room too small", {{6, 3}, {5, 1}}, 4},
        // 6 + 4 and 4 + 4: the room beside the 6 takes a 4.
        {"room used", {{6, 1}, {4, 3}}, 2},
        {"too large left out", {{11, 2}, {5, 2}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FewestBins(c.items, 10), c.bins);
    }
}

TEST(LowerBoundTest, EachMethodOnPiecesWithAKnownFewestBoards)
{
    const BoundBoard square{100, 100};
    const struct {
        const char* name;
        BoundQuestion question;
        BoardBound bound;  // here also the fewest boards a layout needs
    } cases[] = {
        {"area, exact fill", {{square}, {{50, 50, 8}}}, {2, Method::Area}},
        {"area, one piece more", {{square}, {{50, 50, 9}}}, {3, Method::Area}},
        // Grown by the kerf two pieces of 49 fit across 100, two of 50 do not.
        {"kerf allows two across", {{{100, 60}}, {{49, 60, 3}}, 2}, {2, Method::Area}},
        {"kerf parts them", {{{100, 60}}, {{50, 60, 3}}, 2}, {3, Method::WidePieces}},
        // Large however they lie: a board each, though the area allows two.
        {"large pieces", {{square}, {{60, 55, 4}}}, {4, Method::WidePieces}},
        // Wide only lying along X; may they not turn, they stack 3 to a board.
        {"wide, not turned", {{square}, {{60, 30, 7, true, false}}}, {3, Method::WidePieces}},
        {"tall, not turned", {{square}, {{30, 60, 7, true, false}}}, {3, Method::TallPieces}},
        {"open board", {{{100, -1}}, {{60, 60, 9}}}, {1, Method::OpenBoard}},
        {"board without room", {{{100, 0}}, {{60, 60, 9}}}, {0, Method::None}},
        {"too large for every board", {{square}, {{101, 10, 5, true, true}}}, {0, Method::None}},
        {"no board", {{}, {{10, 10, 1}}}, {0, Method::None}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BoardBound bound = FewestBoards(c.question);
        EXPECT_EQ(bound.Boards, c.bound.Boards);
        EXPECT_EQ(bound.How, c.bound.How);
    }
}

TEST(LowerBoundTest, SeveralBoardSizesAreBoundedByTheLargestOfEach)
{
    // 60 x 40, not turned, fits only the 100 x 50; two of them need two such
    // boards. The bound knows only that both are wider than half the widest
    // board and stack to 80 of the highest's 100: one board.
    BoundQuestion q{{{100, 50}, {50, 100}}, {{60, 40, 2, true, false}}};
    EXPECT_EQ(FewestBoards(q).Boards, 1);
    // The area of the largest board bounds the count: 3 x 5000 over 5000.
    q.Pieces = {{50, 50, 6}};
    EXPECT_EQ(FewestBoards(q).Boards, 3);
}

}  // namespace
}  // namespace cutstats
