// A quick constructive layout for the best search: the pieces, largest
// first, each into the free rectangle of an open board that fits it most
// tightly, with guillotine cuts one kerf wide and no strip thinner than the
// raw's minimum cut; a new board when none fits. Identical boards become one
// pattern with a repeat. Work grows about linearly with the pieces, so it
// gives a first layout of large orders quickly.
#pragma once

#include <functional>
#include <memory>

#include "vorncalc/model/CalcData.h"
#include "vorncalc/model/SearchLimits.h"

namespace vorncalc {

// The order the pieces are taken in (all descending). Shelves: the pieces by
// height, each into the first strip across a board (a shelf as high as its
// first piece) with room left, or a new strip; a layout of two stages.
enum class TGreedyOrder { Area, LongerSide, Height, Width, Shelves };

// The raw a new board is taken from: the first in the question's order that
// takes the piece, or the one of most area (large boards waste less of
// their area on the pieces' edges).
enum class TGreedyRaws { InOrder, LargestFirst };

// Filler parts (negative quantity) are left out. None when the limits
// were reached before the layout was complete.
std::unique_ptr<TCSolution> GreedyLayout(TCQuestion& question, TGreedyOrder order,
                                         const TSearchLimits& limits = TSearchLimits(),
                                         TGreedyRaws raws = TGreedyRaws::InOrder);

// The layout with its least used boards emptied where every piece of such a
// board fits the free rectangles of the others (a few boards are tried); none
// when no board could be emptied or a raw is unlimited. The result needs
// CheckLayout like any other. Reached limits keep the boards emptied so
// far.
std::unique_ptr<TCSolution> EmptyLeastUsedBoards(TCQuestion& question, const TCSolution& layout,
                                                 const TSearchLimits& limits = TSearchLimits());

// The layout with boards moved to smaller raws in stock: the pieces of each
// board, least used first, are laid out afresh on the smallest raw of less
// area that takes them all (stock used first is not traded for other stock).
// None when no board moved or a raw is unlimited; needs CheckLayout like any
// other. Reached limits keep the boards moved so far.
std::unique_ptr<TCSolution> MoveToSmallerBoards(TCQuestion& question, const TCSolution& layout,
                                                const TSearchLimits& limits = TSearchLimits());

}  // namespace vorncalc
