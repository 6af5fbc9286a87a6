// The layout check of every job, kept up to date cheaply: a job is checked
// again only when something the check reads has changed — its raw, its
// cuts, their parts, its place in the list or the task's units. A task of
// thousands of jobs then costs one pass of reading per edit, not thousands
// of checks.
#pragma once

#include <string>
#include <vector>

#include "contract/TaskStore.h"
#include "cutstats/JobCheck.h"

namespace vornedit {

class TJobChecks {
public:
    // Checks the jobs of task that changed since the last update; returns
    // the indices of the jobs whose faults differ from before (jobs new to
    // the list included).
    std::vector<int> Update(const kw::ITask& task);
    // Forgets a job that left the list, as its tab does.
    void Erase(int job);

    // The faults of job index as of the last update (none past the end).
    const std::vector<kw::JobFault>& Faults(int job) const;
    // The first fault of job preferred when it has one, otherwise the first
    // of the first job that has any; null when every job passes.
    const kw::JobFault* FirstFault(int preferred) const;

private:
    struct Job {
        std::string key;  // what the check read, written out
        std::vector<kw::JobFault> faults;
    };
    static std::string KeyOf(const kw::ITask& task, int job);

    std::vector<Job> jobs_;
};

}  // namespace vornedit
