// What an export to a .cut file has to leave out, and how it says so.
#include "legacy/ExportLosses.h"

#include <gtest/gtest.h>

#include <functional>

namespace legacy {
namespace {

// Two raws, two parts and one job of two cuts, all of it what a .cut file
// keeps and an import brings back.
std::shared_ptr<kw::ITask> keptTask()
{
    const auto task = kw::CoTask::Create();
    // Sizes are in internal units, 100 to the length unit: 244000 is 2440.00. The tests below show
    // that this task loses nothing, so its scale is the one the file gives.
    for (int i = 0; i < 2; ++i) {
        const auto raw = task->Raws()->Add();
        raw->setXSize(244000);
        raw->setYSize(122000);
        raw->setCutWidth(440);
        const auto part = task->Parts()->Add();
        part->setXSize(60000);
        part->setYSize(30000);
    }
    const auto job = task->Jobs()->Add();
    job->setRawIndex(0);
    // The name an import gives the first job. Another one, such as "Job 1", counts as a loss.
    job->setName("作业1");
    // The job has the size of its raw; a different size would be reported under "job sizes".
    job->setXSize(244000);
    job->setYSize(122000);
    for (int i = 0; i < 2; ++i) {
        const auto cut = job->Cuts()->Add();
        cut->setPartIndex(i);
        // The second cut starts one kerf after the first ends: 60000 + 440 = 60440.
        cut->setX(i * 60440);
        cut->setXSize(60000);
        cut->setYSize(30000);
    }
    return task;
}

std::shared_ptr<kw::IRaw> raw(const kw::ITask& t, int i) { return t.Raws()->Item(i); }
std::shared_ptr<kw::IPart> part(const kw::ITask& t, int i) { return t.Parts()->Item(i); }
// Looks only at the first job, the one keptTask makes.
std::shared_ptr<kw::ICut> cut(const kw::ITask& t, int i) { return t.Jobs()->Item(0)->Cuts()->Item(i); }

// Each row changes a fresh keptTask and expects exactly one loss with the given counts, or none if
// all four counts are 0.
TEST(ExportLosses, NamesEachValueTheFileCannotKeepWithTheItemsItAffects)
{
    // The unchanged task must lose nothing; otherwise a loss found below could not be put down to
    // the row's change.
    EXPECT_EQ(FindExportLosses(*keptTask()), std::vector<ExportLoss>{});
    const struct {
        // Only the beginning of the reported text, which may go on with an explanation.
        const char* loss;
        std::function<void(kw::ITask&)> change;
        int64_t raws, parts, cuts, jobs;
    } cases[] = {
        {"materials",
         [](kw::ITask& t) {
             part(t, 0)->setSpec("Oak");
             part(t, 1)->setSpec("Oak");
             raw(t, 1)->setSpec("Birch");
             // A spec of blanks counts as no material, so just one of the two raws is affected.
             raw(t, 0)->setSpec("  ");
         },
         1, 2, 0, 0},
        {"thicknesses", [](kw::ITask& t) { part(t, 1)->setZSize(1800); }, 0, 1, 0, 0},
        {"types other than Rect", [](kw::ITask& t) { raw(t, 0)->setRawType(kw::kTypeCube); }, 1, 0, 0, 0},
        {"orientation limits",
         [](kw::ITask& t) {
             // Forbidding XY and allowing ZY are both lost, hence two parts. The next row forbids
             // YX, which is kept, as the file records whether a part may be turned.
             part(t, 0)->setDirXY(false);
             part(t, 1)->setDirZY(true);
         },
         0, 2, 0, 0},
        {"orientation limits", [](kw::ITask& t) { part(t, 0)->setDirYX(false); }, 0, 0, 0, 0},
        {"grain directions", [](kw::ITask& t) { part(t, 0)->setDirID(1); }, 0, 1, 0, 0},
        {"saw kerfs", [](kw::ITask& t) { raw(t, 1)->setMinCutSize(5000); }, 1, 0, 0, 0},
        {"saw kerfs", [](kw::ITask& t) { raw(t, 0)->setCutLength(1000); }, 1, 0, 0, 0},
        {"raws to use first", [](kw::ITask& t) { raw(t, 1)->setUseFirst(true); }, 1, 0, 0, 0},
        {"board trims",
         [](kw::ITask& t) {
             // Different sides on different raws: a trim on either side makes its raw count once.
             raw(t, 0)->setTrimBottom(1000);
             raw(t, 1)->setTrimLeft(1000);
         },
         2, 0, 0, 0},
        {"edge bands (1 band in the task)",
         [](kw::ITask& t) {
             // The number in the label counts the task's bands, while the parts column counts the
             // parts that use one.
             t.Bands()->Add();
             part(t, 1)->setBandRight(0);
         },
         0, 1, 0, 0},
        // Finished sizes matter only where a part has a band of some thickness.
        {"finished sizes", [](kw::ITask& t) { t.setSizesAreFinished(true); }, 0, 0, 0, 0},
        {"placed sizes", [](kw::ITask& t) { cut(t, 0)->setXSize(59000); }, 0, 0, 1, 0},
        {"placed sizes",
         [](kw::ITask& t) {
             // 30000 x 60000 is the 60000 x 30000 part turned by a quarter, which the file can
             // hold. The 59000 of the row before fits the part in neither orientation, so it is
             // lost.
             cut(t, 1)->setXSize(30000);
             cut(t, 1)->setYSize(60000);
         },
         0, 0, 0, 0},
        {"orientations other than lengthwise", [](kw::ITask& t) { cut(t, 0)->setDirection(kw::kDirXZ); }, 0, 0, 1, 0},
        {"groups",
         [](kw::ITask& t) {
             cut(t, 0)->setGroupId(0);
             cut(t, 0)->setGroupRole(2);
             cut(t, 1)->setGroupId(0);
             cut(t, 1)->setGroupRole(3);
         },
         0, 0, 2, 0},
        {"lying or lifted", [](kw::ITask& t) { cut(t, 1)->setPlaceState(1); }, 0, 0, 1, 0},
        {"job names", [](kw::ITask& t) { t.Jobs()->Item(0)->setName("Job 1"); }, 0, 0, 0, 1},
        {"job sizes", [](kw::ITask& t) { t.Jobs()->Item(0)->setYSize(50000); }, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loss);
        const auto task = keptTask();
        c.change(*task);
        const auto losses = FindExportLosses(*task);
        // A row of zeros stands for a change that the file keeps or that has no effect, so the
        // loss list must stay empty.
        if (c.raws + c.parts + c.cuts + c.jobs == 0) {
            EXPECT_EQ(losses, std::vector<ExportLoss>{}) << "the file keeps this";
            continue;
        }
        // Must stop the test on failure, since the lines below read losses[0].
        ASSERT_EQ(losses.size(), 1u);
        // A find result of 0 means the text starts with the expected words.
        EXPECT_EQ(losses[0].what.find(c.loss), 0u) << losses[0].what;
        EXPECT_EQ(losses[0].raws, c.raws);
        EXPECT_EQ(losses[0].parts, c.parts);
        EXPECT_EQ(losses[0].cuts, c.cuts);
        EXPECT_EQ(losses[0].jobs, c.jobs);
    }
}

// Goes from bands that no part uses to one band on each part, and shows that the two losses count
// parts by different rules.
TEST(ExportLosses, BandsAreNamedAlsoUnusedAndFinishedSizesWhereTheyCutSmaller)
{
    const auto task = keptTask();
    task->Bands()->Add();
    task->Bands()->Add()->setThickness(200);
    // No part uses a band yet, so the loss is named with all its counts at zero.
    EXPECT_EQ(FindExportLosses(*task), (std::vector<ExportLoss>{{"edge bands (2 bands in the task)"}}));
    // Part 0 takes band 0, which has no thickness, and part 1 takes band 1 of thickness 200. Both
    // count as banded, but only part 1 has a cut size that differs from its finished size.
    part(*task, 0)->setBandTop(0);
    part(*task, 1)->setBandLeft(1);
    task->setSizesAreFinished(true);
    const auto losses = FindExportLosses(*task);
    ASSERT_EQ(losses.size(), 2u);
    EXPECT_EQ(losses[0], (ExportLoss{"edge bands (2 bands in the task)", 0, 2}));
    EXPECT_EQ(losses[1].what.find("finished sizes"), 0u);
    EXPECT_EQ(losses[1].parts, 1) << "the band of thickness 0 cuts nothing smaller";
}

TEST(ExportLosses, TheTasksScaleAndDecimalsAreNamedWithWhatTheFileGives)
{
    const auto task = keptTask();
    // With 10 units per length unit, 1000 units mean 100. The file's 100 units per length unit
    // turn the same number into 10, which is the factor of 10 in the warning.
    task->setScale(10);
    task->setDecimals(1);
    const std::string warning = ExportLossesWarning(FindExportLosses(*task));
    EXPECT_NE(warning.find("counts 10 units per length unit, the file 100, so every length read from it is 10 times "
                           "smaller"),
              std::string::npos)
        << warning;
    EXPECT_NE(warning.find("decimals: 1, the file's task shows 2"), std::string::npos) << warning;
}

// Counts of zero are left out, a count of 1 takes the singular, and parts come before raws
// although ExportLoss lists raws first. A loss without counts is its name alone, and the last line
// has no line end.
TEST(ExportLosses, TheWarningHasOneLinePerLossWithItsCounts)
{
    // No losses give an empty text, without the introductory line.
    EXPECT_EQ(ExportLossesWarning({}), "");
    EXPECT_EQ(ExportLossesWarning({{"materials", 1, 3}, {"groups", 0, 0, 2}, {"the length scale"}}),
              "A Lindar 2005 file has no place for all of this task; it is written without:\n"
              "- materials: 3 parts and 1 raw\n"
              "- groups: 2 cuts\n"
              "- the length scale");
}

}  // namespace
}  // namespace legacy
