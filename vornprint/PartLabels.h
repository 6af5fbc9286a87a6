// Part labels for the pieces of a task: one label per piece cut (each cut of
// a job times the job's repeat), with what the person stacking the parts
// needs to read (the part's number in the parts grid first, large, as on
// the job pages), and the text of its QR code.
#pragma once

#include <string>
#include <vector>

#include "contract/Bands.h"
#include "contract/TaskStore.h"

namespace vornprint {

struct PartLabel {
    std::string number;    // the part's number in the parts grid ("17")
    std::string part;      // the part's name
    std::string sizes;     // "720.0 × 560.0 × 18.0 mm"
    std::string material;  // the part's Spec
    std::string job;       // the job's name
    int board = 0;         // 1..repeat
    int boards = 0;        // the job's repeat
    std::string code;      // "kerfwise:task=Demo.vnt;part=3"
    // The part upright: its sizes (for the drawing's proportions), the band
    // on each edge and the key of its bands ("A = ABS 2 mm white").
    int32_t xSize = 0, ySize = 0;
    kw::EdgeBands bands;
    std::string bandKey;
    bool hasBands() const { return bands.top >= 0 || bands.bottom >= 0 || bands.left >= 0 || bands.right >= 0; }
};

// Labels in job order, board by board, cuts in their order; taskName names
// the task in the codes.
std::vector<PartLabel> PieceLabels(const kw::ITask& task, const std::string& taskName);

// Label sheets: columns × rows labels per page, filled row by row.
struct LabelSheet {
    int columns = 3;
    int rows = 8;
    int perPage() const { return columns * rows; }
};

}  // namespace vornprint
