// The items of a task: raws, parts, jobs and a job's cuts and spaces.
#pragma once

#include "contract/TaskStore.h"
#include "vorntask/ItemList.h"

#include <memory>
#include <string>

namespace kw::store {

// Refuses a change of a sized item's type or sizes while layouts use it.
void checkUnused(const char* kind, int32_t slot, int32_t used, int32_t oldValue, int32_t newValue);

// What raws and parts share: names, sizes, the used number and the rule that
// type and sizes stay fixed while layouts use the item.
template <class Iface>
class SizedItem : public Iface, public ListSlot {
public:
    // Only the pointer is kept, so the text must outlive the item; the literals passed by RawImpl
    // and PartImpl do.
    explicit SizedItem(const char* kind) : kind_(kind) {}
    std::string Spec() const override { return spec_; }
    // The texts may change while layouts use the item; only the type and the sizes are held fixed.
    void setSpec(const std::string& v) override { spec_ = v; }
    std::string Name() const override { return name_; }
    void setName(const std::string& v) override { name_ = v; }
    int32_t XSize() const override { return xSize_; }
    // Size setters must go through setSized; writing the field directly would skip the used check.
    void setXSize(int32_t v) override { setSized(xSize_, v); }
    int32_t YSize() const override { return ySize_; }
    void setYSize(int32_t v) override { setSized(ySize_, v); }
    int32_t ZSize() const override { return zSize_; }
    void setZSize(int32_t v) override { setSized(zSize_, v); }
    int32_t UsedNumber() const override { return usedNumber_; }
    // Stored as given and not counted here. Any value other than 0 locks the type and sizes, so
    // the number has to be up to date before an edit, and setting it to 0 releases them.
    void setUsedNumber(int32_t v) override { usedNumber_ = v; }
    bool Committed() const override { return committed_; }
    // Stored and copied only; no rule of this class depends on it.
    void setCommitted(bool v) override { committed_ = v; }

protected:
    // The check comes before the write, so a refused change throws and leaves the field as it was.
    // With 2 uses and a size of 600, setting 600 again passes and 610 throws. The field must be
    // one of this item's own, since the check uses this item's used number.
    void setSized(int32_t& field, int32_t v)
    {
        checkUnused(kind_, slotIndex(), usedNumber_, field, v);
        field = v;
    }
    // Copies the shared properties, bypassing the fixed-size rule.
    void assignShared(const Iface& s)
    {
        spec_ = s.Spec();
        name_ = s.Name();
        xSize_ = s.XSize();
        ySize_ = s.YSize();
        zSize_ = s.ZSize();
        // The copy takes over the used number, so a copy of an item in use refuses size changes
        // too until the number is set to 0.
        usedNumber_ = s.UsedNumber();
        committed_ = s.Committed();
    }

