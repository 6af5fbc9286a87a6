// The figures of a task's "Summary": how much material its layouts use,
// which raws are cut how many times, and the five lines that show them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kw {
class ITask;
}

namespace cutstats {

struct SummaryRow {
    int32_t rawIndex;
    int32_t boards;
};
struct SummaryFigures {
    double rawArea = 0;   // in area units
    double partArea = 0;  // of the parts' cut sizes, as the job rates count
    int64_t rawNumber = 0;
    int64_t partNumber = 0;
    std::vector<SummaryRow> rows;  // raws in list order whose board count is above 0
};
SummaryFigures ComputeSummary(const kw::ITask& task);
// The figures of the given jobs only (indices into the task's jobs).
SummaryFigures ComputeSummary(const kw::ITask& task, const std::vector<int32_t>& jobIndices);

// The patterns of the five lines; "%1" (and "%2") stand for the figure
// (and the area unit). A window gives them in the user's language.
struct SummaryWords {
    std::string rawArea = "Total Raw Area = %1 %2";
    std::string rawNumber = "Total Raw Number = %1";
    std::string partArea = "Total Part Area = %1 %2";
    std::string partNumber = "Total Part Number = %1";
    std::string rate = "Total Rate = %1";
};

// The five figure lines ("Total Raw Area = 6.00 m²", ..., "Total Rate = 25.00%"),
// numbers in the display notation; unitText is the area unit as shown.
struct SummaryTexts {
    std::string rawArea, rawNumber, partArea, partNumber, rate;
};
SummaryTexts FormatSummary(const SummaryFigures& f, const std::string& unitText, const SummaryWords& words = {});

}  // namespace cutstats
