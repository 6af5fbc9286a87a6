/*
 * Checks how the column lists of the raw and part grids are read from a settings store and written
 * back to one. Stores live in memory and are filled either through Save or key by key, then loaded
 * into a collection whose items are compared with an expected list. The count in section
 * "taskedit" decides how many numbered sections such as "rawedit[0]" are read, and without a count
 * above zero the built-in columns are used. No store is shared between tests, so their order does
 * not matter.
 */
#include "vornedit/logic/ColSettings.h"

#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <vector>

namespace vornedit {
namespace {

// Copies the columns into a vector so that whole lists can be compared at once. It works for both
// collections because it needs only Count and Item.
template <class Collection>
std::vector<TColSetting> items(const Collection& columns)
{
    std::vector<TColSetting> result;
    for (int i = 0; i < columns.Count(); ++i)
        result.push_back(columns.Item(i));
    return result;
}

TEST(ColSettingsTest, DefaultSetsWithoutStoredSettings)
{
    const auto store = kw::makeMemorySettingsStore();
    TRawColCollection raws;
    raws.Load(*store);
    // The number after the caption is the column type, not the position: Stock Number stands at
    // position 6 but has type 7.
    const std::vector<TColSetting> expectedRaws = {
        {"No.", 0, false, false, 2},          {"Type", 1, true, false, 2},
        {"Spec", 2, true, false, 0},          {"Name", 3, true, true, 0},
        {"X-Size", 4, true, true, 1},         {"Y-Size", 5, true, true, 1},
        {"Stock Number", 7, true, true, 1},   {"Left Number", 8, false, false, 1},
        {"Cut Width", 10, false, false, 1},
    };
    EXPECT_EQ(items(raws), expectedRaws);

    TPartColCollection parts;
    parts.Load(*store);
    // Types 0 to 5 have the same captions as for raws, but the numbers part ways after that: 8 is
    // Left Number there and DirYX here.
    const std::vector<TColSetting> expectedParts = {
        {"No.", 0, false, false, 2},         {"Type", 1, true, false, 2},
        {"Spec", 2, true, false, 0},         {"Name", 3, true, true, 0},
        {"X-Size", 4, true, true, 1},        {"Y-Size", 5, true, true, 1},
        {"DirYX", 8, false, true, 2},        {"DirID", 13, false, true, 2},
        {"Plan Number", 14, true, true, 1},  {"Left Number", 15, false, false, 1},
    };
    EXPECT_EQ(items(parts), expectedParts);
}

TEST(ColSettingsTest, SavedSetsLoadBackTheSame)
{
    const auto store = kw::makeMemorySettingsStore();
    TRawColCollection raws;
    raws.LoadDefaults();
    // These two changes make the list differ from the defaults, so a Load that fell back to them
    // would be noticed.
    raws.Item(3).Caption = "Board";
    raws.Item(3).Align = kAlignCentre;
    TPartColCollection parts;
    parts.LoadDefaults();
    raws.Save(*store);
    parts.Save(*store);
    EXPECT_EQ(store->readInt("taskedit", "Raw Columns Count", 0), 9);
    EXPECT_EQ(store->readInt("taskedit", "Part Columns Count", 0), 10);
    EXPECT_EQ(store->readString("rawedit[3]", "Caption", ""), "Board");

    TRawColCollection rawsAgain;
    // If Load appended instead, the list would end up with ten columns rather than nine.
    rawsAgain.Add();  // loading replaces what was there
    rawsAgain.Load(*store);
    EXPECT_EQ(items(rawsAgain), items(raws));
    TPartColCollection partsAgain;
    partsAgain.Load(*store);
    EXPECT_EQ(items(partsAgain), items(parts));
}

TEST(ColSettingsTest, MissingValuesReadAsDefaults)
{
    const auto store = kw::makeMemorySettingsStore();
    // The count promises two columns, but the second section gets only a caption below, so its
    // other values have to come from defaults.
    store->writeInt("taskedit", "Raw Columns Count", 2);
    store->writeInt("taskedit", "Part Columns Count", 2);
    for (const char* section : {"rawedit[0]", "partedit[0]"}) {
        store->writeString(section, "Caption", "First");
        store->writeInt(section, "ColType", 5);
        store->writeBool(section, "CanEdit", false);
        store->writeBool(section, "TabStop", false);
        store->writeInt(section, "Align", 2);
    }
    for (const char* section : {"rawedit[1]", "partedit[1]"})
        store->writeString(section, "Caption", "Second");

    TRawColCollection raws;
    raws.Load(*store);
    // Missing flags read as true and a missing alignment as 0. The missing type reads as 1 for
    // raws, but as 0 for parts below.
    EXPECT_EQ(items(raws), (std::vector<TColSetting>{{"First", 5, false, false, 2}, {"Second", 1, true, true, 0}}));
    TPartColCollection parts;
    parts.Load(*store);
    EXPECT_EQ(items(parts), (std::vector<TColSetting>{{"First", 5, false, false, 2}, {"Second", 0, true, true, 0}}));
}

TEST(ColSettingsTest, CountOfZeroOrLessGivesDefaults)
{
    for (const int count : {0, -3}) {
        SCOPED_TRACE(count);
        const auto store = kw::makeMemorySettingsStore();
        store->writeInt("taskedit", "Raw Columns Count", count);
        // The stored section must be ignored, so the first caption is "No." and not "Stored".
        store->writeString("rawedit[0]", "Caption", "Stored");
        TRawColCollection raws;
        raws.Load(*store);
        EXPECT_EQ(raws.Count(), 9);
        EXPECT_EQ(raws.Item(0).Caption, "No.");
    }
}

TEST(ColSettingsTest, ShrunkListLeavesOldSectionsButLoadsItsCount)
{
    const auto store = kw::makeMemorySettingsStore();
    TRawColCollection raws;
    for (int i = 0; i < 5; ++i) {
        auto& column = raws.Add();
        column.Caption = "C" + std::to_string(i);
        column.ColType = static_cast<uint8_t>(i);
    }
    raws.Save(*store);

    TRawColCollection shorter;
    for (int i = 0; i < 3; ++i)
        shorter.Add() = raws.Item(i);
    // Saving three columns over five rewrites sections 0 to 2 and the count. Sections 3 and 4 keep
    // their old values, and only the count keeps Load from reading them.
    shorter.Save(*store);
    EXPECT_EQ(store->readString("rawedit[3]", "Caption", ""), "C3");
    EXPECT_EQ(store->readString("rawedit[4]", "Caption", ""), "C4");

    TRawColCollection loaded;
    loaded.Load(*store);
    EXPECT_EQ(items(loaded), items(shorter));
}

TEST(ColSettingsTest, DefaultCaptionsByType)
{
    EXPECT_EQ(RawColDefaultCaption(kRawLeftNumber), "Left Number");
    EXPECT_EQ(RawColDefaultCaption(kRawUseFirst), "Use First");
    // The type count lies one past the last type and -1 below the first. Both give an empty
    // caption.
    EXPECT_EQ(RawColDefaultCaption(kRawColTypeCount), "");
    EXPECT_EQ(PartColDefaultCaption(kPartDirZX), "DirZX");
    EXPECT_EQ(PartColDefaultCaption(kPartUsedNumber), "Used Number");
    EXPECT_EQ(PartColDefaultCaption(-1), "");
}

}  // namespace
}  // namespace vornedit
