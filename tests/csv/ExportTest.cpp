/*
 * Checks the CSV export in three ways: a round trip of the part and raw lists through the import,
 * the quoting of single fields, and the full text of a cut list. The round trip goes through a
 * task file in a temporary directory, because the import works on a file, and compares what is
 * loaded back with the sample. The cut list test builds its task in memory, with numbers small
 * enough to check by hand.
 */
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "csv/ListExport.h"
#include "csv/ListImport.h"

namespace csv {
namespace {

// The sample task's lists, written and read back into the same task
// emptied of them, come back as they were.
TEST(ExportTest, TheSampleListsSurviveARoundTrip) {
    kw::test::TempDir dir;
    for (const ListKind kind : {ListKind::Parts, ListKind::Raws}) {
        SCOPED_TRACE(kind == ListKind::Parts ? "parts" : "raws");
        const auto sample = kw::CoTask::Create();
        sample->LoadFromFile(KW_SAMPLE_TASK);
        const auto empty = kw::CoTask::Create();
        empty->Assign(*sample);
        // Jobs refer to raws and parts by index, so they are cleared along with the list they
        // point into.
        empty->Jobs()->Clear();
        (kind == ListKind::Parts ? empty->Parts()->Clear() : empty->Raws()->Clear());
        empty->SaveToFile(dir.file("task.vnt"));
        const std::string csv =
            ExportCsv(*sample, kind == ListKind::Parts ? ExportKind::Parts : ExportKind::Raws, {});
        // The import changes task.vnt itself, which is why the result is loaded from that file
        // below.
        ImportCsvFile(dir.write("list.csv", csv), dir.file("task.vnt"), kind);

        const auto back = kw::CoTask::Create();
        back->LoadFromFile(dir.file("task.vnt"));
        if (kind == ListKind::Parts) {
            // Ends the test on a count mismatch, before the loop asks for an item that back does
            // not have.
            ASSERT_EQ(back->Parts()->Count(), sample->Parts()->Count());
            for (int32_t i = 0; i < sample->Parts()->Count(); ++i) {
                const auto a = sample->Parts()->Item(i), b = back->Parts()->Item(i);
                EXPECT_EQ(b->Name(), a->Name());
                EXPECT_EQ(b->Spec(), a->Spec());
                EXPECT_EQ(std::tuple(b->XSize(), b->YSize(), b->ZSize()), std::tuple(a->XSize(), a->YSize(), a->ZSize()));
                EXPECT_EQ(b->PlanNumber(), a->PlanNumber());
                EXPECT_EQ(b->DirYX(), a->DirYX());
            }
        } else {
            ASSERT_EQ(back->Raws()->Count(), sample->Raws()->Count());
            for (int32_t i = 0; i < sample->Raws()->Count(); ++i) {
                const auto a = sample->Raws()->Item(i), b = back->Raws()->Item(i);
                EXPECT_EQ(std::tuple(b->Name(), b->Spec(), b->XSize(), b->YSize(), b->ZSize(), b->StockNumber()),
                          std::tuple(a->Name(), a->Spec(), a->XSize(), a->YSize(), a->ZSize(), a->StockNumber()));
            }
        }
    }
}

TEST(ExportTest, FieldsAreQuotedOnlyWhereASpreadsheetNeedsIt) {
    // A comma, a quote or a line break calls for quotes, and a quote inside is doubled. The empty
    // last field adds nothing, so the line ends in a comma and CRLF.
    EXPECT_EQ(CsvLine({"plain", "a,b", "say \"hi\"", "two\nlines", ""}),
              "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\r\n");
}

// One job of two boards: A and B side by side, a strip of waste below.
//   AAAABB....
//   AAAABB....
//   ..........
TEST(ExportTest, TheCutListEndsWithTheSawFiguresOfEachJobAndTheTask) {
    const auto task = kw::CoTask::Create();
    // With scale 1 and no decimals, the sizes set below appear in the export as the same whole
    // numbers.
    task->setScale(1);
    task->setDecimals(0);
    const auto raw = task->Raws()->Add();
    raw->setName("Board");
    raw->setXSize(100);
    raw->setYSize(30);
    for (const char* name : {"A", "B"}) task->Parts()->Add()->setName(name);
    const auto job = task->Jobs()->Add();
    job->setName("Job 1");
    job->setRawIndex(0);
    job->setRepeat(2);
    // Part index, X, X size and turned. A takes X 0 to 40 and B 40 to 60, both 20 high, on the 100
    // by 30 board.
    for (const auto& [part, x, w, turned] : {std::tuple(0, 0, 40, false), std::tuple(1, 40, 20, true)}) {
        const auto cut = job->Cuts()->Add();
        cut->setPartIndex(part);
        cut->setX(x);
        cut->setXSize(w);
        cut->setYSize(20);
        cut->setDirection(turned ? kw::kDirYX : kw::kDirXY);
    }
    // Each board takes one cut along its full 100 and two of 20, at X 40 and 60: 3 cuts, 140 long,
    // doubled by the repeat to 6 and 280. What is left is 100 × 10 below the parts (30 - 20) and
    // 40 × 20 beside B (100 - 60), two of each. Part No. is the part index plus one. With a single
    // job, the total repeats its figures.
    EXPECT_EQ(ExportCsv(*task, ExportKind::Cuts, {30, 10}),
              "\xEF\xBB\xBF"
              "Job,Board,Repeat,Part No.,Part,X,Y,Length,Width,Turned\r\n"
              "Job 1,Board,2,1,A,0,0,40,20,no\r\n"
              "Job 1,Board,2,2,B,40,0,20,20,yes\r\n"
              "\r\n"
              "Job,Boards,Saw cuts per board,Cut length per board,Saw cuts,Cut length,Offcuts\r\n"
              "Job 1,2,3,140,6,280,\"100 × 10 (2), 40 × 20 (2)\"\r\n"
              "Total,,,,6,280,\"100 × 10 (2), 40 × 20 (2)\"\r\n");
}

}  // namespace
}  // namespace csv
