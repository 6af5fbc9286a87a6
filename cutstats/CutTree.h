// The guillotine cut tree of a board: which straight saw cuts, made from edge
// to edge of the piece they divide, free the parts laid on it, in the order
// a saw operator makes them.
#pragma once

#include <cstdint>
#include <vector>

#include "contract/TaskStore.h"

namespace cutstats {

struct Rect {
    int32_t x = 0, y = 0, xSize = 0, ySize = 0;
    int64_t right() const { return int64_t{x} + xSize; }
    int64_t bottom() const { return int64_t{y} + ySize; }
    bool operator==(const Rect&) const = default;
};

// One saw cut through a piece of the board. An across-X cut is a line
// parallel to Y at x = position (its kerf is [position, position + kerf));
// an across-Y cut is parallel to X at y = position.
struct SawCut {
    bool acrossX = false;
    int32_t position = 0;
    // The cut's extent along its line.
    int32_t from = 0, to = 0;
    // 1 for the cuts through the whole board, 2 for those through a strip, ...
    int stage = 1;
    int64_t length() const { return int64_t{to} - from; }
    bool operator==(const SawCut&) const = default;
};

struct CutTree {
    // False when some piece holds parts that no straight cut separates
    // (overlapping parts, or a pinwheel); the cuts up to there are listed.
    bool guillotine = true;
    // In saw order: the cuts that take off the board's trims, then a piece's
    // cuts, then the cuts inside each of its sub-pieces in turn, so the
    // first-stage cuts come first.
    std::vector<SawCut> cuts;
    // How many of the first cuts take off trims.
    size_t trimCuts = 0;
    // The pieces that hold no part (the trims are not among them).
    std::vector<Rect> waste;
};

// The tree for parts (boxes) on board, each cut taking kerf, with the fewest
// cuts and then the least cut length; between equal choices the first-stage
// cuts run along the board's longer side and every further stage turns by
// 90 degrees. A part lying on a board edge needs no cut there.
CutTree BuildCutTree(const std::vector<Rect>& boxes, const Rect& board, int32_t kerf);

// The rectangles that the job's cuts occupy: a grouped cut by its own
// rectangle inside its group's box.
std::vector<Rect> CutBoxes(const kw::IJob& job);

// The board of a job on raw: the raw's size, or where a side is unlimited
// as far as the layout reaches.
Rect BoardOf(const kw::IRaw& raw, const std::vector<Rect>& boxes);

// The part of board inside the raw's trims, where parts may lie.
Rect UsableBoardOf(const kw::IRaw& raw, const Rect& board);

// The cuts that take the trims off board, leaving usable: first the two
// across the board's shorter side (full length), then the other two across
// what is left. A trim cut's kerf lies inside its trim, or, where the trim
// is thinner than a kerf, over the board's edge: it never enters the usable
// board.
std::vector<SawCut> TrimCuts(const Rect& board, const Rect& usable, int32_t kerf);

// The job's tree (its raw's cut width as kerf): the trim cuts, then the tree
// of the parts on the usable board, each part as far as it lies there (a
// board without parts keeps its trims); empty for a job without raw.
CutTree JobCutTree(const kw::ITask& task, const kw::IJob& job);

}  // namespace cutstats
