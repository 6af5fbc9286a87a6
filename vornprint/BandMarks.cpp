/*
 * Turns the bands on a box's four edges into lines to fill, finds room for a letter beside each
 * line, and spells out the letters in a key. BandMarksOf comes first, since BandCodePlace measures
 * from the line of a finished mark. Marks and key both go by the band's index in the task.
 */
#include "vornprint/BandMarks.h"

#include <algorithm>

namespace vornprint {

std::vector<BandMark> BandMarksOf(const QRect& box, const kw::EdgeBands& bands, int width) {
    // A box of 30 x 12 pixels asked for width 6 gets min(6, 12 / 3) = 4; one under 3 pixels still
    // gets 1.
    const int across = std::max(1, std::min(width, std::min(box.width(), box.height()) / 3));
    std::vector<BandMark> marks;
    const auto add = [&](Edge edge, int32_t band, const QRect& line) {
        if (band >= 0) marks.push_back({edge, band, line});
    };
    add(Edge::Top, bands.top, QRect(box.left(), box.top(), box.width(), across));
    // QRect's bottom() is the last row inside the box, hence the + 1; right() works the same way.
    add(Edge::Bottom, bands.bottom, QRect(box.left(), box.bottom() - across + 1, box.width(), across));
    add(Edge::Left, bands.left, QRect(box.left(), box.top(), across, box.height()));
    add(Edge::Right, bands.right, QRect(box.right() - across + 1, box.top(), across, box.height()));
    return marks;
}

std::optional<QRect> BandCodePlace(const QRect& box, const BandMark& mark, QSize text, int gap,
                                   const std::vector<QRect>& taken) {
    const bool alongX = mark.edge == Edge::Top || mark.edge == Edge::Bottom;
    for (const double share : {0.5, 0.25, 0.75}) {
        QRect place(QPoint(), text);
        if (alongX) {
            const int x = box.left() + static_cast<int>(box.width() * share) - text.width() / 2;
            const int y = mark.edge == Edge::Top ? mark.line.bottom() + 1 + gap : mark.line.top() - gap - text.height();
            place.moveTopLeft(QPoint(x, y));
        } else {
            const int y = box.top() + static_cast<int>(box.height() * share) - text.height() / 2;
            const int x = mark.edge == Edge::Left ? mark.line.right() + 1 + gap : mark.line.left() - gap - text.width();
            place.moveTopLeft(QPoint(x, y));
        }
        // Shrinking by gap keeps the letter off the box's outline too.
        const QRect inner = box.adjusted(gap, gap, -gap, -gap);
        const auto hits = [&place](const QRect& r) { return !r.isEmpty() && r.intersects(place); };
        if (inner.contains(place) && std::none_of(taken.begin(), taken.end(), hits)) return place;
    }
    return std::nullopt;
}

std::string BandKey(const kw::ITask& task, const std::vector<int32_t>& bands) {
    std::string key;
    const auto list = task.Bands();
    for (const int32_t b : bands) {
        // Skipped before the separator is added, so an unknown index leaves no stray one.
        if (b < 0 || b >= list->Count()) continue;
        if (!key.empty()) key += ";  ";
        key += BandCode(b) + " = " + list->Item(b)->Name();
    }
    return key;
}

}  // namespace vornprint
