// The checks every written layout must pass, whichever search made it.
#pragma once

#include <string>

#include "vorncalc/model/CalcData.h"

namespace vorncalc {

// The first rule the layout breaks, or empty: each cut lies on its board
// (in the question, the part of the raw inside its trims) with the part's
// sizes (the sizes the saw cuts) in an allowed orientation; each pattern can
// be cut by guillotine cuts one kerf wide (so no two cuts overlap); no part
// gets more pieces than wanted; no raw gives more boards than in stock.
std::string CheckLayout(const TCQuestion& question, const TCSolution& layout);

}  // namespace vorncalc
