/*
 * Builds the edit steps from a history checkpoint and an announcement, placed before or after the
 * caller's change.
 */
#include "vornedit/control/EditSteps.h"

namespace vornedit {

void TEditSteps::Checkpoint() const {
    if (const auto h = History()) h->Checkpoint();
}

void TEditSteps::Record() const {
    const auto h = History();
    // Without a history this returns before Announce, so a Record leaves the container untold as
    // well as the history.
    if (!h) return;
    h->Checkpoint();
    Announce();
}

void TEditSteps::ChangeThenRecord(const Change& change) const {
    change();
    Record();
}

void TEditSteps::RecordThenChange(const Change& change) const {
    Record();
    change();
}

void TEditSteps::CheckpointThenChange(const Change& change) const {
    Checkpoint();
    change();
}

void TEditSteps::ChangeThenAnnounce(const Change& change) const {
    change();
    Announce();
}

void TEditSteps::ChangeThenRecordAndAnnounce(const Change& change) const {
    change();
    Record();
    Announce();
}

}  // namespace vornedit
