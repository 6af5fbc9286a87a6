/*
 * Feeds CSV texts in several languages, layouts and code pages to ImportCsvFile and checks what
 * reaches the task, what is warned of and what is refused. The fixture saves a small task file
 * before each test; a test writes its CSV next to it, imports it and loads the task file again, so
 * it is the saved result that is compared. For refused lists the message and the unchanged bytes
 * of the file are checked instead. The mapping tests at the end use no files: they call the
 * guessing and remembering of columns directly.
 */
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "csv/ListImport.h"

namespace csv {
namespace {

// A part as the test compares it: display sizes at scale 10.
struct Part {
    std::string name, material;
    double x, y, z;
    // How many are wanted, -1 for an unlimited number.
    int32_t plan;
    // False where the list says yes to grain or no to rotating, since a part with grain has to
    // keep its direction.
    bool mayTurn;
    // Sizes are compared exactly, so a case may expect only sizes that scale 10 can hold, such as
    // 560.5.
    bool operator==(const Part&) const = default;
};

// gtest finds this by argument lookup, in the namespace of Part, and uses it to show the parts
// when two lists differ.
std::ostream& operator<<(std::ostream& os, const Part& p) {
    return os << p.name << "|" << p.material << "|" << p.x << "x" << p.y << "x" << p.z << "|" << p.plan << "|"
              << p.mayTurn;
}

// A task file holding one part, and the CSV files imported into it.
class ImportTest : public ::testing::Test {
protected:
    // gtest calls this before each test. A test that runs several imports which must not add up
    // calls it again by itself.
    void SetUp() override {
        const auto task = kw::CoTask::Create();
        task->setScale(10);
        task->Parts()->Add()->setName("Existing");
        task->SaveToFile(dir.file("task.vnt"));
    }

    // Imports csv into the task file as it stands and returns the parts behind the first one,
    // which is "Existing". Parts of an earlier import would be returned too unless SetUp() ran in
    // between. A refused list leaves by the exception of ImportCsvFile.
    std::vector<Part> importedParts(const std::string& csv, ListKind kind = ListKind::Parts) {
        ImportCsvFile(dir.write("in.csv", csv), dir.file("task.vnt"), kind);
        const auto task = kw::CoTask::Create();
        task->LoadFromFile(dir.file("task.vnt"));
        std::vector<Part> parts;
        const auto list = task->Parts();
        for (int32_t i = 1; i < list->Count(); ++i) {
            const auto p = list->Item(i);
            parts.push_back({p->Name(), p->Spec(), task->ToDisplay(p->XSize()), task->ToDisplay(p->YSize()),
                             task->ToDisplay(p->ZSize()), p->PlanNumber(), p->DirYX()});
        }
        return parts;
    }

