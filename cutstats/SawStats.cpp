/*
 * Turns each job's cut tree into figures: how many cuts, how long, and which waste pieces are
 * large enough to keep. JobSawStats takes them for one board and multiplies by the job's repeat;
 * TaskSawStats adds up those products. Offcuts are merged by size and material, then sorted,
 * because OffcutList relies on equal materials standing together. Lengths stay in whole internal
 * units and become text only in DisplayLength.
 */
#include "cutstats/SawStats.h"

#include "contract/Lengths.h"
#include "contract/Material.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace cutstats {

namespace {

double readPositive(const kw::SettingsStore& settings, const char* name, double fallback) {
    const std::string text = settings.readString(kOffcutSection, name, "");
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it can't read, so end must stand on the terminator: "300
    // mm" gives the fallback, not 300. It also accepts "inf" and "nan", which isfinite turns away.
    return !text.empty() && *end == '\0' && std::isfinite(v) && v > 0 ? v : fallback;
}

int32_t toInternal(const kw::ITask& task, double display) {
    try {
        return task.FromDisplay(display);
    } catch (const kw::StoreError&) {
        // The limit becomes so large that in effect no waste piece reaches it.
        return INT32_MAX;
    }
}

// Adds the offcuts of o's size and material to sizes.
void addOffcut(std::vector<OffcutSize>& sizes, const OffcutSize& o) {
    // Sizes are compared as they lie, so 600 × 300 and 300 × 600 stay two entries. specText isn't
    // compared: the entry keeps that of the first offcut added.
    const auto it = std::find_if(sizes.begin(), sizes.end(), [&](const OffcutSize& s) {
        return s.xSize == o.xSize && s.ySize == o.ySize && s.material == o.material;
    });
    if (it == sizes.end())
        sizes.push_back(o);
    else
        it->count += o.count;
}

// Materials in the order they first come in sizes, each one's largest first.
void sortByMaterialLargestFirst(std::vector<OffcutSize>& sizes) {
    // The order has to be taken before the sort starts moving entries, as rank reads it during the
    // comparisons.
    std::vector<kw::MaterialKey> order;
    for (const OffcutSize& o : sizes)
        if (std::find(order.begin(), order.end(), o.material) == order.end()) order.push_back(o.material);
    const auto rank = [&](const OffcutSize& o) { return std::find(order.begin(), order.end(), o.material) - order.begin(); };
    std::stable_sort(sizes.begin(), sizes.end(), [&](const OffcutSize& a, const OffcutSize& b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return int64_t{a.xSize} * a.ySize > int64_t{b.xSize} * b.ySize;
    });
}

}  // namespace

OffcutDefault DefaultMinOffcut(const kw::ITask& task) {
    std::string unit = kw::TrimBlanks(task.LengthUnit());
    std::transform(unit.begin(), unit.end(), unit.begin(), [](unsigned char c) { return std::tolower(c); });
    if (task.LengthFraction() > 0 || unit == "in" || unit == "in." || unit == "inch" || unit == "inches" ||
        unit == "\"")
        return {12, 4};
    if (unit == "cm") return {30, 10};
    if (unit == "m") return {0.3, 0.1};
    return {300, 100};
}

MinOffcut ReadMinOffcut(const kw::SettingsStore& settings, const kw::ITask& task) {
    const OffcutDefault fallback = DefaultMinOffcut(task);
    return {toInternal(task, readPositive(settings, kOffcutLengthName, fallback.length)),
            toInternal(task, readPositive(settings, kOffcutWidthName, fallback.width))};
}

bool IsOffcut(const Rect& waste, const MinOffcut& min) {
    // Ordering the sides makes the test independent of how the piece lies: against 300 and 100, a
    // 120 × 350 piece passes and a 350 × 90 one fails.
    const int32_t longer = std::max(waste.xSize, waste.ySize);
    const int32_t shorter = std::min(waste.xSize, waste.ySize);
    return longer >= min.length && shorter >= min.width;
}

