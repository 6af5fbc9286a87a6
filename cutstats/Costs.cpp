/*
 * Prices a task's layouts per material and formats amounts of money. A first pass over the jobs
 * groups them into one row per material and adds up boards and saw cut length. A second pass
 * prices the cuts and gets the band use from the jobs remembered for each row. Sums over the table
 * add the already rounded amounts.
 */
#include "cutstats/Costs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cutstats/BandTotals.h"
#include "cutstats/SawStats.h"

namespace cutstats {

namespace {

// Every amount is rounded to cents where it is priced, so that the table's
// rows and columns add up to its totals as they are printed.
double Cents(double v) { return std::round(v * 100) / 100; }

}  // namespace

bool IsRemnant(const kw::IRaw& raw) { return raw.UseFirst() && !raw.StockId().empty(); }

MaterialCost CostTable::sum() const {
    MaterialCost s;
    for (const MaterialCost& r : rows) {
        s.boards += r.boards;
        s.remnants += r.remnants;
        s.boardCost += r.boardCost;
        s.bandMetres += r.bandMetres;
        s.bandCost += r.bandCost;
        s.cutMetres += r.cutMetres;
        s.cutCost += r.cutCost;
    }
    return s;
}

CostTable ComputeCosts(const kw::ITask& task) {
    const auto raws = task.Raws();
    const auto jobs = task.Jobs();
    const auto bands = task.Bands();
    const double metresPerInternal = kw::MetresPerUnit(task.LengthUnit()).value_or(0.001) / task.Scale();
    CostTable table;
    std::vector<std::vector<int32_t>> jobsOf;  // per row, its jobs
    // jobsOf runs parallel to the table's rows, so a new row must add an entry to both. Jobs
    // without a valid raw are skipped and cost nothing.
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
            // Appending may move the rows in memory, which makes the old iterator unusable.
            it = table.rows.end() - 1;
        }
        MaterialCost& row = *it;
        const int64_t repeat = std::max(job->Repeat(), 0);
        row.boards += repeat;
        if (IsRemnant(*raw)) row.remnants += repeat;
        row.boardCost += Cents(static_cast<double>(repeat) * raw->Price());
        row.cutMetres += static_cast<double>(JobSawStats(task, j, {}).inAll.cutLength) * metresPerInternal;
        jobsOf[static_cast<size_t>(it - table.rows.begin())].push_back(j);
    }
    for (size_t i = 0; i < table.rows.size(); ++i) {
        MaterialCost& row = table.rows[i];
        // Priced once per material, after all its jobs are added: 12.34 m at 0.55 is 6.787, stored
        // as 6.79.
        row.cutCost = Cents(row.cutMetres * task.CutPrice());
        // Only this row's jobs are passed, so a band used on two materials is split between their
        // rows.
        for (const kw::BandTotal& t : kw::BandTotals(task, jobsOf[i])) {
            row.bandMetres += t.metres;
            row.bandCost += Cents(t.metres * bands->Item(t.band)->Price());
        }
    }
    return table;
}

// Stops at the first price above zero. A zero or negative price counts as not set.
bool HasPrices(const kw::ITask& task) {
    if (task.CutPrice() > 0) return true;
    const auto raws = task.Raws();
    for (int32_t i = 0; i < raws->Count(); ++i)
        if (raws->Item(i)->Price() > 0) return true;
    const auto bands = task.Bands();
    for (int32_t i = 0; i < bands->Count(); ++i)
        if (bands->Item(i)->Price() > 0) return true;
    return false;
}

// Adding 0.0 turns a negative zero into a plain one: -0.001 rounds to -0.0 and prints as "0.00",
// not "-0.00".
std::string MoneyText(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", std::round(v * 100) / 100 + 0.0);
    return text;
}

}  // namespace cutstats