    // gtest makes a new fixture for each test, so the files of one test are not seen by another.
    kw::test::TempDir dir;
};

TEST_F(ImportTest, AppendsThePartsOfEveryKindOfFile) {
    // Some cases depend on the whole file: 1,200 alone could be 1200, but 600,5 in the same column
    // settles the decimal comma, so it is read as 1.2. An empty quantity, like a missing column,
    // gives 1, and Infinite or illimité gives -1.
    const struct {
        const char* name;
        std::string csv;
        std::vector<Part> parts;
    } cases[] = {
        {"comma, point", "name,length,width,thickness,quantity,material\nSide,720,560.5,18,2,Oak\n",
         {{"Side", "Oak", 720, 560.5, 18, 2, true}}},
        {"semicolon, decimal comma, synonyms",
         "Part;Len;W;Qty;Spec;Grain\nShelf;600,5;300;4;Birch;yes\nTop;1,200;400;1;Birch;no\n",
         {{"Shelf", "Birch", 600.5, 300, 0, 4, false}, {"Top", "Birch", 1.2, 400, 0, 1, true}}},
        {"tab, quantity empty", "Description\tLength\tWidth\tQty\nBack\t800\t600\t\n",
         {{"Back", "", 800, 600, 0, 1, true}}},
        {"BOM, Chinese headers", "\xEF\xBB\xBF名称,长度,宽度,数量,材料\n侧板,720,560,2,白色三聚氰胺\n",
         {{"侧板", "白色三聚氰胺", 720, 560, 0, 2, true}}},
        {"quoted name with separator and line break, blank rows skipped",
         "name,length,width,rotate\n\"Door, left\nupper\",700,400,no\n,,,\n",
         {{"Door, left\nupper", "", 700, 400, 0, 1, false}}},
        {"unknown columns ignored, unlimited", "No.,Name,Colour,Length,Width,Quantity\n1,Strip,red,900,50,Infinite\n",
         {{"Strip", "", 900, 50, 0, -1, true}}},
        {"empty fields after the header's columns", "name,length,width,qty\nLeg,700,60,4,,\n",
         {{"Leg", "", 700, 60, 0, 4, true}}},
        {"German spreadsheet",
         "Pos.;Bezeichnung;Länge;Breite;Stärke;Anzahl;Material;Maserung\n1;Tür;716;396,5;19;6;Eiche;ja\n"
         "2;Boden;564;560;19;2;Eiche;nein\n",
         {{"Tür", "Eiche", 716, 396.5, 19, 6, false}, {"Boden", "Eiche", 564, 560, 19, 2, true}}},
        {"French spreadsheet, a capital with an accent",
         "N°;Désignation;Longueur;Largeur;ÉPAISSEUR;Quantité;Matériau;Fil\n1;Porte;716;396,5;19;6;Chêne;oui\n"
         "2;Fond;564;560;19;illimité;Chêne;non\n",
         {{"Porte", "Chêne", 716, 396.5, 19, 6, false}, {"Fond", "Chêne", 564, 560, 19, -1, true}}},
        {"Spanish spreadsheet in capitals",
         "NOMBRE;LARGO;ANCHO;ESPESOR;CANTIDAD;MATERIAL;VETA\nPuerta;716;396,5;19;6;Roble;SÍ\n"
         "Fondo;564;560;19;2;Roble;No\nLateral;720;560;19;2;Roble;si\n",
         {{"Puerta", "Roble", 716, 396.5, 19, 6, false}, {"Fondo", "Roble", 564, 560, 19, 2, true},
          {"Lateral", "Roble", 720, 560, 19, 2, false}}},
        {"German rotate column", "Bezeichnung;Länge;Breite;Drehbar\nLeiste;900;50;nein\nBrett;600;300;ja\n",
         {{"Leiste", "", 900, 50, 0, 1, false}, {"Brett", "", 600, 300, 0, 1, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the one-part task back; without this the parts of the earlier cases would be
        // returned with those of this one.
        SetUp();
        EXPECT_EQ(importedParts(c.csv), c.parts);
    }
}

// A German spreadsheet's parts list (a title line, ';' and a decimal comma)
// with the band columns csvout writes: each edge gets its band, found by name
// whatever the letter case, and the band the task lacks is added.
TEST_F(ImportTest, AGermanPartsListNamesTheBandOnEachEdge) {
    auto task = kw::CoTask::Create();
    task->setScale(10);
    task->Bands()->Add()->setName("ABS 2 mm");
    // Replaces the fixture's task, so that the door will be the only part in the file.
    task->SaveToFile(dir.file("task.vnt"));
    // The band names differ in letter case from the task's, and "Eiche 0,6" holds a comma, which
    // must not split the field in a file separated by ';'.
    const std::string csv = "Auftrag 4711;;;\n"
                            "Pos.;Bezeichnung;Länge;Breite;Stärke;Anzahl;Band top;Band bottom;Band left;Band right\n"
                            "1;Tür;716,5;396;19;2;abs 2 MM;ABS 2 mm;;Eiche 0,6\n";
    EXPECT_EQ(ImportCsvFile(dir.write("in.csv", csv), dir.file("task.vnt"), ListKind::Parts),
              (std::vector<std::string>{"line 1 above the header is not imported",
                                        "the task has no band 'Eiche 0,6': it is added with thickness 0 (a bands "
                                        "list gives its sizes)"}));
    task = kw::CoTask::Create();
    task->LoadFromFile(dir.file("task.vnt"));
    ASSERT_EQ(task->Bands()->Count(), 2);
    EXPECT_EQ(task->Bands()->Item(1)->Name(), "Eiche 0,6");
    ASSERT_EQ(task->Parts()->Count(), 1);
    const auto door = task->Parts()->Item(0);
    // The size 716,5 is 7165 units at scale 10.
    EXPECT_EQ(std::tuple(door->Name(), door->XSize(), door->YSize(), door->PlanNumber()),
              std::tuple("Tür", 7165, 3960, 2));
    // 0 is the band the task already had, found under both spellings. -1 comes from the empty
    // field, and 1 is the band added behind it.
    EXPECT_EQ(std::tuple(door->BandTop(), door->BandBottom(), door->BandLeft(), door->BandRight()),
              std::tuple(0, 0, -1, 1));
}

TEST_F(ImportTest, RefusesTheWholeFileNamingEveryBadRowAndLeavesTheTaskAsItWas) {
    // A row's problems are gathered and not just the first one reported. Columns are field numbers
    // in these messages, unlike in those about broken CSV text. 0.04 at scale 10 is 0.4 of a unit
    // and 0.05 half a unit; both would end as a size of 0, so they are refused. In B,1,500,560,2 a
    // thousands comma splits the length in two, which gives 5 fields for 4 columns and would shift
    // the sizes.
    const struct {
        std::string csv;
        std::string message;
    } cases[] = {
        {"name,length,width\nA,100,50\nB,abc,50\nC,100,-5\n",
         "line 3, column 2: (length) 'abc' is not a number\nline 4, column 3: (width) '-5' is negative"},
        {"name,length,width,qty\nA,100,50,-2\n", "line 2, column 4: (qty) '-2' is negative"},
        {"name;length;width\nA;1.500;50\n", "line 2, column 2: (length) '1.500' is ambiguous"},
        {"name;length;width\nA;600.5;50\nB;2,5;50\n",
         "line 3, column 2: (length) '2,5' has a decimal comma while the file's numbers use a decimal point"},
        {"name,length,width,qty,grain\nA,100,,2.5,maybe\n",
         "line 2, column 3: (width) the size is missing\nline 2, column 4: (qty) '2.5' is not a whole number\n"
         "line 2, column 5: (grain) 'maybe' is neither yes nor no"},
        {"name,width\nA,50\n", "line 1: no column holds the length"},
        {"name,length,width\n\"A,100,50\n", "line 2, column 1: a quoted field is never closed"},
        {"name,length,width,thickness\nA,0.04,50,0.01\nB,0.05,50,0\n",
         "line 2, column 2: (length) '0.04' is 0 in the task's units; the smallest length it holds is 0.1 mm\n"
         "line 2, column 4: (thickness) '0.01' is 0 in the task's units; the smallest length it holds is 0.1 mm\n"
         "line 3, column 2: (length) '0.05' is 0 in the task's units"},
        {"name,length,width,quantity\nA,100,50,2\nB,1,500,560,2\n",
         "line 3: the row has 5 fields where the header has 4: a separator too many"},
        {"Order 12\nname,length,width\nA,abc,50\n", "line 3, column 2: (length) 'abc' is not a number"},
        {"name,length,width\nA,100,Infinite\n", "line 2, column 3: (width) a part's size cannot be unlimited"},
    };
    // Read once for the whole table, as no case may change the file.
    const std::string before = dir.read("task.vnt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.csv);
        try {
            ImportCsvFile(dir.write("in.csv", c.csv), dir.file("task.vnt"), ListKind::Parts);
            ADD_FAILURE() << "imported";
        } catch (const CsvError& e) {
            // The expected text is compared with the start of the message, which may go on after
            // it.
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
        }
        // The first list also has a good row, A. Not even that one may be in the file after a
        // refusal.
        EXPECT_EQ(dir.read("task.vnt"), before);
    }
}

// A spreadsheet's plain CSV is in the system's code page; named, it reads as
// the same list, and bytes that are no text of it are refused at their place.
TEST_F(ImportTest, FilesInAnotherCodePageImportWhenItIsNamed) {
    // Returns the name and sizes of the last part. Parts of earlier calls stay in the file and new
    // ones go to the end, so the last is the one just imported.
    const auto parts = [&](const std::string& csv, Encoding encoding) {
        ImportCsvFile(dir.write("in.csv", csv), dir.file("task.vnt"), ListKind::Parts, {}, kw::kMaxFileSize, encoding);
        const auto task = kw::CoTask::Create();
        task->LoadFromFile(dir.file("task.vnt"));
        const auto p = task->Parts()->Item(task->Parts()->Count() - 1);
        return std::tuple(p->Name(), task->ToDisplay(p->XSize()), task->ToDisplay(p->YSize()));
    };
    EXPECT_EQ(parts("Bezeichnung;L\xE4nge;Breite\nT\xFCr;716;396,5\n", Encoding::Windows1252),
              std::tuple(std::string("Tür"), 716.0, 396.5));
    // The header is in the code page as well, so the text must be decoded before the columns can
    // be looked up by name.
    EXPECT_EQ(parts("\xC3\xFB\xB3\xC6,\xB3\xA4\xB6\xC8,\xBF\xED\xB6\xC8\n\xB2\xE0\xB0\xE5,720,560\n", Encoding::Gbk),
              std::tuple(std::string("侧板"), 720.0, 560.0));
    const std::string before = dir.read("task.vnt");
    const std::string error = kw::test::errorOf<CsvError>([&] {
        parts("name,length,width\nT\xFCr,1,2\nA\x81,1,2\n", Encoding::Windows1252);
    });
    EXPECT_EQ(error, "line 3, column 2: the text is not Windows-1252; choose the code page the file is in");
    EXPECT_EQ(dir.read("task.vnt"), before);
    // Fixes the spelling of the key itself; the loop below would pass with other spellings too.
    EXPECT_EQ(EncodingFromKey("windows-1252"), Encoding::Windows1252);
    for (const Encoding e : kEncodings) EXPECT_EQ(EncodingFromKey(EncodingKey(e)), e);
}

TEST_F(ImportTest, WhatTheImportAssumesOrLeavesOutIsWarnedOf) {
    // An empty quantity field is taken silently, a missing quantity column is not. When a header
    // occurs twice, the first one gets the column and the second is reported. A column without a
    // header is reported when it holds something, as column 6 with its x does, but not when it is
    // empty, like column 7 of the list with Notes. Blank lines above the header are not worth a
    // warning, a title is.
    const struct {
        std::string csv;
        ListKind kind;
        std::vector<std::string> warnings;
    } cases[] = {
        {"name,length,width\nA,100,50\n", ListKind::Parts, {"no quantity column: every quantity is 1"}},
        {"name,length,width\nA,100,50\n", ListKind::Raws, {"no quantity column: every stock is unlimited"}},
        {"name,length,width,qty\nA,100,50,\n", ListKind::Parts, {}},
        {"No.,name,length,width,qty,Notes,,kerf\n1,A,100,50,2,edge,,3\n", ListKind::Parts,
         {"columns not imported: Notes (column 6), kerf (column 8)"}},
        {"name,length,width,qty,grain,\nA,100,50,2,yes,x\n", ListKind::Raws,
         {"columns not imported: grain (column 5), (column 6)"}},
        {"name,length,width,qty,name\nA,100,50,2,B\n", ListKind::Parts,
         {"columns not imported: name (column 5)"}},
        {"Kitchen Miller, order 4711\n,,\nDate: 3.1.2027\nname,length,width,qty\nA,100,50,2\n", ListKind::Parts,
         {"lines 1 to 3 above the header are not imported"}},
        {"\n\nname,length,width,qty\nA,100,50,2\n", ListKind::Parts, {}},
        {"name,length,width,qty,band top,trim left\nA,100,50,2,ABS,5\n", ListKind::Parts,
         {"columns not imported: trim left (column 6)",
          "the task has no band 'ABS': it is added with thickness 0 (a bands list gives its sizes)"}},
        {"name,length,width,qty,band top,kerf,use first\nA,100,50,2,ABS,3,yes\n", ListKind::Raws,
         {"columns not imported: band top (column 5)"}},
        {"name,thickness,length,qty,notes\nABS,2,100,4,x\n", ListKind::Bands,
         {"columns not imported: length (column 3), qty (column 4), notes (column 5)"}},
        // The figures of a bands export are left out without a word.
        {"Edge bands, order 4711\nName,Thickness,Width,Extra length,Edges,Pieces,Metres\nABS,2,23,30,12,6,6.36\n",
         ListKind::Bands, {"line 1 above the header is not imported"}},
    };
    // The cases share one task file, so their order matters. The band 'ABS' is missing just for
    // the first parts list that names it. The raw added by the second case has no material and no
    // thickness, like the parts after it, so these are not reported as lacking a raw.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.csv);
        // The whole list of warnings is compared, so an extra one fails as well as a missing one.
        EXPECT_EQ(ImportCsvFile(dir.write("in.csv", c.csv), dir.file("task.vnt"), c.kind), c.warnings);
    }
}

TEST_F(ImportTest, AnImportTheTaskFileReaderWouldRefuseAsTooLargeLeavesTheTaskAsItWas) {
    // Its size also sets the limit below: the file may grow by 1000 bytes, which the hundred parts
    // exceed. The list itself is valid, so the size is the one reason to refuse it.
    const std::string before = dir.read("task.vnt");
    std::string csv = "name,length,width,quantity\r\n";
    for (int i = 0; i < 100; ++i) csv += "P" + std::to_string(i) + ",100,50,1\r\n";
    const std::string error = kw::test::errorOf<kw::StoreError>([&] {
        ImportCsvFile(dir.write("in.csv", csv), dir.file("task.vnt"), ListKind::Parts, {}, before.size() + 1000);
    });
    // rfind from position 0 asks whether the message starts with this text. The size that follows
    // depends on how the task file is written, so it is left out and just the limit is looked for
    // next.
    EXPECT_EQ(error.rfind("Cannot save task file '" + dir.file("task.vnt") + "': it would be ", 0), 0u) << error;
    EXPECT_NE(error.find("more than the " + kw::describeSize(before.size() + 1000)), std::string::npos) << error;
    EXPECT_EQ(dir.read("task.vnt"), before);
}

// The optimiser cuts a part only from a raw of its material and thickness;
// parts that the task's raws cannot give are named at once.
TEST_F(ImportTest, PartsOfAMaterialNoRawIsOfAreWarnedOf) {
    const auto task = kw::CoTask::Create();
    task->setScale(10);
    const auto raw = task->Raws()->Add();
    raw->setSpec("Oak veneer");
    // 19 mm at scale 10.
    raw->setZSize(190);
    task->SaveToFile(dir.file("task.vnt"));
    // The shelf's " oak VENEER" counts as the raw's material, so blanks around the name and letter
    // case make no difference. Top and Side have no thickness, which is read as 0 and fits no raw
    // of 19 mm. They share material and thickness, so they are reported together under the line of
    // the first.
    const std::string csv = "name,length,width,thickness,material\n"
                            "Door,700,400,19,Oak veneer\nShelf,500,300,19, oak VENEER\n"
                            "Back,700,400,3,HDF\nTop,600,500,,Oak veneer\nSide,700,500,,Oak veneer\n";
    EXPECT_EQ(ImportCsvFile(dir.write("in.csv", csv), dir.file("task.vnt"), ListKind::Parts),
              (std::vector<std::string>{"no quantity column: every quantity is 1",
                                        "no raw in the task is of 'HDF', 3 mm thick: 1 part kind (the first on line "
                                        "4) cannot be cut until one is added",
                                        "no raw in the task is of 'Oak veneer', 0 mm thick: 2 part kinds (the first "
                                        "on line 5) cannot be cut until one is added"}));
}

// A raw takes its kerf and minimum cut from the list, or where the list has
// none the task's defaults, and whether it is used first (an offcut); its
// stock may be 0 and its size unlimited, as csvout writes them.
TEST_F(ImportTest, RawsGetTheirStockAndSawSettings) {
    auto task = kw::CoTask::Create();
    task->setScale(10);
    // In units: a kerf of 4.4 and a minimum cut of 10 at scale 10. Both differ from what the list
    // gives its first raw.
    task->setDefaultCutWidth(44);
    task->setDefaultMinCutSize(100);
    task->SaveToFile(dir.file("task.vnt"));
    ImportCsvFile(dir.write("raws.csv", "name,material,length,width,stock,kerf,min cut,use first\n"
                                        "Birch 2440,Birch,2440,1220,12,3.2,0,\nOffcut,Birch,900,300,,,,yes\n"
                                        "Out of stock,Birch,2440,1220,0,,,\nRoll,Birch,1220,Infinite,,,,\n"),
                  dir.file("task.vnt"), ListKind::Raws);
    task = kw::CoTask::Create();
    task->LoadFromFile(dir.file("task.vnt"));
    const auto raws = task->Raws();
    ASSERT_EQ(raws->Count(), 4);
    EXPECT_EQ(raws->Item(0)->Spec(), "Birch");
    EXPECT_EQ(raws->Item(0)->XSize(), 24400);
    EXPECT_EQ(raws->Item(0)->StockNumber(), 12);
    // An empty stock field means unlimited, whereas the 0 typed for the next raw means that none
    // is left.
    EXPECT_EQ(raws->Item(1)->StockNumber(), -1);
    EXPECT_EQ(raws->Item(2)->StockNumber(), 0);
    // A raw may have an unlimited size, as a roll does; a parts list with the same word in its
    // width is refused.
    EXPECT_EQ(raws->Item(3)->YSize(), -1);
    EXPECT_EQ(std::pair(raws->Item(0)->UseFirst(), raws->Item(1)->UseFirst()), std::pair(false, true));
    // 3.2 becomes 32 units, and the 0 typed as minimum cut is kept. Zero is a value here and does
    // not call for the default.
    EXPECT_EQ(std::pair(raws->Item(0)->CutWidth(), raws->Item(0)->MinCutSize()), std::pair(32, 0));
    // Both fields are empty in this row, so the task's defaults of 44 and 100 apply, although the
    // list has the columns.
    EXPECT_EQ(std::pair(raws->Item(1)->CutWidth(), raws->Item(1)->MinCutSize()), std::pair(44, 100));
    // The task saved above has no parts, so this shows that a raws list adds none.
    EXPECT_EQ(task->Parts()->Count(), 0);
}

// Trims that leave nothing of a raw and a band without a name are refused;
// a bands list needs no sizes but its names.
TEST_F(ImportTest, RefusesTrimsThatLeaveNoBoardAndBandsWithoutAName) {
    // The trims use up the size exactly: 60 + 40 = 100 of the length, and 20 + 30 = 50 of the
    // width. Leaving nothing is already refused. The message points to the first trim column of
    // the pair and repeats its header as the file has it.
    const struct {
        std::string csv;
        ListKind kind;
        std::string message;
    } cases[] = {
        {"name,length,width,trim left,trim right\nR,100,50,60,40\n", ListKind::Raws,
         "line 2, column 4: (trim left) the left and right trims leave nothing of the length"},
        {"name,length,width,上修边,下修边\nR,100,50,20,30\n", ListKind::Raws,
         "line 2, column 4: (上修边) the top and bottom trims leave nothing of the width"},
        {"name,thickness\nABS,2\n,1\n", ListKind::Bands, "line 3, column 1: (name) the band's name is missing"},
        {"thickness,width\n2,23\n", ListKind::Bands, "line 1: no column holds the name"},
    };
    const std::string before = dir.read("task.vnt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.csv);
        EXPECT_EQ(kw::test::errorOf<CsvError>([&] { ImportCsvFile(dir.write("in.csv", c.csv), dir.file("task.vnt"), c.kind); })
                      .substr(0, c.message.size()),
                  c.message);
        EXPECT_EQ(dir.read("task.vnt"), before);
    }
}

TEST(MappingTest, BandAndTrimHeadersFindTheirColumnsInEnglishAndChinese) {
    // The result has one entry for each header, in the same order. 余量 and "Extra length" mean the
    // same column; the first one gets it and the second is ignored.
    EXPECT_EQ(GuessMapping({"上封边", "Bottom band", "edge left", "封边右", "左修边", "Trim right", "上修边",
                            "trim bottom", "余量", "Extra length"}),
              (std::vector<Column>{Column::BandTop, Column::BandBottom, Column::BandLeft, Column::BandRight,
                                   Column::TrimLeft, Column::TrimRight, Column::TrimTop, Column::TrimBottom,
                                   Column::ExtraLength, Column::Ignore}));
}

TEST(MappingTest, BandTrimAndSawHeadersFindTheirColumnsInGermanFrenchAndSpanish) {
    // Upper case is recognised beyond plain ASCII too: the Ä in BESÄUMUNG UNTEN has to match its
    // small letter.
    EXPECT_EQ(GuessMapping({"Kante oben", "Chant bas", "Canto izquierdo", "KANTENBAND RECHTS", "Besäumung links",
                            "Délignage droit", "Refilado superior", "BESÄUMUNG UNTEN", "Zugabe", "Trait de scie",
                            "Corte mínimo", "Usar primero"}),
              (std::vector<Column>{Column::BandTop, Column::BandBottom, Column::BandLeft, Column::BandRight,
                                   Column::TrimLeft, Column::TrimRight, Column::TrimTop, Column::TrimBottom,
                                   Column::ExtraLength, Column::Kerf, Column::MinCut, Column::UseFirst}));
    // Here the trims are called Besäumen and not Besäumung, and they stand beside the plain sizes,
    // which must keep their own columns.
    EXPECT_EQ(GuessMapping({"Länge", "Breite", "Besäumen links", "Besäumen rechts", "Besäumen oben", "Besäumen unten"}),
              (std::vector<Column>{Column::Length, Column::Width, Column::TrimLeft, Column::TrimRight, Column::TrimTop,
                                   Column::TrimBottom}));
}

TEST(MappingTest, HeadersFindTheirColumnsOnceEach) {
    // "Part" also means the name, as the lists above show, but "Name" stands before it and has
    // taken that column. Blanks around a header and its letter case do not matter.
    EXPECT_EQ(GuessMapping({" Length ", "WIDTH", "厚度", "数量", "Name", "Part", "colour", "Schnittfuge", "Min cut"}),
              (std::vector<Column>{Column::Length, Column::Width, Column::Thickness, Column::Quantity, Column::Name,
                                   Column::Ignore, Column::Ignore, Column::Kerf, Column::MinCut}));
    // Two columns sharing one key would fail here, as a key could then lead back to just one of
    // them.
    for (const Column c : kColumns) EXPECT_EQ(ColumnFromKey(ColumnKey(c)), c);
}

}  // namespace
}  // namespace csv

namespace csv {
namespace {

TEST(MappingTest, AChosenMappingIsRememberedByHeaderText) {
    const auto settings = kw::makeMemorySettingsStore();
    const std::vector<std::string> header = {"Ref", "Length", "Width", "Lot"};
    // With nothing remembered yet the answer is the plain guess, which knows neither "Ref" nor
    // "Lot".
    EXPECT_EQ(RememberedMapping(*settings, header),
              (std::vector<Column>{Column::Ignore, Column::Length, Column::Width, Column::Ignore}));
    // The choice is kept by header text and not by position. Below, "lot" and "REF" are found
    // again in another order and letter case, while "Thickness", which this header did not have,
    // falls back to the guess.
    RememberMapping(*settings, header, {Column::Name, Column::Width, Column::Length, Column::Quantity});
    // Another file with some of the same headers, in another order.
    EXPECT_EQ(RememberedMapping(*settings, {"lot", "Thickness", "REF"}),
              (std::vector<Column>{Column::Quantity, Column::Thickness, Column::Name}));
}

}  // namespace
}  // namespace csv
