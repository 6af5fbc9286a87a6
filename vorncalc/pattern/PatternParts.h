// The pieces the pattern search's files share: a board's pattern, a
// pattern with the boards it is cut on, and a few helpers on them.
#pragma once

#include <cstdint>
#include <vector>

#include "vorncalc/pattern/PatternSearch.h"

namespace vorncalc {

struct TPatternSearch::Pattern {
    std::vector<TCCut> Cuts;  // PartNo holds the kind
    std::vector<TCSpace> Free;
    std::vector<int64_t> Counts;
    double Value = 0;
    double Area = 0;
    int64_t Work = 0;  // knapsack table entries filled, in hundreds
};

struct TPatternSearch::Cut {
    size_t Raw;
    Pattern Board;
    int64_t Repeat;

    double BoardArea(const std::vector<TCRawRecord>& raws) const
    {
        return static_cast<double>(raws[Raw].XSize) * raws[Raw].YSize;
    }
    double Use(const std::vector<TCRawRecord>& raws) const { return Board.Area / BoardArea(raws); }
};

namespace pattern {

using Pattern = TPatternSearch::Pattern;
using Kind = TPatternSearch::Kind;
using Shape = TPatternSearch::Shape;
using Cut = TPatternSearch::Cut;

// What is left on an extent beside pieces (`gap`) either disappears in one
// kerf or is wide enough for the saw to take off. With a minimum cut a
// sliver is not left at all: two slivers, one in a strip and one beyond it,
// would add up to waste that one kerf does not take.
inline bool GapFits(int64_t gap, int32_t kerf, int32_t minCut)
{
    return gap >= 0 && (gap == 0 || (minCut == 0 && gap <= kerf) || gap >= int64_t{kerf} + minCut);
}

// The area of the largest of the raws' boards.
double LargestBoardArea(const std::vector<TCRawRecord>& raws);

// The pattern without off[k] pieces of each kind k (as many as it has);
// their places become free.
Pattern WithoutPieces(const Pattern& p, std::vector<int64_t> off);

// One board of cuts[c] cut with pattern p instead: the pattern itself when
// it is cut once, else a board split off it.
void RecutOneBoard(std::vector<Cut>& cuts, size_t c, Pattern p);

// The pattern of a board seen along X turned back onto the board.
void TurnBack(Pattern& p);

// Boards cut alike go back into one pattern cut on several boards, so the
// saw is set up once for them.
std::vector<Cut> MergeAlike(std::vector<Cut> cuts);

}  // namespace pattern

}  // namespace vorncalc
