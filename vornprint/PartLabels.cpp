#include "vornprint/PartLabels.h"

#include "contract/Material.h"
#include "cutstats/SawStats.h"

namespace vornprint {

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
                labels.push_back({part->Mark(), part->Name(),
                                  cutstats::DisplayLength(task, part->XSize()) + " × " +
                                      cutstats::DisplayLength(task, part->YSize()) + " × " +
                                      cutstats::DisplayLength(task, part->ZSize()) + unit,
                                  kw::TrimBlanks(part->Spec()), job->Name(), board, job->Repeat(),
                                  "kerfwise:task=" + taskName + ";part=" + part->Mark()});
            }
        }
    }
    return labels;
}

}  // namespace vornprint
