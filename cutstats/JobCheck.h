// The check of a job as it is in the task, before it reaches the saw: every
// part lies on the board inside its trims, parked, without overlapping
// another, at its cut size in an orientation its part allows, cut from a
// board of its material and thickness, and the layout parts with straight
// saw cuts one kerf wide without leaving a strip of waste thinner than the
// raw's minimum cut.
#pragma once

#include <string>
#include <vector>

#include "contract/TaskStore.h"
#include "platform/Translatable.h"

namespace kw {

enum class JobFaultKind { Outside, Overlap, NotParked, Material, Thickness, Orientation,
                          NotGuillotine, MinimumCut };

struct JobFault {
    int job;            // zero-based job index
    int cut;            // zero-based cut index in that job, -1 when the fault is the job's
    JobFaultKind kind;
    std::string text;   // e.g. "Job 3: Base side lies outside the board"
    Message message;    // the same text for the catalogues (kw::translated)
};

// A fault of job (zero-based) with its text "Job <number>: <what>".
JobFault MakeJobFault(int job, int cut, JobFaultKind kind, Message what);

// Every fault of one job (zero-based index), in the order of its cuts; the
// faults of the whole layout come last. Store errors propagate as StoreError.
std::vector<JobFault> CheckJob(const ITask& task, int job);

// The faults of every job, in job order.
std::vector<JobFault> CheckJobs(const ITask& task);

}  // namespace kw
