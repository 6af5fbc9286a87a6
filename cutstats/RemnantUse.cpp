/*
 * Estimates how many new boards the remnants saved. It takes a copy of the task without remnants,
 * asks MaterialBounds how many boards the same pieces need at least, and compares that with the
 * new boards the layouts really used.
 */
#include "cutstats/RemnantUse.h"

#include <algorithm>

#include "contract/Material.h"
#include "contract/TaskStore.h"
#include "cutstats/Costs.h"
#include "cutstats/TaskBound.h"

namespace cutstats {

RemnantUse RemnantsUsed(const kw::ITask& task) {
    RemnantUse use;
    const CostTable costs = ComputeCosts(task);
    use.remnants = costs.sum().remnants;
    if (use.remnants == 0) return use;
    // The task without remnants in stock, planning exactly the pieces placed.
    const auto alone = kw::CoTask::Create();
    // The changes below touch only this copy.
    alone->Assign(task);
    alone->LayoutsChanged();
    const auto parts = alone->Parts();
    // Pieces planned but not placed must not raise the bound.
    for (int32_t i = 0; i < parts->Count(); ++i) parts->Item(i)->setPlanNumber(parts->Item(i)->UsedNumber());
    alone->Jobs()->Clear();
    const auto raws = alone->Raws();
    for (int32_t i = 0; i < raws->Count(); ++i) {
        raws->Item(i)->setUsedNumber(0);
        if (IsRemnant(*raws->Item(i))) raws->Item(i)->setStockNumber(0);
    }
    for (const MaterialBound& m : MaterialBounds(*alone)) {
        const kw::MaterialKey key = kw::MaterialKeyOf(m.spec, m.zSize);
        const auto row = std::find_if(costs.rows.begin(), costs.rows.end(),
                                      [&](const MaterialCost& c) { return c.material == key; });
        const int64_t newBoards = row == costs.rows.end() ? 0 : row->boards - row->remnants;
        // With a bound of 5 and 6 boards used, 2 of them remnants, 4 are new and 1 is saved. The
        // floor of 0 keeps one material from cancelling another's savings.
        use.boardsSaved += std::max<int64_t>(m.bound.Boards - newBoards, 0);
    }
    return use;
}

std::string RemnantUseLine(const RemnantUse& use) {
    if (use.remnants == 0) return {};
    return std::to_string(use.remnants) + (use.remnants == 1 ? " remnant used, " : " remnants used, ") +
           std::to_string(use.boardsSaved) + (use.boardsSaved == 1 ? " board saved" : " boards saved");
}

}  // namespace cutstats
