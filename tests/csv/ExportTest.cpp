/*
 * Checks the lists that a task writes as CSV, against exact text or by reading them back through
 * ImportCsvFile. The round trips share one path: save a task without the lists under test as
 * task.vnt in a temporary folder, export from the full task, import into that file, load it afresh
 * and compare. Since the reloaded file is compared, the saving of the task is covered too. Other
 * tests build small tasks whose figures can be worked out by hand, and the layout test takes its
 * expected rows from cutstats.
 */
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "contract/Bands.h"
#include "csv/FormulaGuard.h"
#include "csv/ListExport.h"
#include "csv/ListImport.h"
#include "cutstats/CutTree.h"

namespace csv {
namespace {

// The sample task's lists, written and read back into the same task
// emptied of them, come back as they were.
// In both styles: ',' and '.', and ';' and ',' for a decimal comma.
TEST(ExportTest, TheSampleListsSurviveARoundTrip) {
    // One folder serves the four passes. task.vnt is saved anew in each of them before the import,
    // so no pass starts from the result of the one before.
    kw::test::TempDir dir;
    for (const CsvStyle style : {CsvStyle{}, StyleFor({",", "."})})
    for (const ListKind kind : {ListKind::Parts, ListKind::Raws}) {
        SCOPED_TRACE(std::string(kind == ListKind::Parts ? "parts " : "raws ") + style.separator);
        // Loaded afresh in each pass, because the raws and the part added below would otherwise
        // pile up.
        const auto sample = kw::CoTask::Create();
        sample->LoadFromFile(KW_SAMPLE_TASK);
        // Values at the edges of what the lists hold.
        const auto empty = sample->Raws()->Add(), roll = sample->Raws()->Add();
        // Both new raws start as copies of the sample's first raw, so that they differ from an
        // ordinary one just in the values set here. The sample must hold at least one raw, and one
        // part for the strip below.
        empty->Assign(*sample->Raws()->Item(0));
        empty->setStockNumber(0);
        roll->Assign(*sample->Raws()->Item(0));
        // -1 means unlimited, for a size as for a stock, while the stock of 0 above means that
        // none is left. The list has to keep the two apart.
        roll->setYSize(-1);
        roll->setStockNumber(-1);
        roll->setCutWidth(32);
        roll->setMinCutSize(0);
        roll->setUseFirst(true);
        const auto strip = sample->Parts()->Add();
        strip->Assign(*sample->Parts()->Item(0));
        // The leading '-', the comma and the quotes put both the formula guard and the CSV quoting
        // to work; the name must come back without either.
        strip->setName("-Spacer, 12 \"thin\"");
        strip->setPlanNumber(-1);
        strip->setDirYX(false);
        const auto target = kw::CoTask::Create();
        target->Assign(*sample);
        // Jobs point to raws and parts by index, so they go before the list those indexes refer to
        // is emptied.
        target->Jobs()->Clear();
        // Other defaults than the raws' own, so that a kerf lost on the way shows.
        target->setDefaultCutWidth(0);
        target->setDefaultMinCutSize(0);
        (kind == ListKind::Parts ? target->Parts()->Clear() : target->Raws()->Clear());
        // The import works on a task file and not on a task in memory, so the target has to be
        // saved before it.
        target->SaveToFile(dir.file("task.vnt"));
        // The {} stands where the Cuts and Layout tests below pass the smallest offcut to count.
        const std::string csv =
            ExportCsv(*sample, kind == ListKind::Parts ? ExportKind::Parts : ExportKind::Raws, {}, style);
        ImportCsvFile(dir.write("list.csv", csv), dir.file("task.vnt"), kind);

        const auto back = kw::CoTask::Create();
        back->LoadFromFile(dir.file("task.vnt"));
        if (kind == ListKind::Parts) {
            // An ASSERT, because the loop runs to the sample's count and would ask a shorter list
            // for items it does not have.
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

// The inch sample with feet: its lists are written in feet, inches and
// sixteenths and read back to the same internal units; a length between
// sixteenths or a negative one is refused naming what to write.
TEST(ExportTest, AnInchTaskWritesFractionsAndReadsThemBack) {
    kw::test::TempDir dir;
    const auto sample = kw::CoTask::Create();
    sample->LoadFromFile(KW_INCH_SAMPLE_TASK);
    // With feet on, a length of 71 1/4 inches is written as 5' 11 1/4", since 5 x 12 + 11 1/4 = 71
    // 1/4.
    sample->setLengthInFeet(true);
    const auto target = kw::CoTask::Create();
    target->Assign(*sample);
    target->Jobs()->Clear();
    target->Parts()->Clear();
    target->SaveToFile(dir.file("task.vnt"));
    const std::string csv = ExportCsv(*sample, ExportKind::Parts, {});
    // The inch mark is itself a quote character, so such a field is put in quotes and its mark
    // doubled: 11 1/4" is written as "11 1/4""" in the list.
    EXPECT_NE(csv.find(",Side,Birch plywood 3/4,\"5' 11 1/4\"\"\",\"11 1/4\"\"\",\"3/4\"\"\",2,"), std::string::npos) << csv;
    ImportCsvFile(dir.write("list.csv", csv), dir.file("task.vnt"), ListKind::Parts);
    const auto back = kw::CoTask::Create();
    back->LoadFromFile(dir.file("task.vnt"));
    ASSERT_EQ(back->Parts()->Count(), sample->Parts()->Count());
    for (int32_t i = 0; i < sample->Parts()->Count(); ++i) {
        const auto a = sample->Parts()->Item(i), b = back->Parts()->Item(i);
        // Compares internal units and not the written text, so a length that lost even one unit on
        // the way would show.
        EXPECT_EQ(std::tuple(b->XSize(), b->YSize(), b->ZSize()), std::tuple(a->XSize(), a->YSize(), a->ZSize()))
            << a->Name();
    }

    const std::string before = dir.read("task.vnt");
    // 23.7 inches are 379.2 sixteenths, so the message offers the neighbours 379 and 380, which
    // are 23 11/16 and 23 3/4 inches or, in feet, 1' 11 11/16" and 1' 11 3/4". 23 1/32 inches are
    // 368.5 sixteenths and fall between two as well.
    const struct {
        std::string csv, message;
    } refused[] = {
        {"name,length,width\nA,23.7,11\n",
         "line 2, column 2: (length) '23.7' is no whole number of 1/16 inch: write 1' 11 11/16\" or 1' 11 3/4\""},
        {"name,length,width\nA,23 1/32,11\n", "line 2, column 2: (length) '23 1/32' is no whole number of 1/16"},
        {"name,length,width\nA,-1 1/2,11\n", "line 2, column 2: (length) '-1 1/2' is negative"},
        {"name,length,width\nA,1' x,11\n", "line 2, column 2: (length) '1' x' is not a length"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.csv);
        try {
            ImportCsvFile(dir.write("in.csv", c.csv), dir.file("task.vnt"), ListKind::Parts);
            ADD_FAILURE() << "imported";
        } catch (const CsvError& e) {
            // Just the start is compared, so a message may go on after the expected text, for
            // example with what to write instead.
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
        }
        // The file still holds the parts imported above. A refused list must leave it byte for
        // byte as it was, which also keeps the cases independent of their order.
        EXPECT_EQ(dir.read("task.vnt"), before);
    }
}

// A task with three bands, parts banded on different edges and one trimmed
// raw: its bands, parts and raws lists read into a task without them give
// the same bands with their sizes, the same band on each edge and the same
// trims, whether the bands list comes first or after the parts (which add
// their bands with thickness 0 and say so).
TEST(ExportTest, BandsAndTrimsSurviveARoundTripInEitherOrder) {
    const auto task = kw::CoTask::Create();
    // Ten units make a millimetre: thickness 20 is 2 mm and a size of 7000 is 700 mm.
    task->setScale(10);
    task->setDecimals(1);
    task->setLengthUnit("mm");
    for (const auto& [name, thickness, width, extra] :
         {std::tuple("ABS 2 mm white", 20, 230, 300), std::tuple("ABS 1 mm oak", 10, 230, 300),
          std::tuple("Veneer 0.6", 6, 240, 0)}) {
        const auto b = task->Bands()->Add();
        b->setName(name);
        b->setThickness(thickness);
        b->setWidth(width);
        b->setExtraLength(extra);
    }
    // Numbers are band indexes, -1 is an edge without a band. The parts use all three bands but
    // not in the order of the task, so a file that gets its parts first may hold the bands at
    // other indexes.
    const kw::EdgeBands edges[] = {{0, 0, -1, -1}, {2, -1, 1, 1}, {-1, -1, -1, -1}};
    for (const kw::EdgeBands& e : edges) {
        const auto p = task->Parts()->Add();
        // Count() already includes the part just added, so the names start at "Part 1".
        p->setName("Part " + std::to_string(task->Parts()->Count()));
        p->setXSize(7000);
        p->setYSize(4000);
        p->setBandTop(e.top);
        p->setBandBottom(e.bottom);
        p->setBandLeft(e.left);
        p->setBandRight(e.right);
    }
    // The first raw has no trim. The second gets 100 on the left, 50 on the right and 100 at the
    // top, uneven values that would show if left and right were swapped.
    for (const int32_t trim : {0, 100}) {
        const auto r = task->Raws()->Add();
        r->setXSize(28000);
        r->setYSize(20700);
        r->setTrimLeft(trim);
        r->setTrimRight(trim / 2);
        r->setTrimTop(trim);
    }
    kw::test::TempDir dir;
    for (const CsvStyle style : {CsvStyle{}, StyleFor({",", "."})})
    for (const bool bandsFirst : {true, false}) {
        SCOPED_TRACE(std::string(bandsFirst ? "bands first " : "parts first ") + style.separator);
        const std::string bands = dir.write("bands.csv", ExportCsv(*task, ExportKind::Bands, {}, style));
        const std::string parts = dir.write("parts.csv", ExportCsv(*task, ExportKind::Parts, {}, style));
        const std::string raws = dir.write("raws.csv", ExportCsv(*task, ExportKind::Raws, {}, style));
        const auto empty = kw::CoTask::Create();
        // Must match the scale of the exported task: the list says 700.0, which becomes 7000 units
        // again only at scale 10.
        empty->setScale(10);
        empty->SaveToFile(dir.file("task.vnt"));
        if (bandsFirst) {
            EXPECT_EQ(ImportCsvFile(bands, dir.file("task.vnt"), ListKind::Bands), std::vector<std::string>{});
        }
        const auto warnings = ImportCsvFile(parts, dir.file("task.vnt"), ListKind::Parts);
        // Read first, the parts name three bands that the task lacks. Two of them are used on more
        // than one edge, yet there is one warning for each band and not for each edge.
        EXPECT_EQ(warnings.size(), bandsFirst ? 0u : 3u);
        if (!bandsFirst) {
            EXPECT_EQ(warnings[0], "the task has no band 'ABS 2 mm white': it is added with thickness 0 "
                                   "(a bands list gives its sizes)");
            // The bands are in the task by now, without sizes. This list has to find them by name
            // and fill the sizes in; if it added them again, the count of 3 below would fail.
            ImportCsvFile(bands, dir.file("task.vnt"), ListKind::Bands);
        }
        ImportCsvFile(raws, dir.file("task.vnt"), ListKind::Raws);

        const auto back = kw::CoTask::Create();
        back->LoadFromFile(dir.file("task.vnt"));
        // (The parts list adds its bands in the order it names them.)
        const auto bandNamed = [&](const std::string& name) {
            for (int32_t i = 0; i < back->Bands()->Count(); ++i)
                if (back->Bands()->Item(i)->Name() == name) return back->Bands()->Item(i);
            // Null for a missing band, so that the ASSERT_TRUE below can name it before anything
            // is read from it.
            return std::shared_ptr<kw::IBand>();
        };
        ASSERT_EQ(back->Bands()->Count(), 3);
        for (int32_t i = 0; i < 3; ++i) {
            const auto a = task->Bands()->Item(i), b = bandNamed(a->Name());
            ASSERT_TRUE(b) << a->Name();
            EXPECT_EQ(std::tuple(b->Thickness(), b->Width(), b->ExtraLength()),
                      std::tuple(a->Thickness(), a->Width(), a->ExtraLength()));
        }
        // Edges are compared by the name of their band, as the same band may have another index in
        // the reloaded task. An edge without a band gives an empty name.
        const auto edgeNames = [](const kw::ITask& t, const kw::IPart& p) {
            const auto name = [&t](int32_t band) { return band < 0 ? std::string() : t.Bands()->Item(band)->Name(); };
            return std::vector{name(p.BandTop()), name(p.BandBottom()), name(p.BandLeft()), name(p.BandRight())};
        };
        ASSERT_EQ(back->Parts()->Count(), 3);
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(edgeNames(*back, *back->Parts()->Item(i)), edgeNames(*task, *task->Parts()->Item(i))) << i;
        ASSERT_EQ(back->Raws()->Count(), 2);
        for (int32_t i = 0; i < 2; ++i) {
            const auto a = task->Raws()->Item(i), b = back->Raws()->Item(i);
            EXPECT_EQ(std::tuple(b->TrimLeft(), b->TrimRight(), b->TrimTop(), b->TrimBottom()),
                      std::tuple(a->TrimLeft(), a->TrimRight(), a->TrimTop(), a->TrimBottom()));
        }
    }
    // A task without bands and trims writes its lists as before.
    task->Bands()->Clear();
    // Clearing the list is half of the work, as the parts' edges hold band indexes too. Index 0 is
    // given each time, since after a deletion the next band moves down to it.
    for (int32_t i = 0; i < 3; ++i) kw::BandDeleted(*task, 0);
    // Raw 1 is the trimmed one. With it gone no raw has a trim, and the columns for them must
    // disappear.
    task->Raws()->Delete(1);
    // No part name here contains "Band", so finding the word would mean that a band column was
    // written.
    EXPECT_EQ(ExportCsv(*task, ExportKind::Parts, {}).find("Band"), std::string::npos);
    EXPECT_EQ(ExportCsv(*task, ExportKind::Raws, {}).find("Trim"), std::string::npos);
}

// Band A on the top and left edges of a 600 x 400 door, two doors a board on
// three boards: 6 pieces, 12 edges, 6 x (600 + 30) + 6 x (400 + 30) mm.
TEST(ExportTest, TheBandsListGivesEachBandsSizesEdgesPiecesAndMetres) {
    const auto task = kw::CoTask::Create();
    task->setScale(1);
    task->setDecimals(0);
    task->setLengthUnit("mm");
    // "Oak" is put on no edge, but it must still get its row, with zeros for edges, pieces and
    // metres.
    for (const auto& [name, thickness, width, extra] : {std::tuple("ABS", 2, 23, 30), std::tuple("Oak", 1, 0, 0)}) {
        const auto b = task->Bands()->Add();
        b->setName(name);
        b->setThickness(thickness);
        b->setWidth(width);
        b->setExtraLength(extra);
    }
    task->Raws()->Add()->setXSize(2000);
    const auto door = task->Parts()->Add();
    door->setXSize(600);
    door->setYSize(400);
    door->setBandTop(0);
    door->setBandLeft(0);
    const auto job = task->Jobs()->Add();
    job->setRawIndex(0);
    job->setRepeat(3);
    // The cuts are given no sizes: the band lengths follow from the door's own 600 x 400.
    for (int i = 0; i < 2; ++i) job->Cuts()->Add()->setPartIndex(0);
    // 6 x 630 + 6 x 430 = 6360 mm, written as 6.36. Metres keep two decimals although this task
    // shows its lengths with none.
    EXPECT_EQ(ExportCsv(*task, ExportKind::Bands, {}),
              "\xEF\xBB\xBF"
              "Name,Thickness,Width,Extra length,Edges,Pieces,Metres\r\n"
              "ABS,2,23,30,12,6,6.36\r\n"
              "Oak,1,0,0,0,0,0.00\r\n");
    // Where numbers have a decimal comma, so have the metres.
    EXPECT_EQ(ExportCsv(*task, ExportKind::Bands, {}, StyleFor({",", "."})),
              "\xEF\xBB\xBF"
              "Name;Thickness;Width;Extra length;Edges;Pieces;Metres\r\n"
              "ABS;2;23;30;12;6;6,36\r\n"
              "Oak;1;0;0;0;0;0,00\r\n");
}

// Two 1000 x 500 oak boards at 40.00, each with a 400 x 500 door (one cut of
// 500 mm at 0.50 a metre) banded on top (400 mm at 1.25 a metre).
TEST(ExportTest, TheCostsListGivesEachMaterialsCostsAndTheTotal) {
    const auto task = kw::CoTask::Create();
    task->setScale(1);
    task->setDecimals(0);
    task->setCurrency("EUR");
    task->setCutPrice(0.5);
    task->Bands()->Add()->setPrice(1.25);
    const auto raw = task->Raws()->Add();
    raw->setSpec("Oak");
    raw->setZSize(19);
    raw->setXSize(1000);
    raw->setYSize(500);
    raw->setPrice(40);
    const auto door = task->Parts()->Add();
    door->setXSize(400);
    door->setYSize(500);
    door->setBandTop(0);
    const auto job = task->Jobs()->Add();
    job->setRawIndex(0);
    job->setRepeat(2);
    const auto cut = job->Cuts()->Add();
    cut->setPartIndex(0);
    cut->setXSize(400);
    cut->setYSize(500);
    // Two boards at 40.00 cost 80.00. The band is 2 x 400 mm = 0.80 m at 1.25, which is 1.00, and
    // the cuts are 2 x 500 mm = 1.00 m at 0.50, which is 0.50. Together that is 81.50.
    const std::string row = "Oak,19,2,0,80.00,0.80,1.00,1.00,0.50,81.50\r\n";
    // substr(6) drops "Oak,19" but keeps the comma after it, so the last line starts
    // "Total,,2,0,": a total has no thickness.
    EXPECT_EQ(ExportCsv(*task, ExportKind::Costs, {}),
              "\xEF\xBB\xBF"
              "Material,Thickness,Boards,Remnants,Boards cost (EUR),Band metres,Band cost (EUR),Cut metres,"
              "Cut cost (EUR),Total (EUR)\r\n" +
                  row + "Total," + row.substr(6));
}

TEST(ExportTest, FieldsAreQuotedOnlyWhereASpreadsheetNeedsIt) {
    // A comma, a quote or a line break puts a field in quotes. The break inside the field stays LF
    // while the line itself ends with CR LF, and the empty last field leaves just its comma.
    EXPECT_EQ(CsvLine({"plain", "a,b", "say \"hi\"", "two\nlines", ""}),
              "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\r\n");
}

TEST(ExportTest, CellsASpreadsheetWouldRunAreGuardedAndComeBackAsTheyWere) {
    // A sign before a plain number, as in -5 or +3, is no formula and stays a number for the
    // spreadsheet, while a lone "-" or +A1 is guarded. Text that already has a ' before a formula
    // gets a second one, so that taking one off restores it.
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
        // The way back removes just what the guard added: ''=already loses one ', but 'quoted was
        // never guarded and keeps its own.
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
    // The guard goes on before the CSV quoting, so the ' stands inside the quotes. '@Oak is
    // guarded without being quoted, as it holds nothing that needs quotes.
    EXPECT_NE(csv.find("\r\n1,\"'=HYPERLINK(\"\"http://x.test\"\",\"\"open\"\")\",'@Oak,"), std::string::npos) << csv;
    const auto empty = kw::CoTask::Create();
    empty->SaveToFile(dir.file("task.vnt"));
    ImportCsvFile(dir.write("parts.csv", csv), dir.file("task.vnt"), ListKind::Parts);
    const auto back = kw::CoTask::Create();
    back->LoadFromFile(dir.file("task.vnt"));
    ASSERT_EQ(back->Parts()->Count(), 1);
    // The guard belongs to the CSV alone; the name in the task must be free of it.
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
    // The parts get names but no sizes, because the lengths in the cut list come from the cuts set
    // below.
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
        // B is 20 x 20, so its sizes cannot tell that it is turned; the last column has to come
        // from the direction.
        cut->setDirection(turned ? kw::kDirYX : kw::kDirXY);
    }
    // The cut below the parts is 100 long and those to the right of A and B are 20 each: 3 cuts
    // and 140 a board, 6 and 280 for both. {30, 10} still counts the 100 × 10 strip, which is just
    // 10 wide.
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
    // The offcut text is quoted in this style as well, while a plain length such as 280,0 is not.
    EXPECT_NE(german.find("Total;;;;6;280,0;\"100,0 × 10,0 (2), 40,0 × 20,0 (2)\"\r\n"), std::string::npos) << german;
}

// The Kitchen sample's layout: per job a row for each of its cuts, at the
// place and size the cut tree takes it (with the raw's number and the
// turn), then one for each offcut that the saw figures count.
TEST(ExportTest, TheLayoutHasARowPerCutThenPerOffcutOfEachJob) {
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(KW_KITCHEN_TASK);
    task->Refresh();
    const cutstats::MinOffcut min{300, 100};
    const std::vector<Table> tables = ExportTables(*task, ExportKind::Layout, min);
    ASSERT_EQ(tables.size(), 1u);
    const std::vector<Row>& rows = tables[0].rows;
    // A cell without a number reads as -1, which is no position or size of a cut, so a missing
    // figure fails the comparison.
    const auto at = [](const Row& row, size_t c) { return row.at(c).number.value_or(-1); };
    // Row 0 holds the headers. r runs on through the jobs without being reset, as the table lists
    // them one after the other.
    size_t r = 1, offcuts = 0;
    const double scale = task->Scale();
    for (int32_t j = 0; j < task->Jobs()->Count(); ++j) {
        const auto job = task->Jobs()->Item(j);
        const auto boxes = cutstats::CutBoxes(*job);
        // The rows a job should have, in order: the boxes of its cuts, then its counted offcuts.
        // The loop below tells the two apart by whether i is still below boxes.size().
        std::vector<cutstats::Rect> expected = boxes;
        const auto kept = cutstats::JobSawStats(*task, j, min).offcuts;
        expected.insert(expected.end(), kept.begin(), kept.end());
        offcuts += kept.size();
        for (size_t i = 0; i < expected.size(); ++i, ++r) {
            SCOPED_TRACE("job " + std::to_string(j + 1) + " row " + std::to_string(i + 1));
            // Stops the test before rows[r] could be read past the end of a table that is too
            // short.
            ASSERT_LT(r, rows.size());
            const Row& row = rows[r];
            const bool part = i < boxes.size();
            EXPECT_EQ(row[0].text, job->Name());
            EXPECT_EQ(at(row, 1), job->Repeat());
            // Raws are counted from 0 in the task and from 1 in the list.
            EXPECT_EQ(at(row, 2), job->RawIndex() + 1);
            EXPECT_EQ(row[4].text, part ? "part" : "offcut");
            const cutstats::Rect& e = expected[i];
            // The cells hold display lengths and the boxes internal units, hence the division by
            // the scale.
            EXPECT_EQ(std::tuple(at(row, 7), at(row, 8), at(row, 9), at(row, 10)),
                      std::tuple(e.x / scale, e.y / scale, e.xSize / scale, e.ySize / scale));
            if (!part) continue;
            // The boxes come in the order of the cuts, so i is the index of the cut too. Offcut
            // rows have left the loop body above, having no part or direction to compare.
            const auto cut = job->Cuts()->Item(static_cast<int32_t>(i));
            EXPECT_EQ(row[5].text, task->Parts()->Item(cut->PartIndex())->Mark());
            EXPECT_EQ(row[11].text, cut->Direction() == kw::kDirYX ? "yes" : "no");
        }
    }
    // r must stop right at the end, otherwise the table has rows beyond those expected.
    EXPECT_EQ(r, rows.size());
    // Without a single offcut the checks of offcut rows would pass by never running.
    EXPECT_GT(offcuts, 0u);
    // The CSV has the same rows with the decimal comma where asked.
    const std::string csv = ExportCsv(*task, ExportKind::Layout, min, StyleFor({",", "."}));
    EXPECT_NE(csv.find("Job 1;1;1;White 2800 x 2070;part;14;Tall side;10,0;10,0;2098,0;558,0;no\r\n"),
              std::string::npos) << csv.substr(0, 300);
}

}  // namespace
}  // namespace csv
