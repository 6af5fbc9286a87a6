/*
 * Lists the parts of a task that still have pieces to place and gives a reason for each.
 * LeftOutParts first looks a part up among those SplitByMaterial found unplaceable, then asks
 * stockUsedUp about the part's material, and otherwise keeps NotPlaced. The task is only read, and
 * the result follows the order of its parts.
 */
#include "vorncalc/LeftOut.h"

#include <algorithm>

#include "contract/Material.h"
#include "vorncalc/MaterialGroups.h"

namespace vorncalc {

namespace {

TLeftOutPart::Reason neverPlaced(TUnplaceablePart::Reason why)
{
    using R = TLeftOutPart::Reason;
    switch (why) {
    case TUnplaceablePart::Reason::ZeroSize: return R::ZeroSize;
    case TUnplaceablePart::Reason::TooLarge: return R::TooLarge;
    case TUnplaceablePart::Reason::NoOrientation: return R::NoOrientation;
    case TUnplaceablePart::Reason::ThinStrip: return R::ThinStrip;
    case TUnplaceablePart::Reason::NoMaterial: return R::NoMaterial;
    }
    return R::NotPlaced;
}

// Whether no board of the material is left: each raw of it has limited
// stock that the jobs use up.
bool stockUsedUp(const kw::ITask& task, const kw::MaterialKey& material)
{
    const auto raws = task.Raws();
    for (int32_t i = 0; i < raws->Count(); ++i) {
        const auto raw = raws->Item(i);
        // A negative stock number means unlimited stock, so such a raw keeps its material
        // available whatever its left number says.
        if (kw::MaterialKeyOf(*raw) == material && (raw->StockNumber() < 0 || raw->LeftNumber() > 0))
            return false;
    }
    return true;
}

}  // namespace

std::vector<TLeftOutPart> LeftOutParts(const kw::ITask& task)
{
    const std::vector<TUnplaceablePart> never = SplitByMaterial(task).Unplaceable;
    std::vector<TLeftOutPart> out;
    const auto parts = task.Parts();
    for (int32_t i = 0; i < parts->Count(); ++i) {
        const auto part = parts->Item(i);
        if (part->PlanNumber() <= 0 || part->LeftNumber() <= 0)
            continue;
        TLeftOutPart left{i, part->LeftNumber(), TLeftOutPart::Reason::NotPlaced};
        const auto it = std::find_if(never.begin(), never.end(),
                                     [i](const TUnplaceablePart& u) { return u.Index == i; });
        // This reason goes before used-up stock, because more boards would not help a part that
        // none of them can take.
        if (it != never.end())
            left.Why = neverPlaced(it->Why);
        else if (stockUsedUp(task, kw::MaterialKeyOf(*part)))
            left.Why = TLeftOutPart::Reason::StockUsedUp;
        out.push_back(left);
    }
    return out;
}

}  // namespace vorncalc
