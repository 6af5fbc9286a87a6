// Parsing and storing grid cells, the tab-stop search and the clipboard text
// of the grids, without widgets.
#include <gtest/gtest.h>

#include "vornedit/control/GridCells.h"
#include "vornedit/control/GridEdit.h"

using namespace vornedit;

namespace {

class CellStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        history = kw::CoTaskHistory::Create();
        task = history->Task();
        task->setScale(100);
        raw = task->Raws()->Add();
        part = task->Parts()->Add();
    }
    bool raws(int kind, const std::string& text) { return StoreRawCell(*task, 0, kind, text, reader); }
    bool parts(int kind, const std::string& text) { return StorePartCell(*task, 0, kind, text, reader); }

    NumberReader reader;
    std::shared_ptr<kw::ITaskHistory> history;
    std::shared_ptr<kw::ITask> task;
    std::shared_ptr<kw::IRaw> raw;
    std::shared_ptr<kw::IPart> part;
};

}  // namespace

TEST(NumberReader, ReadsTheUsersNotation) {
    const struct {
        char point;
        const char* text;
        std::optional<double> decimal;
        std::optional<int32_t> integer;
    } cases[] = {
        {'.', "12", 12, 12},
        {'.', " 12.5 ", 12.5, std::nullopt},
        {',', "12,5", 12.5, std::nullopt},
        {',', "12.5", 12.5, std::nullopt},  // the grids show '.', so it is read too
        {'.', "12.", 12, std::nullopt},
        {'.', "-1", -1, -1},
        {'.', "+7", 7, 7},
        {'.', "-", std::nullopt, std::nullopt},
        {'.', "+-3", std::nullopt, std::nullopt},
        {'.', "1,200", std::nullopt, std::nullopt},  // no group separators
        {'.', "Infinite", std::nullopt, std::nullopt},
        {'.', "3x", std::nullopt, std::nullopt},
        {'.', "", std::nullopt, std::nullopt},
        {'.', "99999999999", 99999999999.0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.point) + " " + c.text);
        const NumberReader r{c.point};
        EXPECT_EQ(r.decimal(c.text), c.decimal);
        EXPECT_EQ(r.integer(c.text), c.integer);
    }
}

TEST(CellParsing, TypeAndYesNoTexts) {
    const std::pair<const char*, int32_t> types[] = {
        {"cube", 2}, {"CuBe", 2}, {"line", 0}, {"LINE", 0}, {"box", 1}, {"Rect", 1}, {" line", 1},
    };
    for (const auto& [text, type] : types) EXPECT_EQ(ParseType(text), type) << text;
    const std::pair<const char*, bool> flags[] = {
        {"yes", true}, {"y", true}, {"Yes", true}, {"1", true},
        {"no", false}, {"0", false}, {"true", false}, {"", false}, {"11", false},
    };
    for (const auto& [text, flag] : flags) EXPECT_EQ(ParseYesNo(text), flag) << text;
}

