// The host's view of the task editor control: the few operations it calls
// and the change event it handles.
#pragma once

#include <functional>
#include <memory>

#include "contract/TaskStore.h"

class QWidget;

namespace vorn {

class EditorControl {
public:
    virtual ~EditorControl() = default;
    virtual QWidget* widget() = 0;
    virtual void setTaskHistory(const std::shared_ptr<kw::ITaskHistory>& history) = 0;
    virtual void refresh() = 0;
    virtual void showPropertyPage() = 0;
    virtual void showSummary() = 0;
    // The task's edge bands dialog.
    virtual void showBands() = 0;
    // Shows job (zero-based) with cut as its only selected cut (-1: none).
    virtual void showCut(int job, int cut) = 0;
    // Called whenever the control changed the task.
    virtual void setDataChangeHandler(std::function<void()> handler) = 0;
};

using EditorControlFactory = std::function<std::unique_ptr<EditorControl>(QWidget* parent)>;

}  // namespace vorn
