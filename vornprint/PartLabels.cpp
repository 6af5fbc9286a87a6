/*
 * Turns the jobs of a task into one label per physical piece, with the texts and codes already
 * formatted for printing. PieceLabels walks jobs, boards and cuts and takes each part's band key
 * from bandKeyOf.
 */
#include "vornprint/PartLabels.h"

#include <algorithm>

#include "contract/Material.h"
#include "cutstats/SawStats.h"
#include "vornprint/BandMarks.h"

namespace vornprint {

namespace {

// A negative band means a bare edge. Duplicates are dropped and the rest sorted, so top 2, bottom
// 0, left 2, right -1 gives the key of bands 0 and 2.
std::string bandKeyOf(const kw::ITask& task, const kw::IPart& part) {
    const kw::EdgeBands b = kw::PartBands(part);
    std::vector<int32_t> bands;
    for (const int32_t band : {b.top, b.bottom, b.left, b.right})
        if (band >= 0 && std::find(bands.begin(), bands.end(), band) == bands.end()) bands.push_back(band);
    std::sort(bands.begin(), bands.end());
    return BandKey(task, bands);
}

}  // namespace

// A job with repeat 3 and 4 cuts gives 12 labels, its boards numbered 1 to 3; a repeat of 0 gives
// none.
std::vector<PartLabel> PieceLabels(const kw::ITask& task, const std::string& taskName) {
    std::vector<PartLabel> labels;
    const auto jobs = task.Jobs();
    const auto parts = task.Parts();
    const std::string unit = task.LengthUnit().empty() ? std::string() : " " + task.LengthUnit();
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto job = jobs->Item(j);
        const auto cuts = job->Cuts();
        for (int board = 1; board <= job->Repeat(); ++board) {
            for (int32_t c = 0; c < cuts->Count(); ++c) {
                const auto part = parts->Item(cuts->Item(c)->PartIndex());
                // The values follow the field order of PartLabel and must change with it.
                labels.push_back({part->Mark(), part->Name(),
                                  cutstats::ShownLength(task, part->XSize()) + " × " +
                                      cutstats::ShownLength(task, part->YSize()) + " × " +
                                      cutstats::ShownLength(task, part->ZSize()) + unit,
                                  kw::TrimBlanks(part->Spec()), job->Name(), board, job->Repeat(),
                                  "kerfwise:task=" + taskName + ";part=" + part->Mark(), part->XSize(),
                                  part->YSize(), kw::PartBands(*part), bandKeyOf(task, *part)});
            }
        }
    }
    return labels;
}

}  // namespace vornprint
