// Jobs added and removed by the editor keep the raws' and parts' used
// counts in step with the layouts that remain.
#include <gtest/gtest.h>

#include "tests/vornedit/TaskEditFixture.h"
#include "vornedit/logic/JobBook.h"

using namespace kw::test;

TEST(JobBook, RemovingJobsGivesBackWhatTheirLayoutsUsed) {
    // Two jobs on raw 0: job 0 repeats 3 times with two cuts of part 0,
    // job 1 repeats twice with one cut of part 1.
    const auto task = [] {
        auto t = makeHistory()->Task();
        addPart(*t, 500, 400);
        addPart(*t, 300, 200);
        auto j0 = addJob(*t, 3);
        addCut(*j0, {0, 0, 500, 400});
        addCut(*j0, {510, 0, 500, 400});
        addCut(*addJob(*t, 2), {0, 0, 300, 200}, 1);
        t->LayoutsChanged();
        return t;
    };
    const struct {
        const char* step;
        void (*remove)(kw::ITask&);
        int32_t jobs, rawUsed, part0Used, part1Used;
    } cases[] = {
        {"delete job 0", [](kw::ITask& t) { vornedit::DeleteJob(t, 0); }, 1, 2, 0, 2},
        {"delete job 1", [](kw::ITask& t) { vornedit::DeleteJob(t, 1); }, 1, 3, 6, 0},
        {"clear all", [](kw::ITask& t) { vornedit::ClearJobs(t); }, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        const auto t = task();
        ASSERT_EQ(t->Raws()->Item(0)->UsedNumber(), 5);
        c.remove(*t);
        EXPECT_EQ(t->Jobs()->Count(), c.jobs);
        EXPECT_EQ(t->Raws()->Item(0)->UsedNumber(), c.rawUsed);
        EXPECT_EQ(t->Parts()->Item(0)->UsedNumber(), c.part0Used);
        EXPECT_EQ(t->Parts()->Item(1)->UsedNumber(), c.part1Used);
    }
}

TEST(JobBook, AddedJobRepeatsOnceAndComesLast) {
    auto t = makeHistory()->Task();
    addJob(*t, 4);
    EXPECT_EQ(vornedit::AddJob(*t), 1);
    EXPECT_EQ(t->Jobs()->Item(1)->Repeat(), 1);
}
