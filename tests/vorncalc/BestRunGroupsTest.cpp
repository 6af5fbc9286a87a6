// The best search over a task of several materials: the groups searched at
// once on shared threads, the same result as each group alone, and "finish
// now" at any moment writing a complete layout.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "TaskBuilder.h"
#include "contract/TaskStore.h"
#include "vorncalc/best/BestCalc.h"
#include "vorncalc/best/BestRun.h"
#include "vorncalc/best/ThreadShare.h"
#include "vorncalc/model/MaterialGroups.h"
#include "vorncalc/model/ResultWriter.h"

namespace vorncalc {
namespace {

using namespace vorncalc::testing;

// One thread for three searches: A's first start runs; B's first start goes
// before A's second, which also waits for C until C leaves without a start.
TEST(ThreadShareTest, FirstStartsGoFirstAndASearchThatLeavesIsNotWaitedFor)
{
    // All three searches join before a thread is borrowed, so the share knows from the start that
    // C still owes a first start.
    TThreadShare share(1);
    TThreadLender& a = share.Join(1);
    TThreadLender& b = share.Join(1);
    TThreadLender& c = share.Join(1);
    const auto never = [] { return false; };
    // A holds the single thread from here until a.Return() further down, so whatever asks
    // meanwhile has to queue.
    ASSERT_TRUE(a.Borrow(0, never));
    // The second argument is asked whether to give up. As it answers true, Borrow returns false
    // instead of blocking, and B's first start stays open for the later Borrow(0).
    EXPECT_FALSE(b.Borrow(0, [] { return true; })) << "no thread free, and it gives up";

    // Guards order, which two threads append to while the test thread polls it.
    std::mutex mutex;
    std::vector<std::string> order;
    const auto note = [&](const char* what) {
        const std::lock_guard lock(mutex);
        order.push_back(what);
    };
    std::jthread second([&] {
        ASSERT_TRUE(a.Borrow(1, never));
        note("A 1");
        a.Return();
    });
    std::jthread firstOfB([&] {
        ASSERT_TRUE(b.Borrow(0, never));
        note("B 0");
        // B keeps the thread between its two notes, so an "A 1" that overlapped B's start would
        // land between them.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        note("B 0 ends");
        b.Return();
    });
    const auto noted = [&] {
        const std::lock_guard lock(mutex);
        return order;
    };
    // Gives both threads time to block in Borrow, so that the share has A's second start and B's
    // first to choose from when the thread comes back.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    a.Return();
    while (noted().size() < 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The thread is free by now. The pause gives "A 1" the chance to appear too early, which the
    // next check would catch.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(noted(), (std::vector<std::string>{"B 0", "B 0 ends"})) << "A 1 waits for C's first start";
    // Has to come before second.join(): A's second start waits for C, so joining first would
    // block.
    share.Leave(c);
    second.join();
    firstOfB.join();
    // Both threads are joined, so order can be read without the lock.
    EXPECT_EQ(order, (std::vector<std::string>{"B 0", "B 0 ends", "A 1"}));
}

// One thread: A's long start pauses for B's waiting start, as B has had
// less time, and goes on once B's start has ended.
TEST(ThreadShareTest, ALongStartPausesForTheWaitingStartOfASearchThatHadLessTime)
{
    TThreadShare share(1);
    TThreadLender& a = share.Join(1);
    TThreadLender& b = share.Join(1);
    const auto never = [] { return false; };
    // Uses up both first starts, so that the time each search has had decides from here on, not
    // the precedence of first starts.
    for (TThreadLender* first : {&a, &b}) {
        ASSERT_TRUE(first->Borrow(0, never));
        first->Return();
    }
    ASSERT_TRUE(a.Borrow(1, never));
    std::atomic<bool> bRan{false}, bEnded{false};
    std::jthread other([&] {
        ASSERT_TRUE(b.Borrow(1, never));
        bRan = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        bEnded = true;
        b.Return();
    });
    // Serves two ends: B's thread gets to its Borrow, and A's time on the thread grows well past
    // B's, which is what makes A the one to pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    EXPECT_FALSE(bRan) << "B waits while A holds the thread";
    // Yield gives the thread to B and blocks until it is A's again, so A still owes the Return
    // below.
    a.Yield(never);
    EXPECT_TRUE(bEnded) << "A went on only after B's start";
    a.Return();
}

// Three materials, each with its own boards (kerf 3) and parts of random
// sizes; 12, 24 and 36 pieces wanted.
std::shared_ptr<kw::ITask> ThreeMaterials(uint32_t seed)
{
    // The seed fixes the sizes, so a failing seed can be run again in the same build.
    std::mt19937 rng(seed);
    const auto pick = [&rng](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(rng); };
    auto task = kw::CoTask::Create();
    for (int32_t m = 0; m < 3; ++m) {
        const std::string spec = "Material " + std::to_string(m + 1);
        // The smallest board is 800 x 500 and the largest part 520 x 450, so each part fits its
        // board without turning and none is left out as too large.
        const auto raw = AddRaw(*task, pick(800, 1200), pick(500, 900), -1);
        raw->setSpec(spec);
        raw->setZSize(1800);
        raw->setCutWidth(3);
        // 4, 8 and 12 part kinds of three pieces each. Thickness is 1800 throughout, so the
        // materials differ by their spec alone.
        for (int32_t k = 0; k < 4 * (m + 1); ++k) {
            const auto part = AddPart(*task, spec + " " + std::to_string(k), pick(200, 520), pick(150, 450), 3);
            part->setSpec(spec);
            part->setZSize(1800);
        }
    }
    return task;
}

// Flattens the layout into text, a line per job such as "name raw 0 x3: 0@0,0/1" (part, position,
// direction), so that two layouts compare as strings and a failure shows where they differ. Free
// spaces are not part of the text.
std::string Jobs(const kw::ITask& task)
{
    std::ostringstream text;
    const auto jobs = task.Jobs();
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto job = jobs->Item(j);
        text << job->Name() << " raw " << job->RawIndex() << " x" << job->Repeat() << ":";
        const auto cuts = job->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c) {
            const auto cut = cuts->Item(c);
            text << " " << cut->PartIndex() << "@" << cut->X() << "," << cut->Y() << "/" << cut->Direction();
        }
        text << "\n";
    }
    return text.str();
}

// Pieces placed per part index, over all jobs.
std::map<int32_t, int64_t> Placed(const kw::ITask& task)
{
    // A part without a cut gets no entry, so a caller has to test for the key before using at().
    std::map<int32_t, int64_t> placed;
    const auto jobs = task.Jobs();
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto cuts = jobs->Item(j)->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c)
            placed[cuts->Item(c)->PartIndex()] += jobs->Item(j)->Repeat();
    }
    return placed;
}

