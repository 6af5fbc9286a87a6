// How much of each edge band a task's layouts use: the banded edges of the
// pieces placed, and their length for ordering the band.
#pragma once

#include "contract/TaskStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kw {

struct BandTotal {
    int32_t band;    // index into the task's bands
    int64_t edges;   // banded edges of all pieces
    int64_t pieces;  // pieces with at least one edge of this band
    double metres;   // finished edge lengths plus the band's extra length per edge
};

// Metres per display unit of length unit ("mm", "cm", "m", "in", "ft", their
// usual spellings and the same units in Chinese; "mm x mm" as "mm"); none
// for another unit.
std::optional<double> MetresPerUnit(const std::string& lengthUnit);

// Per band in use (by band index) over the pieces placed in the task's jobs,
// each job counted Repeat times. An edge is as long as the part's X size
// (top, bottom) or Y size (left, right), as given. A length unit other than
// those MetresPerUnit knows is taken as millimetres, the default.
std::vector<BandTotal> BandTotals(const ITask& task);
// The same over the given jobs only (indices into the task's jobs).
std::vector<BandTotal> BandTotals(const ITask& task, const std::vector<int32_t>& jobIndices);

}  // namespace kw
