#include <gtest/gtest.h>

#include "Art.h"
#include "cutstats/CutTree.h"

namespace cutstats {
namespace {

using test::ParseArt;

struct TreeCase {
    const char* name;
    std::vector<std::string> art;
    int32_t kerf;
    size_t cuts;
    int64_t length;
    size_t wastePieces;
    bool guillotine;
};

TEST(CutTreeTest, CountsTheCutsAndTheirLengthOfHandDrawnLayouts) {
    const TreeCase cases[] = {
        // One part over the whole board: every side is a board edge.
        {"whole board", {"AAA", "AAA"}, 0, 0, 0, 0, true},
        // A rip at y=20 through the board (50), then the upper strip cut at x=30 (20).
        {"two stages", {"AAABB", "AAABB", "CCCCC"}, 0, 2, 70, 0, true},
        // Parts one kerf apart: the rip at y=20 (60); in the strip cuts at x=20 and
        // x=50 (20 each); the row below the rip and the gaps are all kerf.
        {"kerf gaps", {"AA.BB.", "AA.BB.", "......"}, 10, 3, 100, 0, true},
        // Two cuts either way; x=40 (40) then y=20 (40) is shorter than y=20 (100) then x=40 (20).
        {"trims", {"AAAA......", "AAAA......", "..........", ".........."}, 0, 2, 80, 2, true},
        // Ripping first takes 3 cuts (60 + 20 + 20); cutting across X first would take 4.
        {"fewest cuts", {"AAAB..", "AAAB..", "......"}, 0, 3, 100, 2, true},
        // Free board two kerfs wide between parts: the saw cuts both sides of it.
        {"waste between", {"AA....BB"}, 10, 2, 20, 1, true},
        // x=10 through the board (40), then y=20 in the left strip (10).
        {"tall board", {"AB", "AB", "CB", "CB"}, 0, 2, 50, 0, true},
        // A pinwheel: no straight cut runs through the board between parts.
        {"pinwheel", {"AAB", "D.B", "DCC"}, 0, 0, 0, 0, false},
        {"overlap", {"AB", "BA"}, 0, 0, 0, 0, false},
    };
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto art = ParseArt(c.art);
        const CutTree tree = BuildCutTree(art.boxes, art.board, c.kerf);
        int64_t length = 0;
        for (const SawCut& cut : tree.cuts) length += cut.length();
        EXPECT_EQ(tree.guillotine, c.guillotine);
        EXPECT_EQ(tree.cuts.size(), c.cuts);
        EXPECT_EQ(length, c.length);
        EXPECT_EQ(tree.waste.size(), c.wastePieces);
    }
}

TEST(CutTreeTest, ListsTheFirstStageCutsFirstThenTheCutsInsideEachStrip) {
    //   AAB.D
    //   AAB.D
    //   CCCCC
    //   EEEEE
    const auto art = ParseArt({"AAB.D", "AAB.D", "CCCCC", "EEEEE"});
    const CutTree tree = BuildCutTree(art.boxes, art.board, 0);
    const std::vector<SawCut> expected = {
        {false, 20, 0, 50, 1},  // rips along X below the first strip
        {false, 30, 0, 50, 1},  // and below C
        {true, 20, 0, 20, 2},   // the first strip: between A and B
        {true, 30, 0, 20, 2},   // after B
        {true, 40, 0, 20, 2},   // before D
    };
    EXPECT_EQ(tree.cuts, expected);
    EXPECT_EQ(tree.waste, (std::vector<Rect>{{30, 0, 10, 20}}));
}

TEST(CutTreeTest, RipsABoardHigherThanWideAcrossXFirst) {
    const auto art = ParseArt({"AB", "AB", "CD", "CD"});
    const CutTree tree = BuildCutTree(art.boxes, art.board, 0);
    ASSERT_EQ(tree.cuts.size(), 3u);
    EXPECT_EQ(tree.cuts[0], (SawCut{true, 10, 0, 40, 1}));
}

}  // namespace
}  // namespace cutstats
