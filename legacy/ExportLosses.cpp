/*
 * Compares a task with what an import of its exported file would rebuild, and counts the raws,
 * parts, cuts and jobs that would come back different. FindExportLosses gathers the counts through
 * countOf, countCuts and countJobs; its add lambda drops a kind that nothing carries, while losses
 * that need no count go straight into the list. ExportLossesWarning then words that list without
 * looking at the task. The tests mirror what the writer leaves out and the reader fills in, so a
 * change to either has to be repeated here.
 */
#include "legacy/ExportLosses.h"

#include "contract/Bands.h"
#include "contract/Material.h"

#include <cmath>
#include <sstream>

namespace legacy {
namespace {

// What an import gives every job for its name.
constexpr std::string_view kJobNamePrefix = "作业";

template <class T, class Carries>
int64_t countOf(const kw::IItemList<T>& list, Carries carries)
{
    int64_t n = 0;
    for (int32_t i = 0; i < list.Count(); ++i)
        n += carries(*list.Item(i)) ? 1 : 0;
    return n;
}

// The file keeps a part's DirYX only; the import allows every part to lie
// as given and no part to stand on its edge.
bool limitsOrientation(const kw::IPart& p)
{
    // A part with DirXY and DirYX set loses nothing. One with DirYX alone counts, because the
    // import sets DirXY for every part.
    return !p.DirXY() || p.DirXZ() || p.DirZX() || p.DirYZ() || p.DirZY();
}

// The file keeps one kerf, cut length and minimum cut, those of the first raw.
bool otherSawSettings(const kw::IRaw& r, const kw::IRaw& first)
{
    return r.CutWidth() != first.CutWidth() || r.CutLength() != first.CutLength() ||
           r.MinCutSize() != first.MinCutSize();
}

bool hasBands(const kw::IPart& p)
{
    // Band indexes start at 0, so only a negative one means a side without a band.
    return p.BandTop() >= 0 || p.BandBottom() >= 0 || p.BandLeft() >= 0 || p.BandRight() >= 0;
}

bool hasTrims(const kw::IRaw& r)
{
    return r.TrimLeft() != 0 || r.TrimRight() != 0 || r.TrimTop() != 0 || r.TrimBottom() != 0;
}

// Tallies from one walk over the cuts of all jobs; a single cut can add to several of them.
struct CutCounts {
    int64_t sizes = 0, directions = 0, groups = 0, unparked = 0;
};

// An import gives each cut its part's sizes, turned or not, lays it
// lengthwise or turned, parked and in no group.
CutCounts countCuts(const kw::ITask& task)
{
    CutCounts n;
    const auto parts = task.Parts();
    const auto jobs = task.Jobs();
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto cuts = jobs->Item(j)->Cuts();
        for (int32_t c = 0; c < cuts->Count(); ++c) {
            const auto cut = cuts->Item(c);
            // A cut whose index names no part has no sizes to be compared with and is left out of
            // this tally only; the three below still see it.
            if (cut->PartIndex() >= 0 && cut->PartIndex() < parts->Count()) {
                const auto part = parts->Item(cut->PartIndex());
                const bool asPart = cut->XSize() == part->XSize() && cut->YSize() == part->YSize();
                // A 600 by 400 part placed as 400 by 600 is turned and loses nothing; placed as
                // 600 by 390 it matches neither way and counts.
                const bool turned = cut->XSize() == part->YSize() && cut->YSize() == part->XSize();
                n.sizes += asPart || turned ? 0 : 1;
            }
            n.directions += cut->Direction() == kw::kDirXY || cut->Direction() == kw::kDirYX ? 0 : 1;
            // Group id 0 is a group already. A cut with both an id and a role still counts once.
            n.groups += cut->GroupId() >= 0 || cut->GroupRole() != 0 ? 1 : 0;
            n.unparked += cut->PlaceState() != 0 ? 1 : 0;
        }
    }
    return n;
}

// An import names the jobs by number and gives each its raw's sizes.
void countJobs(const kw::ITask& task, int64_t& names, int64_t& sizes)
{
    const auto raws = task.Raws();
    const auto jobs = task.Jobs();
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto job = jobs->Item(j);
        // The expected name is the one readJob composes, prefix and 1-based number, so the third
        // job keeps its name only when it is the prefix followed by 3.
        names += job->Name() != std::string(kJobNamePrefix) + std::to_string(j + 1) ? 1 : 0;
        // A job whose index names no raw is compared with 0 by 0, since readJob sets sizes only
        // from a raw.
        int32_t x = 0, y = 0;
        if (job->RawIndex() >= 0 && job->RawIndex() < raws->Count()) {
            const auto raw = raws->Item(job->RawIndex());
            x = raw->XSize();
            y = raw->YSize();
        }
        sizes += job->XSize() != x || job->YSize() != y ? 1 : 0;
    }
}

std::string countText(int64_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The file's lengths are hundredths of the length unit.
std::string scaleText(int32_t scale)
{
    // The factor is kept above 1 and the word gives the direction: a scale of 10 yields "10 times
    // smaller", a scale of 1000 "10 times larger". The stream prints 10 where std::to_string of a
    // double would print 10.000000. A scale of 100 does not get here, as the caller tests for it.
    std::ostringstream text;
    text << "the length scale: the task counts " << scale
         << " units per length unit, the file 100, so every length read from it is "
         << (scale < 100 ? 100.0 / scale : scale / 100.0) << " times " << (scale < 100 ? "smaller" : "larger");
    return text.str();
}

}  // namespace

