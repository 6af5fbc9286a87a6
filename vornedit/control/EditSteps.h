// The kinds of edit step the control takes on the task, each stating in
// which order the history is checkpointed and the container is told with
// OnDataChange. Handlers pick a step by name, so the order is decided here
// and nowhere else.
#pragma once

#include <functional>
#include <memory>

#include "contract/TaskStore.h"

namespace vornedit {

class TEditSteps {
public:
    using Change = std::function<void()>;

    // The history the steps record in (null: steps only change, nothing is
    // recorded or announced), and the OnDataChange event.
    std::function<std::shared_ptr<kw::ITaskHistory>()> History;
    std::function<void()> Announce;

    // Checkpoint, then OnDataChange: the task as it now is becomes a step.
    void Record() const;
    // Only the checkpoint, without telling the container.
    void Checkpoint() const;

    // The change, then Record: the step holds the new state. Raws grid edits
    // and keys, check-column toggles.
    void ChangeThenRecord(const Change& change) const;
    // Record, then the change: the step holds the state before it. Parts
    // grid edits and keys, deleting rows, moving rows.
    void RecordThenChange(const Change& change) const;
    // Checkpoint without event, then the change: clearing all jobs.
    void CheckpointThenChange(const Change& change) const;
    // The change, then OnDataChange alone: a cut placed with the mouse, whose
    // step the edit logic has already recorded.
    void ChangeThenAnnounce(const Change& change) const;
    // The change, Record, and OnDataChange once more: the view menu's Delete
    // and "Dir XY".
    void ChangeThenRecordAndAnnounce(const Change& change) const;
};

}  // namespace vornedit
