// With no kerf, no minimum cut size and both orientations allowed, the
// search gives exactly the layouts it gave before it knew of them.
#include <gtest/gtest.h>

#include <bit>

#include "QuestionBuilder.h"
#include "vorncalc/beam/Calc.h"

namespace vorncalc {
namespace {

using namespace vorncalc::testing;

// Everything a run decides: the layout, its score and the work it took.
uint64_t Fingerprint(const TCalc& calc)
{
    uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(static_cast<uint64_t>(calc.CreatedSolutions()));
    mix(static_cast<uint64_t>(calc.Generations()));
    mix(calc.MendedLayout());
    const TCSolution* s = calc.Result();
    if (!s)
        return h;
    mix(std::bit_cast<uint64_t>(s->Rate));
    for (int32_t k = 0; k < s->Jobs.Count(); ++k) {
        const TCJob& job = s->Jobs.Items(k);
        for (int32_t v : {job.RawNo, job.Repeat, job.Width, job.Height})
            mix(static_cast<uint32_t>(v));
        for (const TCCut& c : job.Cuts)
            for (int32_t v : {c.PartNo, c.Orientation, c.X, c.Y, c.Width, c.Height})
                mix(static_cast<uint32_t>(v));
        for (const TCSpace& sp : job.Spaces)
            for (int32_t v : {sp.X, sp.Y, sp.Width, sp.Height})
                mix(static_cast<uint32_t>(v));
    }
    return h;
}

TEST(KerfPlainTest, NoKerfNoMinimumAndBothOrientationsLeaveTheSearchAsItWas)
{
    // Fingerprints of the search before it honoured kerfs, minimum cut sizes
    // and orientations; one per strategy set, over the same random tasks.
    const struct {
        bool smallRaw, goodOrder, allowOffcut, fastMode;
        uint64_t expected;
    } cases[] = {
        {false, false, false, false, 0xcdd83738861cfa1dull},
        {true, false, false, false, 0xf00971e90c8dd181ull},
        {false, true, false, false, 0xda19d39e3857fcb7ull},
        {false, false, true, false, 0xb669e1b78694b9cfull},
        {false, true, false, true, 0x43d3ba0ce1a9573cull},
        {true, true, true, true, 0xe9ed542b482d5b0full},
    };
    for (const auto& c : cases) {
        uint64_t h = 0;
        for (uint32_t seed = 300; seed < 308; ++seed) {
            TCalc calc(RandomQuestion(seed, 3 + seed % 5), c.smallRaw, c.goodOrder, c.allowOffcut,
                       c.fastMode);
            calc.SearchRange = 10;
            calc.FreeMemory = [] { return uint64_t{1} << 40; };
            ASSERT_TRUE(calc.Run());
            h = h * 31 + Fingerprint(calc);
        }
        EXPECT_EQ(h, c.expected);
    }
}

}  // namespace
}  // namespace vorncalc
