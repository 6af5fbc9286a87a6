// The task's jobs as the editor adds and removes them, with the raws' and
// parts' used counts kept in step.
#pragma once

#include <cstdint>

#include "contract/TaskStore.h"

namespace vornedit {

// Appends a job that repeats once; returns its index.
int32_t AddJob(kw::ITask& task);
// Deletes job index; its raw and the parts of its cuts are used Repeat times
// fewer.
void DeleteJob(kw::ITask& task, int32_t index);
// Deletes every job; no layout is left, so every used count drops to 0.
void ClearJobs(kw::ITask& task);

}  // namespace vornedit
