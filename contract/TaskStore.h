// Interfaces of the task store: the task document, its lists and items, and
// the undo history. Every deliverable reads and writes tasks only through
// these. Objects are reference counted with std::shared_ptr; a failing
// operation throws kw::StoreError with a message a user can act on.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace kw {

class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raw and part types.
enum : int32_t { kTypeLine = 0, kTypeRect = 1, kTypeCube = 2 };

// Cut orientation codes.
enum : int32_t { kDirXY = 1, kDirYX = 2, kDirXZ = 4, kDirZX = 8, kDirYZ = 16, kDirZY = 32 };

// While a raw's or part's UsedNumber is not 0, setting another type or size
// throws StoreError: layouts depend on them.
class IRaw {
public:
    virtual ~IRaw() = default;
    virtual int32_t RawType() const = 0;
    virtual void setRawType(int32_t v) = 0;
    virtual std::string Spec() const = 0;
    virtual void setSpec(const std::string& v) = 0;
    virtual std::string Name() const = 0;
    virtual void setName(const std::string& v) = 0;
    // A negative size means unlimited.
    virtual int32_t XSize() const = 0;
    virtual void setXSize(int32_t v) = 0;
    virtual int32_t YSize() const = 0;
    virtual void setYSize(int32_t v) = 0;
    virtual int32_t ZSize() const = 0;
    virtual void setZSize(int32_t v) = 0;
    // A negative stock means unlimited.
    virtual int32_t StockNumber() const = 0;
    virtual void setStockNumber(int32_t v) = 0;
    // -1 when the stock is unlimited, else StockNumber - UsedNumber.
    virtual int32_t LeftNumber() const = 0;
    virtual int32_t UsedNumber() const = 0;
    virtual void setUsedNumber(int32_t v) = 0;
    virtual int32_t CutWidth() const = 0;
    virtual void setCutWidth(int32_t v) = 0;
    virtual int32_t CutLength() const = 0;
    virtual void setCutLength(int32_t v) = 0;
    virtual int32_t MinCutSize() const = 0;
    virtual void setMinCutSize(int32_t v) = 0;
    virtual bool UseFirst() const = 0;
    virtual void setUseFirst(bool v) = 0;
    virtual bool Committed() const = 0;
    virtual void setCommitted(bool v) = 0;
    // Strips sawn off the board's edges before any part, in internal units
    // (default 0). Left and right lie at the ends of X, top and bottom at the
    // ends of Y (top at Y 0); the bottom trim of an unlimited Y is ignored.
    virtual int32_t TrimLeft() const = 0;
    virtual void setTrimLeft(int32_t v) = 0;
    virtual int32_t TrimRight() const = 0;
    virtual void setTrimRight(int32_t v) = 0;
    virtual int32_t TrimTop() const = 0;
    virtual void setTrimTop(int32_t v) = 0;
    virtual int32_t TrimBottom() const = 0;
    virtual void setTrimBottom(int32_t v) = 0;
    // What one board costs in the task's Currency (default 0: not priced).
    virtual double Price() const = 0;
    virtual void setPrice(double v) = 0;
    // The stock library's item the raw was filled from ("B12" a board, or a
    // remnant's label id); empty for a raw typed in.
    virtual std::string StockId() const = 0;
    virtual void setStockId(const std::string& v) = 0;
    // Copies every stored property of source.
    virtual void Assign(const IRaw& source) = 0;
};

