// Whether a pattern can be cut with straight cuts through the board.
#include "vorncalc/Guillotine.h"

#include <algorithm>
#include <span>
#include <vector>

namespace vorncalc {

namespace {

// A rectangle with 64-bit edges; an infinite extent ends at kInfinite.
struct Box {
    int64_t Start[2];
    int64_t End[2];
};

Box MakeBox(int32_t x, int32_t y, int32_t width, int32_t height)
{
    const auto end = [](int32_t at, int32_t extent) {
        return extent == kInfinite ? int64_t{kInfinite} : int64_t{at} + extent;
    };
    return Box{{x, y}, {end(x, width), end(y, height)}};
}

// True when the boxes can be separated by straight cuts through their
// region, recursively, each cut along a gap at least one kerf wide. Any cut that crosses no box may be taken first: the
// two sides are subsets of the whole, and a subset of a separable set is
// separable.
bool Separable(std::span<Box> boxes, int32_t kerf)
{
    if (boxes.size() <= 1)
        return true;
    for (int axis = 0; axis < 2; ++axis) {
        std::sort(boxes.begin(), boxes.end(),
                  [axis](const Box& a, const Box& b) { return a.Start[axis] < b.Start[axis]; });
        int64_t reach = boxes[0].End[axis];
        for (size_t i = 1; i < boxes.size(); ++i) {
            if (boxes[i].Start[axis] - reach >= kerf)
                return Separable(boxes.first(i), kerf) && Separable(boxes.subspan(i), kerf);
            reach = std::max(reach, boxes[i].End[axis]);
        }
    }
    return false;
}

std::vector<Box> CutBoxes(const TCJob& job)
{
    std::vector<Box> boxes;
    boxes.reserve(static_cast<size_t>(job.Cuts.Count() + job.Spaces.Count() + 1));
    for (const TCCut& c : job.Cuts)
        boxes.push_back(MakeBox(c.X, c.Y, c.Width, c.Height));
    return boxes;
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
    return Separable(boxes, kerf);
}

bool IsGuillotine(const TCJob& job, int32_t kerf)
{
    std::vector<Box> boxes = CutBoxes(job);
    return Separable(boxes, kerf);
}

int32_t KerfOf(const TCQuestion& question, const TCJob& job)
{
    return question.Raws[static_cast<size_t>(job.RawNo)].CutWidth;
}

}  // namespace vorncalc
