// The "Editor Options" dialog on the control's column lists.
#include "tests/support/FixedBorder.h"
#include "tests/vornedit/GridFixture.h"
#include "vornedit/dialogs/Unit7.h"

using namespace vornedit;
using namespace kw::test;

namespace {

// The dialog works directly on the two column lists, so a test changes widgets inside run() and
// looks at raws and parts after it has returned. Both lists start with the defaults; tests that
// need a special raws list clear it first.
class EditorOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        raws.LoadDefaults();
        parts.LoadDefaults();
    }
    // Shows the dialog, lets act change it, closes it.
    void run(const std::function<void(TForm7&)>& act) {
        // The callback stands in for the message box: it collects the texts, so a test can check
        // what the user would be told without a window waiting for an answer.
        TForm7 form(nullptr, raws, parts, [this](QWidget*, const QString&, const QString& text) {
            messages.push_back(text.toStdString());
        });
        form.show();
        act(form);
        form.close();
    }
    // Returns the new column so that a test can set one more field on it, as the duplicate below
    // does with TabStop.
    static TRawCol& addRaw(TRawColCollection& c, uint8_t type, const char* caption) {
        auto& col = c.Add();
        col.ColType = type;
        col.Caption = caption;
        col.CanEdit = true;
        col.Align = kAlignRight;
        return col;
    }

    TRawColCollection raws;
    TPartColCollection parts;
    std::vector<std::string> messages;
};

}  // namespace

TEST_F(EditorOptionsTest, HasAFixedBorder) {
    TForm7 form(nullptr, raws, parts, {});
    expectFixedBorder(form, QSize(688, 539));
}

TEST_F(EditorOptionsTest, ClosingReordersToTypeOrderAndDropsDuplicates) {
    raws.Clear();
    addRaw(raws, kRawName, "Name");
    addRaw(raws, kRawNo, "#");
    // Differs from the first Name column in heading and tab stop, so the checks below can tell
    // which of the two was kept.
    addRaw(raws, kRawName, "Board").TabStop = true;  // the later duplicate wins
    run([](TForm7& f) { EXPECT_EQ(f.PageControl1->currentIndex(), 0); });
    ASSERT_EQ(raws.Count(), 2);
    EXPECT_EQ(raws.Item(0).ColType, kRawNo);
    EXPECT_EQ(raws.Item(0).Caption, "#");
    EXPECT_EQ(raws.Item(1).ColType, kRawName);
    EXPECT_EQ(raws.Item(1).Caption, "Board");
    EXPECT_TRUE(raws.Item(1).TabStop);
    EXPECT_EQ(raws.Item(1).Align, kAlignRight);

    // The parts page was not touched, so its list must come back equal to the defaults, column by
    // column.
    TPartColCollection defaults;
    defaults.LoadDefaults();
    ASSERT_EQ(parts.Count(), defaults.Count());
    for (int i = 0; i < parts.Count(); ++i) EXPECT_EQ(parts.Item(i), defaults.Item(i));
    EXPECT_TRUE(messages.empty());
}

