// A task and the stock library: filling the task's raws from the library's
// boards and remnants, and taking what its layouts use off the library
// once cut, with the offcuts worth keeping added as remnants.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contract/TaskStore.h"
#include "cutstats/SawStats.h"
#include "vornstock/StockLibrary.h"

namespace vornstock {

// The StockId of a raw filled from board id ("B12"); a remnant's is its label.
std::string BoardStockId(int64_t id);

struct FillResult {
    int boards = 0, remnants = 0, bandPrices = 0;
};

// Adds as raws, for every material the task's parts need, the library's
// boards (stock = on hand, with their saw settings, trims and price) and
// remnants (laid first, stock 1, no price); an item already in the task's
// raws is not added again. The task's bands named as a library band take
// its price.
FillResult FillTask(const StockLibrary& library, kw::ITask& task);

struct TakeResult {
    int64_t boards = 0;     // boards taken off their counts
    int64_t remnants = 0;   // remnants taken off the racks
    std::vector<Remnant> added;  // the new remnants, with their labels
};

// Takes the boards and remnants the task's jobs use (each job's repeat
// counted) off the library, and adds every job's offcuts of at least min,
// repeat times, as remnants from taskPath and the job, dated date. Then
// marks the task taken and saves it to taskPath. All of it or nothing:
// a task taken before or without layouts, a board with fewer on hand than the jobs use, a
// remnant no longer in the library, or a task that cannot be saved leaves
// library and file unchanged.
TakeResult TakeTask(StockLibrary& library, kw::ITask& task, const std::string& taskPath,
                    const cutstats::MinOffcut& min, const std::string& date);

}  // namespace vornstock
