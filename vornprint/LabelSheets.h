// Part labels printed on label sheets: one label per piece, columns × rows
// per page, each with the part's name, sizes, material, job and board, and
// a QR code of the task and part.
#pragma once

#include <QPageSize>
#include <QPagedPaintDevice>
#include <string>
#include <vector>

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

// Writes the sheets as a PDF file on the paper, without margins; the file
// appears only when complete. Returns an empty string or the reason.
std::string WriteLabelsPdf(const TLabelSheets& sheets, const QString& path, const QPageSize& paper);

}  // namespace vornprint
