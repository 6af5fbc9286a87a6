// Layouts recorded from the search on tasks of one material: any change to
// the search or to how its result is written shows up as a changed print.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "TaskBuilder.h"
#include "contract/TaskStore.h"
#include "vorncalc/app/CalcSession.h"

namespace vorncalc {
namespace {

using namespace vorncalc::testing;

// Kitchen cabinet pieces on two board sizes, saw kerf 440, minimum cut 1000.
std::shared_ptr<kw::ITask> CabinetTask(const std::string& spec, int32_t zSize)
{
    const auto task = kw::CoTask::Create();
    // Both boards get the same Spec and thickness as the parts below, so the whole task is one
    // material whatever the caller passes, even an empty Spec.
    for (const auto& [x, y, stock] : {std::tuple{244000, 122000, 12}, {280000, 207000, 8}}) {
        const auto raw = AddRaw(*task, x, y, stock);
        raw->setSpec(spec);
        raw->setZSize(zSize);
        raw->setCutWidth(440);
        raw->setMinCutSize(1000);
    }
    const struct {
        int32_t x, y, plan;
    } parts[] = {{72000, 56000, 8}, {56400, 56000, 4}, {56400, 8000, 8}, {72000, 32000, 6},
                 {56400, 32000, 6}, {56200, 30000, 6}, {210000, 56000, 2}, {240000, 10000, 2},
                 {71600, 39600, 8}, {39600, 17600, 6}, {50000, 15000, 12}, {35000, 13000, 6},
                 {72000, 5000, 2}};
    // Parts are named P1 to P13 in table order. Their indices go into the print, so reordering the
    // rows can change the recorded numbers even if the pieces stay the same.
    int n = 0;
    for (const auto& p : parts) {
        const auto part = AddPart(*task, "P" + std::to_string(++n), p.x, p.y, p.plan);
        part->setSpec(spec);
        part->setZSize(zSize);
    }
    return task;
}

// An unlimited strip and a small board, with a filler part.
std::shared_ptr<kw::ITask> StripTask()
{
    const auto task = kw::CoTask::Create();
    // The first -1 is the open length of the strip, the second its unlimited stock.
    AddRaw(*task, 900, -1, -1);
    AddRaw(*task, 600, 400, 3);
    AddPart(*task, "A", 300, 200, 7);
    AddPart(*task, "B", 250, 120, 9);
    AddPart(*task, "C", 410, 90, 4);
    AddPart(*task, "Fill", 60, 40, -1);
    return task;
}

// FNV-1a of every written job field, cut and space.
uint64_t Print(const kw::ITask& task)
{
    std::ostringstream text;
    const auto jobs = task.Jobs();
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto job = jobs->Item(j);
        // The separators keep neighbouring numbers apart: without them 1 and 23 would read the
        // same as 12 and 3.
        text << job->Name() << ' ' << job->RawIndex() << ' ' << job->Repeat() << ' '
             << job->XSize() << ' ' << job->YSize() << '|';
        const auto cuts = job->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c) {
            const auto cut = cuts->Item(c);
            text << cut->PartIndex() << ',' << cut->Direction() << ',' << cut->X() << ','
                 << cut->Y() << ',' << cut->XSize() << ',' << cut->YSize() << ';';
        }
        const auto spaces = job->Spaces();
        for (int32_t s = 0; s < spaces->Count(); ++s) {
            const auto space = spaces->Item(s);
            text << space->X() << ',' << space->Y() << ',' << space->XSize() << ','
                 << space->YSize() << ';';
        }
        text << '\n';
    }
    // The start value and the multiplier are part of each recorded print, so changing either one,
    // or the text format above, means recording all of them again.
    uint64_t hash = 1469598103934665603ull;
    // Bytes are taken as unsigned because job names may hold non-ASCII characters; a signed char
    // would be sign-extended and flip the upper bits of the hash. The product wraps modulo 2^64.
    for (const unsigned char ch : text.str())
        hash = (hash ^ ch) * 1099511628211ull;
    return hash;
}

TEST(PinnedResultsTest, OneMaterialTasksGiveTheRecordedLayouts)
{
    const struct {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing. Each case makes its
        // own task, so no jobs carry over from the case before.
        std::shared_ptr<kw::ITask> (*make)();
        // Filled by position: range, small raws, tidy blocks, offcuts, fast. {1} gives the range
        // alone and leaves the rest at their defaults.
        CalcOptions options;
        uint64_t print;
        int32_t jobs;
        int64_t searches;
    } cases[] = {
        {"cabinet, no material", [] { return CabinetTask("", 0); }, {1}, 0xa19d4c20f80b1709ull, 9, 2596},
        {"cabinet, tidy blocks, offcuts", [] { return CabinetTask("Birch 18", 1800); },
         {30, false, true, true, false}, 0x73061e46943dae50ull, 12, 150284},
        {"cabinet, small raws, fast", [] { return CabinetTask("", 0); },
         {10, true, false, false, true}, 0x7746c7ad96a6e423ull, 6, 16204},
        {"strip with filler", StripTask, {20, false, true, false, false}, 0xa22e1100efc02c3aull, 5, 2046},
        // Wide beams: most children are dropped, the survivors built.
        {"cabinet, wide beam", [] { return CabinetTask("", 0); }, {400}, 0x2baa0c34c303c783ull, 6, 848952},
        {"strip with filler, wide beam, small raws, offcuts", StripTask, {500, true, false, true, false},
         0x0ae23d70ae4474bbull, 5, 78625},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto task = c.make();
        CalcSession session(task);
        session.Prepare(c.options);
        ASSERT_TRUE(session.Run());
        // The print is taken from the task, not from the session, so it covers the writing of the
        // result as well as the search.
        EXPECT_EQ(Print(*task), c.print);
        EXPECT_EQ(task->Jobs()->Count(), c.jobs);
        // The number of searches catches a change in the work done even where the layout comes out
        // the same.
        EXPECT_EQ(session.Summary().Searches, c.searches);
    }
}

}  // namespace
}  // namespace vorncalc
