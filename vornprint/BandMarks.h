// How the printed pages show edge bands: each band of the task has a key
// letter ("A" for the first band, "B", ...), and each banded edge of a part
// is marked by a thick line just inside that edge, with the band's letter
// beside the line where it fits.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contract/Bands.h"
#include "contract/TaskStore.h"
#include "vornprint/BandCode.h"

namespace vornprint {

// The ink of the marks and letters: a dark blue, apart from the black
// outlines and the red saw cuts.
inline QColor BandInk() { return QColor(0x1A, 0x3C, 0x8C); }

enum class Edge { Top, Bottom, Left, Right };

struct BandMark {
    Edge edge;
    int32_t band;
    QRect line;  // the thick line, inside the box
};

// The marks of a box of pixels whose edges carry bands (as the box lies on
// the page): lines `width` pixels thick, at most a third of the box's side.
std::vector<BandMark> BandMarksOf(const QRect& box, const kw::EdgeBands& bands, int width);

// Where the band's letter of size text sits beside its mark, inside box:
// at the middle of the edge, else a quarter or three quarters along it, the
// first place that overlaps none of taken; none where nothing is free.
std::optional<QRect> BandCodePlace(const QRect& box, const BandMark& mark, QSize text, int gap,
                                   const std::vector<QRect>& taken);

// "A = ABS 2 mm white;  B = ABS 1 mm oak" for the bands given (by index).
std::string BandKey(const kw::ITask& task, const std::vector<int32_t>& bands);

}  // namespace vornprint