class IPart {
public:
    virtual ~IPart() = default;
    virtual int32_t PartType() const = 0;
    virtual void setPartType(int32_t v) = 0;
    virtual std::string Spec() const = 0;
    virtual void setSpec(const std::string& v) = 0;
    virtual std::string Name() const = 0;
    virtual void setName(const std::string& v) = 0;
    virtual int32_t XSize() const = 0;
    virtual void setXSize(int32_t v) = 0;
    virtual int32_t YSize() const = 0;
    virtual void setYSize(int32_t v) = 0;
    virtual int32_t ZSize() const = 0;
    virtual void setZSize(int32_t v) = 0;
    virtual int32_t DirID() const = 0;
    virtual void setDirID(int32_t v) = 0;
    virtual bool DirXY() const = 0;
    virtual void setDirXY(bool v) = 0;
    virtual bool DirYX() const = 0;
    virtual void setDirYX(bool v) = 0;
    virtual bool DirXZ() const = 0;
    virtual void setDirXZ(bool v) = 0;
    virtual bool DirZX() const = 0;
    virtual void setDirZX(bool v) = 0;
    virtual bool DirYZ() const = 0;
    virtual void setDirYZ(bool v) = 0;
    virtual bool DirZY() const = 0;
    virtual void setDirZY(bool v) = 0;
    // A negative plan means unlimited.
    virtual int32_t PlanNumber() const = 0;
    virtual void setPlanNumber(int32_t v) = 0;
    // -1 when the plan is unlimited, else PlanNumber - UsedNumber.
    virtual int32_t LeftNumber() const = 0;
    virtual int32_t UsedNumber() const = 0;
    virtual void setUsedNumber(int32_t v) = 0;
    // The part's 1-based number in the part list, as text.
    virtual std::string Mark() const = 0;
    virtual bool Committed() const = 0;
    virtual void setCommitted(bool v) = 0;
    // The edge band on each edge of the part upright (kDirXY): an index into
    // the task's Bands(), -1 for none (the default). Top and bottom run along
    // the part's X size, left and right along its Y size.
    virtual int32_t BandTop() const = 0;
    virtual void setBandTop(int32_t v) = 0;
    virtual int32_t BandBottom() const = 0;
    virtual void setBandBottom(int32_t v) = 0;
    virtual int32_t BandLeft() const = 0;
    virtual void setBandLeft(int32_t v) = 0;
    virtual int32_t BandRight() const = 0;
    virtual void setBandRight(int32_t v) = 0;
    virtual void Assign(const IPart& source) = 0;
};

// An edge band of the task; sizes in internal units.
class IBand {
public:
    virtual ~IBand() = default;
    virtual std::string Name() const = 0;
    virtual void setName(const std::string& v) = 0;
    virtual int32_t Thickness() const = 0;
    virtual void setThickness(int32_t v) = 0;
    virtual int32_t Width() const = 0;
    virtual void setWidth(int32_t v) = 0;
    // Added to every banded edge for the edge bander.
    virtual int32_t ExtraLength() const = 0;
    virtual void setExtraLength(int32_t v) = 0;
    // What one metre of the band costs in the task's Currency (default 0).
    virtual double Price() const = 0;
    virtual void setPrice(double v) = 0;
    virtual void Assign(const IBand& source) = 0;
};

class ICut {
public:
    virtual ~ICut() = default;
    virtual int32_t PartIndex() const = 0;
    virtual void setPartIndex(int32_t v) = 0;
    virtual int32_t Direction() const = 0;
    virtual void setDirection(int32_t v) = 0;
    virtual int32_t X() const = 0;
    virtual void setX(int32_t v) = 0;
    virtual int32_t Y() const = 0;
    virtual void setY(int32_t v) = 0;
    virtual int32_t XSize() const = 0;
    virtual void setXSize(int32_t v) = 0;
    virtual int32_t YSize() const = 0;
    virtual void setYSize(int32_t v) = 0;
    virtual int32_t GroupId() const = 0;
    virtual void setGroupId(int32_t v) = 0;
    virtual int32_t GroupRole() const = 0;
    virtual void setGroupRole(int32_t v) = 0;
    virtual int32_t Selected() const = 0;
    virtual void setSelected(int32_t v) = 0;
    virtual int32_t PlaceState() const = 0;
    virtual void setPlaceState(int32_t v) = 0;
    virtual int32_t GroupOffsetX() const = 0;
    virtual void setGroupOffsetX(int32_t v) = 0;
    virtual int32_t GroupOffsetY() const = 0;
    virtual void setGroupOffsetY(int32_t v) = 0;
    virtual int32_t OwnXSize() const = 0;
    virtual void setOwnXSize(int32_t v) = 0;
    virtual int32_t OwnYSize() const = 0;
    virtual void setOwnYSize(int32_t v) = 0;
    virtual std::string Caption() const = 0;
    virtual void setCaption(const std::string& v) = 0;
    virtual std::string OwnCaption() const = 0;
    virtual void setOwnCaption(const std::string& v) = 0;
};

class ISpace {
public:
    virtual ~ISpace() = default;
    virtual int32_t X() const = 0;
    virtual void setX(int32_t v) = 0;
    virtual int32_t Y() const = 0;
    virtual void setY(int32_t v) = 0;
    // A negative size means unlimited.
    virtual int32_t XSize() const = 0;
    virtual void setXSize(int32_t v) = 0;
    virtual int32_t YSize() const = 0;
    virtual void setYSize(int32_t v) = 0;
    virtual std::string Name() const = 0;
    virtual void setName(const std::string& v) = 0;
};

