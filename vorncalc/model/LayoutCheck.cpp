/*
 * Holds a layout against the question it answers and returns the text of the first broken rule.
 * One pass over the patterns tests each by itself and adds up pieces per part and boards per raw.
 * The totals meet the plan and the stock only after that pass, since several patterns may share a
 * part or a raw. PartNo and RawNo index the question's own vectors, while messages give Index + 1,
 * counted in the task's order.
 */
#include "vorncalc/model/LayoutCheck.h"

#include <vector>

#include "vorncalc/model/Guillotine.h"

namespace vorncalc {

namespace {

// The sum is taken in 64 bits, so that large int32_t values cannot wrap round to one that seems to
// fit. At 900 with extent 200 on a board of 1000, the end is 1100 and the answer false.
bool Within(int64_t at, int64_t extent, int32_t board)
{
    return at >= 0 && (board == kInfinite || at + extent <= board);
}

}  // namespace

std::string CheckLayout(const TCQuestion& question, const TCSolution& layout)
{
    std::vector<int64_t> pieces(question.Parts.size(), 0);
    std::vector<int64_t> boards(question.Raws.size(), 0);
    for (int32_t j = 0; j < layout.Jobs.Count(); ++j) {
        const TCJob& job = layout.Jobs.Items(j);
        const std::string where = "pattern " + std::to_string(j + 1) + ": ";
        if (job.RawNo < 0 || static_cast<size_t>(job.RawNo) >= question.Raws.size())
            return where + "no such raw";
        const TCRawRecord& raw = question.Raws[static_cast<size_t>(job.RawNo)];
        if (job.Width != raw.XSize || job.Height != raw.YSize || job.RawIndex != raw.Index)
            return where + "not the size of its raw";
        // A pattern without cuts takes no board from stock, so its Repeat is not looked at either.
        if (job.Cuts.Count() == 0)
            continue;
        if (job.Repeat < 1)
            return where + "repeated " + std::to_string(job.Repeat) + " times";
        boards[static_cast<size_t>(job.RawNo)] += job.Repeat;
        for (const TCCut& cut : job.Cuts) {
            if (cut.PartNo < 0 || static_cast<size_t>(cut.PartNo) >= question.Parts.size())
                return where + "a cut of no such part";
            const TCPartRecord& part = question.Parts[static_cast<size_t>(cut.PartNo)];
            // Orientation 1 keeps the part's sides and 2 swaps them: a 600 x 400 part turned must
            // be 400 wide and 600 high. Even a square part needs the flag of the orientation its
            // cut names.
            const bool upright = cut.Orientation == 1 && part.DirXY && cut.Width == part.XSize &&
                                 cut.Height == part.YSize;
            const bool turned = cut.Orientation == 2 && part.DirYX && cut.Width == part.YSize &&
                                cut.Height == part.XSize;
            if (!upright && !turned)
                return where + "a cut not of its part's size in an allowed orientation";
            if (!Within(cut.X, cut.Width, job.Width) || !Within(cut.Y, cut.Height, job.Height))
                return where + "a cut beyond the board";
            // Added once per cut, so two cuts of a part in a pattern repeated 3 times make 6
            // pieces.
            pieces[static_cast<size_t>(cut.PartNo)] += job.Repeat;
        }
        // Asked before the strip rule, which also fails when no order of cuts parts the pattern,
        // so that the message names the real cause.
        if (!IsGuillotine(job, raw.CutWidth))
            return where + "cuts that guillotine cuts one kerf wide cannot separate";
        if (!MinCutsHold(job, raw.CutWidth, raw.MinCutSize))
            return where + "a strip of waste thinner than the minimum cut size";
    }
    // A negative quantity sets no limit, whereas 0 allows no piece at all.
    for (size_t p = 0; p < question.Parts.size(); ++p) {
        const int32_t wanted = question.Parts[p].Quantity;
        if (wanted >= 0 && pieces[p] > wanted)
            return "part " + std::to_string(question.Parts[p].Index + 1) + ": " +
                   std::to_string(pieces[p]) + " pieces for " + std::to_string(wanted) + " wanted";
    }
    for (size_t r = 0; r < question.Raws.size(); ++r) {
        const int32_t stock = question.Raws[r].Quantity;
        if (stock >= 0 && boards[r] > stock)
            return "raw " + std::to_string(question.Raws[r].Index + 1) + ": " +
                   std::to_string(boards[r]) + " boards for " + std::to_string(stock) + " in stock";
    }
    return {};
}

}  // namespace vorncalc
