// Layouts of dense boards, filled one after the other.
#include <algorithm>

#include "vorncalc/pattern/DenseBoard.h"
#include "vorncalc/pattern/PatternParts.h"

namespace vorncalc {

using namespace pattern;

// FDenseShort starts at the area of all wanted pieces and drops by what the boards take, so even
// when null is returned it holds the area those boards left over. Only a single raw is handled.
std::unique_ptr<TCSolution> TPatternSearch::Dense(TCQuestion& question, int32_t boards, int64_t work,
                                                  uint32_t variant, bool together)
{
    FDenseShort = 0;
    for (const Kind& kind : FKinds)
        FDenseShort += kind.Area * static_cast<double>(kind.Demand);
    if (FRaws.size() != 1)
        return nullptr;
    std::vector<Cut> cuts = together ? DenseTogether(boards, work, variant) : DenseOneByOne(boards, work, variant);
    if (cuts.empty())
        return nullptr;
    // KeepBestPass counts each entry as a pattern, so boards cut alike must be one entry by then.
    std::vector<Cut> merged = MergeAlike(std::move(cuts));
    // Nothing is left to demand, as both ways of filling return cuts only once every piece is
    // placed.
    KeepBestPass(merged, std::vector<int64_t>(FKinds.size(), 0));
    return Write(question, merged);
}

std::vector<TPatternSearch::Cut> TPatternSearch::DenseOneByOne(int32_t boards, int64_t work, uint32_t variant)
{
    const TCRawRecord& raw = FRaws.front();
    const int32_t kerf = raw.CutWidth;
    const int64_t board = PaddedBoardArea(raw);
    std::vector<int64_t> demand = Demands();
    // Waste the boards may have between them: 2 boards of 1000 for pieces of 1900 leave 100.
    int64_t slack = int64_t{boards} * board - PaddedArea(FKinds, demand, kerf);
    int64_t stock = raw.Quantity;
    std::vector<Cut> cuts;
    FStopped = false;
    while (std::any_of(demand.begin(), demand.end(), [](int64_t d) { return d > 0; })) {
        // A negative quantity never reaches 0, so such a raw does not run out.
        if (stock == 0)
            return {};
        const TDenseRequest request{
            .MostWaste = slack, .MostWork = work, .Variant = variant, .Limits = Limits, .WorkBefore = FWork};
        int64_t done = 0;
        bool ended = false;
        Pattern p = PackDense(raw, FKinds, demand, request, done, ended);
        FWork += done;
        if (ended) {
            FStopped = true;
            return {};
        }
        if (p.Cuts.empty()) {
            if (slack < 0)
                return {};
            // No filling within the slack: the bound is out of reach, and
            // the boards left only take the most they can.
            slack = -1;
            // No board was cut, so the stock stays; a second empty result returns above.
            continue;
        }
        // A board of 1000 with pieces of 970 takes 30 off a slack of 100, leaving 70 for the next
        // boards.
        if (slack >= 0)
            slack = std::max<int64_t>(-1, slack - (board - PaddedArea(FKinds, p.Counts, kerf)));
        for (size_t k = 0; k < FKinds.size(); ++k)
            demand[k] -= p.Counts[k];
        if (stock > 0)
            --stock;
        // The loop may need more than `boards` boards, but only the first ones count towards the
        // shortfall.
        if (std::ssize(cuts) < boards)
            FDenseShort -= p.Area;
        cuts.push_back({0, std::move(p), 1});
    }
    return cuts;
}

std::vector<TPatternSearch::Cut> TPatternSearch::DenseTogether(int32_t boards, int64_t work, uint32_t variant)
{
    const TCRawRecord& raw = FRaws.front();
    if (raw.Quantity >= 0)
        boards = std::min(boards, raw.Quantity);
    std::vector<int64_t> demand = Demands();
    const TDenseRequest request{.MostWaste = boards * PaddedBoardArea(raw) - PaddedArea(FKinds, demand, raw.CutWidth),
                                .MostWork = work,
                                .Variant = variant,
                                .Limits = Limits,
                                .WorkBefore = FWork};
    // Passed on, a negative bound would mean no limit, while here the pieces cannot fit: 2 boards
    // of 1000 for 2100 give -100.
    if (boards < 1 || request.MostWaste < 0)
        return {};
    int64_t done = 0;
    bool ended = false;
    FStopped = false;
    std::vector<Pattern> patterns = PackDenseBoards(raw, boards, FKinds, demand, request, done, ended);
    FWork += done;
    FStopped = ended;
    std::vector<Cut> cuts;
    for (Pattern& p : patterns) {
        // Taken off even if the layout is given up below for pieces left over.
        FDenseShort -= p.Area;
        for (size_t k = 0; k < FKinds.size(); ++k)
            demand[k] -= p.Counts[k];
        cuts.push_back({0, std::move(p), 1});
    }
    if (ended || std::any_of(demand.begin(), demand.end(), [](int64_t d) { return d > 0; }))
        return {};
    return cuts;
}

}  // namespace vorncalc
