/*
 * Brackets changes to the task with history checkpoints and tells the container afterwards. Step
 * is Checkpoint followed by FinishStep, and FinishStep ends in Record. A wrapper made by ForLogic
 * shares one flag with its TEditSteps, so checkpoints that reach it while FinishStep runs a change
 * are dropped, and its other calls pass through.
 */
#include "vornedit/view/EditSteps.h"

namespace vornedit {

namespace {

// Forwards to the control's history; checkpoints are dropped while quiet.
class TLogicHistory final : public kw::ITaskHistory {
public:
    TLogicHistory(std::shared_ptr<kw::ITaskHistory> history, std::shared_ptr<const bool> quiet)
        : history_(std::move(history)), quiet_(std::move(quiet)) {}
    std::shared_ptr<kw::ITask> Task() const override { return history_->Task(); }
    void Checkpoint() override {
        if (!*quiet_) history_->Checkpoint();
    }
    bool Undo() override { return history_->Undo(); }
    bool Redo() override { return history_->Redo(); }
    bool CanUndo() const override { return history_->CanUndo(); }
    bool CanRedo() const override { return history_->CanRedo(); }
    void MarkSaved() override { history_->MarkSaved(); }
    bool Modified() const override { return history_->Modified(); }

private:
    std::shared_ptr<kw::ITaskHistory> history_;
    // The same bool TEditSteps holds, not a copy: a wrapper handed out earlier sees FinishStep
    // flip it at once, and may outlive the TEditSteps.
    std::shared_ptr<const bool> quiet_;
};

}  // namespace

void TEditSteps::Checkpoint() const {
    if (const auto h = History()) h->Checkpoint();
}

void TEditSteps::Record() const {
    const auto h = History();
    if (!h) return;
    if (Settle) Settle();
    h->Checkpoint();
    Announce();
}

void TEditSteps::Step(const Change& change) const {
    Checkpoint();
    FinishStep(change);
}

void TEditSteps::FinishStep(const Change& change) const {
    {
        // A guard, so the flag falls back to false even when change throws. The enclosing block
        // ends it before Record, whose own checkpoint must not be muted.
        struct Quiet {
            bool& quiet;
            explicit Quiet(bool& q) : quiet(q) { quiet = true; }
            ~Quiet() { quiet = false; }
        } quiet(*logicQuiet_);
        change();
    }
    Record();
}

void TEditSteps::Typing(bool first, const Change& change) const {
    // No checkpoint follows the change: three keystrokes give one checkpoint and three
    // announcements, and the edit is recorded only by a later checkpoint.
    if (first) Checkpoint();
    change();
    if (History()) Announce();
}

std::shared_ptr<kw::ITaskHistory> TEditSteps::ForLogic(std::shared_ptr<kw::ITaskHistory> history) const {
    if (!history) return nullptr;
    return std::make_shared<TLogicHistory>(std::move(history), logicQuiet_);
}

}  // namespace vornedit
