// Parsing and storing grid cells, the tab-stop search and the clipboard text
// of the grids, without widgets.
#include <gtest/gtest.h>

#include <tuple>

#include "contract/Bands.h"
#include "vornedit/view/GridCells.h"
#include "vornedit/view/GridEdit.h"
#include "vornedit/view/LayoutDrawing.h"

using namespace vornedit;

namespace {

// One raw and one part in a task of their own, both at index 0, which the helpers fill in. raws()
// and parts() only tell whether a text was stored; tests that need the reason for a refusal use
// rawStore() or call StorePartCell themselves.
class CellStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        history = kw::CoTaskHistory::Create();
        task = history->Task();
        // Lengths are whole numbers of hundredths here, so a typed 2440.5 is stored as 244050.
        // Counts such as the stock number are not scaled.
        task->setScale(100);
        raw = task->Raws()->Add();
        part = task->Parts()->Add();
    }
    bool raws(int kind, const std::string& text) { return rawStore(kind, text) == CellStore::Stored; }
    bool parts(int kind, const std::string& text) {
        return StorePartCell(*task, 0, kind, text, reader) == CellStore::Stored;
    }
    CellStore rawStore(int kind, const std::string& text) { return StoreRawCell(*task, 0, kind, text, reader); }

    // Made together with the fixture, so before a test can change the display notation; a test
    // that changes it makes its own reader afterwards.
    NumberReader reader;
    std::shared_ptr<kw::ITaskHistory> history;
    std::shared_ptr<kw::ITask> task;
    std::shared_ptr<kw::IRaw> raw;
    std::shared_ptr<kw::IPart> part;
};

}  // namespace

// Each text is read once as a decimal and once as a whole number, and the two may fail
// differently: "12.5" and even "12." are good decimals but no integers. A single grouping mark
// followed by three digits is refused, because it may be meant as a decimal point. With a real
// decimal point behind it, as in "1.500,5", the meaning is clear again.
TEST(NumberReader, ReadsTheDisplayNotationAndRefusesAmbiguousText) {
    using P = kw::NumberRead::Problem;
    const kw::NumberNotation english{".", ","}, german{",", "."};
    const struct {
        const kw::NumberNotation* notation;
        const char* text;
        P decimal;
        P integer;
        double value;
    } cases[] = {
        {&english, "12", P::None, P::None, 12},
        {&english, " 12.5 ", P::None, P::NotANumber, 12.5},
        {&german, "12,5", P::None, P::NotANumber, 12.5},
        {&german, "12.5", P::NotANumber, P::NotANumber, 0},  // '.' groups there
        {&german, "1.500", P::Ambiguous, P::Ambiguous, 0},   // 1500, or 1.5 as written elsewhere
        {&german, "1.500,5", P::None, P::NotANumber, 1500.5},
        {&english, "1,200", P::Ambiguous, P::Ambiguous, 0},
        {&english, "12.", P::None, P::NotANumber, 12},
        {&english, "-1", P::None, P::None, -1},
        {&english, "+7", P::None, P::None, 7},
        {&english, "-", P::NotANumber, P::NotANumber, 0},
        {&english, "+-3", P::NotANumber, P::NotANumber, 0},
        {&english, "Infinite", P::NotANumber, P::NotANumber, 0},
        {&english, "3x", P::NotANumber, P::NotANumber, 0},
        {&english, "", P::NotANumber, P::NotANumber, 0},
        {&english, "99999999999", P::None, P::NotANumber, 99999999999.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notation->decimalPoint + " " + c.text);
        const NumberReader r{*c.notation};
        const kw::NumberRead d = r.decimal(c.text);
        EXPECT_EQ(d.problem, c.decimal);
        // The value counts only for a text that was read; the zeros in the failing rows are not
        // compared.
        if (d.ok()) {
            EXPECT_EQ(d.value, c.value);
        }
        // The last row is read as a decimal but is no integer, as it does not fit into 32 bits.
        EXPECT_EQ(r.integer(c.text).problem, c.integer);
    }
}