TEST_F(CellStoreTest, StoresEachRawKindAndBracketsWithCommitted) {
    EXPECT_TRUE(raws(kRawType, "cube"));
    EXPECT_TRUE(raws(kRawSpec, "Oak"));
    EXPECT_TRUE(raws(kRawName, "Board"));
    EXPECT_TRUE(raws(kRawXSize, "2440.5"));
    EXPECT_TRUE(raws(kRawYSize, "-1"));
    EXPECT_TRUE(raws(kRawZSize, "18"));
    EXPECT_TRUE(raws(kRawStockNumber, "-1"));
    EXPECT_TRUE(raws(kRawCutWidth, "3.25"));
    EXPECT_TRUE(raws(kRawUseFirst, "y"));
    EXPECT_EQ(raw->RawType(), kw::kTypeCube);
    EXPECT_EQ(raw->Spec(), "Oak");
    EXPECT_EQ(raw->Name(), "Board");
    EXPECT_EQ(raw->XSize(), 244050);
    EXPECT_EQ(raw->YSize(), -100);
    EXPECT_EQ(raw->ZSize(), 1800);
    EXPECT_EQ(raw->StockNumber(), -1);
    EXPECT_EQ(raw->CutWidth(), 325);
    EXPECT_TRUE(raw->UseFirst());
    EXPECT_TRUE(raw->Committed());
    // An unlimited stock shows as "Infinite"; so does an unlimited length.
    EXPECT_EQ(RawCellText(*task, 0, kRawStockNumber), "Infinite");
    EXPECT_EQ(RawCellText(*task, 0, kRawYSize), "Infinite");

    // Empty texts clear Spec and Name and change nothing else.
    EXPECT_TRUE(raws(kRawName, ""));
    EXPECT_TRUE(raws(kRawXSize, ""));
    EXPECT_TRUE(raws(kRawType, ""));
    EXPECT_EQ(raw->Name(), "");
    EXPECT_EQ(raw->XSize(), 244050);
    EXPECT_EQ(raw->RawType(), kw::kTypeCube);
}

TEST_F(CellStoreTest, FailuresKeepTheValueAndStillCommit) {
    raw->setXSize(1000);
    raw->setStockNumber(4);
    EXPECT_FALSE(raws(kRawXSize, "abc"));
    EXPECT_FALSE(raws(kRawXSize, "-"));  // the raws grid applies every keystroke
    EXPECT_FALSE(raws(kRawStockNumber, "2.5"));
    EXPECT_FALSE(raws(kRawXSize, "1e12"));  // too large for the task's lengths
    EXPECT_EQ(raw->XSize(), 1000);
    EXPECT_EQ(raw->StockNumber(), 4);
    EXPECT_TRUE(raw->Committed());

    // The store refuses new sizes and types while layouts use the raw.
    raw->setUsedNumber(2);
    EXPECT_FALSE(raws(kRawXSize, "20"));
    EXPECT_FALSE(raws(kRawType, "line"));
    EXPECT_EQ(raw->XSize(), 1000);
    EXPECT_TRUE(raws(kRawName, "still editable"));
}

TEST_F(CellStoreTest, StoresPartKindsAndSkipsALoneMinus) {
    EXPECT_TRUE(parts(kPartXSize, "-2.5"));
    EXPECT_EQ(part->XSize(), -250);
    EXPECT_EQ(PartCellText(*task, 0, kPartXSize), "-2.50");  // a number, not "Infinite"
    EXPECT_TRUE(parts(kPartYSize, "-"));
    EXPECT_EQ(part->YSize(), 0);
    EXPECT_TRUE(parts(kPartDirZY, "yes"));
    EXPECT_TRUE(parts(kPartDirXY, "no"));
    EXPECT_TRUE(parts(kPartDirID, "3"));
    EXPECT_TRUE(parts(kPartPlanNumber, "12"));
    EXPECT_TRUE(parts(kPartType, "LINE"));
    EXPECT_TRUE(parts(kPartSpec, "-"));
    EXPECT_TRUE(part->DirZY());
    EXPECT_FALSE(part->DirXY());
    EXPECT_EQ(part->DirID(), 3);
    EXPECT_EQ(part->PlanNumber(), 12);
    EXPECT_EQ(part->PartType(), kw::kTypeLine);
    EXPECT_EQ(part->Spec(), "-");
    EXPECT_FALSE(parts(kPartPlanNumber, "many"));
    EXPECT_EQ(part->PlanNumber(), 12);
    // Read-only kinds change nothing and do not fail.
    EXPECT_TRUE(parts(kPartLeftNumber, "5"));
    EXPECT_TRUE(parts(kPartUsedNumber, "5"));
    EXPECT_EQ(part->UsedNumber(), 0);
}

