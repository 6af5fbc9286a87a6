// Labels for the remnants put back on the racks: one per piece, 2 × 7 on an
// A4 page, each with the remnant's id in large type, its material and
// sizes, where it was cut, and a QR code of its id.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "vornstock/StockLibrary.h"

namespace vornstock {

// The QR code's text: the id and what a scanner shows beside it.
std::string LabelCodeText(const Remnant& r);

// Writes the labels as a PDF file; the file appears only when complete.
// Returns an empty string or the reason.
std::string WriteRemnantLabelsPdf(const std::vector<Remnant>& remnants, const QString& path);

}  // namespace vornstock
