// The control's layout check of every job, kept up to date by checking only
// the jobs whose inputs changed: after each kind of change its faults are
// those of a fresh check, and it names the jobs whose faults changed.
#include <gtest/gtest.h>

#include <functional>

#include "cutstats/JobCheck.h"
#include "tests/vornedit/TaskEditFixture.h"
#include "vornedit/view/JobChecks.h"

using namespace kw::test;

namespace {

// Faults are compared by their text alone, which lets two lists be matched with a plain vector
// comparison and printed in full when they differ.
std::vector<std::string> textsOf(const std::vector<kw::JobFault>& faults) {
    std::vector<std::string> texts;
    for (const auto& f : faults) texts.push_back(f.text);
    return texts;
}

TEST(JobChecks, FollowEveryChangeTheCheckReads) {
    // Jobs 0 and 1 cut part 0 and job 2 cuts part 1, all from raw 0. A change to one part
    // therefore touches some of the jobs, a change to the raw all of them.
    auto history = makeHistory();  // one raw 2440 x 1220 x 18
    auto task = history->Task();
    task->Raws()->Item(0)->setSpec("Oak");
    for (const char* name : {"Door", "Shelf"}) {
        auto p = addPart(*task, 600, 400);
        p->setName(name);
        p->setSpec("Oak");
    }
    addCut(*addJob(*task), {0, 0, 600, 400}, 0);
    addCut(*addJob(*task), {0, 0, 600, 400}, 0);
    addCut(*addJob(*task), {0, 0, 600, 400}, 1);
    vornedit::TJobChecks checks;
    EXPECT_EQ(checks.Update(*task), (std::vector<int>{0, 1, 2}));  // all new, all pass

    const auto cut = [&](int job) { return task->Jobs()->Item(job)->Cuts()->Item(0); };
    const struct {
        const char* change;
        std::function<void()> apply;
        std::vector<int> changed;
    } cases[] = {
        {"nothing", [] {}, {}},
        {"a cut moved off the board", [&] { cut(1)->setX(2000); }, {1}},
        {"a cut selected", [&] { cut(1)->setSelected(1); }, {}},
        {"a part of another material", [&] { task->Parts()->Item(1)->setSpec("Birch"); }, {2}},
        {"a part renamed", [&] { task->Parts()->Item(0)->setName("Base side"); }, {1}},
        {"the board's thickness", [&] { task->Raws()->Item(0)->setZSize(19); }, {0, 1, 2}},
        {"the board back", [&] { task->Raws()->Item(0)->setZSize(18); }, {0, 1, 2}},
        {"a cut lifted", [&] { cut(0)->setPlaceState(1); }, {0}},
        {"a trim under the cuts", [&] { task->Raws()->Item(0)->setTrimLeft(10); }, {0, 2}},
        {"the trim back", [&] { task->Raws()->Item(0)->setTrimLeft(0); }, {0, 2}},
        {"finished sizes, banded", [&] {
             task->Bands()->Add()->setThickness(2);
             task->Parts()->Item(0)->setBandLeft(0);
             task->setSizesAreFinished(true);
         }, {0, 1}},
        {"a thinner band", [&] { task->Bands()->Item(0)->setThickness(0); }, {0, 1}},
        {"a job deleted before a faulty one", [&] { task->Jobs()->Delete(0); }, {0, 1}},
        {"a job added", [&] { addCut(*addJob(*task), {2000, 0, 600, 400}, 0); }, {2}},
    };
    // The cases build on each other: a change stays in the task for those after it. Renaming part
    // 0 reports only job 1, because its cut still lies off the board (2000 + 600 > 2440) and so
    // has a fault that names the part; job 0 cuts the same part without a fault.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        EXPECT_EQ(checks.Update(*task), c.changed);
        // Looks at all jobs, not just the reported ones, so a stale result in a job that Update
        // left out fails here too.
        for (int j = 0; j < task->Jobs()->Count(); ++j)
            EXPECT_EQ(textsOf(checks.Faults(j)), textsOf(kw::CheckJob(*task, j))) << "job " << j;
    }
    // Deleting job 0 moved the old job 2 to index 1, and the number in its text follows.
    ASSERT_NE(checks.FirstFault(1), nullptr);
    EXPECT_EQ(checks.FirstFault(1)->text, "Job 2: Shelf is Birch 18.00 on a board of Oak 18.00");
    EXPECT_EQ(checks.FirstFault(-1)->job, 0);
}

}  // namespace
