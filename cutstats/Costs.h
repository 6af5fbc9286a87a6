// What a task's layouts cost: per material the boards used times their
// price, the edge band metres times the band's price and the saw cut
// length times the task's cut price, and the sum of it all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contract/Material.h"
#include "contract/TaskStore.h"

namespace cutstats {

// A raw filled from the stock library's remnants: its label id is kept and
// it is laid first.
bool IsRemnant(const kw::IRaw& raw);

struct MaterialCost {
    kw::MaterialKey material;
    std::string specText;  // the Spec of the material's first raw, as typed
    int32_t thickness = 0;
    int64_t boards = 0;    // boards laid out, repeats counted, remnants included
    int64_t remnants = 0;  // of them remnants
    double boardCost = 0;
    double bandMetres = 0, bandCost = 0;
    double cutMetres = 0, cutCost = 0;
    double total() const { return boardCost + bandCost + cutCost; }
};

struct CostTable {
    // Materials in the order of their first job.
    std::vector<MaterialCost> rows;
    // The rows added up (no material).
    MaterialCost sum() const;
};

CostTable ComputeCosts(const kw::ITask& task);

// Whether any price is set (a raw's, a band's or the cut price): only then
// do the windows and the report show the costs.
bool HasPrices(const kw::ITask& task);

// A price or cost with two decimals and '.' as the decimal mark ("1234.50").
std::string MoneyText(double v);

}  // namespace cutstats
