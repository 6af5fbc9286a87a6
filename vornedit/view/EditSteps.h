// The kinds of edit step the control takes on the task: when the history is
// checkpointed and the container is told with OnDataChange. Every user
// action is one undo step: the history records nothing for a checkpoint of
// a task that equals its last step, so a checkpoint before a change keeps
// earlier changes that were not recorded out of the step, and one after it
// records the step. The container is told after the change, so that it sees
// the task as the action left it.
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
    // Run before each step is recorded: what the task shows anyway (the
    // grids' first items) is part of the step, so that Undo never lands on
    // a state that the next paint changes.
    std::function<void()> Settle;

    // Checkpoint, then OnDataChange: the task as it now is becomes a step.
    void Record() const;
    // Only the checkpoint, without telling the container: the state before
    // an action that spans several events (a cut picked up and moved).
    void Checkpoint() const;
    // Checkpoint, the change, Record: one action in one event, however many
    // checkpoints the edit logic makes on the way (a turn lifts and places).
    void Step(const Change& change) const;
    // The end of an action begun with Checkpoint: the change with the edit
    // logic's own checkpoints left out (placing a cut records one midway),
    // then Record.
    void FinishStep(const Change& change) const;
    // A keystroke in a cell being edited; first: the edit's first change.
    // The whole edit is one step: the checkpoint comes before its first
    // change, and every change is announced.
    void Typing(bool first, const Change& change) const;

    // The history to give the edit logic: history itself, except that its
    // checkpoints are left out during FinishStep.
    std::shared_ptr<kw::ITaskHistory> ForLogic(std::shared_ptr<kw::ITaskHistory> history) const;

private:
    std::shared_ptr<bool> logicQuiet_ = std::make_shared<bool>(false);
};

}  // namespace vornedit
