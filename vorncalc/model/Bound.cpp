/*
 * Reduces a question to boards, one kerf and pieces for the general bound, loosening where raws
 * differ.
 */
#include "vorncalc/model/Bound.h"

#include <algorithm>

namespace vorncalc {

cutstats::BoardBound QuestionBound(const TCQuestion& question)
{
    cutstats::BoundQuestion q;
    q.Kerf = -1;
    for (const TCRawRecord& raw : question.Raws) {
        // Unlimited stock is negative, so it stays in.
        if (raw.Quantity == 0)
            continue;
        q.Boards.push_back({raw.XSize, raw.YSize});
        // The smallest kerf wastes least: 4 and 3 give 3.
        q.Kerf = q.Kerf < 0 ? raw.CutWidth : std::min<int64_t>(q.Kerf, raw.CutWidth);
    }
    q.Kerf = std::max<int64_t>(q.Kerf, 0);
    for (const TCPartRecord& part : question.Parts)
        q.Pieces.push_back({part.XSize, part.YSize, part.Quantity, part.DirXY, part.DirYX});
    return cutstats::FewestBoards(q);
}

}  // namespace vorncalc
