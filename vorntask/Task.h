// The task document: its raws, parts and jobs and its task-wide settings.
#pragma once

#include "contract/TaskStore.h"
#include "vorntask/Items.h"

#include <memory>
#include <string>

namespace kw::store {

// A new stored setting needs a field here, a line in Assign and a row in taskFields. Without the
// line in Assign it is lost on loading and in the copies made by Assign. Setters whose value
// depends on a range or on another setting are defined in Task.cpp; the inline ones store what
// they are given.
class TaskImpl final : public ITask {
public:
    TaskImpl();
    // Hands out the list itself, even from a const task, so changes made through it change the
    // task.
    std::shared_ptr<IRawCollection> Raws() const override { return raws_; }
    std::shared_ptr<IPartCollection> Parts() const override { return parts_; }
    std::shared_ptr<IJobCollection> Jobs() const override { return jobs_; }
    std::shared_ptr<IBandCollection> Bands() const override { return bands_; }

    void LoadFromFile(const std::string& path) override;
    void SaveToFile(const std::string& path) const override;
    void Assign(const ITask& source) override;
    void Refresh() override;
    void LayoutsChanged() override;

    int32_t Scale() const override { return scale_; }
    void setScale(int32_t v) override;
    int32_t Decimals() const override { return decimals_; }
    void setDecimals(int32_t v) override;
    double ToDisplay(int32_t v) const override;
    int32_t FromDisplay(double d) const override;

    int32_t ViewMode() const override { return viewMode_; }
    // Not checked here, but the file's table accepts 0 and 1 only, so saving a task with another
    // value fails.
    void setViewMode(int32_t v) override { viewMode_ = v; }
    bool ShowSizes() const override { return showSizes_; }
    void setShowSizes(bool v) override { showSizes_ = v; }
    bool ShowCaptions() const override { return showCaptions_; }
    void setShowCaptions(bool v) override { showCaptions_ = v; }
    int32_t DefaultType() const override { return defaultType_; }
    void setDefaultType(int32_t v) override { defaultType_ = v; }
    int32_t DefaultCutWidth() const override { return defaultCutWidth_; }
    void setDefaultCutWidth(int32_t v) override { defaultCutWidth_ = v; }
    int32_t DefaultCutLength() const override { return defaultCutLength_; }
    void setDefaultCutLength(int32_t v) override { defaultCutLength_ = v; }
    int32_t DefaultMinCutSize() const override { return defaultMinCutSize_; }
    void setDefaultMinCutSize(int32_t v) override { defaultMinCutSize_ = v; }
    int32_t UnitRateLength() const override { return unitRateLength_; }
    void setUnitRateLength(int32_t v) override { unitRateLength_ = v; }
    int32_t UnitRateArea() const override { return unitRateArea_; }
    void setUnitRateArea(int32_t v) override { unitRateArea_ = v; }
    std::string LengthUnit() const override { return lengthUnit_; }
    void setLengthUnit(const std::string& v) override { lengthUnit_ = v; }
    std::string AreaUnit() const override { return areaUnit_; }
    void setAreaUnit(const std::string& v) override { areaUnit_ = v; }
    bool SizesAreFinished() const override { return sizesAreFinished_; }
    void setSizesAreFinished(bool v) override { sizesAreFinished_ = v; }
    double CutPrice() const override { return cutPrice_; }
    // A negative or non-finite price is stored here and refused on saving.
    void setCutPrice(double v) override { cutPrice_ = v; }
    std::string Currency() const override { return currency_; }
    void setCurrency(const std::string& v) override { currency_ = v; }
    bool StockTaken() const override { return stockTaken_; }
    void setStockTaken(bool v) override { stockTaken_ = v; }
    int32_t LengthFraction() const override { return lengthFraction_; }
    void setLengthFraction(int32_t v) override;
    bool LengthInFeet() const override { return lengthInFeet_; }
    void setLengthInFeet(bool v) override { lengthInFeet_ = v; }
    double TaskRate() const override;

    // Shared by setDecimals and the row in taskFields, so that the setter and the file agree on
    // the range.
    static constexpr int32_t kMaxDecimals = 9;

private:
    // Assign copies into these lists instead of replacing them, so pointers handed out earlier
    // keep showing this task's contents.
    std::shared_ptr<RawList> raws_ = std::make_shared<RawList>("Raw");
    std::shared_ptr<PartList> parts_ = std::make_shared<PartList>("Part");
    std::shared_ptr<JobList> jobs_ = std::make_shared<JobList>("Job");
    std::shared_ptr<BandList> bands_ = std::make_shared<BandList>("Band");
    // Internal units per displayed unit: at 100, a stored 250 is shown as 2.5. It stays above 0,
    // which ToDisplay needs for its division.
    int32_t scale_ = 100;
    int32_t decimals_ = 2;
    int32_t viewMode_ = 1;
    bool showSizes_ = true;
    bool showCaptions_ = true;
    int32_t defaultType_ = kTypeRect;
    int32_t defaultCutWidth_ = 0;
    // Negative means unlimited, and rescaling leaves it as it is.
    int32_t defaultCutLength_ = -1;
    int32_t defaultMinCutSize_ = 0;
    int32_t unitRateLength_ = 1000000;
    int32_t unitRateArea_ = 1;
    std::string lengthUnit_ = "mm";
    std::string areaUnit_ = "m";
    bool sizesAreFinished_ = false;
    double cutPrice_ = 0;
    std::string currency_;
    bool stockTaken_ = false;
    // 0 for decimals, otherwise 8, 16, 32 or 64 and then a divisor of scale_; both setters guard
    // this from their own side. It has to start at 0, because the initial scale of 100 is a
    // multiple of none of them.
    int32_t lengthFraction_ = 0;
    bool lengthInFeet_ = false;
};

}  // namespace kw::store
