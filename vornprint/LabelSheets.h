// Part labels printed on label sheets: one label per piece, columns × rows
// per page, each with the part's number and name, sizes, material, job and
// board, a QR code of the task and part and, for a part with edge bands, a
// small drawing of it with its banded edges and the key of its bands.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <string>
#include <vector>

#include "vornprint/BandMarks.h"
#include "vornprint/PartLabels.h"

namespace vornprint {

class TLabelSheets {
public:
    TLabelSheets(std::vector<PartLabel> labels, LabelSheet sheet = {});

    int PageCount() const;
    const std::vector<PartLabel>& Labels() const { return labels_; }
    // Paints every page on the device. Throws std::runtime_error when the
    // device cannot be painted on.
    void Print(QPagedPaintDevice& device) const;

private:
    void paintLabel(class QPainter& painter, const QRect& cell, const PartLabel& label) const;

    std::vector<PartLabel> labels_;
    LabelSheet sheet_;
};

// A label's name over at most two lines of width: the words that fit the
// first, the rest elided on the second.
QStringList TwoLines(const QString& text, const QFontMetrics& fm, int width);

// A label's sizes, never cut short: on one line in the largest type that
// fits the width (11, 10 or 9 pt), else on two lines in 9 pt.
struct LabelLines {
    QFont font;
    QStringList lines;
};
LabelLines SizesLines(const QString& sizes, QPaintDevice* device, int width);

// The small drawing on the label of a part with edge bands: the part upright
// at its proportions (at most 3 : 1) in the middle of area, and a thick line
// inside each banded edge, lineWidth pixels thick.
struct PartSketch {
    QRect outline;
    std::vector<BandMark> marks;
};
PartSketch SketchOf(const PartLabel& label, const QRect& area, int lineWidth);

// Writes the sheets as a PDF file on the paper, without margins; the file
// appears only when complete. Returns an empty string or the reason.
std::string WriteLabelsPdf(const TLabelSheets& sheets, const QString& path, const QPageSize& paper);

}  // namespace vornprint
