// Edge bands and board trims in both searches: parts are laid out at the
// size the saw cuts, layouts lie inside the trims of their boards, and the
// saw takes the trims off first.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <sstream>

#include "TaskBuilder.h"
#include "contract/Bands.h"
#include "contract/TaskStore.h"
#include "cutstats/CutTree.h"
#include "cutstats/JobCheck.h"
#include "vorncalc/best/BestRun.h"
#include "vorncalc/app/CalcSession.h"

namespace cutstats {
void PrintTo(const SawCut& c, std::ostream* os)
{
    *os << (c.acrossX ? "across X at " : "across Y at ") << c.position << " from " << c.from << " to " << c.to
        << " (stage " << c.stage << ")";
}
}  // namespace cutstats

namespace vorncalc {
namespace {

using namespace vorncalc::testing;

enum class Search { Beam, Best };

const char* NameOf(Search search) { return search == Search::Beam ? "beam search" : "best search"; }

void Optimise(const std::shared_ptr<kw::ITask>& task, Search search)
{
    if (search == Search::Beam) {
        CalcSession session(task);
        ASSERT_EQ(session.Refusal().English(), "");
        TGroupedCalc& calc = session.Prepare({20, false, false, false, false});
        calc.FreeMemory = [] { return uint64_t{1} << 40; };
        ASSERT_TRUE(session.Run());
        return;
    }
    TBestParams params;
    params.TimeLimit = 0;
    params.WorkLimit = 20000;
    params.Threads = 1;
    TBestRun run(task, params);
    ASSERT_TRUE(run.Run());
    ASSERT_EQ(run.CheckFailure(), "");
}

std::string Faults(const kw::ITask& task)
{
    std::ostringstream text;
    for (const kw::JobFault& f : kw::CheckJobs(task))
        text << f.text << "\n";
    return text.str();
}

void AddBand(kw::ITask& task, const std::string& name, int32_t thickness)
{
    const auto band = task.Bands()->Add();
    band->setName(name);
    band->setThickness(thickness);
}

int64_t PiecesPlaced(const kw::ITask& task)
{
    int64_t pieces = 0;
    for (int32_t j = 0; j < task.Jobs()->Count(); ++j)
        pieces += int64_t{task.Jobs()->Item(j)->Cuts()->Count()} * task.Jobs()->Item(j)->Repeat();
    return pieces;
}

const Search kSearches[] = {Search::Beam, Search::Best};

// One part of 600 x 300 on a board of 1000 x 1000; band 0 is 20 thick,
// band 1 is 10, band 7 does not exist.
TEST(CutSizeTest, BothSearchesLayAPartAtTheSizeTheSawCuts)
{
    const struct {
        const char* name;
        bool finished;
        int32_t top, bottom, left, right;
        bool upright;  // else only turned
        int32_t direction, xSize, ySize;
    } cases[] = {
        {"bands of sizes that are not finished", false, 0, 1, 0, 1, true, 1, 600, 300},
        {"left and right", true, -1, -1, 0, 1, true, 1, 570, 300},
        {"top and bottom", true, 0, 1, -1, -1, true, 1, 600, 270},
        {"all four edges", true, 1, 1, 0, 0, true, 1, 560, 280},
        {"turned: the cut's X is the part's cut Y", true, 0, -1, 1, -1, false, 2, 280, 590},
        {"an unknown band is none", true, 7, -1, 7, -1, true, 1, 600, 300},
    };
    for (const Search search : kSearches)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(NameOf(search)) + ": " + c.name);
            const auto task = kw::CoTask::Create();
            AddBand(*task, "Oak 2", 20);
            AddBand(*task, "Oak 1", 10);
            task->setSizesAreFinished(c.finished);
            AddRaw(*task, 1000, 1000, -1);
            const auto part = AddPart(*task, "Door", 600, 300, 1);
            part->setBandTop(c.top);
            part->setBandBottom(c.bottom);
            part->setBandLeft(c.left);
            part->setBandRight(c.right);
            part->setDirXY(c.upright);
            part->setDirYX(!c.upright);
            ASSERT_NO_FATAL_FAILURE(Optimise(task, search));
            ASSERT_EQ(task->Jobs()->Count(), 1);
            const auto cuts = task->Jobs()->Item(0)->Cuts();
            ASSERT_EQ(cuts->Count(), 1);
            EXPECT_EQ(cuts->Item(0)->Direction(), c.direction);
            EXPECT_EQ(cuts->Item(0)->XSize(), c.xSize);
            EXPECT_EQ(cuts->Item(0)->YSize(), c.ySize);
            EXPECT_EQ(Faults(*task), "");
        }
}

