/*
 * Paints a job's layout back to front and builds the texts of the status bar. DrawLayout paints
 * everything except the cut being moved, and DrawOverlay then adds that cut, or the selection
 * band, on top. Layout coordinates pass through the scene's geometry to become pixels, and
 * negative sizes stand for unlimited ones. The canvas keeps its pen and brush between calls, so
 * helpers draw with whatever was set last and the order of the set and draw calls matters.
 */
#include "vornedit/view/LayoutDrawing.h"

#include "contract/Bands.h"
#include "platform/NumberText.h"
#include "vornedit/logic/CutCaption.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "vornedit/view/GridCells.h"

namespace vornedit {

namespace {

// DrawLayout leaves this cut out of each of its passes over the cuts, because DrawOverlay draws it
// at its snapped place.
bool isMoving(const LayoutScene& s, int32_t i) {
    return s.logic.State == Moving && i == s.logic.CurrentCut;
}

bool editMode(const LayoutScene& s) { return s.task.ViewMode() == 1; }

// Size texts of a cut or space box, when they are to be shown.
struct BoxTexts {
    std::string caption, xSize, ySize;
};

// Leaves the caption empty in either case; callers fill it in themselves, since captions and sizes
// are switched on separately.
BoxTexts sizeTexts(const kw::ITask& task, int32_t xs, int32_t ys, bool show) {
    if (!show) return {};
    const kw::LengthStyle style = kw::LengthStyleOf(task);
    return {"", FormatFixed(task.ToDisplay(xs), style), FormatFixed(task.ToDisplay(ys), style)};
}

BoxTexts cutTexts(const LayoutScene& s, int32_t i) {
    const auto c = s.job.Cuts()->Item(i);
    BoxTexts t = sizeTexts(s.task, c->XSize(), c->YSize(), s.task.ShowSizes());
    if (s.task.ShowCaptions()) t.caption = ShownCaption(s.task, *s.job.Cuts(), i);
    return t;
}

// Outline of group member m placed relative to its leader g.
void drawMemberOutline(Canvas& canvas, const LayoutScene& s, const kw::ICut& g,
                       const kw::ICut& m) {
    // The place comes from the leader's current position plus the member's offset, so the outlines
    // follow a leader that moves. A leader at X 500 and an offset of 120 put the member at 620.
    const auto& G = s.geometry;
    const int32_t x = g.X() + m.GroupOffsetX();
    const int32_t y = g.Y() + m.GroupOffsetY();
    canvas.rectangle(G.LayoutToScreenX(x), G.LayoutToScreenY(y),
                     G.LayoutToScreenX(x + m.OwnXSize()) + 1,
                     G.LayoutToScreenY(y + m.OwnYSize()) + 1);
}

void setGroupOutlinePen(Canvas& canvas) {
    canvas.setPen(Pen{kGroupOutlineColor, 1, PenStyle::Solid, PenMode::Copy});
    canvas.setBrush(Brush{kColorWhite, BrushStyle::Solid});
}

// Pen and brush of a cut box: a group leader in edit mode is drawn as a
// masked outline over its members, every other cut opaque.
void setCutPen(Canvas& canvas, const LayoutScene& s, const kw::ICut& c, Color fill) {
    // The clear brush keeps the member outlines visible, which are drawn before the leader's box.
    // Callers skip group members, so the grouped cuts that arrive here are leaders.
    if (editMode(s) && c.GroupRole() != kNotGrouped) {
        canvas.setPen(Pen{kColorBlack, 1, PenStyle::Solid, PenMode::Mask});
        canvas.setBrush(Brush{fill, BrushStyle::Clear});
    } else {
        canvas.setPen(Pen{kColorBlack, 1, PenStyle::Solid, PenMode::Copy});
        canvas.setBrush(Brush{fill, BrushStyle::Solid});
    }
}

// Draws with the pen and brush the caller has set, so setCutPen must come first.
void drawCutBox(Canvas& canvas, const LayoutScene& s, int32_t i) {
    const auto& G = s.geometry;
    const kw::ICut& c = *s.job.Cuts()->Item(i);
    const BoxTexts t = cutTexts(s, i);
    const int x1 = G.LayoutToScreenX(c.X()), y1 = G.LayoutToScreenY(c.Y());
    const int x2 = G.LayoutToScreenX(c.X() + c.XSize()), y2 = G.LayoutToScreenY(c.Y() + c.YSize());
    DrawCutRect(canvas, x1, y1, x2, y2, t.caption, t.xSize, t.ySize, c.Selected() != 0,
                c.GroupRole() != kNotGrouped);
    // DrawBandMarks sets a pen of its own; the cut's pen is put back for the caller.
    const Pen pen = canvas.pen();
    DrawBandMarks(canvas, s.task, c, x1, y1, x2, y2);
    canvas.setPen(pen);
}

// Length of the UTF-8 sequence that starts with byte b.
size_t sequenceLength(unsigned char b) {
    // Tested from the highest lead byte down: 0xE2 gives 3 and 0xC3 gives 2. ASCII gives 1, and so
    // does a stray continuation byte, so a scan still moves forward on malformed text.
    if (b >= 0xF0) return 4;
    if (b >= 0xE0) return 3;
    if (b >= 0xC0) return 2;
    return 1;
}

// The first n characters of a UTF-8 text.
std::string firstCharacters(const std::string& text, size_t n) {
    // Counts characters but adds up bytes, so a two-byte letter is not split. A sequence cut short
    // at the end of the text can carry end past the size, hence the min.
    size_t end = 0;
    for (size_t i = 0; i < n && end < text.size(); ++i) end += sequenceLength(static_cast<unsigned char>(text[end]));
    return text.substr(0, std::min(end, text.size()));
}

ScreenBox targetBox(const LayoutScene& s, const kw::ISpace& sp) {
    const auto& G = s.geometry;
    ScreenBox t{G.LayoutToScreenX(sp.X()), G.LayoutToScreenY(sp.Y()), 0, 0};
    // A space that is unlimited in a direction ends at the job's own edge there. DrawLayout does
    // not paint such spaces, yet they can still be the target of a move.
    t.x2 = sp.XSize() < 0 ? G.LayoutToScreenX(s.job.XSize())
                          : G.LayoutToScreenX(sp.X() + sp.XSize());
    t.y2 = sp.YSize() < 0 ? G.LayoutToScreenY(s.job.YSize())
                          : G.LayoutToScreenY(sp.Y() + sp.YSize());
    return t;
}

// The guide runs along one edge of the moving box b and spans the target t plus the overhang: a
// target from y 100 to 300 gets an upright line from 80 to 320. A code not listed draws nothing.
void drawSnapGuide(Canvas& canvas, int code, const ScreenBox& b, const ScreenBox& t) {
    canvas.setPen(Pen{kColorBlue, 1, PenStyle::Dash, PenMode::Copy});
    switch (code) {
    case 2: case 6: case 10:  // top reached first
        canvas.line(t.x1 - kGuideOverhang, b.y2 - 1, t.x2 + kGuideOverhang, b.y2 - 1);
        break;
    case 3: case 9: case 11:  // right first
        canvas.line(b.x1, t.y1 - kGuideOverhang, b.x1, t.y2 + kGuideOverhang);
        break;
    case 4: case 8: case 12:  // bottom first
        canvas.line(t.x1 - kGuideOverhang, b.y1, t.x2 + kGuideOverhang, b.y1);
        break;
    case 1: case 5: case 7:  // left first
        canvas.line(b.x2 - 1, t.y1 - kGuideOverhang, b.x2 - 1, t.y2 + kGuideOverhang);
        break;
    default:
        break;
    }
}

}  // namespace

Color CutFillColor(int32_t direction) {
    switch (direction) {
    case kw::kDirXZ: case kw::kDirZX: return kFillXZ;
    case kw::kDirYZ: case kw::kDirZY: return kFillYZ;
    default: return kColorWhite;
    }
}

// The pen has the fill's colour, so no frame shows, unlike the black-framed background of
// DrawLayout.
void ClearLayout(Canvas& canvas, int surfaceWidth, int surfaceHeight) {
    canvas.setPen(Pen{kViewColor, 1, PenStyle::Solid, PenMode::Copy});
    canvas.setBrush(Brush{kViewColor, BrushStyle::Solid});
    canvas.rectangle(0, 0, surfaceWidth, surfaceHeight);
}

void DrawLayout(Canvas& canvas, const LayoutScene& s) {
    const auto& G = s.geometry;
    const auto cuts = s.job.Cuts();
    const auto spaces = s.job.Spaces();
    const bool edit = editMode(s);

    // Background.
    canvas.setPen(Pen{kColorBlack, 1, PenStyle::Solid, PenMode::Copy});
    // This brush also fills the raw's rectangle below, so only the black frame sets the board
    // apart from the background.
    canvas.setBrush(Brush{kViewColor, BrushStyle::Solid});
    canvas.rectangle(0, 0, s.surfaceWidth, s.surfaceHeight);

    // The raw, with dashed open ends where it is unlimited.
    const int x1 = G.LayoutToScreenX(0), y1 = G.LayoutToScreenY(0);
    const int x2 = G.LayoutToScreenX(s.job.XSize()), y2 = G.LayoutToScreenY(s.job.YSize());
    canvas.rectangle(x1, y1, x2 + 1, y2 + 1);
    canvas.setPen(Pen{kColorBlack, 1, PenStyle::Dash, PenMode::Copy});
    // The raw's negative size marks the open end, while the line itself lies at the job's size,
    // which is where the drawn board stops.
    if (s.raw.XSize() < 0) canvas.line(x2, y1, x2, y2);
    if (s.raw.YSize() < 0) canvas.line(x1, y2, x2, y2);
    DrawTrims(canvas, s);

    // Outlines of the members of parked groups.
    if (edit) {
        // Set once for the whole loop, as drawMemberOutline changes neither pen nor brush. This
        // pass comes before the parked cuts so that the leaders' boxes go over their members'
        // outlines.
        setGroupOutlinePen(canvas);
        for (int32_t i = 0; i < cuts->Count(); ++i) {
            const auto c = cuts->Item(i);
            // The group index is tested before it is used to fetch the leader.
            if (isMoving(s, i) || c->PlaceState() != Parked || c->GroupId() < 0) continue;
            drawMemberOutline(canvas, s, *cuts->Item(c->GroupId()), *c);
        }
    }

    // Parked cuts.
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const auto c = cuts->Item(i);
        // A group is shown by its leader's box; its members appear only as outlines, and only in
        // edit mode.
        if (isMoving(s, i) || c->PlaceState() != Parked || c->GroupRole() == kGroupMember)
            continue;
        setCutPen(canvas, s, *c, CutFillColor(c->Direction()));
        drawCutBox(canvas, s, i);
    }

