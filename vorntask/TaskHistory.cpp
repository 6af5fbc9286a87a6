// Undo history of a task: snapshots taken at each checkpoint.
#include "contract/TaskStore.h"

#include "vorntask/Task.h"
#include "vorntask/TaskFile.h"

#include <deque>
#include <memory>

namespace kw {
namespace {

class TaskHistory final : public ITaskHistory {
public:
    // Oldest undo steps are dropped beyond this depth.
    static constexpr size_t kMaxDepth = 200;

    TaskHistory() { MarkSaved(); }

    std::shared_ptr<ITask> Task() const override { return task_; }

    void Checkpoint() override
    {
        undo_.push_back(snapshot());
        if (undo_.size() > kMaxDepth)
            undo_.pop_front();
        redo_.clear();
    }
    bool Undo() override { return step(undo_, redo_); }
    bool Redo() override { return step(redo_, undo_); }
    bool CanUndo() const override { return !undo_.empty(); }
    bool CanRedo() const override { return !redo_.empty(); }
    void MarkSaved() override { saved_ = store::taskToJson(*task_); }
    bool Modified() const override { return store::taskToJson(*task_) != saved_; }

private:
    using Stack = std::deque<std::unique_ptr<store::TaskImpl>>;

    std::unique_ptr<store::TaskImpl> snapshot() const
    {
        auto copy = std::make_unique<store::TaskImpl>();
        copy->Assign(*task_);
        return copy;
    }

    // Restores the newest snapshot of from; the state left goes to to.
    bool step(Stack& from, Stack& to)
    {
        if (from.empty())
            return false;
        to.push_back(snapshot());
        task_->Assign(*from.back());
        from.pop_back();
        return true;
    }

    std::shared_ptr<store::TaskImpl> task_ = std::make_shared<store::TaskImpl>();
    Stack undo_;
    Stack redo_;
    store::Json saved_;
};

}  // namespace

std::shared_ptr<ITaskHistory> CoTaskHistory::Create()
{
    return std::make_shared<TaskHistory>();
}

}  // namespace kw
