// The rules a saw sets for a layout, on plain rectangles: whether straight
// cuts one kerf wide can part the parts, and whether they can do so without
// leaving a strip of waste thinner than the minimum cut. The optimiser and
// the check of a job as it is in the task both judge layouts by these.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace cutstats {

// The end of an unlimited board side: such a side has no far edge.
inline constexpr int64_t kOpenEnd = std::numeric_limits<int32_t>::max();

// A rectangle by its edges along X (index 0) and Y (index 1).
struct Box {
    int64_t Start[2];
    int64_t End[2];
};

// True when the boxes can be parted by straight cuts through their region,
// recursively, each cut along a gap at least one kerf wide. Reorders boxes.
bool Separable(std::span<Box> boxes, int64_t kerf);

// True when some order of guillotine cuts one kerf wide parts the boxes on
// board without taking off a strip of waste thinner than minCut: wherever a
// part stops short of the edge of the piece of board it ends up on (a board
// edge or the side of a cut), the waste beyond one more kerf is none (the
// saw takes it) or at least minCut wide. A cut between two parts may lie
// against either of them. A board side ending at kOpenEnd has no far edge.
// (A layout so large that the search over cut orders would not end soon is
// refused.)
bool MinCutsHold(std::vector<Box> boxes, const Box& board, int64_t kerf, int64_t minCut);

}  // namespace cutstats