JobSawFigures JobSawStats(const kw::ITask& task, int32_t jobIndex, const MinOffcut& min) {
    const auto job = task.Jobs()->Item(jobIndex);
    JobSawFigures f;
    f.tree = JobCutTree(task, *job);
    const int64_t repeat = std::max(0, job->Repeat());
    f.perBoard.guillotine = f.inAll.guillotine = f.tree.guillotine;
    f.perBoard.cutCount = static_cast<int64_t>(f.tree.cuts.size());
    for (const SawCut& c : f.tree.cuts) f.perBoard.cutLength += c.length();
    const int32_t rawIndex = job->RawIndex();
    // A raw index outside the list leaves raw null; the job's offcuts are still counted, under a
    // default material key and no Spec.
    const auto raw = rawIndex >= 0 && rawIndex < task.Raws()->Count() ? task.Raws()->Item(rawIndex) : nullptr;
    const kw::MaterialKey material = raw ? kw::MaterialKeyOf(*raw) : kw::MaterialKey{};
    const std::string specText = raw ? kw::TrimBlanks(raw->Spec()) : std::string();
    for (const Rect& w : f.tree.waste) {
        if (!IsOffcut(w, min)) continue;
        f.offcuts.push_back(w);
        addOffcut(f.perBoard.offcuts, {w.xSize, w.ySize, 1, material, specText});
    }
    sortByMaterialLargestFirst(f.perBoard.offcuts);
    f.inAll.cutCount = f.perBoard.cutCount * repeat;
    f.inAll.cutLength = f.perBoard.cutLength * repeat;
    // o is a copy, so the counts per board stay as they are. With a repeat of 0 the list stays
    // empty rather than holding sizes with a count of 0.
    for (OffcutSize o : f.perBoard.offcuts) {
        o.count *= repeat;
        if (repeat > 0) f.inAll.offcuts.push_back(o);
    }
    return f;
}

SawFigures TaskSawStats(const kw::ITask& task, const MinOffcut& min) {
    SawFigures all;
    for (int32_t j = 0; j < task.Jobs()->Count(); ++j) {
        const SawFigures job = JobSawStats(task, j, min).inAll;
        all.cutCount += job.cutCount;
        all.cutLength += job.cutLength;
        // A job with a repeat of 0 adds no cuts but can still turn this false for the task.
        all.guillotine = all.guillotine && job.guillotine;
        for (const OffcutSize& o : job.offcuts) addOffcut(all.offcuts, o);
    }
    // A new size of an earlier material was appended after later materials, so the grouping must
    // be restored.
    sortByMaterialLargestFirst(all.offcuts);
    return all;
}

std::string DisplayLength(const kw::ITask& task, int64_t v) {
    const int64_t scale = std::max(1, task.Scale());
    if (task.LengthFraction() > 0) {
        std::string text = kw::WriteLength(static_cast<double>(v) / scale, kw::LengthStyleOf(task), kw::NumberNotation{});
        if (!text.starts_with("\u2248")) return text;
    }
    // More decimals than the task shows where fewer would round the value.
    int decimals = std::clamp(task.Decimals(), 0, 9);
    // Finds the fewest decimals that write v / scale exactly: with scale 1000, 1250 needs d = 2,
    // as 1250 * 100 divides evenly, giving "1.25" even if the task shows one decimal. When no d up
    // to 8 fits, the task's own count stays and the value is rounded.
    for (int64_t power = 1, d = 0; d < 9; ++d, power *= 10)
        if (v * power % scale == 0) {
            decimals = std::max(decimals, static_cast<int>(d));
            break;
        }
    char buffer[64];
    // to_chars ignores the locale and writes no terminator, hence the string ends at r.ptr.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(v) / scale,
                                 std::chars_format::fixed, decimals);
    return std::string(buffer, r.ptr);
}

std::string ShownLength(const kw::ITask& task, int64_t v) {
    return kw::WithPoint(DisplayLength(task, v), kw::displayNotation());
}

std::string OffcutList(const kw::ITask& task, const std::vector<OffcutSize>& offcuts, std::string_view decimalPoint) {
    const kw::NumberNotation notation{std::string(decimalPoint)};
    const auto length = [&](int64_t v) { return kw::WithPoint(DisplayLength(task, v), notation); };
    // "Oak veneer, 19.0 mm"; "19.0 mm" without a Spec.
    const auto materialText = [&](const OffcutSize& o) {
        std::string text = o.specText;
        if (o.material.ZSize != 0) {
            if (!text.empty()) text += ", ";
            text += length(o.material.ZSize);
            if (!task.LengthUnit().empty()) text += " " + task.LengthUnit();
        }
        return text.empty() ? std::string("no material") : text;
    };
    // On an empty list the predicate never runs, so front() is not reached.
    const bool byMaterial = std::any_of(offcuts.begin(), offcuts.end(), [&](const OffcutSize& o) {
        return !(o.material == offcuts.front().material);
    });
    std::string text;
    for (size_t i = 0; i < offcuts.size(); ++i) {
        const OffcutSize& o = offcuts[i];
        // A heading comes only where the material differs from the entry before, so a list not
        // grouped by material would repeat headings.
        const bool newMaterial = byMaterial && (i == 0 || !(o.material == offcuts[i - 1].material));
        if (i > 0) text += newMaterial ? "; " : ", ";
        if (newMaterial) text += materialText(o) + ": ";
        text += length(o.xSize) + " × " + length(o.ySize) + " (" +
                std::to_string(o.count) + ")";
    }
    return text;
}

}  // namespace cutstats
