// Texts of the raws and parts grid cells, read from the task store.
#pragma once

#include <cstdint>
#include <string>

#include "contract/TaskStore.h"
#include "vornedit/logic/ColSettings.h"

namespace vornedit {

inline constexpr const char* kYesText = "Yes";
inline constexpr const char* kNoText = "No";

// "Line", "Rect", "Cube" for the types 0, 1, 2; empty for another value.
std::string TypeText(int32_t type);

// The name of band index of the task; empty for -1 (no band) or an index
// the task lacks.
std::string BandName(const kw::ITask& task, int32_t band);

// The text of raw index (0-based) for a raws column kind; empty when index
// is not below the raw count.
std::string RawCellText(const kw::ITask& task, int32_t index, int kind);
// The same for parts.
std::string PartCellText(const kw::ITask& task, int32_t index, int kind);

// A raws column of kind 13 and parts columns of kinds 7 to 12 show a check
// picture instead of text.
bool IsRawCheckColumn(int kind);
bool IsPartCheckColumn(int kind);

// Whether a column's cells take input: they can be edited, or they are
// check pictures, which a click or Space toggles whatever CanEdit says.
inline bool TakesInput(const TRawColCollection&, const TColSetting& column) {
    return column.CanEdit || IsRawCheckColumn(column.ColType);
}
inline bool TakesInput(const TPartColCollection&, const TColSetting& column) {
    return column.CanEdit || IsPartCheckColumn(column.ColType);
}

}  // namespace vornedit
