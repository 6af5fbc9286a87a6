// Small helpers that build questions and solutions for the optimiser tests.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "vorncalc/model/CalcData.h"

namespace vorncalc::testing {

inline TCRawRecord Raw(int32_t index, int32_t x, int32_t y, int32_t quantity)
{
    return TCRawRecord{index, x, y, quantity, 0};
}

inline TCPartRecord Part(int32_t index, int32_t x, int32_t y, int32_t quantity)
{
    return TCPartRecord{index, x, y, quantity};
}

// A pattern on raw position rawNo of the question, closed with repeat.
inline TCJob& AddJob(TCSolution& s, const TCQuestion& q, int32_t rawNo, int32_t repeat, bool closed)
{
    TCJob& job = s.Jobs.AddNew();
    job.RawNo = rawNo;
    job.RawIndex = q.Raws[static_cast<size_t>(rawNo)].Index;
    job.Width = q.Raws[static_cast<size_t>(rawNo)].XSize;
    job.Height = q.Raws[static_cast<size_t>(rawNo)].YSize;
    job.Repeat = repeat;
    job.Closed = closed;
    return job;
}

inline TCCut& AddCut(TCJob& job, int32_t partNo, int32_t x, int32_t y, int32_t w, int32_t h)
{
    TCCut& c = job.Cuts.AddNew();
    c.PartNo = partNo;
    c.X = x;
    c.Y = y;
    c.Width = w;
    c.Height = h;
    return c;
}

inline TCSpace& AddSpace(TCJob& job, int32_t x, int32_t y, int32_t w, int32_t h)
{
    TCSpace& s = job.Spaces.AddNew();
    s.X = x;
    s.Y = y;
    s.Width = w;
    s.Height = h;
    return s;
}

// Cutting stock on 100 x 100 boards: P 50 x 100 and Q 50 x 50, two of
// each, not turned. Two boards either way:
//   +----+----+  +----+----+          +----+----+
//   |    |    |  | Q  |    |          |    | Q  |
//   | P  | P  |  +----+    |   or     | P  +----+   twice: one pattern,
//   |    |    |  | Q  |    |          |    |    |   its least used board
//   +----+----+  +----+----+          +----+----+   three quarters full
//   two patterns, the least used board half full
inline TCQuestion TwoKindsQuestion()
{
    TCQuestion q;
    q.Raws = {Raw(0, 100, 100, -1)};
    q.Parts = {Part(0, 50, 100, 2), Part(1, 50, 50, 2)};
    for (TCPartRecord& part : q.Parts)
        part.DirYX = false;
    q.Arrange();
    return q;
}

// The left layout above (twoPatterns) or the right one.
inline std::unique_ptr<TCSolution> TwoKindsLayout(TCQuestion& q, bool twoPatterns)
{
    const auto at = [&](int32_t index) {
        int32_t p = 0;
        while (q.Parts[static_cast<size_t>(p)].Index != index)
            ++p;
        return p;
    };
    auto layout = std::make_unique<TCSolution>(q);
    if (twoPatterns) {
        TCJob& pp = AddJob(*layout, q, 0, 1, true);
        AddCut(pp, at(0), 0, 0, 50, 100);
        AddCut(pp, at(0), 50, 0, 50, 100);
        TCJob& qq = AddJob(*layout, q, 0, 1, true);
        AddCut(qq, at(1), 0, 0, 50, 50);
        AddCut(qq, at(1), 0, 50, 50, 50);
        AddSpace(qq, 50, 0, 50, 100);
    } else {
        TCJob& pq = AddJob(*layout, q, 0, 2, true);
        AddCut(pq, at(0), 0, 0, 50, 100);
        AddCut(pq, at(1), 50, 0, 50, 50);
        AddSpace(pq, 50, 50, 50, 50);
    }
    return layout;
}

// A random task: one to three raw kinds (some with limited stock, some of
// unlimited length when allowed), parts of 1 to 20 pieces.
inline TCQuestion RandomQuestion(uint32_t seed, int32_t partKinds, bool unlimitedLength = true)
{
    std::mt19937 rng(seed);
    const auto pick = [&rng](int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
    };
    TCQuestion q;
    const int32_t raws = pick(1, 3);
    for (int32_t i = 0; i < raws; ++i) {
        const int32_t stock = pick(0, 2) == 0 ? pick(1, 4) : -1;
        const int32_t y = unlimitedLength && pick(0, 4) == 0 ? kInfinite : pick(60, 200);
        q.Raws.push_back(Raw(i, pick(60, 200), y, stock));
    }
    for (int32_t i = 0; i < partKinds; ++i)
        q.Parts.push_back(Part(i, pick(5, 60), pick(5, 60), pick(1, 20)));
    q.Arrange();
    return q;
}

// Everything a layout holds: patterns with their repeats and cuts.
inline std::string PrintLayout(const TCSolution& s)
{
    std::ostringstream text;
    for (int32_t j = 0; j < s.Jobs.Count(); ++j) {
        const TCJob& job = s.Jobs.Items(j);
        text << job.RawNo << "x" << job.Repeat << ":";
        for (const TCCut& c : job.Cuts)
            text << " " << c.PartNo << "@" << c.X << "," << c.Y << "/" << c.Orientation;
        text << "\n";
    }
    return text.str();
}

}  // namespace vorncalc::testing
