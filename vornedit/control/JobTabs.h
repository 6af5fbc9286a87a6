// The job tabs under the layout view: one tab per job of the task, the
// selected tab being the job the view and the edit logic work on.
#pragma once

#include <QTabBar>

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
    // The tabs anew from the task's jobs, keeping the selection where it
    // still exists.
    void Rebuild();
    // "Add Job", "Delete Job", "Clear All Jobs".
    void AddJob();
    void DeleteJob();
    void ClearJobs();

private:
    TTaskEdit& edit_;
    QTabBar& tabs_;
};

}  // namespace vornedit
