/*
 * Counts the edges, pieces and length of each edge band over a task's jobs and converts the
 * lengths to metres. The version for the whole task passes every job index to the version for
 * chosen jobs. That one adds up integers per band index first, then converts them in a last pass
 * using the task's length unit and scale.
 */
#include "cutstats/BandTotals.h"

#include "contract/Material.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>

namespace kw {

std::optional<double> MetresPerUnit(const std::string& lengthUnit)
{
    static const std::pair<const char*, double> units[] = {
        {"mm", 0.001},   {"cm", 0.01},  {"m", 1.0},       {"in", 0.0254},   {"in.", 0.0254},
        {"inch", 0.0254}, {"\"", 0.0254}, {"ft", 0.3048},  {"ft.", 0.3048},  {"feet", 0.3048},
        {"'", 0.3048},   {"毫米", 0.001}, {"厘米", 0.01},  {"米", 1.0},      {"英寸", 0.0254},
        {"英尺", 0.3048},
    };
    // A unit given as the Properties window names it ("mm x mm", "ft. x in.")
    // counts by its first word, the unit of the lengths themselves.
    const std::string word = TrimBlanks(lengthUnit.substr(0, lengthUnit.find(" x ")));
    // The match is exact and case-sensitive: "ft. x in." is cut to "ft." and gives 0.3048, while
    // "MM" gives none.
    for (const auto& [name, metres] : units) {
        if (word == name)
            return metres;
    }
    return std::nullopt;
}

namespace {

// Sums in whole internal units, so that the metres are rounded once.
struct Sum {
    int64_t edges = 0;
    int64_t pieces = 0;
    int64_t length = 0;
};

}  // namespace

std::vector<BandTotal> BandTotals(const ITask& task)
{
    std::vector<int32_t> all(static_cast<size_t>(task.Jobs()->Count()));
    std::iota(all.begin(), all.end(), 0);
    return BandTotals(task, all);
}

// The indices are used unchecked and must be valid. An index given twice is counted twice.
std::vector<BandTotal> BandTotals(const ITask& task, const std::vector<int32_t>& jobIndices)
{
    const auto bands = task.Bands();
    const auto parts = task.Parts();
    const auto jobs = task.Jobs();
    std::vector<Sum> sums(bands->Count());
    for (const int32_t j : jobIndices) {
        const auto job = jobs->Item(j);
        // A negative repeat counts as none.
        const int64_t repeat = std::max(job->Repeat(), 0);
        const auto cuts = job->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c) {
            const int32_t p = cuts->Item(c)->PartIndex();
            if (p < 0 || p >= parts->Count())
                continue;
            const auto part = parts->Item(p);
            const std::pair<int32_t, int32_t> edges[] = {
                {part->BandTop(), part->XSize()},
                {part->BandBottom(), part->XSize()},
                {part->BandLeft(), part->YSize()},
                {part->BandRight(), part->YSize()},
            };
            // For a 600 by 400 piece repeated twice, with one band on top and left and an extra
            // length of 20, this adds 4 edges and 2 * (620 + 420) = 2080 of length. The pieces
            // grow by 2 only, at the top edge.
            for (auto edge = std::begin(edges); edge != std::end(edges); ++edge) {
                const int32_t band = edge->first, length = edge->second;
                if (band < 0 || band >= bands->Count())
                    continue;
                Sum& sum = sums[band];
                sum.edges += repeat;
                sum.length += repeat * (int64_t{length} + bands->Item(band)->ExtraLength());
                // A piece counts once per band, at the first of its edges with it.
                if (std::none_of(std::begin(edges), edge, [&](const auto& e) { return e.first == band; }))
                    sum.pieces += repeat;
            }
        }
    }
    // Scale() internal units make one display unit. With "mm" and a scale of 10, each internal
    // unit is 0.0001 m, so 20800 of them are 2.08 m.
    const double metresPerInternal = MetresPerUnit(task.LengthUnit()).value_or(0.001) / task.Scale();
    std::vector<BandTotal> totals;
    for (int32_t b = 0; b < static_cast<int32_t>(sums.size()); ++b) {
        // A band found only in jobs with no repeats has zero edges and is left out.
        if (sums[b].edges > 0)
            totals.push_back({b, sums[b].edges, sums[b].pieces, static_cast<double>(sums[b].length) * metresPerInternal});
    }
    return totals;
}

}  // namespace kw