std::vector<ExportLoss> FindExportLosses(const kw::ITask& task)
{
    using kw::IPart;
    using kw::IRaw;
    const auto raws = task.Raws();
    const auto parts = task.Parts();
    std::vector<ExportLoss> found;
    // The braces at the calls fill the fields in their declared order, what, raws, parts, cuts,
    // jobs; a leading 0 therefore passes over the raws.
    const auto add = [&](ExportLoss loss) {
        if (loss.raws + loss.parts + loss.cuts + loss.jobs > 0)
            found.push_back(std::move(loss));
    };

    // A Spec of nothing but blanks is no material and is not counted.
    add({"materials",
         countOf<IRaw>(*raws, [](const IRaw& r) { return !kw::TrimBlanks(r.Spec()).empty(); }),
         countOf<IPart>(*parts, [](const IPart& p) { return !kw::TrimBlanks(p.Spec()).empty(); })});
    add({"thicknesses", countOf<IRaw>(*raws, [](const IRaw& r) { return r.ZSize() != 0; }),
         countOf<IPart>(*parts, [](const IPart& p) { return p.ZSize() != 0; })});
    add({"types other than Rect", countOf<IRaw>(*raws, [](const IRaw& r) { return r.RawType() != kw::kTypeRect; }),
         countOf<IPart>(*parts, [](const IPart& p) { return p.PartType() != kw::kTypeRect; })});
    add({"orientation limits (the file keeps only whether a part may be turned)", 0,
         countOf<IPart>(*parts, [](const IPart& p) { return limitsOrientation(p); })});
    add({"grain directions (DirID)", 0, countOf<IPart>(*parts, [](const IPart& p) { return p.DirID() != 0; })});
    if (raws->Count() > 0) {
        // The first raw's settings are the ones written, so it never differs from itself: kerfs of
        // 30, 30 and 40 give a count of 1. Without a raw there is no Item(0) to compare with.
        const auto first = raws->Item(0);
        add({"saw kerfs, cut lengths and minimum cuts other than the first raw's (the file keeps one for all raws)",
             countOf<IRaw>(*raws, [&](const IRaw& r) { return otherSawSettings(r, *first); })});
    }
    add({"raws to use first", countOf<IRaw>(*raws, [](const IRaw& r) { return r.UseFirst(); })});
    add({"board trims", countOf<IRaw>(*raws, hasTrims)});
    // The bands go with the file even when no part has one yet.
    if (const int32_t bands = task.Bands()->Count(); bands > 0)
        found.push_back({"edge bands (" + countText(bands, "band", "bands") + " in the task)", 0,
                         countOf<IPart>(*parts, hasBands)});
    add({"finished sizes (the file keeps the sizes as given, not the smaller sizes the saw cuts)", 0,
         countOf<IPart>(*parts, [&](const IPart& p) {
             return kw::CutXSize(task, p) != p.XSize() || kw::CutYSize(task, p) != p.YSize();
         })});

    const CutCounts cuts = countCuts(task);
    add({"placed sizes other than the part's own or turned", 0, 0, cuts.sizes});
    add({"orientations other than lengthwise and turned", 0, 0, cuts.directions});
    add({"groups", 0, 0, cuts.groups});
    add({"lying or lifted cuts (the file brings them back parked)", 0, 0, cuts.unparked});

    // countJobs adds to these counters in place, so add may see the two losses only afterwards;
    // earlier their zero counts would drop them.
    ExportLoss names{"job names (the file numbers them)"}, sizes{"job sizes other than their raw's"};
    countJobs(task, names.jobs, sizes.jobs);
    add(names);
    add(sizes);

    // A loss of the task itself has no counts and add would discard it, so this one and the next
    // are pushed directly.
    if (task.Scale() != 100)
        found.push_back({scaleText(task.Scale())});
    if (task.Decimals() != 2)
        found.push_back({"the number of decimals: " + std::to_string(task.Decimals()) + ", the file's task shows 2"});
    return found;
}

std::string ExportLossesWarning(const std::vector<ExportLoss>& losses)
{
    if (losses.empty())
        return {};
    std::string text = "A Lindar 2005 file has no place for all of this task; it is written without:";
    for (const ExportLoss& loss : losses) {
        // Parts are named before raws, unlike the order of the fields, and zero counts are left
        // out.
        std::vector<std::string> counts;
        if (loss.parts > 0)
            counts.push_back(countText(loss.parts, "part", "parts"));
        if (loss.raws > 0)
            counts.push_back(countText(loss.raws, "raw", "raws"));
        if (loss.cuts > 0)
            counts.push_back(countText(loss.cuts, "cut", "cuts"));
        if (loss.jobs > 0)
            counts.push_back(countText(loss.jobs, "job", "jobs"));
        text += "\n- " + loss.what;
        // The first count follows a colon, the last one "and", those between a comma: ": 3 parts,
        // 1 raw and 2 cuts". A lone count takes the colon because i == 0 is tested first, and a
        // loss without counts ends after its name.
        for (size_t i = 0; i < counts.size(); ++i)
            text += (i == 0 ? ": " : i + 1 == counts.size() ? " and " : ", ") + counts[i];
    }
    return text;
}

}  // namespace legacy
