/*
 * Draws one box on a Canvas: the outline, an optional dotted inner frame, then up to three texts
 * whose direction follows the box's shape. DrawCutRect orders the corners, derives its pens from a
 * saved copy and puts that back before any text is written. Each text passes through writeIfFits,
 * which measures it first and writes nothing when the fit test fails.
 */
#include "vornedit/logic/DrawRect.h"

#include <cstdlib>
#include <utility>

namespace vornedit {

void TextOutRotated(Canvas& canvas, int x, int y, const std::string& text)
{
    canvas.textOutRotated(x, y, text);
}

namespace {

// Writes text at the place where(size) returns when fits(size) holds.
template <class Fits, class Where, class Write>
void writeIfFits(Canvas& canvas, const std::string& text, Fits fits, Where where, Write write)
{
    if (text.empty())
        return;
    const TextSize size = canvas.textExtent(text);
    if (!fits(size))
        return;
    const auto [x, y] = where(size);
    write(x, y, text);
}

}  // namespace

void DrawCutRect(Canvas& canvas, int left, int top, int right, int bottom,
                 const std::string& caption, const std::string& xSizeText,
                 const std::string& ySizeText, bool selected, bool grouped)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);

    const Pen saved = canvas.pen();
    if (selected) {
        Pen pen = saved;
        pen.color = kColorBlue;
        pen.width = 3;
        canvas.setPen(pen);
        // The inset also moves the texts and shrinks w and h below: a selected box from 0 to 100
        // is measured from 1 to 99, so w is 98.
        ++left;
        ++top;
        --right;
        --bottom;
    }
    canvas.rectangle(left, top, right + 1, bottom + 1);
    if (grouped) {
        // Taken from the current pen, not from saved, so the dots stay blue in a selected box.
        Pen pen = canvas.pen();
        pen.style = PenStyle::Dot;
        pen.width = 1;
        canvas.setPen(pen);
        canvas.rectangle(left + 3, top + 3, right - 2, bottom - 2);
    }
    canvas.setPen(saved);

    const int w = std::abs(right - left);
    const int h = std::abs(bottom - top);
    const auto horizontal = [&](int x, int y, const std::string& text) { canvas.textOut(x, y, text); };
    const auto upright = [&](int x, int y, const std::string& text) { TextOutRotated(canvas, x, y, text); };

    // Below 10/9 of the width in height the texts lie; otherwise they stand.
    if ((bottom - top) * 9 < (right - left) * 10) {
        // Room for twice the text is asked for: a 30 x 10 text needs w above 64 and h above 24.
        const auto sizeFits = [&](TextSize s) { return 2 * s.width + 4 < w && 2 * s.height + 4 < h; };
        writeIfFits(canvas, xSizeText, sizeFits,
                    [&](TextSize s) { return std::pair((left + right - s.width) / 2, top + 2); }, horizontal);
        writeIfFits(canvas, ySizeText, sizeFits,
                    [&](TextSize s) { return std::pair(left + 2, (top + bottom - s.height) / 2); }, horizontal);
        writeIfFits(canvas, caption, [&](TextSize s) { return s.width + 4 < w && s.height + 4 < h; },
                    [&](TextSize s) { return std::pair(right - s.width - 2, bottom - s.height - 2); },
                    horizontal);
    } else {
        const auto sizeFits = [&](TextSize s) { return 2 * s.height + 4 < w && 2 * s.width + 4 < h; };
        writeIfFits(canvas, xSizeText, sizeFits,
                    [&](TextSize s) { return std::pair((left + right - s.height) / 2, bottom - 2); }, upright);
        // The y given is the text's lower end: 40 wide between 0 and 100 starts at 70 and covers
        // 30 to 70.
        writeIfFits(canvas, ySizeText, sizeFits,
                    [&](TextSize s) { return std::pair(left + 2, (top + bottom + s.width) / 2); }, upright);
        writeIfFits(canvas, caption, [&](TextSize s) { return s.height + 4 < w && s.width + 4 < h; },
                    [&](TextSize s) { return std::pair(right - s.height - 2, top + s.width + 2); }, upright);
    }
}

}  // namespace vornedit
