#include "vornedit/logic/CutCaption.h"

#include "vornedit/logic/LogicEdit.h"

namespace vornedit {

std::string ShownCaption(const kw::ITask& task, const kw::ICutCollection& cuts, int32_t index)
{
    const auto cut = cuts.Item(index);
    const auto parts = task.Parts();
    if (cut->GroupRole() == kLeaderOfMixedParts || cut->PartIndex() < 0 || cut->PartIndex() >= parts->Count())
        return cut->Caption();
    const auto part = parts->Item(cut->PartIndex());
    std::string caption = part->Mark() + "-" + part->Name();
    if (cut->GroupRole() == kLeaderOfOnePart)
        caption += " X " + std::to_string(TLogicEdit::CountGroupMembers(cuts, index));
    return caption;
}

}  // namespace vornedit
