#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "csv/ListImport.h"

namespace csv {
namespace {

// A part as the test compares it: display sizes at scale 10.
struct Part {
    std::string name, material;
    double x, y, z;
    int32_t plan;
    bool mayTurn;
    bool operator==(const Part&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Part& p) {
    return os << p.name << "|" << p.material << "|" << p.x << "x" << p.y << "x" << p.z << "|" << p.plan << "|"
              << p.mayTurn;
}

// A task file holding one part, and the CSV files imported into it.
class ImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto task = kw::CoTask::Create();
        task->setScale(10);
        task->Parts()->Add()->setName("Existing");
        task->SaveToFile(dir.file("task.vnt"));
    }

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

    kw::test::TempDir dir;
};

TEST_F(ImportTest, AppendsThePartsOfEveryKindOfFile) {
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        EXPECT_EQ(importedParts(c.csv), c.parts);
    }
}

TEST_F(ImportTest, RefusesTheWholeFileNamingEveryBadRowAndLeavesTheTaskAsItWas) {
    const struct {
        std::string csv;
        std::string message;
    } cases[] = {
        {"name,length,width\nA,100,50\nB,abc,50\nC,100,-5\n",
         "line 3, column 2: (length) 'abc' is not a number\nline 4, column 3: (width) '-5' is not a number"},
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
    };
    const std::string before = dir.read("task.vnt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.csv);
        try {
            ImportCsvFile(dir.write("in.csv", c.csv), dir.file("task.vnt"), ListKind::Parts);
            ADD_FAILURE() << "imported";
        } catch (const CsvError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
        }
        EXPECT_EQ(dir.read("task.vnt"), before);
    }
}

TEST_F(ImportTest, AFileWithoutAQuantityColumnIsImportedWithAWarning) {
    const struct {
        std::string csv;
        ListKind kind;
        std::vector<std::string> warnings;
    } cases[] = {
        {"name,length,width\nA,100,50\n", ListKind::Parts, {"no quantity column: every quantity is 1"}},
        {"name,length,width\nA,100,50\n", ListKind::Raws, {"no quantity column: every stock is unlimited"}},
        {"name,length,width,qty\nA,100,50,\n", ListKind::Parts, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.csv);
        EXPECT_EQ(ImportCsvFile(dir.write("in.csv", c.csv), dir.file("task.vnt"), c.kind), c.warnings);
    }
}

TEST_F(ImportTest, AnImportTheTaskFileReaderWouldRefuseAsTooLargeLeavesTheTaskAsItWas) {
    const std::string before = dir.read("task.vnt");
    std::string csv = "name,length,width,quantity\r\n";
    for (int i = 0; i < 100; ++i) csv += "P" + std::to_string(i) + ",100,50,1\r\n";
    const std::string error = kw::test::errorOf<kw::StoreError>([&] {
        ImportCsvFile(dir.write("in.csv", csv), dir.file("task.vnt"), ListKind::Parts, {}, before.size() + 1000);
    });
    EXPECT_EQ(error.rfind("Cannot save task file '" + dir.file("task.vnt") + "': it would be ", 0), 0u) << error;
    EXPECT_NE(error.find("more than the " + kw::describeSize(before.size() + 1000)), std::string::npos) << error;
    EXPECT_EQ(dir.read("task.vnt"), before);
}

TEST_F(ImportTest, RawsGetTheirStockAndTheTasksDefaultKerf) {
    auto task = kw::CoTask::Create();
    task->setScale(10);
    task->setDefaultCutWidth(44);
    task->SaveToFile(dir.file("task.vnt"));
    ImportCsvFile(dir.write("raws.csv", "name,material,length,width,stock\nBirch 2440,Birch,2440,1220,12\nOffcut,Birch,900,300,\n"),
                  dir.file("task.vnt"), ListKind::Raws);
    task = kw::CoTask::Create();
    task->LoadFromFile(dir.file("task.vnt"));
    const auto raws = task->Raws();
    ASSERT_EQ(raws->Count(), 2);
    EXPECT_EQ(raws->Item(0)->Spec(), "Birch");
    EXPECT_EQ(raws->Item(0)->XSize(), 24400);
    EXPECT_EQ(raws->Item(0)->StockNumber(), 12);
    EXPECT_EQ(raws->Item(1)->StockNumber(), -1);
    EXPECT_EQ(raws->Item(1)->CutWidth(), 44);
    EXPECT_EQ(task->Parts()->Count(), 0);
}

// Trims that leave nothing of a raw and a band without a name are refused;
// a bands list needs no sizes but its names.
TEST_F(ImportTest, RefusesTrimsThatLeaveNoBoardAndBandsWithoutAName) {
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
    EXPECT_EQ(GuessMapping({"上封边", "Bottom band", "edge left", "封边右", "左修边", "Trim right", "上修边",
                            "trim bottom", "余量", "Extra length"}),
              (std::vector<Column>{Column::BandTop, Column::BandBottom, Column::BandLeft, Column::BandRight,
                                   Column::TrimLeft, Column::TrimRight, Column::TrimTop, Column::TrimBottom,
                                   Column::ExtraLength, Column::Ignore}));
}

TEST(MappingTest, HeadersFindTheirColumnsOnceEach) {
    EXPECT_EQ(GuessMapping({" Length ", "WIDTH", "厚度", "数量", "Name", "Part", "colour"}),
              (std::vector<Column>{Column::Length, Column::Width, Column::Thickness, Column::Quantity, Column::Name,
                                   Column::Ignore, Column::Ignore}));
    for (const Column c : kColumns) EXPECT_EQ(ColumnFromKey(ColumnKey(c)), c);
}

}  // namespace
}  // namespace csv

namespace csv {
namespace {

TEST(MappingTest, AChosenMappingIsRememberedByHeaderText) {
    const auto settings = kw::makeMemorySettingsStore();
    const std::vector<std::string> header = {"Bezeichnung", "Length", "Width", "Anzahl"};
    EXPECT_EQ(RememberedMapping(*settings, header),
              (std::vector<Column>{Column::Ignore, Column::Length, Column::Width, Column::Ignore}));
    RememberMapping(*settings, header, {Column::Name, Column::Width, Column::Length, Column::Quantity});
    // Another file with some of the same headers, in another order.
    EXPECT_EQ(RememberedMapping(*settings, {"anzahl", "Thickness", "BEZEICHNUNG"}),
              (std::vector<Column>{Column::Quantity, Column::Thickness, Column::Name}));
}

}  // namespace
}  // namespace csv
