// A proven lower bound on the boards a set of pieces needs, for one material
// (one group of boards the pieces may go on). No layout can use fewer boards
// than it says, so a search that reaches it may stop, and a plan can show
// how far from the best possible it may be.
#pragma once

#include <cstdint>
#include <vector>

namespace cutstats {

struct BoundPiece {
    int64_t XSize = 0;
    int64_t YSize = 0;
    int64_t Count = 0;     // pieces wanted; 0 or less: none
    bool AlongX = true;    // may lie with its XSize along X
    bool Turned = true;    // may lie turned by 90 degrees
};

// The usable size of a board (inside its trims); a negative side, or one of
// kOpenEnd, has no far edge.
struct BoundBoard {
    int64_t XSize = 0;
    int64_t YSize = 0;
};

struct BoundQuestion {
    std::vector<BoundBoard> Boards;
    std::vector<BoundPiece> Pieces;
    int64_t Kerf = 0;  // the gap the saw leaves between two pieces
};

struct BoardBound {
    // How the figure was proven: the pieces' area against the largest board;
    // the pieces wider (taller) than half of every board, which no board can
    // hold side by side, packed by their heights (widths) like bins of one
    // dimension; a board without a far edge, which holds everything.
    enum class Method { None, Area, WidePieces, TallPieces, OpenBoard };
    int64_t Boards = 0;
    Method How = Method::None;
};

// The largest of the bounds above. Pieces that fit no board in any way they
// may lie are left out (no layout places them). No board: 0.
BoardBound FewestBoards(const BoundQuestion& question);

// The Martello-Toth bound of bin packing in one dimension: the fewest bins
// of the capacity that the items (size, count) need. Items larger than the
// capacity are left out.
int64_t FewestBins(std::vector<std::pair<int64_t, int64_t>> items, int64_t capacity);

}  // namespace cutstats
