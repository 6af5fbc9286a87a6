#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "csv/FormulaGuard.h"
#include "csv/ListExport.h"
#include "csv/ListImport.h"

namespace csv {
namespace {

// The sample task's lists, written and read back into the same task
// emptied of them, come back as they were.
// In both styles: ',' and '.', and ';' and ',' for a decimal comma.
TEST(ExportTest, TheSampleListsSurviveARoundTrip) {
    kw::test::TempDir dir;
    for (const CsvStyle style : {CsvStyle{}, StyleFor({",", "."})})
    for (const ListKind kind : {ListKind::Parts, ListKind::Raws}) {
        SCOPED_TRACE(std::string(kind == ListKind::Parts ? "parts " : "raws ") + style.separator);
        const auto sample = kw::CoTask::Create();
        sample->LoadFromFile(KW_SAMPLE_TASK);
        // Values at the edges of what the lists hold.
        const auto empty = sample->Raws()->Add(), roll = sample->Raws()->Add();
        empty->Assign(*sample->Raws()->Item(0));
        empty->setStockNumber(0);
        roll->Assign(*sample->Raws()->Item(0));
        roll->setYSize(-1);
        roll->setStockNumber(-1);
        roll->setCutWidth(32);
        roll->setMinCutSize(0);
        roll->setUseFirst(true);
        const auto strip = sample->Parts()->Add();
        strip->Assign(*sample->Parts()->Item(0));
        strip->setName("-Spacer, 12 \"thin\"");
        strip->setPlanNumber(-1);
        strip->setDirYX(false);
        const auto target = kw::CoTask::Create();
        target->Assign(*sample);
        target->Jobs()->Clear();
        // Other defaults than the raws' own, so that a kerf lost on the way shows.
        target->setDefaultCutWidth(0);
        target->setDefaultMinCutSize(0);
        (kind == ListKind::Parts ? target->Parts()->Clear() : target->Raws()->Clear());
        target->SaveToFile(dir.file("task.vnt"));
        const std::string csv =
            ExportCsv(*sample, kind == ListKind::Parts ? ExportKind::Parts : ExportKind::Raws, {}, style);
        ImportCsvFile(dir.write("list.csv", csv), dir.file("task.vnt"), kind);

        const auto back = kw::CoTask::Create();
        back->LoadFromFile(dir.file("task.vnt"));
        if (kind == ListKind::Parts) {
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
                EXPECT_EQ(std::tuple(b->Name(), b->Spec(), b->XSize(), b->YSize(), b->ZSize(), b->StockNumber(),
                                     b->CutWidth(), b->MinCutSize(), b->UseFirst()),
                          std::tuple(a->Name(), a->Spec(), a->XSize(), a->YSize(), a->ZSize(), a->StockNumber(),
                                     a->CutWidth(), a->MinCutSize(), a->UseFirst()));
            }
        }
    }
}

TEST(ExportTest, FieldsAreQuotedOnlyWhereASpreadsheetNeedsIt) {
    EXPECT_EQ(CsvLine({"plain", "a,b", "say \"hi\"", "two\nlines", ""}),
              "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\r\n");
}

TEST(ExportTest, CellsASpreadsheetWouldRunAreGuardedAndComeBackAsTheyWere) {
    const struct {
        std::string cell, written;
    } cases[] = {
        {"=1+1", "'=1+1"},
        {"=HYPERLINK(\"http://x.test\",\"open\")", "'=HYPERLINK(\"http://x.test\",\"open\")"},
        {"+A1", "'+A1"},
        {"-", "'-"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"\tTab", "'\tTab"},
        {"\rCR", "'\rCR"},
        {"'=already", "''=already"},
        {"-5", "-5"},
        {"-2.5", "-2.5"},
        {"+3", "+3"},
        {"'quoted", "'quoted"},
        {"Side = top", "Side = top"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(GuardFormula(c.cell), c.written);
        EXPECT_EQ(UnguardFormula(c.written), c.cell);
    }

    kw::test::TempDir dir;
    const auto task = kw::CoTask::Create();
    const auto part = task->Parts()->Add();
    part->setName("=HYPERLINK(\"http://x.test\",\"open\")");
    part->setSpec("@Oak");
    part->setXSize(100);
    part->setYSize(50);
    const std::string csv = ExportCsv(*task, ExportKind::Parts, {});
    EXPECT_NE(csv.find("\r\n1,\"'=HYPERLINK(\"\"http://x.test\"\",\"\"open\"\")\",'@Oak,"), std::string::npos) << csv;
    const auto empty = kw::CoTask::Create();
    empty->SaveToFile(dir.file("task.vnt"));
    ImportCsvFile(dir.write("parts.csv", csv), dir.file("task.vnt"), ListKind::Parts);
    const auto back = kw::CoTask::Create();
    back->LoadFromFile(dir.file("task.vnt"));
    ASSERT_EQ(back->Parts()->Count(), 1);
    EXPECT_EQ(back->Parts()->Item(0)->Name(), part->Name());
    EXPECT_EQ(back->Parts()->Item(0)->Spec(), "@Oak");
}

// One job of two boards: A and B side by side, a strip of waste below.
//   AAAABB....
//   AAAABB....
//   ..........
TEST(ExportTest, TheCutListEndsWithTheSawFiguresOfEachJobAndTheTask) {
    const auto task = kw::CoTask::Create();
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
    for (const auto& [part, x, w, turned] : {std::tuple(0, 0, 40, false), std::tuple(1, 40, 20, true)}) {
        const auto cut = job->Cuts()->Add();
        cut->setPartIndex(part);
        cut->setX(x);
        cut->setXSize(w);
        cut->setYSize(20);
        cut->setDirection(turned ? kw::kDirYX : kw::kDirXY);
    }
    EXPECT_EQ(ExportCsv(*task, ExportKind::Cuts, {30, 10}),
              "\xEF\xBB\xBF"
              "Job,Board,Repeat,Part No.,Part,X,Y,Length,Width,Turned\r\n"
              "Job 1,Board,2,1,A,0,0,40,20,no\r\n"
              "Job 1,Board,2,2,B,40,0,20,20,yes\r\n"
              "\r\n"
              "Job,Boards,Saw cuts per board,Cut length per board,Saw cuts,Cut length,Offcuts\r\n"
              "Job 1,2,3,140,6,280,\"100 × 10 (2), 40 × 20 (2)\"\r\n"
              "Total,,,,6,280,\"100 × 10 (2), 40 × 20 (2)\"\r\n");
    // With a decimal comma every length, in the offcuts too, has it.
    task->setDecimals(1);
    const std::string german = ExportCsv(*task, ExportKind::Cuts, {30, 10}, StyleFor({",", "."}));
    EXPECT_NE(german.find("Job 1;Board;2;2;B;40,0;0,0;20,0;20,0;yes\r\n"), std::string::npos) << german;
    EXPECT_NE(german.find("Total;;;;6;280,0;\"100,0 × 10,0 (2), 40,0 × 20,0 (2)\"\r\n"), std::string::npos) << german;
}

}  // namespace
}  // namespace csv