TEST(CellParsing, TypeAndYesNoTexts) {
    // Case does not matter, but blanks do: " line" is not recognised as a line. A text that is not
    // recognised gives 1, the same type as "Rect", so ParseType has no way to report an error.
    const std::pair<const char*, int32_t> types[] = {
        {"cube", 2}, {"CuBe", 2}, {"line", 0}, {"LINE", 0}, {"box", 1}, {"Rect", 1}, {" line", 1},
    };
    for (const auto& [text, type] : types) EXPECT_EQ(ParseType(text), type) << text;
    // The whole text is compared, so "11" is not taken for "1". What is not a known yes, "true"
    // included, means no.
    const std::pair<const char*, bool> flags[] = {
        {"yes", true}, {"y", true}, {"Yes", true}, {"1", true},
        {"no", false}, {"0", false}, {"true", false}, {"", false}, {"11", false},
    };
    for (const auto& [text, flag] : flags) EXPECT_EQ(ParseYesNo(text), flag) << text;
}

TEST_F(CellStoreTest, StoresEachRawKindAndBracketsWithCommitted) {
    // Type goes first and the sizes after it; no layout uses the raw yet, so none of these is
    // refused.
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
    // The typed -1 is scaled like any other length, to -100, while the stock number below stays
    // -1. Both are shown as "Infinite".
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

TEST_F(CellStoreTest, OneNotationForTypingAndShowingNumbers) {
    // The notation is shared by the whole program, so it is put back at the end. The checks in
    // between are EXPECT and not ASSERT, since a failed ASSERT would leave the test before that
    // line and spoil the tests after it.
    const kw::NumberNotation before = kw::displayNotation();
    kw::setDisplayNotation({",", "."});
    const NumberReader german;
    EXPECT_EQ(StoreRawCell(*task, 0, kRawXSize, "2440,5", german), CellStore::Stored);
    // With '.' as the grouping mark this may mean 1500 or 1.5, so it is refused rather than
    // guessed.
    EXPECT_EQ(StoreRawCell(*task, 0, kRawYSize, "1.500", german), CellStore::Ambiguous);
    EXPECT_EQ(StorePartCell(*task, 0, kPartXSize, "600,25", german), CellStore::Stored);
    EXPECT_EQ(RawCellText(*task, 0, kRawXSize), "2440,50");
    EXPECT_EQ(PartCellText(*task, 0, kPartXSize), "600,25");
    EXPECT_EQ(FormatGeneral(2.5), "2,5");  // the status bar's figures
    kw::setDisplayNotation(before);
    // The stored 244050 has not changed; only its text follows the notation.
    EXPECT_EQ(RawCellText(*task, 0, kRawXSize), "2440.50");
}

// An inch task reads the shop's notations into exact internal units, shows
// them back as fractions, and refuses a length between its sixteenths.
TEST_F(CellStoreTest, InchTasksReadAndShowFractions) {
    // 1600 units to the inch make a sixteenth exactly 100 units, so the fractions accepted here
    // are whole numbers: 1' 11 3/4" is 23.75 x 1600 = 38000 and 1/8" is 200.
    task->setScale(1600);
    task->setLengthFraction(16);
    task->setLengthInFeet(true);
    const struct {
        int kind;
        const char* typed;
        CellStore result;
        int32_t units;
        const char* shown;
    } cases[] = {
        {kRawXSize, "8'", CellStore::Stored, 153600, "8' 0\""},
        {kRawYSize, "-1", CellStore::Stored, -1, "Infinite"},
        {kRawCutWidth, "1/8", CellStore::Stored, 200, "1/8\""},
        {kRawTrimLeft, "0.5", CellStore::Stored, 800, "1/2\""},
        {kRawXSize, "1' 11-3/4\"", CellStore::Stored, 38000, "1' 11 3/4\""},
        {kRawXSize, "23.7", CellStore::Inexact, 38000, "1' 11 3/4\""},
        {kRawCutWidth, "1/64", CellStore::Inexact, 200, "1/8\""},
    };
    // The rows build on each other. 23.7 would be 37920 units, no multiple of 100, so the cell
    // must still show the 1' 11 3/4" stored just before; in the same way 1/64, 25 units, leaves
    // the 1/8" in place.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(rawStore(c.kind, c.typed), c.result);
        EXPECT_EQ(RawCellText(*task, 0, c.kind), c.shown);
    }
    EXPECT_EQ(raw->XSize(), 38000);
    EXPECT_EQ(raw->CutWidth(), 200);
    // Parts take the same notations: inches without a mark, and a blank between the whole number
    // and the fraction.
    EXPECT_TRUE(parts(kPartXSize, "23 3/4"));
    EXPECT_EQ(part->XSize(), 38000);
    EXPECT_EQ(PartCellText(*task, 0, kPartXSize), "1' 11 3/4\"");
}

