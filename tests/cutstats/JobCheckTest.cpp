#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "Art.h"
#include "contract/TaskStore.h"
#include "cutstats/JobCheck.h"
#include "vorncalc/app/CalcSession.h"

namespace kw {
namespace {

using cutstats::test::ParseArt;

const char* const kNames[] = {"Base side", "Shelf", "Door", "Back"};

// A task of scale 1 in mm with one raw of Oak veneer 19 the size of the
// drawing, one part of the same material per letter (A is "Base side", B
// "Shelf", ...) and one job on the raw with every letter parked where drawn.
std::shared_ptr<ITask> TaskOfArt(const std::vector<std::string>& art, int32_t kerf, int32_t minCut)
{
    const auto task = CoTask::Create();
    task->setScale(1);
    task->setDecimals(0);
    const auto drawn = ParseArt(art);
    const auto raw = task->Raws()->Add();
    raw->setSpec("Oak veneer");
    raw->setZSize(19);
    raw->setXSize(drawn.board.xSize);
    raw->setYSize(drawn.board.ySize);
    raw->setCutWidth(kerf);
    raw->setMinCutSize(minCut);
    const auto job = task->Jobs()->Add();
    job->setRawIndex(0);
    for (size_t i = 0; i < drawn.boxes.size(); ++i) {
        const cutstats::Rect& r = drawn.boxes[i];
        const auto part = task->Parts()->Add();
        part->setName(kNames[i]);
        part->setSpec("Oak veneer");
        part->setZSize(19);
        part->setXSize(r.xSize);
        part->setYSize(r.ySize);
        const auto cut = job->Cuts()->Add();
        cut->setPartIndex(static_cast<int32_t>(i));
        cut->setX(r.x);
        cut->setY(r.y);
        cut->setXSize(r.xSize);
        cut->setYSize(r.ySize);
    }
    return task;
}

std::string Listed(const std::vector<JobFault>& faults)
{
    std::ostringstream text;
    for (const JobFault& f : faults)
        text << f.job << " " << f.cut << " " << static_cast<int>(f.kind) << " " << f.text << "\n";
    return text.str();
}

struct Expected {
    int cut;
    JobFaultKind kind;
    std::string text;
};

struct CheckCase {
    const char* name;
    std::vector<std::string> art;
    int32_t kerf, minCut;
    std::function<void(ITask&)> change;  // what makes the layout wrong
    std::vector<Expected> faults;
};

std::shared_ptr<ICut> Cut(ITask& task, int i) { return task.Jobs()->Item(0)->Cuts()->Item(i); }
std::shared_ptr<IPart> Part(ITask& task, int i) { return task.Parts()->Item(i); }

TEST(JobCheckTest, NamesEveryFaultOfAJobWithItsPart)
{
    using K = JobFaultKind;
    const CheckCase cases[] = {
        // A and B one kerf apart, a strip of 10 (the kerf) below: what a saw cuts.
        {"clean", {"AA.BB", "AA.BB", "....."}, 10, 10, [](ITask&) {}, {}},
        // A group parked as one box: the leader's rectangle is the box, each part
        // lies at its offset inside it with its own size.
        {"parked group", {"AA.BB", "AA.BB"}, 10, 0,
         [](ITask& t) {
             const auto leader = Cut(t, 0), member = Cut(t, 1);
             for (int i = 0; i < 2; ++i) {
                 const auto c = Cut(t, i);
                 c->setGroupId(0);
                 c->setGroupOffsetX(c->X());
                 c->setOwnXSize(c->XSize());
                 c->setOwnYSize(c->YSize());
             }
             leader->setGroupRole(1);
             leader->setXSize(50);
             member->setGroupRole(3);
         },
         {}},
        {"lying", {"AA.BB", "AA.BB"}, 10, 0, [](ITask& t) { Cut(t, 1)->setPlaceState(1); },
         {{1, K::NotParked, "Job 1: Shelf is not parked"}}},
        // Shelf, lifted, dropped half onto Base side: the lifted cut is named first.
        {"overlap", {"AA.BB", "AA.BB"}, 10, 0,
         [](ITask& t) {
             Cut(t, 1)->setPlaceState(2);
             Cut(t, 1)->setX(10);
         },
         {{1, K::NotParked, "Job 1: Shelf is not parked"}, {1, K::Overlap, "Job 1: Shelf overlaps Base side"}}},
        {"outside", {"AA.BB", "AA.BB"}, 10, 0, [](ITask& t) { Cut(t, 1)->setX(40); },
         {{1, K::Outside, "Job 1: Shelf lies outside the board"}}},
        {"above the board", {"AA.BB", "AA.BB"}, 10, 0, [](ITask& t) { Cut(t, 0)->setY(-5); },
         {{0, K::Outside, "Job 1: Base side lies outside the board"}}},
        {"in the left trim", {"AA.BB", "AA.BB"}, 10, 0, [](ITask& t) { t.Raws()->Item(0)->setTrimLeft(5); },
         {{0, K::Outside, "Job 1: Base side lies in the board's trim"}}},
        {"in the bottom trim", {"AA.BB", "AA.BB"}, 10, 0, [](ITask& t) { t.Raws()->Item(0)->setTrimBottom(1); },
         {{0, K::Outside, "Job 1: Base side lies in the board's trim"},
          {1, K::Outside, "Job 1: Shelf lies in the board's trim"}}},
        // The trims are the board's edges: A lies on them, B is one kerf from A.
        {"inside the trims", {"....", ".A.B", ".A.B"}, 10, 10,
         [](ITask& t) {
             t.Raws()->Item(0)->setTrimLeft(10);
             t.Raws()->Item(0)->setTrimTop(10);
         },
         {}},
        // Inside the trim on the right only 10 are left beside A.
        {"minimum cut against a trim", {"AA..", "AA.."}, 0, 15, [](ITask& t) { t.Raws()->Item(0)->setTrimRight(10); },
         {{-1, K::MinimumCut, "Job 1: the cuts leave a strip of waste thinner than the minimum cut (15 mm)"}}},
        // Shelf, 14 x 20 finished with bands of 2 on its left and right, is cut 10 x 20.
        {"cut at the finished size less the bands", {"AA.B", "AA.B"}, 10, 0,
         [](ITask& t) {
             t.Bands()->Add()->setThickness(2);
             t.setSizesAreFinished(true);
             Part(t, 1)->setXSize(14);
             Part(t, 1)->setBandLeft(0);
             Part(t, 1)->setBandRight(0);
         },
         {}},
        {"cut at the finished size", {"AA.B", "AA.B"}, 10, 0,
         [](ITask& t) {
             t.Bands()->Add()->setThickness(2);
             t.setSizesAreFinished(true);
             Part(t, 1)->setBandTop(0);
         },
         {{1, K::Orientation, "Job 1: Shelf measures 10 x 20, not the part's 10 x 18 in direction XY"}}},
        {"material", {"AA.BB", "AA.BB"}, 10, 0,
         [](ITask& t) {
             Part(t, 0)->setSpec("Melamine white");
             Part(t, 0)->setZSize(18);
         },
         {{0, K::Material, "Job 1: Base side is Melamine white 18 on a board of Oak veneer 19"}}},
        // The material's name is compared without case and outer blanks.
        {"thickness", {"AA.BB", "AA.BB"}, 10, 0,
         [](ITask& t) {
             Part(t, 1)->setSpec(" oak VENEER ");
             Part(t, 1)->setZSize(18);
         },
         {{1, K::Thickness, "Job 1: Shelf is oak VENEER 18 on a board of Oak veneer 19"}}},
        {"orientation not allowed", {"AA.B", "AA.B"}, 10, 0, [](ITask& t) { Part(t, 1)->setDirXY(false); },
         {{1, K::Orientation, "Job 1: Shelf lies in direction XY, which the part does not allow"}}},
        {"turned without its sizes", {"AA.B", "AA.B"}, 10, 0, [](ITask& t) { Cut(t, 1)->setDirection(kDirYX); },
         {{1, K::Orientation, "Job 1: Shelf measures 10 x 20, not the part's 20 x 10 in direction YX"}}},
        // Laid on its edge (XZ, 10 x 20 as drawn) the part's Y size is the thickness.
        {"on its edge", {"AA.B", "AA.B"}, 10, 0,
         [](ITask& t) {
             Part(t, 1)->setDirXZ(true);
             Part(t, 1)->setYSize(18);
             Part(t, 1)->setZSize(20);
             Cut(t, 1)->setDirection(kDirXZ);
         },
         {{1, K::Thickness, "Job 1: Shelf is Oak veneer 18 on a board of Oak veneer 19"}}},
        {"closer than a kerf", {"AABB."}, 10, 0, [](ITask&) {},
         {{0, K::NotGuillotine, "Job 1: Base side lies closer to Shelf than one saw kerf (10 mm)"}}},
        // No straight cut runs through the board between the parts.
        {"pinwheel", {"AAB", "D.B", "DCC"}, 0, 0, [](ITask&) {},
         {{-1, K::NotGuillotine, "Job 1: the parts cannot be cut apart by straight saw cuts"}}},
        // Below A a strip of 10 is left, thinner than the minimum cut of 15.
        {"minimum cut", {"AA..", "AA..", "...."}, 0, 15, [](ITask&) {},
         {{-1, K::MinimumCut, "Job 1: the cuts leave a strip of waste thinner than the minimum cut (15 mm)"}}},
        {"no board", {"AA"}, 0, 0, [](ITask& t) { t.Jobs()->Item(0)->setRawIndex(-1); },
         {{-1, K::Outside, "Job 1: the parts lie on no board"}}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto task = TaskOfArt(c.art, c.kerf, c.minCut);
        c.change(*task);
        std::vector<JobFault> expected;
        for (const Expected& e : c.faults)
            expected.push_back({0, e.cut, e.kind, e.text, {}});
        EXPECT_EQ(Listed(CheckJob(*task, 0)), Listed(expected));
    }
}

TEST(JobCheckTest, ChecksAnUnlimitedSideOnlyForItsStart)
{
    const auto task = TaskOfArt({"AA", "AA"}, 0, 5);
    task->Raws()->Item(0)->setYSize(-1);
    Cut(*task, 0)->setY(1000);
    EXPECT_EQ(Listed(CheckJob(*task, 0)), "");
    Cut(*task, 0)->setY(-1);
    EXPECT_EQ(Listed(CheckJob(*task, 0)), "0 0 0 Job 1: Base side lies outside the board\n");
}

TEST(JobCheckTest, ListsTheFaultsOfEveryJobInJobOrder)
{
    const auto task = TaskOfArt({"AA.BB", "AA.BB"}, 10, 0);
    const auto second = task->Jobs()->Add();
    second->Assign(*task->Jobs()->Item(0));
    second->Cuts()->Item(0)->setPlaceState(1);
    task->Jobs()->Add();  // an empty job has nothing to cut
    EXPECT_EQ(Listed(CheckJobs(*task)), "1 0 2 Job 2: Base side is not parked\n");
}

// What the optimiser writes passes the check.
void ExpectOptimisedLayoutsPass(const std::shared_ptr<ITask>& task)
{
    vorncalc::CalcSession session(task);
    ASSERT_EQ(session.Refusal().English(), "");
    vorncalc::TGroupedCalc& calc = session.Prepare({20, false, true, false, false});
    calc.FreeMemory = [] { return uint64_t{1} << 40; };
    ASSERT_TRUE(session.Run());
    ASSERT_GT(task->Jobs()->Count(), 0);
    EXPECT_EQ(Listed(CheckJobs(*task)), "");
}

TEST(JobCheckTest, PassesTheOptimisersLayoutsOfTheSampleTask)
{
    const auto task = CoTask::Create();
    task->LoadFromFile(KW_SAMPLE_TASK);
    ExpectOptimisedLayoutsPass(task);
}

TEST(JobCheckTest, PassesTheOptimisersLayoutsOfSeveralMaterials)
{
    const auto task = CoTask::Create();
    task->setScale(10);
    // Material, thickness and sizes, which raws and parts share.
    const auto sized = [](auto item, const char* spec, int32_t z, int32_t x, int32_t y) {
        item->setSpec(spec);
        item->setZSize(z);
        item->setXSize(x);
        item->setYSize(y);
        return item;
    };
    const auto raw = [&](const char* spec, int32_t z, int32_t x, int32_t y, int32_t kerf, int32_t minCut) {
        const auto r = sized(task->Raws()->Add(), spec, z, x, y);
        r->setStockNumber(-1);
        r->setCutWidth(kerf);
        r->setMinCutSize(minCut);
    };
    const auto part = [&](const char* spec, int32_t z, int32_t x, int32_t y, int32_t plan, bool turns) {
        const auto p = sized(task->Parts()->Add(), spec, z, x, y);
        p->setName(spec);
        p->setPlanNumber(plan);
        p->setDirYX(turns);
    };
    raw("Oak veneer", 190, 28000, 20700, 44, 100);
    raw("Melamine white", 180, 24400, -1, 32, 0);
    raw("Melamine white", 160, 12000, 6000, 0, 50);
    part("Oak veneer", 190, 7200, 5600, 5, false);
    part("Oak veneer", 190, 3000, 2950, 9, true);
    part("Melamine white", 180, 5000, 3333, 7, true);
    part("Melamine white", 180, 1999, 1201, 12, false);
    part("Melamine white", 160, 2500, 1500, 11, true);
    ExpectOptimisedLayoutsPass(task);
}

}  // namespace
}  // namespace kw

namespace kw {
namespace {

// The inch sample: a bookcase in sixteenths whose shipped layouts pass the
// check, every length of them a whole number of sixteenths.
TEST(JobCheck, TheInchSampleIsLaidOutInSixteenthsAndPasses)
{
    const auto task = CoTask::Create();
    task->LoadFromFile(KW_INCH_SAMPLE_TASK);
    ASSERT_EQ(task->LengthFraction(), 16);
    const int32_t sixteenth = task->Scale() / 16;
    ASSERT_GT(task->Jobs()->Count(), 0);
    EXPECT_TRUE(CheckJobs(*task).empty());
    for (int32_t j = 0; j < task->Jobs()->Count(); ++j) {
        const auto cuts = task->Jobs()->Item(j)->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c)
            for (const int32_t v : {cuts->Item(c)->X(), cuts->Item(c)->Y(), cuts->Item(c)->XSize()})
                EXPECT_EQ(v % sixteenth, 0) << v;
    }
    for (int32_t p = 0; p < task->Parts()->Count(); ++p)
        EXPECT_EQ(task->Parts()->Item(p)->LeftNumber(), 0) << task->Parts()->Item(p)->Name();
}

}  // namespace
}  // namespace kw
