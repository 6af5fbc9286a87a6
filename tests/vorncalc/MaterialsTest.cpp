// Parts are cut only from raws of their own material (Spec and ZSize).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "TaskBuilder.h"
#include "contract/Material.h"
#include "contract/TaskStore.h"
#include "vorncalc/app/CalcSession.h"
#include "vorncalc/model/MaterialGroups.h"

namespace vorncalc {
namespace {

using namespace vorncalc::testing;

// Builds small tasks whose boards and parts differ in material, runs them through CalcSession and
// reads back the jobs written into the task. Raw and Part add one record each with its material
// set, Optimise runs a whole search, and Layout turns the jobs into text so that two results can
// be compared. Indices follow the order of adding, and the tests rely on them. The tests check
// which parts get a board at all, that a mixed task gives the same jobs as its materials searched
// apart, and that a stopped run leaves the task alone.
constexpr uint64_t kPlentyOfMemory = uint64_t{1} << 40;

std::shared_ptr<kw::IRaw> Raw(kw::ITask& task, const std::string& spec, int32_t z, int32_t x,
                              int32_t y, int32_t stock)
{
    const auto raw = AddRaw(task, x, y, stock);
    raw->setSpec(spec);
    raw->setZSize(z);
    raw->setCutWidth(3);
    return raw;
}

std::shared_ptr<kw::IPart> Part(kw::ITask& task, const std::string& spec, int32_t z,
                                const std::string& name, int32_t x, int32_t y, int32_t plan)
{
    const auto part = AddPart(task, name, x, y, plan);
    part->setSpec(spec);
    part->setZSize(z);
    return part;
}

bool Optimise(const std::shared_ptr<kw::ITask>& task, int32_t range, int threads = 0)
{
    CalcSession session(task);
    // The options go by position: the search range, then small raws off, tidy blocks on, offcuts
    // off and fast mode off. The calc is set up between Prepare, which hands it out, and Run.
    TGroupedCalc& calc = session.Prepare({range, false, true, false, false});
    // A constant answer keeps the machine's real free memory out of the search.
    calc.FreeMemory = [] { return kPlentyOfMemory; };
    calc.Threads = threads;
    return session.Run();
}

// Job by job: name, raw, repeat and each cut, with raw and part indices
// mapped through the given tables (identity when empty). From a number
// above 0 on, the jobs are named as numbered from there.
std::string Layout(const kw::ITask& task, const std::vector<int32_t>& rawMap = {},
                   const std::vector<int32_t>& partMap = {}, int32_t renumberFrom = 0)
{
    // The map must cover every index of the task: with {0, 2}, index 1 of a one-material task
    // becomes 2, its place in the mixed task.
    const auto mapped = [](const std::vector<int32_t>& map, int32_t i) {
        return map.empty() ? i : map[static_cast<size_t>(i)];
    };
    std::ostringstream text;
    const auto jobs = task.Jobs();
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto job = jobs->Item(j);
        // Replaced names must have exactly the form the session gives its jobs, or texts of equal
        // layouts would differ.
        text << (renumberFrom > 0 ? "作业" + std::to_string(renumberFrom + j) : job->Name()) << " raw "
             << mapped(rawMap, job->RawIndex()) << " x" << job->Repeat() << ":";
        const auto cuts = job->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c) {
            const auto cut = cuts->Item(c);
            text << " " << mapped(partMap, cut->PartIndex()) << "@" << cut->X() << "," << cut->Y()
                 << "/" << cut->Direction();
        }
        text << "\n";
    }
    return text.str();
}

