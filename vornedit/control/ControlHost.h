// What the control's controllers (grid bindings, layout view, job tabs) may
// ask of the control. Each controller sees only its own interface, which
// extends this common one; the control implements them all.
#pragma once

#include <memory>

#include "contract/TaskStore.h"

namespace vornedit {

class TEditSteps;
class TLogicEdit;

class TControlHost {
public:
    // The current task, or null while the control has no history.
    virtual std::shared_ptr<kw::ITask> task() const = 0;
    virtual TLogicEdit& logic() = 0;
    // The kinds of edit step, each with its checkpoint and event order.
    virtual TEditSteps& steps() = 0;
    // The grids, tabs and view brought in line with the task.
    virtual void Refresh() = 0;

protected:
    ~TControlHost() = default;
};

}  // namespace vornedit
