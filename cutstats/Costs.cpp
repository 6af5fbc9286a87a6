#include "cutstats/Costs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cutstats/BandTotals.h"
#include "cutstats/SawStats.h"

namespace cutstats {

bool IsRemnant(const kw::IRaw& raw) { return raw.UseFirst() && !raw.StockId().empty(); }

double CostTable::total() const {
    double sum = 0;
    for (const MaterialCost& r : rows) sum += r.total();
    return sum;
}

int64_t CostTable::remnants() const {
    int64_t sum = 0;
    for (const MaterialCost& r : rows) sum += r.remnants;
    return sum;
}

CostTable ComputeCosts(const kw::ITask& task) {
    const auto raws = task.Raws();
    const auto jobs = task.Jobs();
    const auto bands = task.Bands();
    const double metresPerInternal = kw::MetresPerUnit(task.LengthUnit()).value_or(0.001) / task.Scale();
    CostTable table;
    std::vector<std::vector<int32_t>> jobsOf;  // per row, its jobs
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto job = jobs->Item(j);
        if (job->RawIndex() < 0 || job->RawIndex() >= raws->Count()) continue;
        const auto raw = raws->Item(job->RawIndex());
        const kw::MaterialKey key = kw::MaterialKeyOf(*raw);
        auto it = std::find_if(table.rows.begin(), table.rows.end(),
                               [&](const MaterialCost& r) { return r.material == key; });
        if (it == table.rows.end()) {
            table.rows.push_back({key, kw::TrimBlanks(raw->Spec()), raw->ZSize()});
            jobsOf.emplace_back();
            it = table.rows.end() - 1;
        }
        MaterialCost& row = *it;
        const int64_t repeat = std::max(job->Repeat(), 0);
        row.boards += repeat;
        if (IsRemnant(*raw)) row.remnants += repeat;
        row.boardCost += static_cast<double>(repeat) * raw->Price();
        row.cutMetres += static_cast<double>(JobSawStats(task, j, {}).inAll.cutLength) * metresPerInternal;
        jobsOf[static_cast<size_t>(it - table.rows.begin())].push_back(j);
    }
    for (size_t i = 0; i < table.rows.size(); ++i) {
        MaterialCost& row = table.rows[i];
        row.cutCost = row.cutMetres * task.CutPrice();
        for (const kw::BandTotal& t : kw::BandTotals(task, jobsOf[i])) {
            row.bandMetres += t.metres;
            row.bandCost += t.metres * bands->Item(t.band)->Price();
        }
    }
    return table;
}

std::string MoneyText(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", std::round(v * 100) / 100 + 0.0);
    return text;
}

}  // namespace cutstats
