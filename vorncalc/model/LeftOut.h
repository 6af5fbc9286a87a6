// The parts of a task that its layouts leave short: how many pieces are
// missing and why, for the printed plan and anyone else who must say so.
#pragma once

#include <cstdint>
#include <vector>

namespace kw {
class ITask;
}

namespace vorncalc {

struct TLeftOutPart {
    // The first six: no board can ever take the part (as the optimiser
    // leaves it out); StockUsedUp: every board of its material is used;
    // NotPlaced: boards are left, yet the layouts hold fewer than planned
    // (not optimised since, or pieces deleted by hand).
    enum class Reason { ZeroSize, TooLarge, NoOrientation, ThinStrip, NoMaterial, NoStock, StockUsedUp, NotPlaced };
    int32_t Index = 0;    // in the task's parts
    int32_t Missing = 0;  // planned minus placed, above 0
    Reason Why = Reason::NotPlaced;
    bool operator==(const TLeftOutPart&) const = default;
};

// In task order, every part with a limited plan that the jobs place fewer
// times than planned, by the parts' and raws' UsedNumber (which
// LayoutsChanged counts from the jobs).
std::vector<TLeftOutPart> LeftOutParts(const kw::ITask& task);

}  // namespace vorncalc