TEST_F(CellStoreTest, AppendedCopiesHaveEmptyNameZeroSizesAndNoUse) {
    raw->setName("Board");
    raw->setXSize(2440);
    raw->setYSize(1220);
    raw->setZSize(18);
    raw->setStockNumber(9);
    raw->setCutWidth(4);
    raw->setUsedNumber(3);  // a used raw: its copy must still get zero sizes
    AppendRawCopy(*task);
    ASSERT_EQ(task->Raws()->Count(), 2);
    const auto copy = task->Raws()->Item(1);
    EXPECT_EQ(copy->Name(), "");
    EXPECT_EQ(copy->XSize(), 0);
    EXPECT_EQ(copy->YSize(), 0);
    EXPECT_EQ(copy->ZSize(), 0);
    EXPECT_EQ(copy->UsedNumber(), 0);
    EXPECT_EQ(copy->StockNumber(), 9);
    EXPECT_EQ(copy->CutWidth(), 4);

    part->setName("Door");
    part->setXSize(700);
    part->setPlanNumber(5);
    part->setDirYX(true);
    part->setUsedNumber(2);
    AppendPartCopy(*task);
    const auto p = task->Parts()->Item(1);
    EXPECT_EQ(p->Name(), "");
    EXPECT_EQ(p->XSize(), 0);
    EXPECT_EQ(p->UsedNumber(), 0);
    EXPECT_EQ(p->PlanNumber(), 5);
    EXPECT_TRUE(p->DirYX());
}

TEST(TabStops, NextColumnThenWrapToTheFirst) {
    TRawColCollection cols;
    cols.LoadDefaults();  // tab stops: Name 3, X-Size 4, Y-Size 5, Stock Number 6
    const struct {
        int current, colCount;
        std::optional<int> column;
        bool nextRow;
    } cases[] = {
        {1, 9, 3, false}, {3, 9, 4, false}, {5, 9, 6, false},
        {6, 9, 3, true},  {8, 9, 3, true},  {1, 1, std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        const auto t = FindNextTabStop(cols, c.current, c.colCount);
        ASSERT_EQ(t.has_value(), c.column.has_value());
        if (!t) continue;
        EXPECT_EQ(t->column, *c.column);
        EXPECT_EQ(t->nextRow, c.nextRow);
    }
    for (int i = 0; i < cols.Count(); ++i) cols.Item(i).TabStop = false;
    EXPECT_FALSE(FindNextTabStop(cols, 2, 9).has_value());
}

TEST(ClipboardText, HeaderAndOneLinePerItemEachEndedByCrLf) {
    const std::string text = GridClipboardText({"No.", "Name"}, 2, [](int32_t item, int column) {
        return column == 0 ? std::to_string(item + 1) : "n" + std::to_string(item);
    });
    EXPECT_EQ(text, "No.\tName\r\n1\tn0\r\n2\tn1\r\n");
}

TEST(ClipboardText, PasteWalk) {
    struct Apply {
        int column, row;
        std::string field;
        bool operator==(const Apply&) const = default;
    };
    const struct {
        const char* name;
        const char* text;
        std::vector<Apply> applied;
    } cases[] = {
        // CR LF ends a line once: no empty field goes to the row after it.
        {"tab and CR LF", "a\tb\r\nc\td\r\n", {{3, 1, "a"}, {4, 1, "b"}, {3, 2, "c"}, {4, 2, "d"}}},
        {"CR alone", "a\rb\r", {{3, 1, "a"}, {3, 2, "b"}}},
        {"LF after a field", "a\r\n\nb\t", {{3, 1, "a"}, {3, 2, ""}, {3, 2, "b"}}},
        {"last field without separator is dropped", "a\tb", {{3, 1, "a"}}},
        {"line feeds only stay in one row", "a\nb\nc\n", {{3, 1, "a"}, {3, 1, "b"}, {3, 1, "c"}}},
        {"empty fields", "\t\r", {{3, 1, ""}, {4, 1, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Apply> applied;
        WalkPasteText(c.text, 3, 1, [&](int column, int row, const std::string& field) {
            applied.push_back({column, row, field});
        });
        EXPECT_EQ(applied, c.applied);
    }
}