// Blanks count only inside the name: "Bir ch" is not "Birch", while a trailing tab is dropped and
// a lone blank equals an empty Spec.
TEST(MaterialKeyTest, SpecIsTrimmedAndComparedIgnoringCaseAndThicknessMustBeEqual)
{
    const struct {
        const char* a;
        int32_t za;
        const char* b;
        int32_t zb;
        bool same;
    } cases[] = {
        {"Birch plywood 18", 1800, "  birch PLYWOOD 18\t", 1800, true},
        {"", 0, " ", 0, true},
        {"Birch", 1800, "Birch", 1600, false},
        {"Birch", 1800, "Bir ch", 1800, false},
        {"Melamine white", 1800, "Birch", 1800, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(kw::MaterialKeyOf(c.a, c.za) == kw::MaterialKeyOf(c.b, c.zb), c.same);
    }
}

// Raws: 0 birch, 1 melamine, 2 birch (case and blank variant); parts of
// both, interleaved, and one of walnut, which no raw has.
class TwoMaterialTest : public ::testing::Test {
protected:
    TwoMaterialTest() : task(kw::CoTask::Create())
    {
        // With scale 100 a thickness of 1800 is described as 18 mm and 2000 as 20 mm, which the
        // expected messages depend on.
        task->setScale(100);
        task->setLengthUnit("mm");
        // Tests address raws and parts by number, so new ones belong at the end of these lists.
        Raw(*task, "Birch", 1800, 2440, 1220, 3);
        Raw(*task, "Melamine", 1800, 2800, 2070, -1);
        Raw(*task, " BIRCH ", 1800, 1220, 610, -1);
        Part(*task, "Melamine", 1800, "Side", 720, 560, 8);
        Part(*task, "birch", 1800, "Door", 716, 396, 6);
        Part(*task, "Walnut", 2000, "Top", 600, 400, 2);
        Part(*task, "Melamine", 1800, "Shelf", 562, 300, 9);
        Part(*task, "Birch ", 1800, "Front", 396, 176, 7);
        // Its Spec matches raw 1, but 1600 is not 1800, so thickness alone leaves it without a
        // board.
        Part(*task, "Melamine", 1600, "Back", 500, 500, 1);
    }

    // GoogleTest builds the fixture anew for each test, so a test may add parts or jobs without
    // disturbing the others.
    std::shared_ptr<kw::ITask> task;
};

TEST_F(TwoMaterialTest, EveryCutLiesOnARawOfItsOwnMaterialAndOthersAreReported)
{
    const TMaterialSplit split = SplitByMaterial(*task);
    // Four materials occur among the parts, but walnut and the 1600 melamine have no raw and so
    // form no question.
    ASSERT_EQ(split.Questions.size(), 2u);
    EXPECT_EQ(split.Questions[0].Raws.size(), 2u);  // both birch raws form one group

    CalcSession session(task);
    const auto left = session.UnplaceableParts();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].Why, TUnplaceablePart::Reason::NoMaterial);
    EXPECT_EQ(session.Describe(left[0]),
              task->Parts()->Item(2)->Mark() + "-Top: no board of Walnut, 20 mm thickness");
    EXPECT_EQ(session.Describe(left[1]),
              task->Parts()->Item(5)->Mark() + "-Back: no board of Melamine, 16 mm thickness");

    ASSERT_TRUE(Optimise(task, 20));
    std::map<int32_t, int64_t> pieces;
    const auto jobs = task->Jobs();
    ASSERT_GT(jobs->Count(), 0);
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto job = jobs->Item(j);
        const kw::MaterialKey board = kw::MaterialKeyOf(*task->Raws()->Item(job->RawIndex()));
        const auto cuts = job->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c) {
            const auto part = task->Parts()->Item(cuts->Item(c)->PartIndex());
            EXPECT_EQ(kw::MaterialKeyOf(*part), board) << part->Name() << " in " << job->Name();
            // A job stands for Repeat boards: two cuts of a part in a job repeated three times are
            // six pieces.
            pieces[cuts->Item(c)->PartIndex()] += job->Repeat();
        }
    }
    // Comparing the whole map also proves that parts 2 and 5 were never cut and that no part got
    // more pieces than planned.
    EXPECT_EQ(pieces, (std::map<int32_t, int64_t>{{0, 8}, {1, 6}, {3, 9}, {4, 7}}));
}

