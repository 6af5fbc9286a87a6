#include "cutstats/MaterialUse.h"

#include <algorithm>

#include "contract/Bands.h"

namespace cutstats {

namespace {

// An unlimited (negative) raw size counts as the job's size that way.
double laidOut(int32_t rawSize, int32_t jobSize) { return rawSize < 0 ? jobSize : rawSize; }

}  // namespace

std::vector<MaterialUse> ComputeMaterialUse(const kw::ITask& task) {
    std::vector<MaterialUse> rows;
    const auto raws = task.Raws();
    const auto parts = task.Parts();
    const auto jobs = task.Jobs();
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto job = jobs->Item(j);
        if (job->RawIndex() < 0 || job->RawIndex() >= raws->Count()) continue;
        const auto raw = raws->Item(job->RawIndex());
        const kw::MaterialKey key = kw::MaterialKeyOf(*raw);
        auto row = std::find_if(rows.begin(), rows.end(), [&](const MaterialUse& r) { return r.material == key; });
        if (row == rows.end()) row = rows.insert(rows.end(), MaterialUse{key, kw::TrimBlanks(raw->Spec())});
        const int64_t repeat = std::max(0, job->Repeat());
        row->boards += repeat;
        row->boardArea += laidOut(raw->XSize(), job->XSize()) * laidOut(raw->YSize(), job->YSize()) * repeat;
        const auto cuts = job->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c) {
            const auto part = parts->Item(cuts->Item(c)->PartIndex());
            row->partArea += static_cast<double>(kw::CutXSize(task, *part)) * kw::CutYSize(task, *part) * repeat;
        }
    }
    return rows;
}

MaterialUse TotalUse(const std::vector<MaterialUse>& rows) {
    MaterialUse sum;
    for (const MaterialUse& r : rows) {
        sum.boards += r.boards;
        sum.boardArea += r.boardArea;
        sum.partArea += r.partArea;
    }
    return sum;
}

}  // namespace cutstats