    // Free spaces; the target of a move in yellow.
    for (int32_t i = 0; i < spaces->Count(); ++i) {
        const auto sp = spaces->Item(i);
        // A space without a limit has no far corner to draw to.
        if (sp->XSize() < 0 || sp->YSize() < 0) continue;
        canvas.setPen(Pen{kColorBlack, 1, PenStyle::Solid, PenMode::Copy});
        canvas.setBrush(
            Brush{i == s.logic.TargetSpace ? kColorYellow : kSpaceColor, BrushStyle::Solid});
        BoxTexts t = sizeTexts(s.task, sp->XSize(), sp->YSize(), s.task.ShowSizes());
        if (s.task.ShowCaptions()) t.caption = sp->Name();
        DrawCutRect(canvas, G.LayoutToScreenX(sp->X()), G.LayoutToScreenY(sp->Y()),
                    G.LayoutToScreenX(sp->X() + sp->XSize()),
                    G.LayoutToScreenY(sp->Y() + sp->YSize()), t.caption, t.xSize, t.ySize, false,
                    false);
    }

    // Shadows of the cuts that lie loose on the layout.
    canvas.setPen(Pen{kShadowColor, 1, PenStyle::Solid, PenMode::Mask});
    // All shadows are laid before the first loose cut is drawn, so the shadow of one loose cut
    // does not fall on another.
    canvas.setBrush(Brush{kShadowColor, BrushStyle::Solid});
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const auto c = cuts->Item(i);
        if (isMoving(s, i) || c->PlaceState() == Parked || c->GroupRole() == kGroupMember)
            continue;
        // The rectangle of the cut's corners, shifted: one pixel short of
        // the cut's own box on the right and at the bottom.
        canvas.rectangle(G.LayoutToScreenX(c->X()) + kShadowOffset,
                         G.LayoutToScreenY(c->Y()) + kShadowOffset,
                         G.LayoutToScreenX(c->X() + c->XSize()) + kShadowOffset,
                         G.LayoutToScreenY(c->Y() + c->YSize()) + kShadowOffset);
    }

    // The loose cuts themselves, on top, each with its members' outlines.
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const auto c = cuts->Item(i);
        if (isMoving(s, i) || c->PlaceState() == Parked || c->GroupRole() == kGroupMember)
            continue;
        // Outlines are drawn just before their own leader rather than in a pass of their own, so a
        // loose cut with a higher index covers a whole earlier group, outlines included.
        if (edit) {
            setGroupOutlinePen(canvas);
            for (int32_t m = 0; m < cuts->Count(); ++m) {
                const auto member = cuts->Item(m);
                if (member->GroupId() == i) drawMemberOutline(canvas, s, *c, *member);
            }
        }
        // Must follow the outlines, which leave their own pen and brush on the canvas. Loose cuts
        // are white whatever their direction; CutFillColor is used for parked ones only.
        setCutPen(canvas, s, *c, kColorWhite);
        drawCutBox(canvas, s, i);
    }
}

