// Drawing of one job's layout (raw, cuts, free spaces, shadows), of the
// overlay that follows a moving cut or a selection band, and the texts of the
// status bar. Everything goes through the Canvas interface, so the rules are
// the same on screen and in tests.
#pragma once

#include <string>

#include "contract/Lengths.h"
#include "contract/TaskStore.h"
#include "platform/Translatable.h"
#include "vornedit/view/ViewGeometry.h"
#include "vornedit/logic/DrawRect.h"
#include "vornedit/logic/LogicEdit.h"

namespace vornedit {

inline constexpr Color kViewColor = 13421772;       // mid grey: view background, raw interior
inline constexpr Color kGroupOutlineColor = 8947848;
inline constexpr Color kFillXZ = 16772846;          // cuts turned XZ or ZX
inline constexpr Color kFillYZ = 15663086;          // cuts turned YZ or ZY
inline constexpr Color kSpaceColor = 14540253;
inline constexpr Color kShadowColor = 11184810;
inline constexpr int kShadowOffset = 16;
inline constexpr int kSnapDistance = 10;            // pixels below which a moving cut snaps
inline constexpr int kGuideOverhang = 20;
inline constexpr Color kBandColor = 0x1E69D2;       // (210, 105, 30): banded edges
inline constexpr int kBandPenWidth = 3;
inline constexpr Color kTrimColor = 0x707070;       // hatching of the trimmed strips

// Fill colour of a cut by its Direction.
Color CutFillColor(int32_t direction);

struct LayoutScene {
    const kw::ITask& task;
    const kw::IRaw& raw;
    const kw::IJob& job;
    const TLogicEdit& logic;
    LayoutGeometry geometry;
    int surfaceWidth;
    int surfaceHeight;
};

// Fills the whole surface with the view colour.
void ClearLayout(Canvas& canvas, int surfaceWidth, int surfaceHeight);
// The layout: background, raw, group outlines, parked cuts, free spaces,
// shadows and the cuts that are not parked, in that order.
void DrawLayout(Canvas& canvas, const LayoutScene& scene);
// The moving cut with its snap and guide, or the selection band.
void DrawOverlay(Canvas& canvas, const LayoutScene& scene);

// A band's name shortened for the layout: the initials of its first three
// words when it has several, else its first three characters.
std::string BandShortName(const std::string& name);
// The band marks of a cut whose box covers the pixels x1..x2, y1..y2: on
// each edge that carries a band as the cut lies (turned by its direction),
// a thick line just inside the edge, and the band's short name beside it
// where that fits without reaching the box's own texts.
void DrawBandMarks(Canvas& canvas, const kw::ITask& task, const kw::ICut& cut, int x1, int y1, int x2, int y2);
// The raw's trims as hatched strips along the board's edges.
void DrawTrims(Canvas& canvas, const LayoutScene& scene);

// The screen box of the moving cut, snapped to the target's edges where it
// comes closer than kSnapDistance pixels: right, left, bottom, top in turn.
struct ScreenBox {
    int x1, y1, x2, y2;
};
ScreenBox SnapToTarget(ScreenBox box, const ScreenBox& target);

// v in general notation: at most 15 significant digits, no trailing zeros,
// the point of kw::displayNotation().
std::string FormatGeneral(double v);
// v in fixed notation with decimals digits, the same point.
std::string FormatFixed(double v, int decimals);
// A length in a task's style: decimals as FormatFixed, or inches with
// fractions (kw::WriteLength); negative values as numbers.
std::string FormatFixed(double v, const kw::LengthStyle& style);

// The status bar's panels, for the catalogues (kw::translated); a
// translation keeps the raw's ')' before its name and ':' before its sizes.
struct StatusTexts {
    kw::Message raw;       // "Raw Size(1)Board:2440x1220x18"
    kw::Message repeat;    // "Repeat:3"
    kw::Message jobRate;   // "Job Rate:87.65%"
    kw::Message taskRate;  // "Task Rate:50%"
};
StatusTexts MakeStatusTexts(const kw::ITask& task, const kw::IRaw& raw, const kw::IJob& job);
// With no job shown (none selected, or one without a raw): only the task's
// rate, so no figures of a job that is gone stay on show.
StatusTexts MakeStatusTexts(const kw::ITask& task);

}  // namespace vornedit
