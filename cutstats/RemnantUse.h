// How much the layouts cut from remnants of the stock library, and how many
// new boards that saved.
#pragma once

#include <cstdint>
#include <string>

namespace kw {
class ITask;
}

namespace cutstats {

struct RemnantUse {
    int64_t remnants = 0;     // remnant boards the jobs lay out
    int64_t boardsSaved = 0;  // new boards not needed thanks to them
};

// Boards saved, per material: the proven fewest new boards (the lower bound
// of TaskBound) that the pieces the layouts place would need without any
// remnant, less the new boards the layouts use, never below 0. As the bound
// is proven, no saving is claimed that a layout on new boards alone could
// have matched.
RemnantUse RemnantsUsed(const kw::ITask& task);

// "3 remnants used, 2 boards saved"; empty when no remnant is used.
std::string RemnantUseLine(const RemnantUse& use);

}  // namespace cutstats
