// Whether a pattern can be cut with straight cuts through the board.
#include "vorncalc/model/Guillotine.h"

#include <algorithm>
#include <span>
#include <vector>

#include "cutstats/SawRules.h"

namespace vorncalc {

namespace {

using cutstats::Box;

// An infinite extent ends at the saw rules' open end.
static_assert(int64_t{kInfinite} == cutstats::kOpenEnd);

Box MakeBox(int32_t x, int32_t y, int32_t width, int32_t height)
{
    const auto end = [](int32_t at, int32_t extent) {
        return extent == kInfinite ? int64_t{kInfinite} : int64_t{at} + extent;
    };
    return Box{{x, y}, {end(x, width), end(y, height)}};
}

std::vector<Box> CutBoxes(const TCJob& job)
{
    std::vector<Box> boxes;
    boxes.reserve(static_cast<size_t>(job.Cuts.Count() + job.Spaces.Count() + 1));
    for (const TCCut& c : job.Cuts)
        boxes.push_back(MakeBox(c.X, c.Y, c.Width, c.Height));
    return boxes;
}

// Stages needed by the boxes of a piece of board when the next stage cuts
// across `axis` (parting the boxes along it); kNotGuillotine when neither
// direction parts them. A stage that parts nothing here still counts, since
// the stages run through the whole board.
int32_t StagesFrom(std::span<Box> boxes, int axis, int32_t kerf, bool otherTried = false)
{
    if (boxes.size() <= 1)
        return 0;
    std::sort(boxes.begin(), boxes.end(),
              [axis](const Box& a, const Box& b) { return a.Start[axis] < b.Start[axis]; });
    std::vector<size_t> starts{0};  // first box of each group along the axis
    int64_t reach = boxes[0].End[axis];
    for (size_t i = 1; i < boxes.size(); ++i) {
        if (boxes[i].Start[axis] - reach >= kerf)
            starts.push_back(i);
        reach = std::max(reach, boxes[i].End[axis]);
    }
    if (starts.size() == 1) {
        if (otherTried)
            return kNotGuillotine;
        const int32_t rest = StagesFrom(boxes, 1 - axis, kerf, true);
        return rest >= kNotGuillotine ? kNotGuillotine : rest + 1;
    }
    starts.push_back(boxes.size());
    int32_t most = 0;
    for (size_t g = 0; g + 1 < starts.size(); ++g)
        most = std::max(most, StagesFrom(boxes.subspan(starts[g], starts[g + 1] - starts[g]), 1 - axis, kerf));
    return most >= kNotGuillotine ? kNotGuillotine : most + 1;
}

}  // namespace

// Would the pattern stay guillotine with spaces s and t joined into merged?
bool MergeKeepsGuillotine(const TCJob& job, int32_t s, int32_t t, const TCSpace& merged,
                          int32_t kerf)
{
    std::vector<Box> boxes = CutBoxes(job);
    for (int32_t k = 0; k < job.Spaces.Count(); ++k) {
        if (k == t)
            continue;
        const TCSpace& sp = k == s ? merged : job.Spaces.Items(k);
        boxes.push_back(MakeBox(sp.X, sp.Y, sp.Width, sp.Height));
    }
    return cutstats::Separable(boxes, kerf);
}

bool IsGuillotine(const TCJob& job, int32_t kerf)
{
    std::vector<Box> boxes = CutBoxes(job);
    return cutstats::Separable(boxes, kerf);
}

int32_t GuillotineStages(const TCJob& job, int32_t kerf)
{
    std::vector<Box> boxes = CutBoxes(job);
    if (boxes.empty())
        return 0;
    const int32_t across = StagesFrom(boxes, 0, kerf);
    const int32_t along = StagesFrom(boxes, 1, kerf);
    return std::max(std::min(across, along), 1);
}

bool MinCutsHold(const TCJob& job, int32_t kerf, int32_t minCut)
{
    return cutstats::MinCutsHold(CutBoxes(job), MakeBox(0, 0, job.Width, job.Height), kerf, minCut);
}

int32_t KerfOf(const TCQuestion& question, const TCJob& job)
{
    return question.Raws[static_cast<size_t>(job.RawNo)].CutWidth;
}

TPieceRest RestAroundPiece(const TCSpace& r, int32_t w, int32_t h, int32_t kerf, bool longerFirst)
{
    const auto left = [kerf](int32_t extent, int32_t used) {
        return extent == kInfinite ? int64_t{kInfinite} : int64_t{extent} - used - kerf;
    };
    const int64_t right = left(r.Width, w);
    const int64_t above = left(r.Height, h);
    const bool acrossFirst = (right < above) != longerFirst;
    TPieceRest rest;
    if (right > 0)
        rest.Spaces[rest.Count++] = {r.X + w + kerf, r.Y, static_cast<int32_t>(right), acrossFirst ? h : r.Height};
    if (above > 0)
        rest.Spaces[rest.Count++] = {r.X, r.Y + h + kerf, acrossFirst ? r.Width : w, static_cast<int32_t>(above)};
    return rest;
}

}  // namespace vorncalc
