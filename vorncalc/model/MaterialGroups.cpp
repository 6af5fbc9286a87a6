/*
 * Groups the raws by material key, hands each part to the group with its key and builds a question
 * from every group. Only raws open a group, so a part whose key no raw has enters no question. The
 * parts left out at either step end up in one list sorted by task index, which LeftOutParts needs
 * for its binary search.
 */
#include "vorncalc/model/MaterialGroups.h"

#include <algorithm>

#include "contract/Material.h"

namespace vorncalc {

TMaterialSplit SplitByMaterial(const kw::ITask& task)
{
    struct Group {
        kw::MaterialKey Key;
        std::vector<int32_t> Raws;
        std::vector<int32_t> Parts;
    };
    std::vector<Group> groups;
    const auto raws = task.Raws();
    for (int32_t i = 0; i < raws->Count(); ++i) {
        kw::MaterialKey key = kw::MaterialKeyOf(*raws->Item(i));
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&key](const Group& g) { return g.Key == key; });
        // Growing the vector invalidates the iterator, so the one insert returns is used from here
        // on. Raws with keys A, B, A give the groups {0, 2} and {1}.
        if (group == groups.end())
            group = groups.insert(groups.end(), Group{std::move(key), {}, {}});
        group->Raws.push_back(i);
    }

    TMaterialSplit split;
    const auto parts = task.Parts();
    for (int32_t i = 0; i < parts->Count(); ++i) {
        const auto part = parts->Item(i);
        const kw::MaterialKey key = kw::MaterialKeyOf(*part);
        const auto group = std::find_if(groups.begin(), groups.end(),
                                        [&key](const Group& g) { return g.Key == key; });
        // A part with a plan of 0 is dropped without a report, as FindUnplaceableParts does within
        // a question.
        if (group != groups.end())
            group->Parts.push_back(i);
        else if (part->PlanNumber() != 0)
            split.Unplaceable.push_back({i, TUnplaceablePart::Reason::NoMaterial});
    }

    for (const Group& group : groups) {
        split.Questions.push_back(TCQuestion::Create(task, group.Raws, group.Parts));
        // This reference points into Questions and holds only until the next push_back, so its
        // entries are copied in the same turn.
        const auto& left = split.Questions.back().Unplaceable;
        split.Unplaceable.insert(split.Unplaceable.end(), left.begin(), left.end());
    }
    std::sort(split.Unplaceable.begin(), split.Unplaceable.end(),
              [](const TUnplaceablePart& a, const TUnplaceablePart& b) { return a.Index < b.Index; });
    return split;
}

bool RawsOfSeveralMaterials(const kw::ITask& task)
{
    const auto raws = task.Raws();
    // Comparing with the first raw is enough, since raws that all equal it equal each other. With
    // fewer than two raws the loop does not run.
    for (int32_t i = 1; i < raws->Count(); ++i)
        if (kw::MaterialKeyOf(*raws->Item(i)) != kw::MaterialKeyOf(*raws->Item(0)))
            return true;
    return false;
}

}  // namespace vorncalc