TEST_F(CellStoreTest, FailuresKeepTheValueAndStillCommit) {
    // Values set beforehand, so that the checks below can tell a kept value from one reset to
    // zero.
    raw->setXSize(1000);
    raw->setStockNumber(4);
    EXPECT_FALSE(raws(kRawXSize, "abc"));
    EXPECT_FALSE(raws(kRawXSize, "-"));  // the raws grid applies every keystroke
    EXPECT_FALSE(raws(kRawStockNumber, "2.5"));
    EXPECT_FALSE(raws(kRawXSize, "1e12"));  // too large for the task's lengths
    EXPECT_EQ(raw->XSize(), 1000);
    EXPECT_EQ(raw->StockNumber(), 4);
    // A refused text must not leave the raw uncommitted, or a mistyped cell would keep it open for
    // changes.
    EXPECT_TRUE(raw->Committed());

    // Why a text was not stored, for the message the user gets.
    EXPECT_EQ(rawStore(kRawXSize, "abc"), CellStore::NotANumber);
    EXPECT_EQ(rawStore(kRawXSize, "1,500"), CellStore::Ambiguous);
    // This is a readable number, so the reason is not NotANumber; it fails only when it is turned
    // into the task's units.
    EXPECT_EQ(rawStore(kRawXSize, "99999999999"), CellStore::Refused);  // beyond the task's lengths

    // The store refuses new sizes and types while layouts use the raw.
    raw->setUsedNumber(2);
    // 20 would be a good size at other times; the use by two layouts alone makes it refused.
    EXPECT_EQ(rawStore(kRawXSize, "20"), CellStore::Refused);
    EXPECT_FALSE(raws(kRawType, "line"));
    EXPECT_EQ(raw->XSize(), 1000);
    // Only what a layout depends on is locked. The name can still be changed.
    EXPECT_TRUE(raws(kRawName, "still editable"));
}

