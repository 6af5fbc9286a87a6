/*
 * Picks the fullest label a box can hold, trying the caption, then the number, then nothing. The
 * strict comparisons mean that a number 10 pixels wide needs a box at least 13 wide.
 */
#include "vornprint/CutLabels.h"

#include <cstdlib>

namespace vornprint {

CutLabel ChooseCutLabel(const vornedit::Canvas& canvas, int left, int top, int right, int bottom,
                        const std::string& caption, QSize numberSize) {
    if (vornedit::CaptionFits(canvas, left, top, right, bottom, caption)) return CutLabel::Caption;
    const int w = std::abs(right - left), h = std::abs(bottom - top);
    if (numberSize.width() + 2 < w && numberSize.height() + 2 < h) return CutLabel::Number;
    return CutLabel::None;
}

}  // namespace vornprint