TEST_F(EditorOptionsTest, RowCheckBoxesRemoveAndRestoreColumns) {
    run([](TForm7& f) {
        // The rows are indexed by column type, not by the column's place in the grid.
        TForm7::Row& name = f.RawRows[kRawName];
        EXPECT_EQ(name.Shown->objectName(), "CheckBox4");
        EXPECT_EQ(f.RawRows[kRawUseFirst].Shown->objectName(), "CheckBox91");
        EXPECT_EQ(f.PartRows[kPartNo].Shown->objectName(), "CheckBox40");
        name.Shown->click();  // uncheck: the row is disabled, its contents stay
        EXPECT_FALSE(name.Caption->isEnabled());
        EXPECT_EQ(name.Caption->text(), "Name");

        // Unchecking and checking again within one showing must not replace a heading that is
        // still there; the three other boxes must be checked afterwards.
        TForm7::Row& spec = f.RawRows[kRawSpec];  // checked again: keeps its heading
        spec.Shown->click();
        spec.Shown->click();
        EXPECT_EQ(spec.Caption->text(), "Spec");
        EXPECT_TRUE(spec.CanEdit->isChecked());
        EXPECT_TRUE(spec.TabStop->isChecked());
        EXPECT_TRUE(spec.Centre->isChecked());

        TForm7::Row& remain = f.RawRows[kRawLeftNumber];  // shown, heading cleared
        // An empty heading is allowed for a row that stays checked. Only checking a row fills in a
        // default, as the next two rows show.
        remain.Caption->clear();

        TForm7::Row& cube = f.PartRows[kPartDirXZ];  // new: default heading
        EXPECT_EQ(cube.Shown->text(), "DirXZ");
        cube.Shown->click();
        EXPECT_EQ(cube.Caption->text(), "DirXZ");

        TForm7::Row& used = f.RawRows[kRawUsedNumber];
        EXPECT_EQ(used.Shown->text(), "Used Number");
        used.Shown->click();
    });
    std::vector<int> types;
    for (int i = 0; i < raws.Count(); ++i) types.push_back(raws.Item(i).ColType);
    // Still nine columns: Name has gone and Used Number has come in at its place in type order,
    // after Left Number and not at the end.
    EXPECT_EQ(types, (std::vector<int>{kRawNo, kRawType, kRawSpec, kRawXSize, kRawYSize,
                                       kRawStockNumber, kRawLeftNumber, kRawUsedNumber,
                                       kRawCutWidth}));
    EXPECT_EQ(raws.Item(2).Align, kAlignCentre);
    EXPECT_EQ(raws.Item(6).Caption, "");  // the cleared heading
    EXPECT_EQ(raws.Item(7).Caption, "Used Number");
    bool dirXZ = false;
    for (int i = 0; i < parts.Count(); ++i) dirXZ = dirXZ || parts.Item(i).ColType == kPartDirXZ;
    EXPECT_TRUE(dirXZ);
}

TEST_F(EditorOptionsTest, RemainNumberRowGetsTheLeftNumberHeading) {
    raws.Clear();
    addRaw(raws, kRawName, "Name");
    run([](TForm7& f) { f.RawRows[kRawLeftNumber].Shown->click(); });
    ASSERT_EQ(raws.Count(), 2);
    EXPECT_EQ(raws.Item(1).Caption, "Left Number");
}

TEST_F(EditorOptionsTest, AnEmptyPageKeepsItsColumnsAndSaysSo) {
    run([](TForm7& f) {
        // Only boxes that are checked are clicked, since a click on an unchecked one would add its
        // column.
        for (auto& r : f.PartRows)
            if (r.Shown->isChecked()) r.Shown->click();
    });
    TPartColCollection defaults;
    defaults.LoadDefaults();
    EXPECT_EQ(parts.Count(), defaults.Count());
    // Exactly one message: the raws page still has its columns and must not complain.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("parts grid"), std::string::npos);
}

class EditorOptionsControlTest : public GridFixture {};

TEST_F(EditorOptionsControlTest, GridsOptionsRebuildsTheGrids) {
    paint(edit->DrawGrid1);
    // Replaces the modal run of the dialog, which would otherwise wait for a user. The lambda does
    // the user's part and returns 0; the new columns must arrive with that result too.
    runModal = [](QDialog& d) {
        auto& f = dynamic_cast<TForm7&>(d);
        f.show();
        f.RawRows[kRawZSize].Shown->click();
        f.Button1Click();
        return 0;
    };
    edit->GridsOptions1Click();
    paint(edit->DrawGrid1);
    EXPECT_EQ(edit->RawColumns.Count(), 10);
    EXPECT_EQ(edit->DrawGrid1->ColCount(), 10);
    // Z-Size goes in after Y-Size at index 5, which moves Stock Number and the columns after it
    // one place to the right.
    EXPECT_EQ(edit->RawColumns.Item(6).ColType, kRawZSize);
}