TEST_F(CellStoreTest, TrimsAreLengthsAndBandColumnsTakeBandNames) {
    // 1000 by 500 as typed and shown, so the trims below can be added up against these sizes.
    raw->setXSize(100000);
    raw->setYSize(50000);
    EXPECT_TRUE(raws(kRawTrimLeft, "10"));
    EXPECT_TRUE(raws(kRawTrimBottom, "2.5"));
    EXPECT_EQ(raw->TrimLeft(), 1000);
    EXPECT_EQ(raw->TrimBottom(), 250);
    EXPECT_EQ(RawCellText(*task, 0, kRawTrimBottom), "2.50");
    EXPECT_EQ(RawCellText(*task, 0, kRawTrimRight), "0.00");
    // Trims that the task file could not hold are refused, the old one kept.
    EXPECT_EQ(rawStore(kRawTrimRight, "-1"), CellStore::BadTrim);
    EXPECT_EQ(rawStore(kRawTrimRight, "990"), CellStore::BadTrim);  // 10 + 990 leave nothing of 1000
    // 10 + 989.99 leaves 0.01, a single stored unit, and that is enough.
    EXPECT_TRUE(raws(kRawTrimRight, "989.99"));
    EXPECT_EQ(rawStore(kRawTrimTop, "497.5"), CellStore::BadTrim);  // 2.5 + 497.5 of 500
    // Set on the raw itself, only to prepare the next check; typing a size is tried further down.
    raw->setYSize(-1);
    EXPECT_TRUE(raws(kRawTrimTop, "497.5"));  // an unlimited length takes any
    // A price is a plain number of 0 or more, not a length.
    EXPECT_TRUE(raws(kRawPrice, "48.5"));
    EXPECT_DOUBLE_EQ(raw->Price(), 48.5);
    EXPECT_EQ(RawCellText(*task, 0, kRawPrice), "48.50");
    EXPECT_EQ(rawStore(kRawPrice, "-3"), CellStore::Refused);
    EXPECT_DOUBLE_EQ(raw->Price(), 48.5);
    EXPECT_EQ(raw->TrimRight(), 98999);
    EXPECT_EQ(raw->TrimTop(), 49750);
    // Nor may a size shrink to the trims across it; an unlimited one may stay.
    EXPECT_EQ(rawStore(kRawXSize, "999.99"), CellStore::InsideTrims);  // 10 + 989.99
    EXPECT_EQ(raw->XSize(), 100000);
    EXPECT_EQ(rawStore(kRawYSize, "497.5"), CellStore::InsideTrims);
    EXPECT_TRUE(raws(kRawYSize, "-1"));
    // One unit more than the trims take, so it passes.
    EXPECT_TRUE(raws(kRawXSize, "1000"));

    // A part keeps a band as its place in this list: Oak is 0, PVC white is 1, and -1 means no
    // band.
    task->Bands()->Add()->setName("Oak");
    task->Bands()->Add()->setName("PVC white");
    const struct {
        int kind;
        const char* text;
        CellStore result;
        int32_t band;
    } cases[] = {
        {kPartBandTop, "PVC white", CellStore::Stored, 1},
        {kPartBandTop, "Oak", CellStore::Stored, 0},
        {kPartBandTop, "Teak", CellStore::UnknownBand, 0},  // the edge keeps its band
        {kPartBandTop, "", CellStore::Stored, -1},          // an empty cell (or paste) clears it
        {kPartBandRight, "Oak", CellStore::Stored, 0},
        {kPartBandRight, kNoBandText, CellStore::Stored, -1},
        {kPartBandRight, "-", CellStore::UnknownBand, -1},
    };
    // Each row starts from what the row before it left: "Teak" is refused while Oak is set and
    // must leave 0 there, and the lone "-" must leave the cleared edge at -1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StorePartCell(*task, 0, c.kind, c.text, reader), c.result);
        EXPECT_EQ(PartBand(*part, c.kind), c.band);
        // An edge without a band shows an empty cell, not the text kNoBandText that the user may
        // enter to clear it.
        EXPECT_EQ(PartCellText(*task, 0, c.kind), c.band < 0 ? "" : c.band == 0 ? "Oak" : "PVC white");
    }
    EXPECT_TRUE(part->Committed());
    // Each column writes its own edge.
    for (const int kind : {kPartBandTop, kPartBandBottom, kPartBandLeft, kPartBandRight}) {
        // ASSERT, because the comparison of all four edges makes sense only after the band was
        // really stored.
        ASSERT_TRUE(parts(kind, "PVC white"));
        EXPECT_EQ(kw::PartBands(*part),
                  (kw::EdgeBands{kind == kPartBandTop ? 1 : -1, kind == kPartBandBottom ? 1 : -1,
                                 kind == kPartBandLeft ? 1 : -1, kind == kPartBandRight ? 1 : -1}));
        // Cleared again so that the next round starts with four bare edges; otherwise the bands
        // would pile up and a column writing the wrong edge could go unnoticed.
        ASSERT_TRUE(parts(kind, ""));
    }
}

TEST_F(CellStoreTest, StoresPartKindsAndSkipsALoneMinus) {
    // Unlike a raw's size, a negative part size has no meaning as "unlimited": it is stored as
    // typed and shown as a number.
    EXPECT_TRUE(parts(kPartXSize, "-2.5"));
    EXPECT_EQ(part->XSize(), -250);
    EXPECT_EQ(PartCellText(*task, 0, kPartXSize), "-2.50");  // a number, not "Infinite"
    // The raws refuse a lone minus as no number. Here it counts as stored but changes nothing, so
    // Y-Size keeps its 0.
    EXPECT_TRUE(parts(kPartYSize, "-"));
    EXPECT_EQ(part->YSize(), 0);
    EXPECT_TRUE(parts(kPartDirZY, "yes"));
    EXPECT_TRUE(parts(kPartDirXY, "no"));
    EXPECT_TRUE(parts(kPartDirID, "3"));
    EXPECT_TRUE(parts(kPartPlanNumber, "12"));
    EXPECT_TRUE(parts(kPartType, "LINE"));
    // In a text column the same "-" is ordinary content and must be stored.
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
    // Appends to the end of the list, so the copy is found at index 1. It keeps the settings, such
    // as stock number and cut width, and loses what belongs to one particular board.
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

    // Trims would not fit the copy's zero sizes, so it has none.
    raw->setTrimLeft(1);
    raw->setTrimBottom(1);
    raw->setStockId("R0003");
    // A second copy, now at index 2; the first one at index 1 was made before the trims and the
    // stock id were set.
    AppendRawCopy(*task);
    EXPECT_EQ(task->Raws()->Item(2)->StockId(), "") << "a copy is no remnant of the library";
    const auto trimmed = task->Raws()->Item(2);
    // All four sides at once, so that a failure shows every trim.
    EXPECT_EQ(std::tuple(trimmed->TrimLeft(), trimmed->TrimRight(), trimmed->TrimTop(), trimmed->TrimBottom()),
              std::tuple(0, 0, 0, 0));

    part->setName("Door");
    part->setXSize(700);
    part->setPlanNumber(5);
    part->setDirYX(true);
    part->setUsedNumber(2);
    // Parts follow the same pattern: name, sizes and use are cleared, while the planned number and
    // the allowed directions are taken over.
    AppendPartCopy(*task);
    const auto p = task->Parts()->Item(1);
    EXPECT_EQ(p->Name(), "");
    EXPECT_EQ(p->XSize(), 0);
    EXPECT_EQ(p->UsedNumber(), 0);
    EXPECT_EQ(p->PlanNumber(), 5);
    EXPECT_TRUE(p->DirYX());
}

