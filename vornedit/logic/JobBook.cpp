/*
 * Adds and deletes jobs through the task store, taking a deleted job's Repeat off the used counts
 * before the job itself is removed.
 */
#include "vornedit/logic/JobBook.h"

namespace vornedit {

int32_t AddJob(kw::ITask& task) {
    const auto jobs = task.Jobs();
    jobs->Add()->setRepeat(1);
    return jobs->Count() - 1;
}

void DeleteJob(kw::ITask& task, int32_t index) {
    const auto job = task.Jobs()->Item(index);
    if (job->RawIndex() >= 0) {
        const auto raw = task.Raws()->Item(job->RawIndex());
        raw->setUsedNumber(raw->UsedNumber() - job->Repeat());
        const auto cuts = job->Cuts();
        for (int32_t i = 0; i < cuts->Count(); ++i) {
            const auto part = task.Parts()->Item(cuts->Item(i)->PartIndex());
            // Runs once per cut: a part with three cuts in a job of Repeat 2 drops by 6.
            part->setUsedNumber(part->UsedNumber() - job->Repeat());
        }
    }
    task.Jobs()->Delete(index);
}

void ClearJobs(kw::ITask& task) {
    task.Jobs()->Clear();
    task.LayoutsChanged();
    task.Refresh();
}

}  // namespace vornedit
