// The one way every search is told to end: each limit alone, and the hook
// a window handles its events in.
#include <gtest/gtest.h>

#include <chrono>

#include "vorncalc/model/SearchLimits.h"

namespace vorncalc {
namespace {

using Clock = TSearchLimits::Clock;

// Each row sets one limit on fresh limits and asks at work 99 and 100. A work limit of 100 is
// reached at 100 itself. The caller's end test is true for odd work only, so its answer at 99 must
// not be remembered at 100.
TEST(SearchLimitsTest, EachLimitEndsTheSearchAloneAndTheProgressHookRunsAtEveryQuestion)
{
    const struct {
        const char* name;
        void (*set)(TSearchLimits&);
        bool reachedAt99, reachedAt100;
    } cases[] = {
        {"none", [](TSearchLimits&) {}, false, false},
        {"work limit 100", [](TSearchLimits& l) { l.WorkLimit = 100; }, false, true},
        {"deadline passed", [](TSearchLimits& l) { l.Deadline = Clock::now() - std::chrono::seconds(1); }, true, true},
        {"deadline ahead", [](TSearchLimits& l) { l.Deadline = Clock::now() + std::chrono::hours(1); }, false, false},
        {"stop request", [](TSearchLimits& l) { l.RequestStop(); }, true, true},
        {"finish request", [](TSearchLimits& l) { l.RequestFinish(); }, true, true},
        {"caller's end test", [](TSearchLimits& l) { l.Until = [](int64_t work) { return work % 2 == 1; }; }, true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSearchLimits limits;
        int asked = 0;
        limits.OnProgress = [&] { ++asked; };
        c.set(limits);
        EXPECT_EQ(limits.Reached(99), c.reachedAt99);
        EXPECT_EQ(limits.Reached(100), c.reachedAt100);
        // The hook has to run even when a limit has already ended the search.
        EXPECT_EQ(asked, 2);
    }
}

TEST(SearchLimitsTest, AStopAskedFromTheHookEndsThatQuestionAndRequestsMoveWithTheLimits)
{
    TSearchLimits limits;
    // The stop counts for the same question only if the hook runs before the requests are read.
    // The lambda refers to the old object, so the moved limits are not asked Reached again.
    limits.OnProgress = [&] { limits.RequestStop(); };
    EXPECT_TRUE(limits.Reached(0));
    const TSearchLimits moved(std::move(limits));
    EXPECT_TRUE(moved.StopRequested());
    EXPECT_FALSE(moved.FinishRequested());
}

}  // namespace
}  // namespace vorncalc
