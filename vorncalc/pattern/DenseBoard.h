// Boards packed as densely as a search can: a beam search over three-stage
// guillotine patterns, for pieces that all differ, where the strips of
// stacked columns of one kind leave too much waste.
//
// A pattern is built piece by piece: strips across the board from the
// bottom, in a strip stacks from the left, in a stack pieces from the
// bottom (a piece narrower than its stack is trimmed). Every piece goes on
// top of the last stack, starts a new stack in the last strip, starts a
// new strip or, over several boards, the next board. Restarts alternate
// between any order of the stacks and strips (a wider piece widening its
// stack) and the canonical order (each strip no higher than the one below,
// each stack no narrower than the next, each piece no wider than the one
// below it). Cuts are one kerf wide and no strip thinner than the minimum
// cut is left to saw off. A partial pattern whose waste (with the room no
// piece left fits into) exceeds what the request allows, or that can no
// longer beat the best filling found, is dropped, and partial patterns
// alike take one place in the beam; a full beam keeps at most a few
// children of each partial pattern. The beam widens (1, 2, 4, ...) until
// every piece is placed, the search was exhaustive, or its work or the
// limits end it. Deterministic: only the work count and the limits end it.
#pragma once

#include <cstdint>
#include <vector>

#include "vorncalc/model/SearchLimits.h"
#include "vorncalc/pattern/PatternParts.h"

namespace vorncalc::pattern {

struct TDenseRequest {
    // The most waste a filling may leave, with every length one kerf longer
    // (board and pieces): the board's area less its pieces' areas, so
    // enlarged. Fillings with more are not looked for; negative: no limit.
    int64_t MostWaste = -1;
    // Partial patterns the search may look at.
    int64_t MostWork = 100000;
    // Which order (even: any, odd: canonical), guide and noise the search
    // takes, so that restarts look at other patterns.
    uint32_t Variant = 0;
    // Asked with WorkBefore and the work so far (in hundreds of partial
    // patterns); none: no end but MostWork.
    const TSearchLimits* Limits = nullptr;
    int64_t WorkBefore = 0;
};

// The filling of most pieces' area of one board of the raw (sizes in the
// units of the kinds) with at most counts[k] pieces of kind k: Cuts with
// the kind in PartNo, Free the waste, Value its area. Empty when none was
// found. `work` gets the work done, in hundreds of partial patterns, and
// `ended` whether the limits ended the search.
Pattern PackDense(const TCRawRecord& raw, const std::vector<Kind>& kinds, const std::vector<int64_t>& counts,
                  const TDenseRequest& request, int64_t& work, bool& ended);

// The same over at most `boards` boards of the raw, filled one after the
// other in one search (the waste of MostWaste is that of all boards): the
// boards of the filling of most pieces' area found, none when none was.
std::vector<Pattern> PackDenseBoards(const TCRawRecord& raw, int32_t boards, const std::vector<Kind>& kinds,
                                     const std::vector<int64_t>& counts, const TDenseRequest& request, int64_t& work,
                                     bool& ended);

// The raw's board area with each side one kerf longer.
int64_t PaddedBoardArea(const TCRawRecord& raw);

// The pieces' area of the counts with every length one kerf longer.
int64_t PaddedArea(const std::vector<Kind>& kinds, const std::vector<int64_t>& counts, int32_t kerf);

}  // namespace vorncalc::pattern