    // Protected, because the derived classes publish it under their own names and change it
    // through setSized.
    int32_t type_ = kTypeRect;

private:
    const char* kind_;
    std::string spec_;
    std::string name_;
    int32_t xSize_ = 0;
    int32_t ySize_ = 0;
    int32_t zSize_ = 0;
    int32_t usedNumber_ = 0;
    bool committed_ = false;
};

// Adds stock, cutting, trim and price data to what SizedItem keeps. Of these setters only the one
// for the type can be refused; the others work while layouts use the raw.
class RawImpl final : public SizedItem<IRaw> {
public:
    RawImpl() : SizedItem("raw") {}
    int32_t RawType() const override { return type_; }
    void setRawType(int32_t v) override { setSized(type_, v); }
    int32_t StockNumber() const override { return stockNumber_; }
    void setStockNumber(int32_t v) override { stockNumber_ = v; }
    // Worked out at each call from the stock and used numbers, so it needs no update when either
    // changes.
    int32_t LeftNumber() const override;
    int32_t CutWidth() const override { return cutWidth_; }
    void setCutWidth(int32_t v) override { cutWidth_ = v; }
    int32_t CutLength() const override { return cutLength_; }
    void setCutLength(int32_t v) override { cutLength_ = v; }
    int32_t MinCutSize() const override { return minCutSize_; }
    void setMinCutSize(int32_t v) override { minCutSize_ = v; }
    bool UseFirst() const override { return useFirst_; }
    void setUseFirst(bool v) override { useFirst_ = v; }
    int32_t TrimLeft() const override { return trimLeft_; }
    // The trims are stored as given; neither their sign nor their sum is compared with the raw's
    // sizes here.
    void setTrimLeft(int32_t v) override { trimLeft_ = v; }
    int32_t TrimRight() const override { return trimRight_; }
    void setTrimRight(int32_t v) override { trimRight_ = v; }
    int32_t TrimTop() const override { return trimTop_; }
    void setTrimTop(int32_t v) override { trimTop_ = v; }
    int32_t TrimBottom() const override { return trimBottom_; }
    void setTrimBottom(int32_t v) override { trimBottom_ = v; }
    double Price() const override { return price_; }
    void setPrice(double v) override { price_ = v; }
    std::string StockId() const override { return stockId_; }
    // No check for form or duplicates takes place, so two raws can carry the same id.
    void setStockId(const std::string& v) override { stockId_ = v; }
    void Assign(const IRaw& source) override;

private:
    // Negative means unlimited: a new raw reports -1 left however many are used, until a stock
    // number is set.
    int32_t stockNumber_ = -1;
    int32_t cutWidth_ = 0;
    int32_t cutLength_ = -1;
    int32_t minCutSize_ = 0;
    bool useFirst_ = false;
    int32_t trimLeft_ = 0;
    int32_t trimRight_ = 0;
    int32_t trimTop_ = 0;
    int32_t trimBottom_ = 0;
    double price_ = 0;
    std::string stockId_;
};

// Adds the planned number, the direction flags and the four edge bands to what SizedItem keeps. As
// with raws, only the type and sizes are locked by use.
class PartImpl final : public SizedItem<IPart> {
public:
    PartImpl() : SizedItem("part") {}
    int32_t PartType() const override { return type_; }
    void setPartType(int32_t v) override { setSized(type_, v); }
    int32_t DirID() const override { return dirID_; }
    void setDirID(int32_t v) override { dirID_ = v; }
    bool DirXY() const override { return dirXY_; }
    // The six direction flags are independent of each other and of DirID: setting one changes none
    // of the others.
    void setDirXY(bool v) override { dirXY_ = v; }
    bool DirYX() const override { return dirYX_; }
    void setDirYX(bool v) override { dirYX_ = v; }
    bool DirXZ() const override { return dirXZ_; }
    void setDirXZ(bool v) override { dirXZ_ = v; }
    bool DirZX() const override { return dirZX_; }
    void setDirZX(bool v) override { dirZX_ = v; }
    bool DirYZ() const override { return dirYZ_; }
    void setDirYZ(bool v) override { dirYZ_ = v; }
    bool DirZY() const override { return dirZY_; }
    void setDirZY(bool v) override { dirZY_ = v; }
    int32_t PlanNumber() const override { return planNumber_; }
    // May be set below the used number, and LeftNumber then turns negative: a plan of 3 with 5
    // used gives -2. A negative plan counts as unlimited.
    void setPlanNumber(int32_t v) override { planNumber_ = v; }
    int32_t LeftNumber() const override;
    // Follows the part's present position, so inserting, moving or deleting other parts can change
    // it. Do not keep it as a lasting identity.
    std::string Mark() const override;
    int32_t BandTop() const override { return bandTop_; }
    void setBandTop(int32_t v) override { bandTop_ = v; }
    int32_t BandBottom() const override { return bandBottom_; }
    void setBandBottom(int32_t v) override { bandBottom_ = v; }
    int32_t BandLeft() const override { return bandLeft_; }
    void setBandLeft(int32_t v) override { bandLeft_ = v; }
    int32_t BandRight() const override { return bandRight_; }
    void setBandRight(int32_t v) override { bandRight_ = v; }
    void Assign(const IPart& source) override;

private:
    int32_t dirID_ = 0;
    // Only the two flags for X and Y start set; the other four have to be switched on by the
    // caller.
    bool dirXY_ = true;
    bool dirYX_ = true;
    bool dirXZ_ = false;
    bool dirZX_ = false;
    bool dirYZ_ = false;
    bool dirZY_ = false;
    // A newly added part counts as one piece to make, so LeftNumber starts at 1.
    int32_t planNumber_ = 1;
    // All four edges start at -1, not 0, so an untouched edge differs from one set to 0.
    int32_t bandTop_ = -1;
    int32_t bandBottom_ = -1;
    int32_t bandLeft_ = -1;
    int32_t bandRight_ = -1;
};

// Not a SizedItem: a band has no used number, so each property can change at any time. ListSlot is
// still needed, because the list writes every item's position into it.
class BandImpl final : public IBand, public ListSlot {
public:
    std::string Name() const override { return name_; }
    void setName(const std::string& v) override { name_ = v; }
    int32_t Thickness() const override { return thickness_; }
    void setThickness(int32_t v) override { thickness_ = v; }
    int32_t Width() const override { return width_; }
    void setWidth(int32_t v) override { width_ = v; }
    int32_t ExtraLength() const override { return extraLength_; }
    void setExtraLength(int32_t v) override { extraLength_ = v; }
    double Price() const override { return price_; }
    void setPrice(double v) override { price_ = v; }
    void Assign(const IBand& source) override;

private:
    std::string name_;
    int32_t thickness_ = 0;
    int32_t width_ = 0;
    int32_t extraLength_ = 0;
    double price_ = 0;
};

// The rectangle of a cut or space on its job's board.
template <class Iface>
class BoardRect : public Iface, public ListSlot {
public:
    int32_t X() const override { return x_; }
    // Unlike the sizes of a raw or part, the rectangle changes freely, and nothing here compares
    // it with the board.
    void setX(int32_t v) override { x_ = v; }
    int32_t Y() const override { return y_; }
    void setY(int32_t v) override { y_ = v; }
    int32_t XSize() const override { return xSize_; }
    void setXSize(int32_t v) override { xSize_ = v; }
    int32_t YSize() const override { return ySize_; }
    void setYSize(int32_t v) override { ySize_ = v; }

protected:
    // The fields are private, so a derived Assign has to call this or the copy keeps its old
    // rectangle.
    void assignRect(const Iface& s)
    {
        x_ = s.X();
        y_ = s.Y();
        xSize_ = s.XSize();
        ySize_ = s.YSize();
    }

private:
    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t xSize_ = 0;
    int32_t ySize_ = 0;
};

// Holds two sizes: the rectangle from BoardRect and the cut's own size. JobImpl::cutArea takes the
// own size as soon as GroupRole is not 0, so code that sets a role must fill OwnXSize and OwnYSize
// too; left at 0, the cut adds no area.
class CutImpl final : public BoardRect<ICut> {
public:
    int32_t PartIndex() const override { return partIndex_; }
    // Not checked against the part list. When that list reaches its references, it rewrites this
    // number: after part 2 is deleted, a cut of part 3 holds 2.
    void setPartIndex(int32_t v) override { partIndex_ = v; }
    int32_t Direction() const override { return direction_; }
    void setDirection(int32_t v) override { direction_ = v; }
    int32_t GroupId() const override { return groupId_; }
    void setGroupId(int32_t v) override { groupId_ = v; }
    int32_t GroupRole() const override { return groupRole_; }
    void setGroupRole(int32_t v) override { groupRole_ = v; }
    int32_t Selected() const override { return selected_; }
    void setSelected(int32_t v) override { selected_ = v; }
    int32_t PlaceState() const override { return placeState_; }
    void setPlaceState(int32_t v) override { placeState_ = v; }
    int32_t GroupOffsetX() const override { return groupOffsetX_; }
    void setGroupOffsetX(int32_t v) override { groupOffsetX_ = v; }
    int32_t GroupOffsetY() const override { return groupOffsetY_; }
    void setGroupOffsetY(int32_t v) override { groupOffsetY_ = v; }
    int32_t OwnXSize() const override { return ownXSize_; }
    void setOwnXSize(int32_t v) override { ownXSize_ = v; }
    int32_t OwnYSize() const override { return ownYSize_; }
    void setOwnYSize(int32_t v) override { ownYSize_ = v; }
    std::string Caption() const override { return caption_; }
    void setCaption(const std::string& v) override { caption_ = v; }
    std::string OwnCaption() const override { return ownCaption_; }
    void setOwnCaption(const std::string& v) override { ownCaption_ = v; }
    // Copies every property of source.
    void Assign(const ICut& source);

private:
    // Negative means no part. OrderedList skips such values, so they neither block a deletion nor
    // get shifted.
    int32_t partIndex_ = -1;
    int32_t direction_ = kDirXY;
    int32_t groupId_ = -1;
    // 0 means not grouped, and the area is then taken from XSize and YSize.
    int32_t groupRole_ = 0;
    int32_t selected_ = 0;
    int32_t placeState_ = 0;
    int32_t groupOffsetX_ = 0;
    int32_t groupOffsetY_ = 0;
    int32_t ownXSize_ = 0;
    int32_t ownYSize_ = 0;
    std::string caption_;
    std::string ownCaption_;
};

// A named rectangle that refers to no other item, so changes of the raw or part list leave it
// alone.
class SpaceImpl final : public BoardRect<ISpace> {
public:
    std::string Name() const override { return name_; }
    void setName(const std::string& v) override { name_ = v; }
    // Called on the concrete class by ListCore::copyFrom, which needs an Assign in every item type
    // it copies.
    void Assign(const ISpace& source);

private:
    std::string name_;
};

using CutList = ItemList<ICut, CutImpl>;
using SpaceList = ItemList<ISpace, SpaceImpl>;

// One layout: the raw it is cut from, the board's size, and the cuts and spaces on it, whose lists
// the job creates itself. The areas and JobRate are worked out at each call from the current cuts,
// so there is no stored result to refresh.
class JobImpl final : public IJob, public ListSlot {
public:
    int32_t RawIndex() const override { return rawIndex_; }
    // Changes the reference only. The job keeps its own XSize and YSize, which boardArea uses, so
    // they have to be set as well when the new raw differs in size.
    void setRawIndex(int32_t v) override { rawIndex_ = v; }
    std::string Name() const override { return name_; }
    void setName(const std::string& v) override { name_ = v; }
    // Hands out the list itself, not a copy: adding a cut through it changes the job. The shared
    // pointer keeps the list alive even after the job is gone.
    std::shared_ptr<ICutCollection> Cuts() const override { return cuts_; }
    std::shared_ptr<ISpaceCollection> Spaces() const override { return spaces_; }
    int32_t Repeat() const override { return repeat_; }
    // Enters neither the areas nor JobRate; a total over all boards has to multiply by it.
    void setRepeat(int32_t v) override { repeat_ = v; }
    int32_t XSize() const override { return xSize_; }
    void setXSize(int32_t v) override { xSize_ = v; }
    int32_t YSize() const override { return ySize_; }
    // A negative value stands for unlimited length; boardArea then measures how far the cuts
    // reach.
    void setYSize(int32_t v) override { ySize_ = v; }
    int32_t CenterX() const override { return centerX_; }
    void setCenterX(int32_t v) override { centerX_ = v; }
    int32_t CenterY() const override { return centerY_; }
    void setCenterY(int32_t v) override { centerY_ = v; }
    double Zoom() const override { return zoom_; }
    void setZoom(double v) override { zoom_ = v; }
    double JobRate() const override;
    void Assign(const IJob& source) override;

