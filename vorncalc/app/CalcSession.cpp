/*
 * Takes a task from the checks before a start, through one search at a time, to the figures
 * reported afterwards. The task object is shared: the checks read its raws and parts, the search
 * gets the same pointer, and the summary reads the jobs back from it. Prepare must come before
 * Run, because it creates the search that Run, Wrote and Summary consult. Lengths in messages
 * about parts and raws go through one formatter, so they show in the task's display units.
 */
#include "vorncalc/app/CalcSession.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "contract/Lengths.h"
#include "contract/Material.h"
#include "contract/TaskStore.h"
#include "platform/AtomicFile.h"
#include "platform/FileLock.h"
#include "vorncalc/model/MaterialGroups.h"

namespace vorncalc {

// The lock is taken before the check and goes to the caller, who has to keep the pointer for as
// long as the claim should hold. If the check fails, unwinding destroys the lock and the system
// error leaves as a kw::StoreError with the path in its text. A failure to lock happens outside
// the try and passes unchanged.
std::unique_ptr<kw::FileLock> ClaimTaskFile(const std::string& path)
{
    auto lock = std::make_unique<kw::FileLock>(path);
    try {
        kw::checkWritable(path);
    } catch (const std::system_error& e) {
        throw kw::StoreError("Cannot save task file '" + path + "': " + e.what());
    }
    return lock;
}

namespace {

// Tasks with fractional lengths are written in their own length style. For the others, %.15g drops
// trailing zeros, so 2440.0 gives "2440" and 1220.5 gives "1220.5".
std::string DisplayNumber(const kw::ITask& task, int32_t length)
{
    if (task.LengthFraction() > 0)
        return kw::WriteLength(task.ToDisplay(length), kw::LengthStyleOf(task), kw::NumberNotation{});
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", task.ToDisplay(length));
    return text;
}

}  // namespace

std::string MaterialText(const kw::ITask& task, const kw::IPart& part)
{
    return MaterialText(task, part.Spec(), part.ZSize());
}

// The name is trimmed first, so one made of blanks counts as missing. "Birch " with a thickness
// shown as 18 and the unit mm gives "Birch, 18 mm thickness"; without a unit it is "Birch, 18
// thickness".
std::string MaterialText(const kw::ITask& task, const std::string& material, int32_t zSize)
{
    const std::string spec = kw::TrimBlanks(material);
    std::string text = spec.empty() ? std::string("no material name") : spec;
    text.append(", ").append(DisplayNumber(task, zSize));
    if (!task.LengthUnit().empty())
        text.append(" ").append(task.LengthUnit());
    return text.append(" thickness");
}

std::string DisplayLength(const kw::ITask& task, int32_t length)
{
    return length < 0 ? "Infinite" : DisplayNumber(task, length);
}

CalcSession::CalcSession(std::shared_ptr<kw::ITask> task) : FTask(std::move(task)) {}

namespace {

// The search adds positions, sizes and kerfs in 32-bit integers and marks an
// unlimited extent with the largest one, so every length it meets stays at or
// below this.
constexpr int64_t kMaxLength = (int64_t{1} << 30) - 1;

// The limit is 1073741823: two lengths of that size add up to 2147483646, which still fits a
// signed 32-bit integer.
kw::Message TooLarge(kw::Message what, int64_t value)
{
    return {KW_TRANSLATABLE("vorncalc::CalcSession", "%1 is %2, more than the optimiser can lay out (at most %3)"),
            {std::move(what), std::to_string(value), std::to_string(kMaxLength)}};
}

}  // namespace

// Returns the first problem found. Infinite X sizes are looked for in all raws before the upper
// limit is tested, so they win over an oversized length in an earlier raw. A negative YSize
// passes, since only values above the limit are refused there.
kw::Message CalcSession::Refusal() const
{
    const auto raws = FTask->Raws();
    for (int32_t i = 0; i < raws->Count(); ++i)
        if (raws->Item(i)->XSize() < 0)
            return {KW_TRANSLATABLE("vorncalc::CalcSession", "XSize can not be infinite!")};

    // Raws are checked whatever their stock. The message counts from 1, so index 0 is reported as
    // "Raw 1".
    for (int32_t i = 0; i < raws->Count(); ++i) {
        const auto raw = raws->Item(i);
        for (const auto& [field, value] : {std::pair{"XSize", raw->XSize()}, {"YSize", raw->YSize()},
                                           {"CutWidth", raw->CutWidth()}, {"MinCutSize", raw->MinCutSize()}})
            if (value > kMaxLength)
                return TooLarge({KW_TRANSLATABLE("vorncalc::CalcSession", "Raw %1 %2"), {std::to_string(i + 1), field}}, value);
    }
    const auto parts = FTask->Parts();
    for (int32_t i = 0; i < parts->Count(); ++i) {
        const auto part = parts->Item(i);
        // A part with no wanted quantity cannot block a start, however large it is.
        if (part->PlanNumber() <= 0)
            continue;
        for (const auto& [field, value] : {std::pair{"XSize", part->XSize()}, {"YSize", part->YSize()}})
            if (value > kMaxLength)
                return TooLarge({KW_TRANSLATABLE("vorncalc::CalcSession", "Part %1 %2"), {std::to_string(i + 1), field}}, value);
    }
    return {};
}

// The split is computed afresh on each call, so the answer follows changes made to the task in
// between.
std::vector<TUnplaceablePart> CalcSession::UnplaceableParts() const
{
    return SplitByMaterial(*FTask).Unplaceable;
}

// The part's Index must still be valid for the task's part list, so use the result of
// UnplaceableParts before parts are added or removed. Reasons that need the material in their text
// return early; a TooLarge part in a task with a single raw material falls through to the general
// wording set as the default.
std::string CalcSession::Describe(const TUnplaceablePart& part) const
{
    const auto item = FTask->Parts()->Item(part.Index);
    if (part.Why == TUnplaceablePart::Reason::NoMaterial)
        return item->Mark() + "-" + item->Name() + ": no board of " + MaterialText(*FTask, *item);
    if (part.Why == TUnplaceablePart::Reason::TooLarge && RawsOfSeveralMaterials(*FTask))
        return item->Mark() + "-" + item->Name() + ": larger than every board of its material (" +
               MaterialText(*FTask, *item) + ")";
    const char* why = "larger than every raw in stock";
    if (part.Why == TUnplaceablePart::Reason::ZeroSize)
        why = "a side is zero or negative";
    else if (part.Why == TUnplaceablePart::Reason::NoOrientation)
        why = "allows neither orientation";
    else if (part.Why == TUnplaceablePart::Reason::NoStock)
        why = "no board in stock";
    else if (part.Why == TUnplaceablePart::Reason::ThinStrip)
        why = "leaves a strip thinner than the minimum cut size on every raw in stock";
    return item->Mark() + "-" + item->Name() + ": " + why;
}

// Collects the material keys of the wanted parts, then keeps the raws whose key is among them.
// Duplicate keys do no harm, as the list is only searched. A negative kerf is treated like 0.
std::vector<int32_t> CalcSession::ZeroKerfRaws() const
{
    const auto parts = FTask->Parts();
    std::vector<kw::MaterialKey> wanted;
    for (int32_t i = 0; i < parts->Count(); ++i)
        if (parts->Item(i)->PlanNumber() != 0)
            wanted.push_back(kw::MaterialKeyOf(*parts->Item(i)));
    std::vector<int32_t> result;
    const auto raws = FTask->Raws();
    for (int32_t i = 0; i < raws->Count(); ++i) {
        const auto raw = raws->Item(i);
        if (raw->CutWidth() <= 0 && raw->StockNumber() != 0 &&
            std::find(wanted.begin(), wanted.end(), kw::MaterialKeyOf(*raw)) != wanted.end())
            result.push_back(i);
    }
    return result;
}

// The name falls back to the material and then to the position counted from 1. The sizes are
// matched as exact text: "Birch 2440 x 1220" stays as it is for a raw of 2440 x 1220, while "Birch
// 1220 x 2440" gets the sizes appended.
std::string CalcSession::RawText(int32_t index) const
{
    const auto raw = FTask->Raws()->Item(index);
    std::string name = kw::TrimBlanks(raw->Name());
    if (name.empty())
        name = kw::TrimBlanks(raw->Spec());
    if (name.empty())
        name = "Raw " + std::to_string(index + 1);
    const std::string sizes = DisplayLength(*FTask, raw->XSize()) + " x " + DisplayLength(*FTask, raw->YSize());
    // Names often carry the sizes already ("Birch 2440 x 1220").
    if (name.find(sizes) != std::string::npos)
        return name;
    return name + " " + sizes;
}

std::string CalcSession::ZeroKerfWarning(int32_t index) const
{
    const std::string unit = FTask->LengthUnit();
    return RawText(index) + ": saw kerf is 0" + (unit.empty() ? "" : " " + unit) +
           "; parts are laid out without a saw cut between them";
}

// Replaces the previous search, so references from an earlier Prepare become invalid and callbacks
// have to be installed again. Texts must be filled in before this call to reach the search. A
// range of 0 or -5 becomes 1.
TGroupedCalc& CalcSession::Prepare(const CalcOptions& options)
{
    FCalc = std::make_unique<TGroupedCalc>(FTask, options.SmallRaw, options.GoodOrder,
                                           options.AllowOffcut, options.FastMode);
    FCalc->SearchRange = std::max(options.SearchRange, 1);
    FCalc->Texts = Texts;
    FSeconds = 0;
    return *FCalc;
}

// The time is stored only after the search returns; if it throws, the 0 set by Prepare remains.
bool CalcSession::Run()
{
    if (!FCalc)
        throw std::logic_error("CalcSession::Run without Prepare");
    const auto start = std::chrono::steady_clock::now();
    const bool finished = FCalc->Run();
    FSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return finished;
}

// Asks the current search, so a new Prepare discards the answer about the run before it.
bool CalcSession::Wrote() const
{
    return FCalc && FCalc->Wrote();
}

// Counts from the jobs the task holds at the time of the call, not from the search. Without a
// prepared search, Searches and Seconds stay 0.
CalcSummary CalcSession::Summary() const
{
    CalcSummary summary;
    const auto parts = FTask->Parts();
    std::vector<int32_t> wanted(static_cast<size_t>(parts->Count()));
    for (int32_t i = 0; i < parts->Count(); ++i) {
        wanted[static_cast<size_t>(i)] = parts->Item(i)->PlanNumber();
        // A negative quantity adds nothing to the total, so it cannot cancel out the demand for
        // other parts.
        summary.Wanted += std::max(wanted[static_cast<size_t>(i)], 0);
    }
    const auto jobs = FTask->Jobs();
    summary.Jobs = jobs->Count();
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto job = jobs->Item(j);
        summary.Boards += job->Repeat();
        const auto cuts = job->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c) {
            const int32_t part = cuts->Item(c)->PartIndex();
            // A job's cuts are listed once for all its boards, so each counts Repeat times: a job
            // repeated 3 times with 4 cuts of wanted parts adds 3 boards and 12 pieces. The index
            // is tested before it is used, which also skips cuts that refer to no part.
            if (part >= 0 && part < parts->Count() && wanted[static_cast<size_t>(part)] > 0)
                summary.Placed += job->Repeat();
        }
    }
    summary.Rate = FTask->TaskRate();
    if (FCalc)
        summary.Searches = FCalc->CreatedSolutions();
    summary.Seconds = FSeconds;
    return summary;
}

}  // namespace vorncalc
