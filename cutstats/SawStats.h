// Saw statistics of a task: per job and in all, how many cuts the saw makes,
// how long they are, and which offcuts are large enough to keep.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contract/Material.h"
#include "contract/TaskStore.h"
#include "cutstats/CutTree.h"
#include "platform/SettingsStore.h"

namespace cutstats {

// Smallest offcut worth keeping, in internal units: its longer side reaches
// length and its shorter side width.
struct MinOffcut {
    int32_t length = 0, width = 0;
};

// The default minimum, 300 x 100 mm, in display units: a task in
// centimetres, metres or inches (by its unit or its fractions) gets it in
// those, 12 x 4 in inches; a task in units of its own gets 300 x 100 of them.
struct OffcutDefault {
    double length, width;
};
OffcutDefault DefaultMinOffcut(const kw::ITask& task);
// Where the setting is kept.
inline constexpr const char* kOffcutSection = "offcuts";
inline constexpr const char* kOffcutLengthName = "Min Length";
inline constexpr const char* kOffcutWidthName = "Min Width";

// The user's minimum (display units in the settings) in the task's units;
// a stored value that is no positive number reads as the default.
MinOffcut ReadMinOffcut(const kw::SettingsStore& settings, const kw::ITask& task);

bool IsOffcut(const Rect& waste, const MinOffcut& min);

// Offcuts of one size (as they lie on the board) and material, and how many
// there are. The material is that of the job's raw; specText is its Spec as
// the first such raw has it.
struct OffcutSize {
    int32_t xSize = 0, ySize = 0;
    int64_t count = 0;
    kw::MaterialKey material;
    std::string specText;
    bool operator==(const OffcutSize&) const = default;
};

struct SawFigures {
    int64_t cutCount = 0;
    int64_t cutLength = 0;  // internal units
    // Materials in the order of their first job, each one's largest first.
    std::vector<OffcutSize> offcuts;
    bool guillotine = true;
};

struct JobSawFigures {
    CutTree tree;
    std::vector<Rect> offcuts;  // the tree's waste pieces that are offcuts
    SawFigures perBoard;
    SawFigures inAll;  // per board times the job's repeat
};

JobSawFigures JobSawStats(const kw::ITask& task, int32_t job, const MinOffcut& min);

// The task's figures: every job's in all, added up.
SawFigures TaskSawStats(const kw::ITask& task, const MinOffcut& min);

// v internal units as display units with the task's decimals ("16340.0"),
// or as many more as the exact value needs; '.' as the decimal mark
// whatever the locale. A task in inches with fractions shows them
// ("23 3/4"), and the exact decimals for a length between its fractions.
std::string DisplayLength(const kw::ITask& task, int64_t v);
// The same with the decimal point of kw::displayNotation(), for the texts a
// user reads in the program's windows and on paper ("16340,0" in German).
std::string ShownLength(const kw::ITask& task, int64_t v);

// "600.0 × 300.0 (2), 450.0 × 120.0 (1)"; empty without offcuts. Offcuts of
// more than one material are listed by material, so that nobody stores a
// piece under the wrong board: "Oak, 19.0 mm: 600.0 × 300.0 (2); HDF, 3.0 mm:
// 450.0 × 120.0 (1)". decimalPoint stands for the '.' of DisplayLength.
std::string OffcutList(const kw::ITask& task, const std::vector<OffcutSize>& offcuts,
                       std::string_view decimalPoint = ".");

}  // namespace cutstats