// A birch worktop longer than the birch boards, though the melamine boards
// would take it, is too large for the boards of its material.
TEST_F(TwoMaterialTest, APartTooLargeForItsMaterialsBoardsIsSaidToBeSo)
{
    // This becomes part 6. Its 2600 exceeds both sides of the largest birch board, 2440 x 1220, so
    // turning it does not help, while the 2800 melamine board would hold it.
    Part(*task, "Birch", 1800, "Worktop", 2600, 600, 1);
    CalcSession session(task);
    const auto left = session.UnplaceableParts();
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[2].Why, TUnplaceablePart::Reason::TooLarge);
    EXPECT_EQ(session.Describe(left[2]), task->Parts()->Item(6)->Mark() +
                                             "-Worktop: larger than every board of its material (Birch, 18 mm thickness)");
}

// The expected text comes from two separate runs, put together as the mixed run should write them:
// birch first, as raw 0 is birch, then melamine.
TEST_F(TwoMaterialTest, ResultIsEachMaterialSearchedAsATaskOfItsOwnWhateverTheThreads)
{
    // The same raws and parts as tasks of one material each.
    const auto subTask = [this](const std::vector<int32_t>& raws, const std::vector<int32_t>& parts) {
        const auto sub = kw::CoTask::Create();
        for (const int32_t r : raws)
            sub->Raws()->Add()->Assign(*task->Raws()->Item(r));
        for (const int32_t p : parts)
            sub->Parts()->Add()->Assign(*task->Parts()->Item(p));
        return sub;
    };
    // These lists serve twice: they pick the records for each task, and they map its indices back,
    // the position being the new index and the value the old one.
    const std::vector<int32_t> birchRaws{0, 2}, birchParts{1, 4}, melRaws{1}, melParts{0, 3};
    const auto birch = subTask(birchRaws, birchParts);
    const auto melamine = subTask(melRaws, melParts);
    ASSERT_TRUE(Optimise(birch, 20));
    ASSERT_TRUE(Optimise(melamine, 20));
    // Job numbers run on across materials: if birch takes 4 jobs, the first melamine job is number
    // 5.
    const std::string expected =
        Layout(*birch, birchRaws, birchParts, 1) +
        Layout(*melamine, melRaws, melParts, 1 + birch->Jobs()->Count());

    // Three threads are more than the two materials, so one has no material of its own to search.
    for (const int threads : {1, 2, 3}) {
        SCOPED_TRACE(threads);
        // Each round starts without jobs, so the comparison sees only what this run wrote.
        task->Jobs()->Clear();
        ASSERT_TRUE(Optimise(task, 20, threads));
        EXPECT_EQ(Layout(*task), expected);
    }
}

TEST_F(TwoMaterialTest, StopDuringTheRunWritesNothing)
{
    // A job already in the task shows whether a stopped run clears or overwrites earlier results.
    const auto job = task->Jobs()->Add();
    job->setName("kept");
    CalcSession session(task);
    TGroupedCalc& calc = session.Prepare({1000, false, true, false, false});
    int looks = 0;
    // The stop comes at the second progress call, when the search is already under way. The wide
    // range of 1000 gives it enough work to get there; a run that finished first would return true
    // and fail the test.
    calc.Limits.OnProgress = [&] {
        if (++looks == 2)
            calc.Stopped = true;
    };
    EXPECT_FALSE(session.Run());
    EXPECT_FALSE(session.Wrote());
    ASSERT_EQ(task->Jobs()->Count(), 1);
    EXPECT_EQ(task->Jobs()->Item(0)->Name(), "kept");
    // The stop request does not outlast the run: the flag is down again once Run has returned.
    EXPECT_FALSE(calc.Stopped);
}

}  // namespace
}  // namespace vorncalc
