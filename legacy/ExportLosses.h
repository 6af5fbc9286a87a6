// What of a task a Lindar 2005 file has no place for: the values that an
// export drops and a later import cannot bring back.
#pragma once

#include "contract/TaskStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace legacy {

// One kind of value the file cannot keep, with the number of raws, parts,
// cuts and jobs that carry it; all counts 0 for a value of the task itself.
struct ExportLoss {
    std::string what;
    int64_t raws = 0;
    int64_t parts = 0;
    int64_t cuts = 0;
    int64_t jobs = 0;

    bool operator==(const ExportLoss&) const = default;
};

// The losses of writing task to a .cut file, in a fixed order; empty when
// the file keeps all of it.
std::vector<ExportLoss> FindExportLosses(const kw::ITask& task);

// A warning that names each loss and what it affects ("materials: 3 parts
// and 1 raw"), one per line; empty when there is none.
std::string ExportLossesWarning(const std::vector<ExportLoss>& losses);

}  // namespace legacy