// Lists of cuts and spaces: Count, Item, Add, Delete.
template <class T>
class IItemList {
public:
    virtual ~IItemList() = default;
    virtual int32_t Count() const = 0;
    // Throws StoreError outside 0..Count-1.
    virtual std::shared_ptr<T> Item(int32_t index) const = 0;
    // Appends a default item and returns it; its index is the old Count.
    virtual std::shared_ptr<T> Add() = 0;
    virtual void Delete(int32_t index) = 0;
};

// Lists of raws, parts and jobs add Insert, Move, Assign and Clear.
// In the raws and parts lists, Insert, Delete and Move keep every job's
// RawIndex and every cut's PartIndex on the same raw and part; deleting or
// clearing a raw or part that a job uses throws StoreError.
template <class T>
class IOrderedList : public IItemList<T> {
public:
    // Inserts a default item at index (0..Count) and returns it.
    virtual std::shared_ptr<T> Insert(int32_t index) = 0;
    // Moves the item at from so that it ends at index to.
    virtual void Move(int32_t from, int32_t to) = 0;
    // Replaces the contents with copies of source's items.
    virtual void Assign(const IOrderedList<T>& source) = 0;
    virtual void Clear() = 0;
};

using ICutCollection = IItemList<ICut>;
using ISpaceCollection = IItemList<ISpace>;

class IJob {
public:
    virtual ~IJob() = default;
    // Index of the job's raw in the task's raws, -1 when no raw is laid.
    virtual int32_t RawIndex() const = 0;
    virtual void setRawIndex(int32_t v) = 0;
    virtual std::string Name() const = 0;
    virtual void setName(const std::string& v) = 0;
    virtual std::shared_ptr<ICutCollection> Cuts() const = 0;
    virtual std::shared_ptr<ISpaceCollection> Spaces() const = 0;
    virtual int32_t Repeat() const = 0;
    virtual void setRepeat(int32_t v) = 0;
    virtual int32_t XSize() const = 0;
    virtual void setXSize(int32_t v) = 0;
    virtual int32_t YSize() const = 0;
    virtual void setYSize(int32_t v) = 0;
    virtual int32_t CenterX() const = 0;
    virtual void setCenterX(int32_t v) = 0;
    virtual int32_t CenterY() const = 0;
    virtual void setCenterY(int32_t v) = 0;
    virtual double Zoom() const = 0;
    virtual void setZoom(double v) = 0;
    // Area of the cuts / area of the board (0 without a board).
    virtual double JobRate() const = 0;
    virtual void Assign(const IJob& source) = 0;
};

using IRawCollection = IOrderedList<IRaw>;
using IPartCollection = IOrderedList<IPart>;
using IJobCollection = IOrderedList<IJob>;
// Parts refer to bands by index, but the bands list does not follow them:
// after Delete or Move call BandDeleted or BandMoved (contract/Bands.h).
using IBandCollection = IOrderedList<IBand>;

// LoadFromFile, Assign and the history's Undo and Redo replace the task's
// items with new objects: items fetched before stay valid but no longer
// belong to the task, so fetch them again afterwards.
class ITask {
public:
    virtual ~ITask() = default;
    virtual std::shared_ptr<IRawCollection> Raws() const = 0;
    virtual std::shared_ptr<IPartCollection> Parts() const = 0;
    virtual std::shared_ptr<IJobCollection> Jobs() const = 0;
    virtual std::shared_ptr<IBandCollection> Bands() const = 0;

    // Replaces the task with the file's contents; on any failure throws
    // StoreError and leaves the task unchanged.
    virtual void LoadFromFile(const std::string& path) = 0;
    // Writes the whole task atomically; on failure the old file stays.
    virtual void SaveToFile(const std::string& path) const = 0;
    virtual void Assign(const ITask& source) = 0;
    // Recomputes derived values (after loading or clearing jobs).
    virtual void Refresh() = 0;
    // Recomputes every raw's and part's UsedNumber from the jobs.
    virtual void LayoutsChanged() = 0;

    // Internal units per display unit.
    virtual int32_t Scale() const = 0;
    virtual void setScale(int32_t v) = 0;
    virtual int32_t Decimals() const = 0;
    virtual void setDecimals(int32_t v) = 0;
    virtual double ToDisplay(int32_t v) const = 0;
    // d * Scale rounded half to even; throws StoreError outside 32 bits.
    virtual int32_t FromDisplay(double d) const = 0;

