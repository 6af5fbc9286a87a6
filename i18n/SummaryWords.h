// The Summary's figure lines in the user's language, for the editor's
// Summary window and the printed report alike.
#pragma once

#include "cutstats/Summary.h"

namespace kw {

cutstats::SummaryWords translatedSummaryWords();

}  // namespace kw
