// The caption a cut shows in the layout view. A cut keeps the caption it was
// given when it was made ("3-Door" by the optimiser, "3:Door" when pulled
// from the grid), but a part inserted, deleted or moved in the parts grid,
// or renamed, changes the number and name that caption must show; the view
// shows them as they are now, as the printed plan and the cut list do.
#pragma once

#include <string>

#include "contract/TaskStore.h"

namespace vornedit {

// For cut index of cuts (a job's): its part's number in the parts grid and
// name (a line break in it as a space), "3-Door"; for the leader of a group of one part, the same followed
// by " X " and the group's count; for the leader of a group of several
// parts, its own caption (the group's number).
std::string ShownCaption(const kw::ITask& task, const kw::ICutCollection& cuts, int32_t index);

}  // namespace vornedit
