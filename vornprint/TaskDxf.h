// A task's cutting plan as one DXF drawing for a CNC router or a saw's
// software: every job's board once, side by side with a gap, in the task's
// length unit at full precision, Y upwards with each board's lower edge on
// Y = 0.
#pragma once

#include <string>
#include <vector>

#include "contract/TaskStore.h"
#include "cutstats/JobCheck.h"
#include "cutstats/SawStats.h"
#include "vornprint/DxfDocument.h"

namespace vornprint {

// The drawing's layers.
inline constexpr const char* kDxfBoard = "BOARD";      // each board's outline
inline constexpr const char* kDxfTrim = "TRIM";        // the strips trimmed off its edges
inline constexpr const char* kDxfParts = "PARTS";      // a closed polyline per piece
inline constexpr const char* kDxfOffcuts = "OFFCUTS";  // the offcuts worth keeping
inline constexpr const char* kDxfCuts = "CUTS";        // the saw cuts, numbered in saw order
inline constexpr const char* kDxfText = "TEXT";        // titles, the pieces' and offcuts' captions
inline constexpr const char* kDxfBands = "BANDS";      // a line inside each banded edge, with its letter

// The DXF units of a task's length unit ("mm", "cm", "m", "in", "ft" and
// their other spellings); Unitless for a unit it does not know.
DxfUnits DxfUnitsOf(const std::string& lengthUnit);

// The drawing of the task's jobs that have a board; the jobs with faults
// carry a red line per fault above their title.
std::string TaskDxf(const kw::ITask& task, const cutstats::MinOffcut& min, const std::vector<kw::JobFault>& faults);

// Writes TaskDxf to path atomically; returns an empty string or the reason
// of the failure.
std::string WriteDxf(const kw::ITask& task, const cutstats::MinOffcut& min, const std::vector<kw::JobFault>& faults,
                     const std::string& path);

}  // namespace vornprint