// Builds the expected text from three separate searches written as one layout, then compares a
// combined run on one, two and four threads with it.
TEST(BestRunGroupsTest, WithAWorkLimitEachGroupGetsWhatItsSearchAloneOnOneThreadGives)
{
    // The work is shared by the pieces wanted: 12, 24 and 36 of 72.
    constexpr int64_t kWork = 72000;
    const auto task = ThreeMaterials(5);
    std::vector<TCQuestion> questions = SplitByMaterial(*task).Questions;
    ASSERT_EQ(questions.size(), 3u);
    // Keeps the searches alive past the loop, so that what Result() handed to layouts is still
    // there when WriteLayouts reads it. The layouts also point into questions, which must not be
    // resized meanwhile.
    std::vector<std::unique_ptr<TBestCalc>> alone;
    std::vector<TQuestionLayout> layouts;
    const TSearchLimits limits;
    for (size_t g = 0; g < questions.size(); ++g) {
        TBestParams params;
        params.TimeLimit = 0;
        params.Threads = 1;
        // Gives 12000, 24000 and 36000. Multiplying before dividing keeps the shares exact.
        params.WorkLimit = kWork * 12 * static_cast<int64_t>(g + 1) / 72;
        alone.push_back(std::make_unique<TBestCalc>(questions[g], params, limits));
        ASSERT_TRUE(alone.back()->Run());
        layouts.push_back({&questions[g], alone.back()->Result()});
    }
    WriteLayouts(*task, layouts);
    const std::string expected = Jobs(*task);

    for (const int32_t threads : {1, 2, 4}) {
        SCOPED_TRACE(std::to_string(threads) + " threads");
        TBestParams params;
        params.TimeLimit = 0;
        params.Threads = threads;
        params.WorkLimit = kWork;
        // Each run writes into the same task, so equal text also shows that the jobs already there
        // were replaced and not added to.
        TBestRun run(task, params);
        ASSERT_TRUE(run.Run());
        EXPECT_EQ(run.CheckFailure(), "");
        EXPECT_EQ(Jobs(*task), expected);
    }
}

TEST(BestRunGroupsTest, FinishNowAtAnyMomentWritesACompleteLayoutOfEveryGroup)
{
    // A fixed seed, so the delays are the same in each run of the test.
    std::mt19937 rng(31);
    for (int moment = 0; moment < 6; ++moment) {
        // Right at the start, before the run, then at random moments.
        const int microseconds = moment == 0 ? -1 : std::uniform_int_distribution<int>(0, 40000)(rng);
        SCOPED_TRACE("finish now after " + std::to_string(microseconds) + " µs");
        const auto task = ThreeMaterials(static_cast<uint32_t>(moment));
        TBestParams params;
        params.TimeLimit = 600;
        params.Threads = 2;
        TBestRun run(task, params);
        if (microseconds < 0)
            run.Limits.RequestFinish();
        // Written by the search thread and read after the inner block, whose end joins the
        // jthread, so a plain bool is enough.
        bool finished = false;
        {
            std::jthread search([&] { finished = run.Run(); });
            if (microseconds >= 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
                run.Limits.RequestFinish();
            }
        }
        ASSERT_TRUE(finished);
        EXPECT_TRUE(run.Wrote());
        EXPECT_EQ(run.CheckFailure(), "");
        // Compares with exactly three, the quantity ThreeMaterials asks of each part, so a surplus
        // piece fails as well as a missing one.
        const std::map<int32_t, int64_t> placed = Placed(*task);
        for (int32_t p = 0; p < task->Parts()->Count(); ++p)
            EXPECT_EQ(placed.count(p) ? placed.at(p) : 0, 3) << task->Parts()->Item(p)->Name();
    }
}

}  // namespace
}  // namespace vorncalc