    // 1 edit mode, 0 print mode.
    virtual int32_t ViewMode() const = 0;
    virtual void setViewMode(int32_t v) = 0;
    virtual bool ShowSizes() const = 0;
    virtual void setShowSizes(bool v) = 0;
    virtual bool ShowCaptions() const = 0;
    virtual void setShowCaptions(bool v) = 0;
    virtual int32_t DefaultType() const = 0;
    virtual void setDefaultType(int32_t v) = 0;
    virtual int32_t DefaultCutWidth() const = 0;
    virtual void setDefaultCutWidth(int32_t v) = 0;
    virtual int32_t DefaultCutLength() const = 0;
    virtual void setDefaultCutLength(int32_t v) = 0;
    virtual int32_t DefaultMinCutSize() const = 0;
    virtual void setDefaultMinCutSize(int32_t v) = 0;
    virtual int32_t UnitRateLength() const = 0;
    virtual void setUnitRateLength(int32_t v) = 0;
    virtual int32_t UnitRateArea() const = 0;
    virtual void setUnitRateArea(int32_t v) = 0;
    virtual std::string LengthUnit() const = 0;
    virtual void setLengthUnit(const std::string& v) = 0;
    virtual std::string AreaUnit() const = 0;
    virtual void setAreaUnit(const std::string& v) = 0;
    // When true, parts' sizes are finished sizes, banding included: the saw
    // cuts them smaller by the bands' thickness (CutXSize, CutYSize).
    virtual bool SizesAreFinished() const = 0;
    virtual void setSizesAreFinished(bool v) = 0;
    // What one metre of saw cut costs, and the currency of every price
    // (a free text such as "EUR"; default empty).
    virtual double CutPrice() const = 0;
    virtual void setCutPrice(double v) = 0;
    virtual std::string Currency() const = 0;
    virtual void setCurrency(const std::string& v) = 0;
    // True once the boards the layouts use were taken off the stock library,
    // so that they are not taken twice.
    virtual bool StockTaken() const = 0;
    virtual void setStockTaken(bool v) = 0;
    // 0: lengths in decimals of the length unit; 8, 16, 32 or 64: in inches
    // to this fraction of an inch, Scale then being a multiple of it so that
    // every fraction is exact. Other values throw StoreError.
    virtual int32_t LengthFraction() const = 0;
    virtual void setLengthFraction(int32_t v) = 0;
    // With fractions: lengths of a foot and more shown as feet and inches.
    virtual bool LengthInFeet() const = 0;
    virtual void setLengthInFeet(bool v) = 0;
    // Area of all cuts / area of all boards, each job weighted by Repeat.
    virtual double TaskRate() const = 0;
};

class ITaskHistory {
public:
    virtual ~ITaskHistory() = default;
    // The current task; the same object for the history's whole life.
    virtual std::shared_ptr<ITask> Task() const = 0;
    // Records the task as it now is as a step and drops the redo steps;
    // records nothing when the task equals the step it stands at.
    virtual void Checkpoint() = 0;
    // Returns to the step before the task as it now is (changes made since
    // the last step are recorded first, for Redo); false when there is none.
    virtual bool Undo() = 0;
    // Goes to the next step; false when there is none, or when the task
    // changed since its step.
    virtual bool Redo() = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    // Remembers the current state as the saved one.
    virtual void MarkSaved() = 0;
    // Whether the task differs from the saved state (where the window shows
    // a job aside).
    virtual bool Modified() const = 0;
};

// A list of material names (`Spec` texts) the editor control creates and hands out.
class IMaterSpecCollection {
public:
    virtual ~IMaterSpecCollection() = default;
    virtual int32_t Count() const = 0;
    virtual std::string Item(int32_t index) const = 0;
    virtual void Add(const std::string& spec) = 0;
    virtual void Delete(int32_t index) = 0;
    virtual void Clear() = 0;
};

// Factories of the store's co-classes (implemented by the vorntask library).
struct CoTask {
    static std::shared_ptr<ITask> Create();
};
struct CoTaskHistory {
    static std::shared_ptr<ITaskHistory> Create();
};
struct CoMaterSpecCollection {
    static std::shared_ptr<IMaterSpecCollection> Create();
};

}  // namespace kw
