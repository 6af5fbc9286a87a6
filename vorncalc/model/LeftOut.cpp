/*
 * Finds the parts whose planned number the jobs do not reach and gives one reason for each.
 * SplitByMaterial tells which parts no board can take, and stockUsedUp which materials have run
 * out; each short part is then looked up in both. The split builds every question anew on each
 * call, though only its list of unplaceable parts is used here.
 */
#include "vorncalc/model/LeftOut.h"

#include <algorithm>
#include <utility>

#include "contract/Material.h"
#include "vorncalc/model/MaterialGroups.h"

namespace vorncalc {

namespace {

// The switch has no default, so a reason added to TUnplaceablePart but not here comes out as
// NotPlaced.
TLeftOutPart::Reason neverPlaced(TUnplaceablePart::Reason why)
{
    using R = TLeftOutPart::Reason;
    switch (why) {
    case TUnplaceablePart::Reason::ZeroSize: return R::ZeroSize;
    case TUnplaceablePart::Reason::TooLarge: return R::TooLarge;
    case TUnplaceablePart::Reason::NoOrientation: return R::NoOrientation;
    case TUnplaceablePart::Reason::ThinStrip: return R::ThinStrip;
    case TUnplaceablePart::Reason::NoMaterial: return R::NoMaterial;
    case TUnplaceablePart::Reason::NoStock: return R::NoStock;
    }
    return R::NotPlaced;
}

// Per material of the raws: whether no board of it is left, each raw of it
// having limited stock that the jobs use up.
std::vector<std::pair<kw::MaterialKey, bool>> stockUsedUp(const kw::ITask& task)
{
    std::vector<std::pair<kw::MaterialKey, bool>> materials;
    const auto raws = task.Raws();
    for (int32_t i = 0; i < raws->Count(); ++i) {
        const auto raw = raws->Item(i);
        const kw::MaterialKey key = kw::MaterialKeyOf(*raw);
        auto it = std::find_if(materials.begin(), materials.end(), [&key](const auto& m) { return m.first == key; });
        if (it == materials.end())
            it = materials.insert(materials.end(), {key, true});
        // An entry starts as true and one raw can turn it false for good: with 0 boards left of
        // one raw and 3 of another, the material is not used up. A negative StockNumber means
        // unlimited stock, which never runs out.
        it->second = it->second && raw->StockNumber() >= 0 && raw->LeftNumber() <= 0;
    }
    return materials;
}

}  // namespace

std::vector<TLeftOutPart> LeftOutParts(const kw::ITask& task)
{
    const std::vector<TUnplaceablePart> never = SplitByMaterial(task).Unplaceable;  // by index
    const auto usedUp = stockUsedUp(task);
    std::vector<TLeftOutPart> out;
    const auto parts = task.Parts();
    for (int32_t i = 0; i < parts->Count(); ++i) {
        const auto part = parts->Item(i);
        // A negative plan is unlimited and a plan of 0 asks for nothing, so neither can fall
        // short.
        if (part->PlanNumber() <= 0 || part->LeftNumber() <= 0)
            continue;
        TLeftOutPart left{i, part->LeftNumber(), TLeftOutPart::Reason::NotPlaced};
        // The binary search needs the list sorted by Index. It yields the first entry not below i,
        // which may belong to a later part: with entries 2 and 5, part 3 finds 5, hence the test
        // for equality below.
        const auto it = std::lower_bound(never.begin(), never.end(), i,
                                         [](const TUnplaceablePart& u, int32_t index) { return u.Index < index; });
        const kw::MaterialKey key = kw::MaterialKeyOf(*part);
        const auto material =
            std::find_if(usedUp.begin(), usedUp.end(), [&key](const auto& m) { return m.first == key; });
        // This reason goes before used-up stock, because more of the same boards would not help a
        // part that is too large for them.
        if (it != never.end() && it->Index == i)
            left.Why = neverPlaced(it->Why);
        else if (material != usedUp.end() && material->second)
            left.Why = TLeftOutPart::Reason::StockUsedUp;
        out.push_back(left);
    }
    return out;
}

}  // namespace vorncalc
