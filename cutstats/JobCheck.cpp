/*
 * Checks a job by measuring its cuts' rectangles against the raw they lie on. CheckJobs runs
 * CheckJob on each job, which builds a fresh JobChecker and calls Run. Run looks at each cut
 * alone, then at each pair, then at the whole layout, and sorts the faults by cut at the end.
 * Every fault passes through Add, which also sets the two flags that tell the layout check whether
 * its questions still make sense, so the layout must come last.
 */
#include "cutstats/JobCheck.h"

#include <algorithm>

#include "contract/Bands.h"
#include "contract/Material.h"
#include "contract/Orientation.h"
#include "cutstats/CutTree.h"
#include "cutstats/SawRules.h"
#include "cutstats/SawStats.h"

namespace kw {

namespace {

using cutstats::Rect;

// The PlaceState of a cut at rest on its board; any other value is reported as NotParked.
constexpr int32_t kParked = 0;

const char* DirectionName(int32_t code)
{
    switch (code) {
    case kDirXY: return "XY";
    case kDirYX: return "YX";
    case kDirXZ: return "XZ";
    case kDirZX: return "ZX";
    case kDirYZ: return "YZ";
    case kDirZY: return "ZY";
    default: return "";
    }
}

// The comparisons are strict, so rectangles that only share an edge do not overlap; they have a
// gap of 0 and are left to the kerf test.
bool Overlap(const Rect& a, const Rect& b)
{
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The free board between two rectangles that lie side by side along one
// axis, overlapping along the other; -1 when they do not lie so.
int64_t GapBetween(const Rect& a, const Rect& b)
{
    const bool acrossX = a.y < b.bottom() && b.y < a.bottom();
    const bool acrossY = a.x < b.right() && b.x < a.right();
    // Both true means the rectangles overlap, both false that they lie diagonally to each other;
    // neither has a gap to measure.
    if (acrossX == acrossY)
        return -1;
    // One difference is the gap and the other is negative, so the larger one counts whichever
    // rectangle comes first: with a from 0 to 100 and b from 104 to 200 they are 4 and -200, which
    // gives 4.
    if (acrossX)
        return std::max(int64_t{b.x} - a.right(), int64_t{a.x} - b.right());
    return std::max(int64_t{b.y} - a.bottom(), int64_t{a.y} - b.bottom());
}

cutstats::Box BoxOf(const Rect& r)
{
    return {{r.x, r.y}, {r.right(), r.bottom()}};
}

// Checks one job: the faults of each cut, of each pair of cuts, then of the
// layout as a whole.
class JobChecker {
public:
    // Keeps a reference to task, which must outlive the checker.
    JobChecker(const ITask& task, int job)
        : FTask(task), FIndex(job), FJob(task.Jobs()->Item(job)), FCuts(FJob->Cuts()),
          FBoxes(cutstats::CutBoxes(*FJob))
    {
    }

    // Good for one call only, since the collected faults are moved out to the caller.
    std::vector<JobFault> Run()
    {
        // Tested before the raw, so a job without cuts has no fault even when it has no raw
        // either.
        if (FCuts->Count() == 0)
            return {};
        const auto raws = FTask.Raws();
        if (FJob->RawIndex() < 0 || FJob->RawIndex() >= raws->Count()) {
            // Without a raw there is nothing to measure the cuts against, so this is the job's
            // only fault.
            Add(-1, JobFaultKind::Outside, {KW_TRANSLATABLE("kw::JobCheck", "the parts lie on no board")});
            return std::move(FFaults);
        }
        // Must be set before the checks below, which all read the raw's sizes through it.
        FRaw = raws->Item(FJob->RawIndex());
        for (int i = 0; i < FCuts->Count(); ++i)
            CheckCut(i);
        for (int i = 0; i < FCuts->Count(); ++i)
            for (int k = i + 1; k < FCuts->Count(); ++k)
                CheckPair(i, k);
        CheckLayout();
        // Pair faults were added after all single ones and move up to their cut here. The cast
        // turns -1 into the largest unsigned value, which puts the faults of the layout last; the
        // stable sort keeps the order of the checks within one cut.
        std::stable_sort(FFaults.begin(), FFaults.end(), [](const JobFault& a, const JobFault& b) {
            return static_cast<unsigned>(a.cut) < static_cast<unsigned>(b.cut);
        });
        return std::move(FFaults);
    }

private:
    // Pass every fault through here: a fault pushed straight into FFaults would leave the flags
    // unset, and CheckLayout would run on a layout it cannot judge.
    void Add(int cut, JobFaultKind kind, Message what)
    {
        FFaults.push_back(MakeJobFault(FIndex, cut, kind, std::move(what)));
        if (kind == JobFaultKind::Outside)
            FOutside = true;
        if (kind == JobFaultKind::Overlap || kind == JobFaultKind::NotGuillotine)
            FApart = false;
    }

    std::string Length(int64_t v) const { return cutstats::DisplayLength(FTask, v); }

    std::string LengthWithUnit(int64_t v) const
    {
        const std::string unit = FTask.LengthUnit();
        return unit.empty() ? Length(v) : Length(v) + " " + unit;
    }

    Message Material(const std::string& spec, int32_t thickness) const
    {
        const std::string name = TrimBlanks(spec);
        if (name.empty())
            return {KW_TRANSLATABLE("kw::JobCheck", "%1 (no material name)"), {Length(thickness)}};
        return name + " " + Length(thickness);
    }

    std::shared_ptr<IPart> PartOf(int cut) const { return FTask.Parts()->Item(FCuts->Item(cut)->PartIndex()); }

    // A part whose name is blank is called by its mark, so that a fault can still be traced to it.
    Message Name(int cut) const
    {
        const auto part = PartOf(cut);
        const std::string name = TrimBlanks(part->Name());
        if (name.empty())
            return {KW_TRANSLATABLE("kw::JobCheck", "part %1"), {part->Mark()}};
        return name;
    }

    void CheckCut(int i)
    {
        const auto cut = FCuts->Item(i);
        const auto part = PartOf(i);
        const Rect& box = FBoxes[static_cast<size_t>(i)];
        const Message name = Name(i);
        if (cut->PlaceState() != kParked)
            Add(i, JobFaultKind::NotParked, {KW_TRANSLATABLE("kw::JobCheck", "%1 is not parked"), {name}});
        // A negative raw size means an unlimited side, which has no far edge to cross. A cut
        // beyond the board is not reported for the trim as well.
        if (box.x < 0 || box.y < 0 || (FRaw->XSize() >= 0 && box.right() > FRaw->XSize()) ||
            (FRaw->YSize() >= 0 && box.bottom() > FRaw->YSize()))
            Add(i, JobFaultKind::Outside, {KW_TRANSLATABLE("kw::JobCheck", "%1 lies outside the board"), {name}});
        else if (!InsideUsable(box))
            Add(i, JobFaultKind::Outside, {KW_TRANSLATABLE("kw::JobCheck", "%1 lies in the board's trim"), {name}});

        // At most one orientation fault per cut: the sizes are compared only once the direction is
        // known and allowed.
        const auto o = CutOrientationOf(FTask, *part, cut->Direction());
        if (!o)
            Add(i, JobFaultKind::Orientation,
                {KW_TRANSLATABLE("kw::JobCheck", "%1 lies in no known direction (code %2)"),
                 {name, std::to_string(cut->Direction())}});
        else if (!o->allowed)
            Add(i, JobFaultKind::Orientation,
                {KW_TRANSLATABLE("kw::JobCheck", "%1 lies in direction %2, which the part does not allow"),
                 {name, DirectionName(cut->Direction())}});
        else if (box.xSize != o->xSize || box.ySize != o->ySize)
            Add(i, JobFaultKind::Orientation,
                {KW_TRANSLATABLE("kw::JobCheck", "%1 measures %2 x %3, not the part's %4 x %5 in direction %6"),
                 {name, Length(box.xSize), Length(box.ySize), Length(o->xSize), Length(o->ySize),
                  DirectionName(cut->Direction())}});

        // In an unknown direction the part's own ZSize stands in, so material and thickness are
        // still checked.
        const int32_t thickness = o ? o->thickness : part->ZSize();
        const bool otherSpec = !SameSpec(part->Spec(), FRaw->Spec());
        // One fault covers both: when spec and thickness differ, the kind is Material and the text
        // shows the two thicknesses too.
        if (otherSpec || thickness != FRaw->ZSize())
            Add(i, otherSpec ? JobFaultKind::Material : JobFaultKind::Thickness,
                {KW_TRANSLATABLE("kw::JobCheck", "%1 is %2 on a board of %3"),
                 {name, Material(part->Spec(), thickness), Material(FRaw->Spec(), FRaw->ZSize())}});
    }

    // Inside the trims; an unlimited side has no far trim.
    bool InsideUsable(const Rect& box) const
    {
        // The usable rectangle also marks an unlimited side with a negative size; the far edges
        // are added in 64 bits so that they cannot overflow.
        const Rect32 u = UsableBoard(*FRaw);
        return box.x >= u.x && box.y >= u.y && (u.xSize < 0 || box.right() <= int64_t{u.x} + u.xSize) &&
               (u.ySize < 0 || box.bottom() <= int64_t{u.y} + u.ySize);
    }

    // A lying or lifted cut is named first: it is the one that was moved.
    void CheckPair(int i, int k)
    {
        const Rect& a = FBoxes[static_cast<size_t>(i)];
        const Rect& b = FBoxes[static_cast<size_t>(k)];
        // A box without area can neither overlap nor need a cut.
        if (a.xSize <= 0 || a.ySize <= 0 || b.xSize <= 0 || b.ySize <= 0)
            return;
        // Swaps only when i is parked and k is not; otherwise the lower index is named first and
        // carries the fault.
        const bool swap =
            FCuts->Item(i)->PlaceState() == kParked && FCuts->Item(k)->PlaceState() != kParked;
        const int first = swap ? k : i, second = swap ? i : k;
        if (Overlap(a, b)) {
            Add(first, JobFaultKind::Overlap,
                {KW_TRANSLATABLE("kw::JobCheck", "%1 overlaps %2"), {Name(first), Name(second)}});
            return;
        }
        // Parts side by side need a gap of one kerf for the saw cut between them.
        const int64_t gap = GapBetween(a, b);
        // A gap of -1 means the two are not side by side. With a kerf of 4, gaps of 0 to 3 are
        // faults and 4 is enough.
        if (gap >= 0 && gap < FRaw->CutWidth())
            Add(first, JobFaultKind::NotGuillotine,
                {KW_TRANSLATABLE("kw::JobCheck", "%1 lies closer to %2 than one saw kerf (%3)"),
                 {Name(first), Name(second), LengthWithUnit(FRaw->CutWidth())}});
    }

    // Overlapping parts and parts too close to part are named already.
    void CheckLayout()
    {
        // Once a pair is at fault the parts cannot all be separated, and a second fault would only
        // repeat that.
        if (!FApart)
            return;
        std::vector<cutstats::Box> boxes;
        for (const Rect& r : FBoxes)
            if (r.xSize > 0 && r.ySize > 0)
                boxes.push_back(BoxOf(r));
        // A negative cut width counts as no kerf.
        const int64_t kerf = std::max(0, FRaw->CutWidth());
        if (!cutstats::Separable(boxes, kerf)) {
            Add(-1, JobFaultKind::NotGuillotine,
                {KW_TRANSLATABLE("kw::JobCheck", "the parts cannot be cut apart by straight saw cuts")});
            return;
        }
        // The strips of waste are measured within the usable board, which says nothing useful when
        // a part lies beyond it.
        if (FOutside)
            return;
        const Rect32 u = UsableBoard(*FRaw);
        // An unlimited side ends at kOpenEnd instead of at a trim.
        const cutstats::Box board{{u.x, u.y},
                                  {u.xSize >= 0 ? int64_t{u.x} + u.xSize : cutstats::kOpenEnd,
                                   u.ySize >= 0 ? int64_t{u.y} + u.ySize : cutstats::kOpenEnd}};
        if (!cutstats::MinCutsHold(std::move(boxes), board, kerf, FRaw->MinCutSize()))
            Add(-1, JobFaultKind::MinimumCut,
                {KW_TRANSLATABLE("kw::JobCheck", "the cuts leave a strip of waste thinner than the minimum cut (%1)"),
                 {LengthWithUnit(FRaw->MinCutSize())}});
    }

    const ITask& FTask;
    const int FIndex;
    // FCuts and FBoxes are initialised from FJob, so it must stay declared before them.
    const std::shared_ptr<IJob> FJob;
    const std::shared_ptr<ICutCollection> FCuts;
    // Read with the same index as FCuts.
    const std::vector<Rect> FBoxes;
    std::shared_ptr<IRaw> FRaw;
    std::vector<JobFault> FFaults;
    bool FOutside = false;  // a part lies beyond the board or in its trim
    bool FApart = true;     // no two parts overlap or lie too close to part them
};

}  // namespace

JobFault MakeJobFault(int job, int cut, JobFaultKind kind, Message what)
{
    Message text{KW_TRANSLATABLE("kw::JobCheck", "Job %1: %2"), {std::to_string(job + 1), std::move(what)}};
    // Taken before text is moved into the result below. Job index 2 reads "Job 3: ...".
    std::string english = text.English();
    return {job, cut, kind, std::move(english), std::move(text)};
}

std::vector<JobFault> CheckJob(const ITask& task, int job)
{
    return JobChecker(task, job).Run();
}

std::vector<JobFault> CheckJobs(const ITask& task)
{
    std::vector<JobFault> faults;
    for (int j = 0; j < task.Jobs()->Count(); ++j) {
        auto found = CheckJob(task, j);
        faults.insert(faults.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    return faults;
}

}  // namespace kw