// Splits at spaces only. "White Oak Natural Matt" gives "WON" and "Beech" gives "Bee"; a name of
// nothing but spaces gives an empty text, for which DrawBandMarks writes no name.
std::string BandShortName(const std::string& name) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < name.size()) {
        while (i < name.size() && name[i] == ' ') ++i;
        const size_t start = i;
        while (i < name.size() && name[i] != ' ') ++i;
        // Trailing spaces end the scan with no word begun, so nothing is added for them.
        if (i > start) words.push_back(name.substr(start, i - start));
    }
    if (words.size() < 2) return firstCharacters(words.empty() ? "" : words.front(), 3);
    std::string initials;
    for (size_t w = 0; w < words.size() && w < 3; ++w) initials += firstCharacters(words[w], 1);
    return initials;
}

void DrawBandMarks(Canvas& canvas, const kw::ITask& task, const kw::ICut& cut, int x1, int y1, int x2, int y2) {
    // The tests and insets below need x1 and y1 to be the smaller corner.
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const int w = x2 - x1, h = y2 - y1;
    const auto parts = task.Parts();
    // A box too small for a line inside its frame gets no marks.
    if (w < 8 || h < 8 || cut.PartIndex() < 0 || cut.PartIndex() >= parts->Count()) return;
    // The bands come back already turned to the cut's direction, so top means the top on screen; a
    // negative value means the edge has no band.
    const kw::EdgeBands bands = kw::CutBands(*parts->Item(cut.PartIndex()), cut.Direction());
    canvas.setPen(Pen{kBandColor, kBandPenWidth, PenStyle::Solid, PenMode::Copy});
    // With a pen 3 pixels wide this is 2, so the top line covers y1 + 1 to y1 + 3 and leaves the
    // frame at y1 visible.
    const int inset = kBandPenWidth / 2 + 1;
    if (bands.top >= 0) canvas.line(x1 + 1, y1 + inset, x2, y1 + inset);
    if (bands.bottom >= 0) canvas.line(x1 + 1, y2 - inset, x2, y2 - inset);
    if (bands.left >= 0) canvas.line(x1 + inset, y1 + 1, x1 + inset, y2);
    if (bands.right >= 0) canvas.line(x2 - inset, y1 + 1, x2 - inset, y2);

    // Names lie near the corners, away from the centred size texts and the
    // caption; each is left out where the box is too small for it.
    const int gap = inset + 3;
    const auto name = [&](int32_t band) { return BandShortName(BandName(task, band)); };
    const auto flat = [&](int32_t band, bool atTop) {
        const std::string text = name(band);
        const TextSize e = canvas.textExtent(text);
        // The factors leave most of the box to its own texts. With gap 5, a name 20 wide and 10
        // high needs a box more than 90 wide and 40 high.
        if (text.empty() || 4 * e.width + 2 * gap >= w || 3 * e.height + 2 * gap >= h) return;
        canvas.textOut(x1 + gap, atTop ? y1 + gap : y2 - e.height - gap, text);
    };
    const auto upright = [&](int32_t band, bool atLeft) {
        const std::string text = name(band);
        const TextSize e = canvas.textExtent(text);
        // The length an upright name takes up from its corner: its own width plus the height and
        // gaps of a flat name, so that the left one starts below the name of the top edge. A name
        // 20 by 10 reaches 40 pixels and needs a box more than 90 high.
        const int reach = e.width + e.height + 2 * gap;
        if (text.empty() || 4 * e.height + 2 * gap >= w || 2 * reach + e.height >= h) return;
        if (atLeft)
            canvas.textOutRotated(x1 + gap, y1 + e.height + 2 * gap + e.width, text);
        else
            canvas.textOutRotated(x2 - e.height - gap, y2 - e.height - 2 * gap, text);
    };
    // Names come after all four lines, so no band line is drawn across a text.
    if (bands.top >= 0) flat(bands.top, true);
    if (bands.bottom >= 0) flat(bands.bottom, false);
    if (bands.left >= 0) upright(bands.left, true);
    if (bands.right >= 0) upright(bands.right, false);
}

