// The guillotine test shared by the model and the layout check (IsGuillotine
// and KerfOf are declared with the model in CalcData.h).
#pragma once

#include <cstdint>

#include "vorncalc/model/CalcData.h"

namespace vorncalc {

// Would the pattern stay guillotine with its free rectangles s and t joined
// into merged (cuts one kerf wide)?
bool MergeKeepsGuillotine(const TCJob& job, int32_t s, int32_t t, const TCSpace& merged,
                          int32_t kerf);

// The guillotine stages the pattern needs: a stage is one set of parallel
// cuts, one kerf wide, right through every piece of board the stages before
// left, and stages alternate between the two directions (the first may run
// either way). Two stages: strips, then parts from the strips. A cut that
// only trims waste off a part adds no stage. A pattern with parts needs at
// least one stage; kNotGuillotine when no stages part it.
constexpr int32_t kNotGuillotine = 1 << 30;
int32_t GuillotineStages(const TCJob& job, int32_t kerf);

// True when some order of guillotine cuts one kerf wide parts the pattern's
// parts without taking off a strip of waste thinner than minCut: wherever a
// part stops short of the edge of the piece of board it ends up on (a board
// edge or the side of a cut), the waste beyond one more kerf is none (the
// saw takes it) or at least minCut wide. A cut between two parts may lie
// against either of them. Unlimited board sides have no far edge. (A pattern
// so large that the search over cut orders would not end soon is refused.)
bool MinCutsHold(const TCJob& job, int32_t kerf, int32_t minCut);

// What is left of free rectangle r when a piece w x h is cut from its
// corner (at r's X, Y) with cuts one kerf wide: the cut across the shorter
// leftover comes first (across the longer one with longerFirst), and what
// lies beyond a cut is kept when it has a size. Unlimited sides stay
// unlimited.
struct TPieceRest {
    TCSpace Spaces[2];
    int Count = 0;

    const TCSpace* begin() const { return Spaces; }
    const TCSpace* end() const { return Spaces + Count; }
};
TPieceRest RestAroundPiece(const TCSpace& r, int32_t w, int32_t h, int32_t kerf, bool longerFirst = false);

}  // namespace vorncalc
