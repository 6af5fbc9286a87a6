// Drawing of one cut or free-space rectangle of a layout with its frame and
// up to three texts, laid horizontally or turned upright by the rectangle's
// shape. Written against the small Canvas interface so that the placement
// rules are testable without a window; the editor control supplies a canvas
// that paints with Qt.
#pragma once

#include <cstdint>
#include <string>

namespace vornedit {

// Colour number: red in the low byte, then green, then blue.
using Color = uint32_t;
inline constexpr Color kColorBlack = 0x000000;
inline constexpr Color kColorWhite = 0xFFFFFF;
inline constexpr Color kColorBlue = 0xFF0000;
inline constexpr Color kColorYellow = 0x00FFFF;

enum class PenStyle { Solid, Dash, Dot };
// Copy paints the pen or brush colour; Mask combines it with what is below
// (bitwise and).
enum class PenMode { Copy, Mask };
// Hatch: diagonal lines in the brush colour over what is below.
enum class BrushStyle { Solid, Clear, Hatch };

struct Pen {
    Color color = kColorBlack;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
    bool operator==(const Pen&) const = default;
};

struct Brush {
    Color color = kColorWhite;
    BrushStyle style = BrushStyle::Solid;
    bool operator==(const Brush&) const = default;
};

struct TextSize {
    int width = 0;
    int height = 0;
};

// A drawing surface in pixels, y growing downwards.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual Pen pen() const = 0;
    virtual void setPen(const Pen& pen) = 0;
    virtual Brush brush() const = 0;
    virtual void setBrush(const Brush& brush) = 0;
    // Outline with the pen, interior with the brush; covers x1..x2-1 and
    // y1..y2-1 (the right and bottom coordinates are excluded).
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    // A line with the pen from (x1, y1) up to, not including, (x2, y2).
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // Size of text in the canvas font.
    virtual TextSize textExtent(const std::string& text) const = 0;
    // Text with its top-left corner at (x, y).
    virtual void textOut(int x, int y, const std::string& text) = 0;
    // Text turned by 90 degrees so that it reads from bottom to top: the
    // corner that is the top-left of the unturned text lands at (x, y), so
    // the text covers x .. x + height and y - width .. y. The canvas font is
    // unchanged afterwards.
    virtual void textOutRotated(int x, int y, const std::string& text) = 0;
};

// Writes text at (x, y) turned by 90 degrees, reading from bottom to top.
void TextOutRotated(Canvas& canvas, int x, int y, const std::string& text);

// Draws a cut or space box with the caller's brush; corners may come in any
// order. A selected box gets a 3-pixel blue frame, a group a dotted inner
// frame. Texts are written only where they fit whole; an empty text is left
// out. The canvas pen is restored afterwards.
void DrawCutRect(Canvas& canvas, int left, int top, int right, int bottom,
                 const std::string& caption, const std::string& xSizeText,
                 const std::string& ySizeText, bool selected, bool grouped);

// Whether DrawCutRect writes the caption in a box with these corners: it
// needs the caption's extent plus a margin, flat or upright by the box's shape.
bool CaptionFits(const Canvas& canvas, int left, int top, int right, int bottom,
                 const std::string& caption);

}  // namespace vornedit
