// The job tabs under the layout view: one tab per job of the task, the
// selected tab being the job the view and the edit logic work on.
#pragma once

#include <functional>

#include "contract/TaskStore.h"
#include "vornedit/control/ControlHost.h"
#include "vornedit/view/JobChecks.h"
#include "vornedit/control/JobTabBar.h"

namespace vornedit {

// What the job tabs need of the control besides the common services.
class TJobTabsHost : public virtual TControlHost {
public:
    // The selected tab changed: the view and the edit logic follow it.
    virtual void TabSet1Click() = 0;

protected:
    ~TJobTabsHost() = default;
};

class TJobTabs {
public:
    TJobTabs(TJobTabsHost& host, TJobTabBar& tabs);

    // Adds a job that repeats once and its tab, without selecting it;
    // returns its index.
    int AppendJob();
    // Selects tab index quietly, then acts as a click on it (none for -1).
    void Select(int index);
    // The tabs brought in line with the task's jobs, keeping the selection
    // where it still exists. Only tabs whose job changed are touched, so
    // that an edit costs the same however many jobs the task has.
    void Rebuild();
    // Checks again the jobs that changed and marks the tabs of those whose
    // faults changed.
    void Recheck();
    // The layout check of every job as of the last Rebuild or Recheck.
    const TJobChecks& Checks() const { return checks_; }
    // "Add Job", "Delete Job", "Clear All Jobs".
    void AddJob();
    void DeleteJob();
    void ClearJobs();

private:
    // One tab per job, captioned with the job's name.
    void Caption(const kw::IJobCollection& jobs);
    // The tab of a job that fails the check is marked, with its faults as
    // tool tip.
    void Mark(int job);
    // Runs a change of that many tabs.
    void Batch(int changes, const std::function<void()>& change);

    TJobTabsHost& host_;
    TJobTabBar& tabs_;
    TJobChecks checks_;
};

}  // namespace vornedit