void DrawTrims(Canvas& canvas, const LayoutScene& s) {
    const auto& G = s.geometry;
    const int32_t xs = s.job.XSize(), ys = s.job.YSize();
    canvas.setPen(Pen{kTrimColor, 1, PenStyle::Solid, PenMode::Copy});
    canvas.setBrush(Brush{kTrimColor, BrushStyle::Hatch});
    // Takes a corner and a size in layout units. Strips run the full length of their edge, so two
    // that meet overlap in the corner.
    const auto strip = [&](int32_t x, int32_t y, int32_t xSize, int32_t ySize) {
        canvas.rectangle(G.LayoutToScreenX(x), G.LayoutToScreenY(y), G.LayoutToScreenX(x + xSize) + 1,
                         G.LayoutToScreenY(y + ySize) + 1);
    };
    // An unlimited end has no far edge to trim.
    if (s.raw.TrimLeft() > 0) strip(0, 0, s.raw.TrimLeft(), ys);
    // Measured back from the far edge: a job size of 2440 with a trim of 10 starts the strip at
    // 2430. The left and top strips start at 0 and need no such limit.
    if (s.raw.TrimRight() > 0 && s.raw.XSize() >= 0) strip(xs - s.raw.TrimRight(), 0, s.raw.TrimRight(), ys);
    if (s.raw.TrimTop() > 0) strip(0, 0, xs, s.raw.TrimTop());
    if (s.raw.TrimBottom() > 0 && s.raw.YSize() >= 0) strip(0, ys - s.raw.TrimBottom(), xs, s.raw.TrimBottom());
}

