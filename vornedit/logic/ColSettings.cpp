/*
 * Fills the raw and part column lists from built-in defaults or from the settings store, and
 * writes them back. The public methods at the end are thin: they pass their own list, a Layout
 * and, except when saving, a defaults table to the shared templates loadDefaults, load and save. A
 * Layout carries what differs between raws and parts, so the steps exist only once. Loading and
 * saving share the section naming and must also agree on the key names, or a saved setting would
 * read back as its fallback value.
 */
#include "vornedit/logic/ColSettings.h"

#include "platform/SettingsStore.h"
#include "platform/Translatable.h"

#include <array>

namespace vornedit {
namespace {

constexpr const char* kSection = "taskedit";
constexpr const char* kRawCount = "Raw Columns Count";
constexpr const char* kPartCount = "Part Columns Count";

// The default headings, which the grids show translated (a heading the
// user typed stays as it is).
constexpr std::array<const char*, kRawColTypeCount> kRawCaptions = {
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "No."),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Type"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Spec"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Name"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "X-Size"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Y-Size"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Z-Size"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Stock Number"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Left Number"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Used Number"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Cut Width"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Cut Length"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Min Cut Size"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Use First"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Trim Left"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Trim Right"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Trim Top"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Trim Bottom"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Price"),
};

// An entry's position is its PartColType value: index 8 gives "DirYX" for kPartDirYX. The table
// and the enum must therefore be reordered together, and the table must stay full, because missing
// entries would be null pointers that captionOf cannot turn into a string.
constexpr std::array<const char*, kPartColTypeCount> kPartCaptions = {
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "No."),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Type"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Spec"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Name"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "X-Size"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Y-Size"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Z-Size"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "DirXY"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "DirYX"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "DirXZ"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "DirZX"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "DirYZ"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "DirZY"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "DirID"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Plan Number"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Left Number"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Used Number"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Band Top"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Band Bottom"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Band Left"),
    KW_TRANSLATABLE_TEXT("vornedit::ColSettings", "Band Right"),
};

template <size_t N>
std::string captionOf(const std::array<const char*, N>& captions, int colType)
{
    // The range is tested before the cast, since a negative int would become a huge size_t. N
    // comes from the table itself: for raws it is 19, so type 18 gives "Price" and type 19 an
    // empty heading.
    if (colType < 0 || colType >= static_cast<int>(N))
        return {};
    return captions[static_cast<size_t>(colType)];
}

struct DefaultColumn {
    uint8_t colType;
    bool canEdit;
    bool tabStop;
    uint8_t align;
};

// Row order becomes grid column order. Types left out here are not shown by default, so row and
// type can differ: row 6 is kRawStockNumber, which is type 7, because kRawZSize is skipped.
constexpr DefaultColumn kRawDefaults[] = {
    {kRawNo, false, false, kAlignCentre},
    {kRawType, true, false, kAlignCentre},
    {kRawSpec, true, false, kAlignLeft},
    {kRawName, true, true, kAlignLeft},
    {kRawXSize, true, true, kAlignRight},
    {kRawYSize, true, true, kAlignRight},
    {kRawStockNumber, true, true, kAlignRight},
    {kRawLeftNumber, false, false, kAlignRight},
    {kRawCutWidth, false, false, kAlignRight},
};

// The two flags are independent: kPartDirYX and kPartDirID are stops for the Enter key although
// their cells cannot be edited.
constexpr DefaultColumn kPartDefaults[] = {
    {kPartNo, false, false, kAlignCentre},
    {kPartType, true, false, kAlignCentre},
    {kPartSpec, true, false, kAlignLeft},
    {kPartName, true, true, kAlignLeft},
    {kPartXSize, true, true, kAlignRight},
    {kPartYSize, true, true, kAlignRight},
    {kPartDirYX, false, true, kAlignCentre},
    {kPartDirID, false, true, kAlignCentre},
    {kPartPlanNumber, true, true, kAlignRight},
    {kPartLeftNumber, false, false, kAlignRight},
};

// What differs between the raw and the part columns in the store.
struct Layout {
    const char* countName;
    const char* sectionPrefix;
    // ColType read when a stored column lacks it: the index, or always 0.
    bool typeDefaultsToIndex;
    std::string (*defaultCaption)(int);
};

