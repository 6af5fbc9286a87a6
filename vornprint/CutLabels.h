// What a cut of a printed layout is labelled with: its caption where the
// caption fits the box (the editor's own placement rule), a short number
// explained in the legend where only that fits, nothing where not even the
// number fits. No text is ever drawn outside its box.
#pragma once

#include <QSize>
#include <string>

#include "vornedit/logic/DrawRect.h"

namespace vornprint {

// Sizes: the number and the sizes, the name left to the legend; only the
// job drawing chooses it.
enum class CutLabel { Caption, Sizes, Number, None };

// box corners in pixels; numberSize is the tight extent of the number's
// glyphs, which need a 1-pixel margin on every side.
CutLabel ChooseCutLabel(const vornedit::Canvas& canvas, int left, int top, int right, int bottom,
                        const std::string& caption, QSize numberSize);

}  // namespace vornprint