TEST(TabStops, NextColumnThenWrapToTheFirst) {
    // Decides which of the tab stops count. The search asks for both the TabStop flag and this
    // test, so callers can choose what an acceptable column is.
    const auto canEdit = [](const TColSetting& c) { return c.CanEdit; };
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
        // The third argument limits the search to the columns the grid has: with one column, none
        // of the stops from 3 on can be reached and nothing is found. From 6, the last stop, or
        // from 8 behind it, the search wraps to 3 and asks for the next row.
        const auto t = FindTabStop(cols, c.current, c.colCount, false, canEdit);
        ASSERT_EQ(t.has_value(), c.column.has_value());
        if (!t) continue;
        EXPECT_EQ(t->column, *c.column);
        EXPECT_EQ(t->nextRow, c.nextRow);
    }
    // Columns that can be edited but are no tab stops are not enough; without a stop the search
    // must end with no result instead of going round.
    for (int i = 0; i < cols.Count(); ++i) cols.Item(i).TabStop = false;
    EXPECT_FALSE(FindTabStop(cols, 2, 9, false, canEdit).has_value());
}

TEST(TabStops, StopsTakingInputBothWaysPassingOverTheOthers) {
    TPartColCollection cols;
    cols.LoadDefaults();  // stops: Name 3, X-Size 4, Y-Size 5, DirYX 6, DirID 7, Plan Number 8
    // Wider than canEdit above: it also lets through a check column such as DirYX, which is
    // changed without typing.
    const auto takesInput = [&](const TColSetting& c) { return TakesInput(cols, c); };
    const struct {
        int current;
        bool backwards;
        int column;
        bool otherRow;
    } cases[] = {
        {5, false, 6, false},  // the check column DirYX toggles with Space
        {6, false, 8, false},  // DirID takes no input: on to Plan Number
        {8, false, 3, true},   {8, true, 6, false},
        {3, true, 8, true},    {1, true, 8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << (c.backwards ? " back" : " on"));
        // Backwards the flag nextRow means the row before. From 8 back, DirID at 7 is passed over
        // and 6 is found in the same row; from 3 or 1 back there is no stop left, so the search
        // wraps to 8 in the other row.
        const auto t = FindTabStop(cols, c.current, cols.Count(), c.backwards, takesInput);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->column, c.column);
        EXPECT_EQ(t->nextRow, c.otherRow);
    }
}

TEST(ClipboardText, HeaderAndOneLinePerItemEachEndedByCrLf) {
    // Item and column both count from 0; the number in the first column is made by adding 1, while
    // "n0" shows the plain index.
    const std::string text = GridClipboardText({"No.", "Name"}, 2, [](int32_t item, int column) {
        return column == 0 ? std::to_string(item + 1) : "n" + std::to_string(item);
    });
    EXPECT_EQ(text, "No.\tName\r\n1\tn0\r\n2\tn1\r\n");
}

// The walk starts at column 3, row 1 and hands over each field with its cell. A tab moves one
// column right; a CR moves down one row and back to the starting column, and an LF right after it
// is swallowed. Any other LF ends a field without moving. In "a\r\n\nb\t" the second LF therefore
// gives an empty field at (3, 2), and b goes to the same cell.
TEST(ClipboardText, PasteWalk) {
    struct Apply {
        int column, row;
        std::string field;
        // Needed to compare the two vectors of steps with EXPECT_EQ.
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
        // Order counts as well as content, since several fields may go to one cell and the last
        // one wins there.
        EXPECT_EQ(applied, c.applied);
    }
}