// Shifts the box without changing its size. Each test sees the result of the one before, so left
// wins over right and top over bottom when both are near. For a box from 103 to 198 and a target
// from 100 to 200, the right edge first moves it to 105 to 200, then the left edge to 100 to 195.
// A distance of exactly kSnapDistance does not snap.
ScreenBox SnapToTarget(ScreenBox b, const ScreenBox& t) {
    if (std::abs(b.x2 - t.x2) < kSnapDistance) { const int d = t.x2 - b.x2; b.x1 += d; b.x2 += d; }
    if (std::abs(b.x1 - t.x1) < kSnapDistance) { const int d = t.x1 - b.x1; b.x1 += d; b.x2 += d; }
    if (std::abs(b.y2 - t.y2) < kSnapDistance) { const int d = t.y2 - b.y2; b.y1 += d; b.y2 += d; }
    if (std::abs(b.y1 - t.y1) < kSnapDistance) { const int d = t.y1 - b.y1; b.y1 += d; b.y2 += d; }
    return b;
}

void DrawOverlay(Canvas& canvas, const LayoutScene& s) {
    const auto& G = s.geometry;
    const auto& logic = s.logic;
    if (logic.State == BandSelect) {
        canvas.setPen(Pen{kColorBlue, 1, PenStyle::Dot, PenMode::Copy});
        // A clear brush lets the layout show through the selection.
        canvas.setBrush(Brush{kColorWhite, BrushStyle::Clear});
        canvas.rectangle(G.LayoutToScreenX(logic.BandX1), G.LayoutToScreenY(logic.BandY1),
                         G.LayoutToScreenX(logic.BandX2) + 1, G.LayoutToScreenY(logic.BandY2) + 1);
        return;
    }
    if (logic.State != Moving) return;
    const auto cuts = s.job.Cuts();
    if (logic.CurrentCut < 0 || logic.CurrentCut >= cuts->Count()) return;
    const auto spaces = s.job.Spaces();
    // Without a valid target the cut is still drawn, but neither snapped nor given a guide.
    const bool hasTarget = logic.TargetSpace >= 0 && logic.TargetSpace < spaces->Count();

    const auto c = cuts->Item(logic.CurrentCut);
    ScreenBox b{G.LayoutToScreenX(c->X()), G.LayoutToScreenY(c->Y()),
                G.LayoutToScreenX(c->X() + c->XSize()) + 1,
                G.LayoutToScreenY(c->Y() + c->YSize()) + 1};
    ScreenBox t{};
    if (hasTarget) {
        t = targetBox(s, *spaces->Item(logic.TargetSpace));
        // Only the drawn box snaps; the cut's own coordinates stay as they are.
        b = SnapToTarget(b, t);
    }
    canvas.setPen(Pen{kShadowColor, 3, PenStyle::Solid, PenMode::Mask});
    canvas.setBrush(Brush{kShadowColor, BrushStyle::Solid});
    canvas.rectangle(b.x1 + kShadowOffset, b.y1 + kShadowOffset, b.x2 + kShadowOffset,
                     b.y2 + kShadowOffset);
    canvas.setPen(Pen{kColorBlack, 3, PenStyle::Solid, PenMode::Copy});
    canvas.setBrush(Brush{kColorWhite, BrushStyle::Solid});
    // Sizes and caption are shown during a move even when the task has them switched off.
    const BoxTexts t2 = sizeTexts(s.task, c->XSize(), c->YSize(), true);
    DrawCutRect(canvas, b.x1, b.y1, b.x2, b.y2, ShownCaption(s.task, *cuts, logic.CurrentCut), t2.xSize, t2.ySize,
                c->Selected() != 0, c->GroupRole() != kNotGrouped);
    // The moving box reaches one pixel further right and down than a parked one.
    DrawBandMarks(canvas, s.task, *c, b.x1, b.y1, b.x2 - 1, b.y2 - 1);
    // Drawn last so the box does not hide it, and from the snapped box so it lies on the edge
    // shown.
    if (hasTarget) drawSnapGuide(canvas, logic.ParkCode(), b, t);
}