// Two doors of 510 x 300 finished, banded 10 on the left and right, are cut
// at 490 x 300: both fit one board of 1000 x 300 with a kerf of 4 between
// them; at their finished sizes only one does.
TEST(CutSizeTest, PartsArePackedAtTheirCutSizes)
{
    for (const Search search : kSearches)
        for (const bool finished : {true, false}) {
            SCOPED_TRACE(std::string(NameOf(search)) + (finished ? ", finished sizes" : ", cut sizes"));
            const auto task = kw::CoTask::Create();
            AddBand(*task, "ABS 1", 10);
            task->setSizesAreFinished(finished);
            AddRaw(*task, 1000, 300, 1)->setCutWidth(4);
            const auto door = AddPart(*task, "Door", 510, 300, 2);
            door->setDirYX(false);
            door->setBandLeft(0);
            door->setBandRight(0);
            ASSERT_NO_FATAL_FAILURE(Optimise(task, search));
            EXPECT_EQ(PiecesPlaced(*task), finished ? 2 : 1);
            EXPECT_EQ(Faults(*task), "");
        }
}

struct Trims {
    int32_t left, right, top, bottom;
};

std::shared_ptr<kw::IRaw> TrimmedRaw(kw::ITask& task, int32_t x, int32_t y, const Trims& t)
{
    const auto raw = AddRaw(task, x, y, -1);
    raw->setCutWidth(4);
    raw->setTrimLeft(t.left);
    raw->setTrimRight(t.right);
    raw->setTrimTop(t.top);
    raw->setTrimBottom(t.bottom);
    return raw;
}

void AddMixedParts(kw::ITask& task)
{
    AddPart(task, "A", 300, 200, 5);
    AddPart(task, "B", 250, 120, 7);
    AddPart(task, "C", 410, 90, 4);
}

// The trim cuts of a job on its board (for an unlimited side as far as the
// job's parts reach).
using TrimCutsOf = std::function<std::vector<cutstats::SawCut>(const cutstats::Rect& board)>;

// Every cut and free rectangle of every job lies inside the trims of the
// job's raw, the job has the whole board's size, the layout passes the check
// and the saw takes the trims off first.
void ExpectLayoutsInsideTheTrims(const kw::ITask& task, const TrimCutsOf& trimCutsOf)
{
    ASSERT_GT(task.Jobs()->Count(), 0);
    for (int32_t j = 0; j < task.Jobs()->Count(); ++j) {
        SCOPED_TRACE("job " + std::to_string(j + 1));
        const auto job = task.Jobs()->Item(j);
        const auto raw = task.Raws()->Item(job->RawIndex());
        const kw::Rect32 u = kw::UsableBoard(*raw);
        EXPECT_EQ(job->XSize(), raw->XSize());
        if (raw->YSize() >= 0) {
            EXPECT_EQ(job->YSize(), raw->YSize());
        }
        const auto inside = [&](const auto& item) {
            return item.X() >= u.x && item.Y() >= u.y && item.X() + item.XSize() <= u.x + u.xSize &&
                   (u.ySize < 0 || item.Y() + item.YSize() <= u.y + u.ySize);
        };
        for (int32_t i = 0; i < job->Cuts()->Count(); ++i)
            EXPECT_TRUE(inside(*job->Cuts()->Item(i))) << "cut " << i;
        for (int32_t i = 0; i < job->Spaces()->Count(); ++i)
            EXPECT_TRUE(inside(*job->Spaces()->Item(i))) << "space " << i;
        const cutstats::CutTree tree = cutstats::JobCutTree(task, *job);
        const auto trimCuts = trimCutsOf(cutstats::BoardOf(*raw, cutstats::CutBoxes(*job)));
        ASSERT_EQ(tree.trimCuts, trimCuts.size());
        EXPECT_EQ(std::vector<cutstats::SawCut>(tree.cuts.begin(), tree.cuts.begin() + trimCuts.size()), trimCuts);
    }
    EXPECT_EQ(Faults(task), "");
}

