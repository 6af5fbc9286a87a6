// The job tabs under the layout view: one tab per job of the task, the
// selected tab being the job the view and the edit logic work on.
#pragma once

#include <QTabBar>

#include "contract/TaskStore.h"

namespace vornedit {

class TTaskEdit;

class TJobTabs {
public:
    TJobTabs(TTaskEdit& edit, QTabBar& tabs);

    // Adds a job that repeats once and its tab, without selecting it;
    // returns its index.
    int AppendJob();
    // Selects tab index quietly, then acts as a click on it (none for -1).
    void Select(int index);
    // The tabs brought in line with the task's jobs, keeping the selection
    // where it still exists. Only tabs whose job changed are touched, so
    // that an edit costs the same however many jobs the task has.
    void Rebuild();
    // "Add Job", "Delete Job", "Clear All Jobs".
    void AddJob();
    void DeleteJob();
    void ClearJobs();

private:
    // One tab per job, captioned with the job's name.
    void Caption(const kw::IJobCollection& jobs);

    TTaskEdit& edit_;
    QTabBar& tabs_;
};

}  // namespace vornedit
