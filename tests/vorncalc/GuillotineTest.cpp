// How many guillotine stages a pattern needs, on patterns drawn one
// character per unit: a letter is a part (each letter one rectangle), a dot
// is waste.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "vorncalc/model/Guillotine.h"

namespace vorncalc {
namespace {

TCJob Drawn(const std::vector<std::string>& rows)
{
    struct Extent {
        int32_t x0, y0, x1, y1;
    };
    std::map<char, Extent> parts;
    for (int32_t y = 0; y < static_cast<int32_t>(rows.size()); ++y)
        for (int32_t x = 0; x < static_cast<int32_t>(rows[static_cast<size_t>(y)].size()); ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            if (c == '.')
                continue;
            const auto [it, added] = parts.try_emplace(c, Extent{x, y, x + 1, y + 1});
            it->second = {std::min(it->second.x0, x), std::min(it->second.y0, y), std::max(it->second.x1, x + 1),
                          std::max(it->second.y1, y + 1)};
        }
    TCJob job;
    job.Width = static_cast<int32_t>(rows.at(0).size());
    job.Height = static_cast<int32_t>(rows.size());
    for (const auto& [c, e] : parts)
        job.Cuts.AddNew() = TCCut{c - 'A', 1, e.x0, e.y0, e.x1 - e.x0, e.y1 - e.y0};
    return job;
}

TEST(GuillotineStagesTest, StagesOfDrawnPatterns)
{
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int32_t kerf;
        int32_t stages;
    } cases[] = {
        {"strips, then parts", {"AABB", "AABB", "CCCC"}, 0, 2},
        {"one part, trimmed", {"AA.", "AA.", "..."}, 0, 1},
        // B is shorter than its strip: the trim takes only waste.
        {"trimming adds no stage", {"AAB", "AA.", "CCC"}, 0, 2},
        {"a strip parted again", {"AAB", "AAC", "DDD"}, 0, 3},
        // Across first only A would come off; along first parts the rows.
        {"the first stage may run either way", {"AB", "AC"}, 0, 2},
        {"five alternating stages", {"AABB", "AACD", "AACE", "FFFF"}, 0, 5},
        // One unit between A and B: a cut one unit wide fits, two do not.
        {"a gap of one kerf", {"A.B", "A.B"}, 1, 1},
        {"a gap narrower than the kerf", {"A.B", "A.B"}, 2, kNotGuillotine},
        {"pinwheel", {"AAB", "D.B", "DCC"}, 0, kNotGuillotine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GuillotineStages(Drawn(c.rows), c.kerf), c.stages);
    }
    EXPECT_EQ(GuillotineStages(TCJob{}, 0), 0) << "a pattern without parts";
}

TEST(MinCutTest, WasteStripsThinnerThanTheMinimumCutAreRefused)
{
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int32_t kerf, minCut;
        bool holds;
    } cases[] = {
        {"a strip of one beside the part", {"AA.", "AA."}, 0, 2, false},
        {"a strip of two", {"AA..", "AA.."}, 0, 2, true},
        {"no minimum", {"AA.", "AA."}, 0, 0, true},
        {"the kerf takes a gap of one kerf", {"AA.B"}, 1, 2, true},
        {"the kerf takes a strip thinner than itself", {"AA.", "AA."}, 1, 5, true},
        // Two cuts part A and B; the strip between them is 1 or 2 wide.
        {"one unit between two cuts", {"AA...B"}, 1, 2, false},
        {"two units between two cuts", {"AA....B"}, 1, 2, true},
        {"a strip above a part", {"AB", "A."}, 0, 2, false},
        // B alone leaves 4 beside it, 2 after a kerf of 2; a cut trimming
        // the board right of A first takes 2 off, and B's strip with it.
        {"a strip of two after one kerf", {"BBB...."}, 2, 3, false},
        {"a trim across the board first", {"AAAAA..", "AAAAA..", ".......", ".......", "BBB...."}, 2, 3, true},
        {"a strip across the board between rows", {"AB", "..", "CD"}, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MinCutsHold(Drawn(c.rows), c.kerf, c.minCut), c.holds);
    }
}

}  // namespace
}  // namespace vorncalc
