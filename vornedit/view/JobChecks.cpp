/*
 * Remembers, for each job, a text key of the values its check depends on, together with the faults
 * last found. Update compares each job's fresh key with the stored one and runs kw::CheckJob only
 * on a mismatch or a new slot. Faults and FirstFault read the stored results alone, so they
 * reflect an edit only once Update has run after it.
 */
#include "vornedit/view/JobChecks.h"

#include "contract/Bands.h"

#include <algorithm>
#include <exception>

namespace vornedit {

namespace {

// Each value ends with its own mark, so neighbouring numbers stay apart: 1 then 12 gives "1,12,"
// while 11 then 2 gives "11,2,".
class KeyWriter {
public:
    KeyWriter& operator<<(int64_t v) {
        text_ += std::to_string(v);
        text_ += ',';
        return *this;
    }
    // Texts end with a character no text holds, so that two texts cannot
    // run into each other.
    KeyWriter& operator<<(const std::string& s) {
        text_ += s;
        text_ += '\x1f';
        return *this;
    }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

}  // namespace

std::string TJobChecks::KeyOf(const kw::ITask& task, int index) {
    KeyWriter key;
    key << index << task.Scale() << task.Decimals() << task.LengthFraction() << task.LengthInFeet() << task.LengthUnit();
    const auto job = task.Jobs()->Item(index);
    key << job->RawIndex() << job->XSize() << job->YSize();
    const auto raws = task.Raws();
    // An index out of range adds no raw values, but the index itself is already in the key, so a
    // change to a valid one still shows.
    if (job->RawIndex() >= 0 && job->RawIndex() < raws->Count()) {
        const auto raw = raws->Item(job->RawIndex());
        key << raw->Spec() << raw->XSize() << raw->YSize() << raw->ZSize() << raw->CutWidth()
            << raw->CutLength() << raw->MinCutSize() << raw->TrimLeft() << raw->TrimRight() << raw->TrimTop()
            << raw->TrimBottom();
    }
    const auto parts = task.Parts();
    const auto cuts = job->Cuts();
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const auto c = cuts->Item(i);
        key << c->PartIndex() << c->Direction() << c->PlaceState() << c->X() << c->Y() << c->XSize()
            << c->YSize() << c->GroupId() << c->GroupRole() << c->GroupOffsetX() << c->GroupOffsetY()
            << c->OwnXSize() << c->OwnYSize();
        if (c->PartIndex() < 0 || c->PartIndex() >= parts->Count()) continue;
        const auto p = parts->Item(c->PartIndex());
        key << p->Name() << p->Mark() << p->Spec() << p->XSize() << p->YSize() << p->ZSize()
            << p->DirXY() << p->DirYX() << p->DirXZ() << p->DirZX() << p->DirYZ() << p->DirZY()
            << kw::CutXSize(task, *p) << kw::CutYSize(task, *p);
    }
    return key.take();
}

std::vector<int> TJobChecks::Update(const kw::ITask& task) {
    const int count = task.Jobs()->Count();
    // Taken before the resize, so slots added by it count as new even when their check finds no
    // faults.
    const int known = static_cast<int>(jobs_.size());
    jobs_.resize(static_cast<size_t>(count));
    std::vector<int> changed;
    for (int j = 0; j < count; ++j) {
        Job& job = jobs_[static_cast<size_t>(j)];
        std::string key = KeyOf(task, j);
        if (j < known && key == job.key) continue;
        std::vector<kw::JobFault> faults;
        try {
            faults = kw::CheckJob(task, j);
        } catch (const std::exception& e) {
            // A job the store cannot read through fails the check with the
            // store's own words.
            faults.push_back(kw::MakeJobFault(j, -1, kw::JobFaultKind::Outside, std::string(e.what())));
        }
        // Faults are compared in order by cut, kind and text. A job that moved up after Erase gets
        // a new key and a new check, but is reported only if one of these differs.
        const bool differs = j >= known || faults.size() != job.faults.size() ||
                             !std::equal(faults.begin(), faults.end(), job.faults.begin(),
                                         [](const kw::JobFault& a, const kw::JobFault& b) {
                                             return a.cut == b.cut && a.kind == b.kind && a.text == b.text;
                                         });
        // Stored after a check that threw as well, so the same job is not tried again until its
        // key changes.
        job.key = std::move(key);
        job.faults = std::move(faults);
        if (differs) changed.push_back(j);
    }
    return changed;
}

// Later entries move down one place, so their faults stay with their jobs until the next Update.
void TJobChecks::Erase(int job) {
    if (job >= 0 && job < static_cast<int>(jobs_.size())) jobs_.erase(jobs_.begin() + job);
}

const std::vector<kw::JobFault>& TJobChecks::Faults(int job) const {
    // Static, so the returned reference outlives the call; references into jobs_ hold only until
    // the next Update or Erase.
    static const std::vector<kw::JobFault> none;
    if (job < 0 || job >= static_cast<int>(jobs_.size())) return none;
    return jobs_[static_cast<size_t>(job)].faults;
}

const kw::JobFault* TJobChecks::FirstFault(int preferred) const {
    if (!Faults(preferred).empty()) return &Faults(preferred).front();
    for (const Job& job : jobs_)
        if (!job.faults.empty()) return &job.faults.front();
    return nullptr;
}

}  // namespace vornedit