    // Gives the concrete list, so its items can be read without going through the interface. The
    // reference must not outlive the job.
    const CutList& cutList() const { return *cuts_; }

    // Area of the board and of the cuts on it, in squared internal units.
    double boardArea() const;
    // Adds up the cuts one by one: overlaps are not subtracted, and spaces are not counted.
    double cutArea() const;

private:
    // Negative means no raw; boardArea is then 0 whatever the sizes say.
    int32_t rawIndex_ = -1;
    std::string name_;
    // Assign refills this list and does not replace it, so a pointer taken from Cuts() stays the
    // job's list. The text names the item in index errors.
    std::shared_ptr<CutList> cuts_ = std::make_shared<CutList>("Cut");
    std::shared_ptr<SpaceList> spaces_ = std::make_shared<SpaceList>("Space");
    int32_t repeat_ = 1;
    int32_t xSize_ = 0;
    int32_t ySize_ = 0;
    // The centre and the zoom travel with Assign but take no part in the areas.
    int32_t centerX_ = 0;
    int32_t centerY_ = 0;
    double zoom_ = 1.0;
};

using RawList = OrderedList<IRaw, RawImpl>;
using PartList = OrderedList<IPart, PartImpl>;
using JobList = OrderedList<IJob, JobImpl>;
using BandList = OrderedList<IBand, BandImpl>;

}  // namespace kw::store