TEST(TrimsTest, BothSearchesLayOutInsideTheTrimsAndTheSawTakesThemOffFirst)
{
    for (const Search search : kSearches) {
        SCOPED_TRACE(NameOf(search));
        const auto task = kw::CoTask::Create();
        TrimmedRaw(*task, 1000, 600, {15, 5, 10, 20});
        AddMixedParts(*task);
        // Exactly the board inside the trims; one more in X is too large.
        AddPart(*task, "Whole", 980, 570, 1);
        AddPart(*task, "Wide", 981, 100, 1);
        CalcSession session(task);
        const auto left = session.UnplaceableParts();
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].Index, 4);
        EXPECT_EQ(left[0].Why, TUnplaceablePart::Reason::TooLarge);

        ASSERT_NO_FATAL_FAILURE(Optimise(task, search));
        EXPECT_EQ(PiecesPlaced(*task), 5 + 7 + 4 + 1);
        // Across the shorter side first: the top and bottom trims along the
        // whole board, then the left and right ones between them; each kerf
        // of 4 lies inside its trim.
        ExpectLayoutsInsideTheTrims(*task, [](const cutstats::Rect&) {
            return std::vector<cutstats::SawCut>{
                {false, 6, 0, 1000, 1}, {false, 580, 0, 1000, 1}, {true, 11, 10, 580, 1}, {true, 995, 10, 580, 1}};
        });
    }
}

TEST(TrimsTest, AnUnlimitedBoardHasNoFarTrim)
{
    for (const Search search : kSearches) {
        SCOPED_TRACE(NameOf(search));
        const auto task = kw::CoTask::Create();
        TrimmedRaw(*task, 500, -1, {10, 10, 25, 50});
        AddMixedParts(*task);
        ASSERT_NO_FATAL_FAILURE(Optimise(task, search));
        EXPECT_EQ(PiecesPlaced(*task), 5 + 7 + 4);
        // The board ends where its parts do, so it has the top, left and
        // right trims only, the ones across its shorter side first.
        ExpectLayoutsInsideTheTrims(*task, [](const cutstats::Rect& board) {
            const auto bottom = static_cast<int32_t>(board.bottom());
            if (board.xSize < board.ySize)
                return std::vector<cutstats::SawCut>{
                    {true, 6, 0, bottom, 1}, {true, 490, 0, bottom, 1}, {false, 21, 10, 490, 1}};
            return std::vector<cutstats::SawCut>{
                {false, 21, 0, 500, 1}, {true, 6, 25, bottom, 1}, {true, 490, 25, bottom, 1}};
        });
    }
}

// FNV-1a of the task file the task saves to.
uint64_t SavedFileHash(const kw::ITask& task)
{
    const auto path = std::filesystem::temp_directory_path() / ("kw-old-task-" + std::to_string(::getpid()) + ".vnt");
    task.SaveToFile(path.string());
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : bytes)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// A task file written before bands and trims existed is optimised into the
// very file it was optimised into before (hashes recorded then; the best
// search's again since the materials share its work limit by their pieces
// wanted instead of passing on what one leaves, and since its last step cuts
// the same five boards with four patterns instead of five).
TEST(OldTaskTest, OptimisesIntoTheSameFileAsBefore)
{
    const std::pair<Search, uint64_t> cases[] = {{Search::Beam, 6105110708895839630u},
                                                 {Search::Best, 4265622012887964196u}};
    for (const auto& [search, expected] : cases) {
        SCOPED_TRACE(NameOf(search));
        const auto task = kw::CoTask::Create();
        task->LoadFromFile(KW_TEST_DATA_DIR "/OldTask.vnt");
        ASSERT_NO_FATAL_FAILURE(Optimise(task, search));
        EXPECT_EQ(SavedFileHash(*task), expected);
    }
}

}  // namespace
}  // namespace vorncalc
