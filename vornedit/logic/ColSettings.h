// The user's choice of columns for the raws grid and the parts grid: grid
// column i shows item i of its collection. Stored per user in the settings
// store: section "taskedit" holds the counts, one section per column
// ("rawedit[i]", "partedit[i]") holds its five values.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace kw {
class SettingsStore;
}

namespace vornedit {

// Cell alignments of a column.
enum ColAlign : uint8_t { kAlignLeft = 0, kAlignRight = 1, kAlignCentre = 2 };

// Raw column types (which value a raws grid column shows).
enum RawColType : uint8_t {
    kRawNo = 0, kRawType, kRawSpec, kRawName, kRawXSize, kRawYSize, kRawZSize,
    kRawStockNumber, kRawLeftNumber, kRawUsedNumber, kRawCutWidth, kRawCutLength,
    kRawMinCutSize, kRawUseFirst,
    // The strips sawn off the board's edges before any part.
    kRawTrimLeft, kRawTrimRight, kRawTrimTop, kRawTrimBottom,
    // What one board costs.
    kRawPrice,
};
inline constexpr int kRawColTypeCount = 19;

// Part column types.
enum PartColType : uint8_t {
    kPartNo = 0, kPartType, kPartSpec, kPartName, kPartXSize, kPartYSize, kPartZSize,
    kPartDirXY, kPartDirYX, kPartDirXZ, kPartDirZX, kPartDirYZ, kPartDirZY,
    kPartDirID, kPartPlanNumber, kPartLeftNumber, kPartUsedNumber,
    // The edge band on each edge of the part upright.
    kPartBandTop, kPartBandBottom, kPartBandLeft, kPartBandRight,
};
inline constexpr int kPartColTypeCount = 21;

inline bool IsPartBandColumn(int kind) { return kind >= kPartBandTop && kind <= kPartBandRight; }

// Default heading of a column type ("No.", "X-Size", ...); empty for a type
// outside the table.
std::string RawColDefaultCaption(int colType);
std::string PartColDefaultCaption(int colType);

// One column setting. A new item has an empty caption and all values 0.
struct TColSetting {
    std::string Caption;
    uint8_t ColType = 0;
    // The cell may be selected and edited.
    bool CanEdit = false;
    // The Enter key advances to this column.
    bool TabStop = false;
    uint8_t Align = kAlignLeft;

    bool operator==(const TColSetting&) const = default;
};

struct TRawCol : TColSetting {};
struct TPartCol : TColSetting {};

// An ordered list that owns its items; references to items stay valid while
// items are added.
template <class T>
class TColCollection {
public:
    T& Add() { return items_.emplace_back(); }
    // Throws std::out_of_range outside 0..Count-1.
    T& Item(int index) { return items_.at(static_cast<size_t>(index)); }
    const T& Item(int index) const { return items_.at(static_cast<size_t>(index)); }
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear() { items_.clear(); }

private:
    std::deque<T> items_;
};

class TRawColCollection : public TColCollection<TRawCol> {
public:
    // Replaces the items with the default set of nine columns.
    void LoadDefaults();
    // Replaces the items with the stored ones; the default set when the
    // stored count is 0 or less. Missing values read as: empty caption,
    // ColType = the column's index, CanEdit and TabStop true, Align left.
    void Load(const kw::SettingsStore& store);
    // Writes the count and every item; sections of a longer earlier list
    // stay in the store (loading stops at the count).
    void Save(kw::SettingsStore& store) const;
};

class TPartColCollection : public TColCollection<TPartCol> {
public:
    // Replaces the items with the default set of ten columns.
    void LoadDefaults();
    // As for raws, except that a missing ColType reads as 0.
    void Load(const kw::SettingsStore& store);
    void Save(kw::SettingsStore& store) const;
};

}  // namespace vornedit
