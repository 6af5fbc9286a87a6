// Undo history of a task: the states it went through, one snapshot per step.
#include "contract/TaskStore.h"

#include "vorntask/Task.h"
#include "vorntask/TaskFile.h"

#include <deque>
#include <memory>

namespace kw {
namespace {

// The steps form one line, the task standing at step at_ or, after changes
// not yet recorded, just past it. A checkpoint of a task that equals its
// step records nothing, so an action that checkpoints before and after
// itself, or twice, is still one step, and Undo always changes the task.
class TaskHistory final : public ITaskHistory {
public:
    // Oldest steps are dropped beyond this many undo steps.
    static constexpr size_t kMaxDepth = 200;

    TaskHistory() { MarkSaved(); }

    std::shared_ptr<ITask> Task() const override { return task_; }

    void Checkpoint() override
    {
        if (!atStep())
            record();
    }
    bool Undo() override
    {
        if (steps_.empty())
            return false;
        // Changes since the last step become a step, so that Redo brings them back.
        if (!atStep())
            record();
        if (at_ == 0)
            return false;
        task_->Assign(*steps_[--at_]);
        return true;
    }
    bool Redo() override
    {
        if (!CanRedo())
            return false;
        task_->Assign(*steps_[++at_]);
        return true;
    }
    bool CanUndo() const override { return !steps_.empty() && (at_ > 0 || !atStep()); }
    // Not after changes since the last step: redoing would drop them.
    bool CanRedo() const override { return at_ + 1 < steps_.size() && atStep(); }
    void MarkSaved() override { saved_ = snapshot(); }
    bool Modified() const override { return !store::sameTask(*task_, *saved_); }

private:
    std::unique_ptr<store::TaskImpl> snapshot() const
    {
        auto copy = std::make_unique<store::TaskImpl>();
        copy->Assign(*task_);
        return copy;
    }

    bool atStep() const { return !steps_.empty() && store::sameTask(*task_, *steps_[at_]); }

    // The task as it is becomes the newest step; the steps after the current one go.
    void record()
    {
        if (!steps_.empty())
            steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(at_) + 1, steps_.end());
        steps_.push_back(snapshot());
        if (steps_.size() > kMaxDepth + 1)
            steps_.pop_front();
        at_ = steps_.size() - 1;
    }

    std::shared_ptr<store::TaskImpl> task_ = std::make_shared<store::TaskImpl>();
    std::deque<std::unique_ptr<store::TaskImpl>> steps_;
    size_t at_ = 0;
    std::unique_ptr<store::TaskImpl> saved_;
};

}  // namespace

std::shared_ptr<ITaskHistory> CoTaskHistory::Create()
{
    return std::make_shared<TaskHistory>();
}

}  // namespace kw