// to_chars writes '.' whatever C locale the program set; the display
// notation's point replaces it, so every grid, label and dialog shows the
// same notation.
std::string FormatGeneral(double v) {
    // Fifteen digits with sign, point and exponent fit well within 64 characters, so the result
    // needs no test for overflow.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    return kw::WithPoint(std::string(buf, r.ptr), kw::displayNotation());
}

std::string FormatFixed(double v, int decimals) {
    return kw::WriteFixed(v, decimals, kw::displayNotation());
}

std::string FormatFixed(double v, const kw::LengthStyle& style) {
    return kw::WriteLength(v, style, kw::displayNotation());
}

namespace {

// Takes a fraction and rounds to hundredths of a percent: 0.87654 becomes 8765, then "87.65%".
// General notation drops trailing zeros, so 0.5 gives "50%".
std::string percent(double rate) { return FormatGeneral(RoundHalfEven(rate * 10000) / 100.0) + "%"; }

kw::Message taskRateText(const kw::ITask& task) {
    return {KW_TRANSLATABLE("vornedit::StatusTexts", "Task Rate:%1"), {percent(task.TaskRate())}};
}

}  // namespace

StatusTexts MakeStatusTexts(const kw::ITask& task) { return {"", "", "", taskRateText(task)}; }

StatusTexts MakeStatusTexts(const kw::ITask& task, const kw::IRaw& raw, const kw::IJob& job) {
    // Fractions of an inch are used only for sizes from zero up; a negative size, or a task
    // without fractions, is written as a plain number.
    const auto size = [&](int32_t v) {
        return task.LengthFraction() > 0 && v >= 0 ? FormatFixed(task.ToDisplay(v), kw::LengthStyleOf(task))
                                                   : FormatGeneral(task.ToDisplay(v));
    };
    // The values must stay in the order of %1 to %5. Indices count from 0 and the panel from 1, so
    // raw index 0 is shown as 1.
    return {{KW_TRANSLATABLE("vornedit::StatusTexts", "Raw Size(%1)%2:%3x%4x%5"),
             {std::to_string(job.RawIndex() + 1), raw.Name(), size(job.XSize()), size(job.YSize()),
              size(raw.ZSize())}},
            {KW_TRANSLATABLE("vornedit::StatusTexts", "Repeat:%1"), {std::to_string(job.Repeat())}},
            {KW_TRANSLATABLE("vornedit::StatusTexts", "Job Rate:%1"), {percent(job.JobRate())}},
            taskRateText(task)};
}

}  // namespace vornedit