constexpr Layout kRawLayout = {kRawCount, "rawedit[", true, RawColDefaultCaption};
constexpr Layout kPartLayout = {kPartCount, "partedit[", false, PartColDefaultCaption};

// Index 2 of the raws gives "rawedit[2]". Changing this form would cut users off from the columns
// they have already stored.
std::string sectionName(const Layout& layout, int index)
{
    return layout.sectionPrefix + std::to_string(index) + "]";
}

// N is deduced from the table passed in, so adding or removing a default row needs no count to be
// updated.
template <class Collection, size_t N>
void loadDefaults(Collection& columns, const Layout& layout, const DefaultColumn (&defaults)[N])
{
    columns.Clear();
    for (const DefaultColumn& d : defaults) {
        // Add returns a reference to the item inside the list; a copy here would leave the list
        // with blank columns.
        auto& column = columns.Add();
        column.Caption = layout.defaultCaption(d.colType);
        column.ColType = d.colType;
        column.CanEdit = d.canEdit;
        column.TabStop = d.tabStop;
        column.Align = d.align;
    }
}

template <class Collection, size_t N>
void load(Collection& columns, const kw::SettingsStore& store, const Layout& layout,
          const DefaultColumn (&defaults)[N])
{
    const int count = store.readInt(kSection, layout.countName, 0);
    // A store that has never been written has no count, reads as 0 and so yields the default
    // columns.
    if (count <= 0) {
        loadDefaults(columns, layout, defaults);
        return;
    }
    columns.Clear();
    for (int i = 0; i < count; ++i) {
        const std::string section = sectionName(layout, i);
        auto& column = columns.Add();
        // A missing caption stays empty; the default heading is not filled in for it.
        column.Caption = store.readString(section, "Caption", "");
        // Without a stored type, column 3 becomes kRawName in the raws list but kPartNo in the
        // parts list. The cast keeps only the low 8 bits of the number read.
        column.ColType = static_cast<uint8_t>(
            store.readInt(section, "ColType", layout.typeDefaultsToIndex ? i : 0));
        // The fallback is true here and for TabStop, unlike the false that a newly added item
        // starts with.
        column.CanEdit = store.readBool(section, "CanEdit", true);
        column.TabStop = store.readBool(section, "TabStop", true);
        column.Align = static_cast<uint8_t>(store.readInt(section, "Align", kAlignLeft));
    }
}

template <class Collection>
void save(const Collection& columns, kw::SettingsStore& store, const Layout& layout)
{
    // An empty list is stored as count 0, which the next load answers with the default columns, so
    // an empty choice does not survive a restart.
    store.writeInt(kSection, layout.countName, columns.Count());
    for (int i = 0; i < columns.Count(); ++i) {
        const std::string section = sectionName(layout, i);
        const auto& column = columns.Item(i);
        store.writeString(section, "Caption", column.Caption);
        store.writeInt(section, "ColType", column.ColType);
        store.writeBool(section, "CanEdit", column.CanEdit);
        store.writeBool(section, "TabStop", column.TabStop);
        store.writeInt(section, "Align", column.Align);
    }
}

}  // namespace

// These two stay outside the unnamed namespace because the header declares them; the layouts above
// hold pointers to them.
std::string RawColDefaultCaption(int colType) { return captionOf(kRawCaptions, colType); }
std::string PartColDefaultCaption(int colType) { return captionOf(kPartCaptions, colType); }

void TRawColCollection::LoadDefaults() { loadDefaults(*this, kRawLayout, kRawDefaults); }
void TRawColCollection::Load(const kw::SettingsStore& store) { load(*this, store, kRawLayout, kRawDefaults); }
void TRawColCollection::Save(kw::SettingsStore& store) const { save(*this, store, kRawLayout); }

void TPartColCollection::LoadDefaults() { loadDefaults(*this, kPartLayout, kPartDefaults); }
void TPartColCollection::Load(const kw::SettingsStore& store) { load(*this, store, kPartLayout, kPartDefaults); }
void TPartColCollection::Save(kw::SettingsStore& store) const { save(*this, store, kPartLayout); }

}  // namespace vornedit
