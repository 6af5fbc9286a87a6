/*
 * Turns library records and the results of fill and take into plain text lines. The small
 * formatters at the top settle how numbers and plurals look, and the line builders share them, so
 * a remnant reads the same in the library listing and in the report of a take.
 */
#include "vornstock/StockText.h"

#include <cstdio>

namespace vornstock {

namespace {

// Drops trailing zeros and keeps at most six significant digits: 18.0 gives "18" and 2.50 gives
// "2.5".
std::string num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string money(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Only exactly 1 takes the singular, so an empty result reads "0 boards".
std::string count(int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string MaterialLine(const std::string& spec, double thickness) { return spec + ", " + num(thickness) + " mm"; }

std::string RemnantLine(const Remnant& r) {
    // Joins whichever of task, job and day are present, adding a comma only when something stands
    // before it. With no task, "Job 1" and "2027-01-03" give "Job 1, 2027-01-03"; with all three
    // empty, RemnantLine leaves out "from" as well.
    std::string from = r.sourceTask;
    for (const std::string& part : {r.sourceJob, r.created})
        if (!part.empty()) from += (from.empty() ? "" : ", ") + part;
    return r.label + "  " + MaterialLine(r.spec, r.thickness) + "  " + num(r.length) + " × " + num(r.width) + " mm" +
           (from.empty() ? "" : "  from " + from);
}

std::vector<std::string> LibraryLines(const StockLibrary& library) {
    std::vector<std::string> lines = {"Boards:"};
    for (const Board& b : library.Boards()) {
        std::string trims;
        // One trim above zero is enough to show all four, in the order left/right/top/bottom, so a
        // lone top trim of 10 reads "0/0/10/0".
        if (b.trimLeft > 0 || b.trimRight > 0 || b.trimTop > 0 || b.trimBottom > 0)
            trims = "  trims " + num(b.trimLeft) + "/" + num(b.trimRight) + "/" + num(b.trimTop) + "/" +
                    num(b.trimBottom);
        lines.push_back("  " + BoardStockId(b.id) + "  " + MaterialLine(b.spec, b.thickness) + "  " +
                        (b.name.empty() ? "" : b.name + "  ") + num(b.length) + " × " + num(b.width) + " mm  kerf " +
                        num(b.kerf) + trims + "  price " + money(b.price) + "  on hand " + std::to_string(b.onHand));
    }
    lines.push_back("Remnants:");
    for (const Remnant& r : library.Remnants()) lines.push_back("  " + RemnantLine(r));
    lines.push_back("Bands:");
    for (const Band& b : library.Bands())
        lines.push_back("  " + b.name + "  " + num(b.thickness) + " × " + num(b.width) + " mm  price " +
                        money(b.price) + " per metre");
    return lines;
}

std::string FillLine(const FillResult& f) {
    return "Added " + count(f.boards, "board", "boards") + " and " + count(f.remnants, "remnant", "remnants") +
           " of the library as raws; " + count(f.bandPrices, "band", "bands") + " priced";
}

std::vector<std::string> TakeLines(const TakeResult& t) {
    // The colon appears only when lines of new remnants follow.
    std::vector<std::string> lines = {"Took " + count(t.boards, "board", "boards") + " and " +
                                      count(t.remnants, "remnant", "remnants") + " off the library; " +
                                      count(static_cast<int64_t>(t.added.size()), "new remnant", "new remnants") +
                                      (t.added.empty() ? "" : ":")};
    for (const Remnant& r : t.added) lines.push_back("  " + RemnantLine(r));
    return lines;
}

}  // namespace vornstock
