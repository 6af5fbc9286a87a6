/*
 * Builds a cut's caption from its part's present mark and name, falling back to the caption stored
 * in the cut.
 */
#include "vornedit/logic/CutCaption.h"

#include "vornedit/logic/LogicEdit.h"

namespace vornedit {

namespace {

// The name on one line: each run of line breaks becomes a space.
std::string oneLine(const std::string& name)
{
    std::string out;
    for (const char c : name) {
        const bool lineBreak = c == '\n' || c == '\r';
        // A space is added only if none precedes it, so "A\r\nB" becomes "A B".
        if (!lineBreak)
            out += c;
        else if (out.empty() || out.back() != ' ')
            out += ' ';
    }
    return out;
}

}  // namespace

std::string ShownCaption(const kw::ITask& task, const kw::ICutCollection& cuts, int32_t index)
{
    const auto cut = cuts.Item(index);
    const auto parts = task.Parts();
    // A part index outside the list must be caught here, before the part is fetched below.
    if (cut->GroupRole() == kLeaderOfMixedParts || cut->PartIndex() < 0 || cut->PartIndex() >= parts->Count())
        return cut->Caption();
    const auto part = parts->Item(cut->PartIndex());
    std::string caption = part->Mark() + "-" + oneLine(part->Name());
    if (cut->GroupRole() == kLeaderOfOnePart)
        caption += " X " + std::to_string(TLogicEdit::CountGroupMembers(cuts, index));
    return caption;
}

}  // namespace vornedit
