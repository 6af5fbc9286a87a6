/*
 * Keeps a task in memory: its lists, its settings, and the rules between them. The constructor
 * lets the raw and part lists reach the indices that jobs and cuts hold, and LayoutsChanged
 * recounts from those same indices how often each raw and part is used. Loading reads the text and
 * passes it to readTaskText, which fills a separate task and copies it back through Assign, so
 * whatever Assign leaves out is lost on loading.
 */
#include "vorntask/Task.h"

#include "platform/FileRead.h"
#include "platform/LengthText.h"
#include "vorntask/TaskFile.h"

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

namespace kw::store {

TaskImpl::TaskImpl()
{
    // The callback captures the job list itself rather than the task, so it stays usable when
    // someone keeps the raw list longer than the task. The index goes to visit by reference and is
    // written back afterwards, which lets the visitor renumber it.
    raws_->setReferences([jobs = jobs_](const ReferenceVisitor& visit) {
        for (const auto& job : jobs->items()) {
            int32_t r = job->RawIndex();
            visit(r, job->slotIndex());
            job->setRawIndex(r);
        }
    });
    parts_->setReferences([jobs = jobs_](const ReferenceVisitor& visit) {
        for (const auto& job : jobs->items()) {
            for (const auto& cut : job->cutList().items()) {
                int32_t p = cut->PartIndex();
                // The visitor is told the position of the job, not of the cut within it.
                visit(p, job->slotIndex());
                cut->setPartIndex(p);
            }
        }
    });
}

void TaskImpl::Assign(const ITask& s)
{
    if (&s == this)
        return;
    raws_->Assign(*s.Raws());
    parts_->Assign(*s.Parts());
    jobs_->Assign(*s.Jobs());
    bands_->Assign(*s.Bands());
    // The settings are copied straight into the fields, because the setters would test new values
    // against old ones: with the fraction still at 64, setScale(100) would throw although the
    // source is consistent.
    scale_ = s.Scale();
    decimals_ = s.Decimals();
    viewMode_ = s.ViewMode();
    showSizes_ = s.ShowSizes();
    showCaptions_ = s.ShowCaptions();
    defaultType_ = s.DefaultType();
    defaultCutWidth_ = s.DefaultCutWidth();
    defaultCutLength_ = s.DefaultCutLength();
    defaultMinCutSize_ = s.DefaultMinCutSize();
    unitRateLength_ = s.UnitRateLength();
    unitRateArea_ = s.UnitRateArea();
    lengthUnit_ = s.LengthUnit();
    areaUnit_ = s.AreaUnit();
    sizesAreFinished_ = s.SizesAreFinished();
    cutPrice_ = s.CutPrice();
    currency_ = s.Currency();
    stockTaken_ = s.StockTaken();
    lengthFraction_ = s.LengthFraction();
    lengthInFeet_ = s.LengthInFeet();
}

// Changes the meaning of the stored lengths, not their numbers; RescaleLengths is the way to keep
// the lengths themselves. With a fraction of 64, 1600 is accepted and 1000 refused, as it leaves
// 40.
void TaskImpl::setScale(int32_t v)
{
    if (v <= 0)
        throw StoreError("Scale must be a positive number, not " + std::to_string(v));
    if (lengthFraction_ > 0 && v % lengthFraction_ != 0)
        throw StoreError("Scale must be a multiple of " + std::to_string(lengthFraction_) +
                         " while lengths are in 1/" + std::to_string(lengthFraction_) + " inch, not " +
                         std::to_string(v));
    scale_ = v;
}

void TaskImpl::setLengthFraction(int32_t v)
{
    if (v != 0 && !IsLengthFraction(v))
        throw StoreError("The fraction of an inch must be 8, 16, 32 or 64 (or 0 for decimals), not " +
                         std::to_string(v));
    // The scale has to be set before the fraction: at the initial scale of 100, even 1/8 is
    // refused, since 100 leaves 4.
    if (v > 0 && scale_ % v != 0)
        throw StoreError("1/" + std::to_string(v) + " inch needs a scale that is a multiple of " +
                         std::to_string(v) + ", not " + std::to_string(scale_));
    lengthFraction_ = v;
}

void TaskImpl::setDecimals(int32_t v)
{
    if (v < 0 || v > kMaxDecimals)
        throw StoreError("Decimals must be between 0 and " + std::to_string(kMaxDecimals) + ", not " +
                         std::to_string(v));
    decimals_ = v;
}

// At scale 100, 12345 gives 123.45. Negative sizes that stand for unlimited get no special
// treatment, so -1 gives -0.01.
double TaskImpl::ToDisplay(int32_t v) const
{
    return static_cast<double>(v) / scale_;
}

int32_t TaskImpl::FromDisplay(double d) const
{
    // std::nearbyint rounds half to even in the default rounding mode.
    if (std::isnan(d))
        throw StoreError("The length is not a number");
    // At scale 100, 0.125 becomes 12.5 and rounds to 12, while 0.375 becomes 37.5 and rounds to
    // 38. The range is tested on the double, because casting a value that does not fit is
    // undefined.
    double v = std::nearbyint(d * scale_);
    if (std::isinf(v) || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max()) {
        // A stream shortens a huge number to a form like 1e+300, where std::to_string would print
        // hundreds of digits.
        std::ostringstream text;
        text << "The length " << d << " is too large for this task";
        throw StoreError(text.str());
    }
    return static_cast<int32_t>(v);
}

void TaskImpl::Refresh()
{
    // Every derived value (LeftNumber, Mark, the rates) is computed when it
    // is read, so nothing is cached that could be stale.
}

// A job with Repeat 3 on raw 0 that holds two cuts of part 1 adds 3 to that raw and 6 to that
// part. Raws and parts that no job mentions end at 0.
void TaskImpl::LayoutsChanged()
{
    const int32_t rawCount = raws_->Count();
    const int32_t partCount = parts_->Count();
    std::vector<int64_t> rawUse(rawCount, 0);
    std::vector<int64_t> partUse(partCount, 0);
    // Collect first and assign at the end, so a bad index changes nothing.
    for (const auto& job : jobs_->items()) {
        const int32_t r = job->RawIndex();
        if (r >= rawCount)
            throw StoreError("Job " + std::to_string(job->slotIndex()) + " refers to raw " +
                             std::to_string(r) + ", but the task has " + std::to_string(rawCount) +
                             " raws");
        // A negative index means the job has no raw; its cuts are counted all the same.
        if (r >= 0)
            rawUse[r] += job->Repeat();
        auto cuts = job->Cuts();
        for (int32_t i = 0; i < cuts->Count(); ++i) {
            const int32_t p = cuts->Item(i)->PartIndex();
            if (p < 0 || p >= partCount)
                throw StoreError("Cut " + std::to_string(i) + " of job " + std::to_string(job->slotIndex()) +
                                 " refers to part " + std::to_string(p) + ", but the task has " +
                                 std::to_string(partCount) + " parts");
            partUse[p] += job->Repeat();
        }
    }
    // Sums are kept in 64 bits and limited here, so two jobs repeated 2000000000 times give
    // 2147483647 instead of wrapping round.
    auto narrow = [](int64_t v) {
        return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    };
    for (int32_t i = 0; i < rawCount; ++i)
        raws_->at(i)->setUsedNumber(narrow(rawUse[i]));
    for (int32_t i = 0; i < partCount; ++i)
        parts_->at(i)->setUsedNumber(narrow(partUse[i]));
}

// Weights jobs by area: three boards of 10 with 8 cut and one of 20 with 10 cut give 34 / 50 =
// 0.68, not the plain average of 0.65.
double TaskImpl::TaskRate() const
{
    double cuts = 0;
    double boards = 0;
    for (const auto& job : jobs_->items()) {
        double board = job->boardArea();
        // A job without board area or repeats adds to neither sum; if none is left, the rate is 0.
        if (board <= 0 || job->Repeat() <= 0)
            continue;
        cuts += job->cutArea() * job->Repeat();
        boards += board * job->Repeat();
    }
    return boards > 0 ? cuts / boards : 0.0;
}

void TaskImpl::LoadFromFile(const std::string& path)
{
    std::string text;
    try {
        text = readRegularFile(path);
    } catch (const std::runtime_error& e) {
        throw StoreError("Cannot read task file '" + path + "': " + e.what());
    }
    readTaskText(text, path, *this);
}

void TaskImpl::SaveToFile(const std::string& path) const
{
    saveTaskFile(*this, path, kMaxFileSize);
}

}  // namespace kw::store

namespace kw {

std::shared_ptr<ITask> CoTask::Create()
{
    return std::make_shared<store::TaskImpl>();
}

}  // namespace kw
