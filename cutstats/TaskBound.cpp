/*
 * Counts, material by material, the boards the jobs use and asks FewestBoards for the least that
 * could do. The vectors keys, rows and questions run in parallel: one index means the same
 * material in all three. The raws are read first, as only they open a row; parts and jobs then
 * look theirs up.
 */
#include "cutstats/TaskBound.h"

#include "contract/Bands.h"
#include "contract/Material.h"
#include "contract/TaskStore.h"

#include <algorithm>

namespace cutstats {

std::vector<MaterialBound> MaterialBounds(const kw::ITask& task)
{
    std::vector<kw::MaterialKey> keys;
    std::vector<MaterialBound> rows;
    std::vector<BoundQuestion> questions;
    const auto raws = task.Raws();
    for (int32_t i = 0; i < raws->Count(); ++i) {
        const auto raw = raws->Item(i);
        const kw::MaterialKey key = kw::MaterialKeyOf(*raw);
        auto at = std::find(keys.begin(), keys.end(), key);
        if (at == keys.end()) {
            keys.push_back(key);
            rows.push_back({raw->Spec(), raw->ZSize(), {}, 0});
            questions.push_back({{}, {}, -1});
            // push_back may have moved the keys, so the iterator is taken anew.
            at = keys.end() - 1;
        }
        BoundQuestion& q = questions[static_cast<size_t>(at - keys.begin())];
        // A raw out of stock still has its row, but offers the bound neither board nor kerf.
        if (raw->StockNumber() == 0)
            continue;
        const kw::Rect32 usable = kw::UsableBoard(*raw);
        q.Boards.push_back({usable.xSize, usable.ySize});
        const int64_t kerf = std::max(0, raw->CutWidth());
        q.Kerf = q.Kerf < 0 ? kerf : std::min(q.Kerf, kerf);
    }
    const auto parts = task.Parts();
    for (int32_t i = 0; i < parts->Count(); ++i) {
        const auto part = parts->Item(i);
        const auto at = std::find(keys.begin(), keys.end(), kw::MaterialKeyOf(*part));
        // Parts of a material that no raw has are left out of the bounds.
        if (at != keys.end())
            questions[static_cast<size_t>(at - keys.begin())].Pieces.push_back(
                {kw::CutXSize(task, *part), kw::CutYSize(task, *part), part->PlanNumber(), part->DirXY(),
                 part->DirYX()});
    }
    const auto jobs = task.Jobs();
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto job = jobs->Item(j);
        if (job->RawIndex() < 0 || job->RawIndex() >= raws->Count())
            continue;
        // No test for end(): the first loop gave every raw's material a key.
        const auto at = std::find(keys.begin(), keys.end(), kw::MaterialKeyOf(*raws->Item(job->RawIndex())));
        rows[static_cast<size_t>(at - keys.begin())].used += job->Repeat();
    }
    for (size_t m = 0; m < rows.size(); ++m) {
        // Still -1 when none of the material's raws is in stock.
        questions[m].Kerf = std::max<int64_t>(questions[m].Kerf, 0);
        rows[m].bound = FewestBoards(questions[m]);
    }
    return rows;
}

int64_t TotalBound(const std::vector<MaterialBound>& bounds)
{
    int64_t least = 0;
    for (const MaterialBound& m : bounds)
        least += m.bound.Boards;
    return least;
}

}  // namespace cutstats
