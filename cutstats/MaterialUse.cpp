/*
 * Groups the jobs by the material of their raw and has ComputeSummary work out each group's
 * figures from its job indices.
 */
#include "cutstats/MaterialUse.h"

#include <algorithm>

namespace cutstats {

std::vector<MaterialUse> ComputeMaterialUse(const kw::ITask& task) {
    std::vector<MaterialUse> rows;
    std::vector<std::vector<int32_t>> jobs;
    const auto raws = task.Raws();
    for (int32_t j = 0; j < task.Jobs()->Count(); ++j) {
        const int32_t rawIndex = task.Jobs()->Item(j)->RawIndex();
        if (rawIndex < 0 || rawIndex >= raws->Count()) continue;
        const auto raw = raws->Item(rawIndex);
        const kw::MaterialKey key = kw::MaterialKeyOf(*raw);
        // A linear search keeps the rows in order of first appearance; no match gives an index
        // equal to rows.size().
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const MaterialUse& r) { return r.material == key; });
        const auto index = static_cast<size_t>(row - rows.begin());
        if (index == rows.size()) {
            rows.push_back({key, kw::TrimBlanks(raw->Spec()), {}});
            // Grows together with rows, since both share one index.
            jobs.emplace_back();
        }
        jobs[index].push_back(j);
    }
    for (size_t i = 0; i < rows.size(); ++i) rows[i].figures = ComputeSummary(task, jobs[i]);
    return rows;
}

// The test avoids dividing by zero when no board was used.
double UseOf(const SummaryFigures& f) { return f.rawArea > 0 ? f.partArea / f.rawArea : 0; }

}  // namespace cutstats
