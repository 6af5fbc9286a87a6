/*
 * Divides pages into a grid of cells and paints one part label in each. WriteLabelsPdf hands a
 * paged device to TLabelSheets::Print, which finds the page and cell for every label and leaves
 * the cell's content to paintLabel. That works downwards with a running y, so the sizes and the
 * lines below them start where the block above ended. Text is measured against the device being
 * painted, since the pixels in a point depend on it.
 */
#include "vornprint/LabelSheets.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "vornprint/QrCode.h"
#include "vornprint/Report.h"
#include "vornprint/ReportPages.h"

namespace vornprint {

namespace {

// Type sizes in points.
constexpr double kNumberPt = 28;
constexpr double kNamePt = 11;
constexpr double kSizesPt = 11;
constexpr double kBodyPt = 9;
constexpr double kCodePt = 8;

QFont labelFont(double points, bool bold = false) {
    QFont f;
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The code's modules in the square, with a light margin of two modules.
void paintQrCode(QPainter& painter, const std::string& text, const QRect& square) {
    const auto code = TQrCode::Encode(text);
    // Text that yields no code, or a square left empty because the rest of the label took the
    // height, leaves the label without a code.
    if (!code || square.isEmpty()) return;
    const int quiet = 2;
    // Kept fractional so that code and margin fill the square exactly: 21 modules in 100 pixels
    // give 100 / (21 + 4) = 4 pixels each.
    const double module = static_cast<double>(square.width()) / (code->Width() + 2 * quiet);
    const QPointF origin(square.left() + quiet * module, square.top() + quiet * module);
    painter.save();
    // An outline would widen the dark modules into the light ones.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int y = 0; y < code->Width(); ++y)
        for (int x = 0; x < code->Width(); ++x)
            if (code->Dark(x, y)) painter.drawRect(QRectF(origin.x() + x * module, origin.y() + y * module, module, module));
    painter.restore();
}

// The sketch in area with each band's letter outside its edge.
void paintSketch(QPainter& painter, const QRect& area, const PartLabel& label) {
    const QFont font = labelFont(kCodePt, true);
    const QFontMetrics fm(font, painter.device());
    // One line height is kept free on every side of the sketch, so the letters painted outside its
    // outline still lie within area.
    const int room = fm.height();
    const PartSketch sketch = SketchOf(label, area.adjusted(room, room, -room, -room), std::max(2, room / 4));
    painter.save();
    // A pen of width 0 is cosmetic: one pixel wide at any scale.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(QColor(0xF2, 0xF2, 0xF2));
    painter.drawRect(sketch.outline);
    painter.setFont(font);
    painter.setPen(BandInk());
    const QRect o = sketch.outline;
    for (const BandMark& m : sketch.marks) {
        painter.fillRect(m.line, BandInk());
        QRect place;
        switch (m.edge) {
        case Edge::Top: place = QRect(o.left(), o.top() - room, o.width(), room); break;
        // QRect::bottom() and right() are the last pixel inside, so the strip beyond starts one
        // further on.
        case Edge::Bottom: place = QRect(o.left(), o.bottom() + 1, o.width(), room); break;
        case Edge::Left: place = QRect(o.left() - room, o.top(), room, o.height()); break;
        case Edge::Right: place = QRect(o.right() + 1, o.top(), room, o.height()); break;
        }
        painter.drawText(place, Qt::AlignCenter, QString::fromStdString(BandCode(m.band)));
    }
    painter.restore();
}

}  // namespace

PartSketch SketchOf(const PartLabel& label, const QRect& area, int lineWidth) {
    constexpr double kMaxRatio = 3;
    // Long narrow parts are drawn no more than three times as long as wide, to keep the sketch
    // readable: 2400 by 300 has ratio 8 and is drawn at 3. A part with a missing size is drawn
    // square.
    const double ratio = label.ySize > 0 && label.xSize > 0
                             ? std::clamp(static_cast<double>(label.xSize) / label.ySize, 1 / kMaxRatio, kMaxRatio)
                             : 1.0;
    // The height of the largest sketch that fits both ways: ratio 3 in an area of 90 by 50 gives
    // min(30, 50) = 30, so 90 by 30. At least one pixel is kept each way.
    const double scale = std::min(area.width() / ratio, static_cast<double>(area.height()));
    const QSize size(std::max(1, static_cast<int>(scale * ratio)), std::max(1, static_cast<int>(scale)));
    const QRect outline(QPoint(area.left() + (area.width() - size.width()) / 2,
                               area.top() + (area.height() - size.height()) / 2),
                        size);
    return {outline, BandMarksOf(outline, label.bands, lineWidth)};
}

TLabelSheets::TLabelSheets(std::vector<PartLabel> labels, LabelSheet sheet)
    : labels_(std::move(labels)), sheet_(sheet) {}

int TLabelSheets::PageCount() const {
    const int per = std::max(1, sheet_.perPage());
    // Rounded up: 25 labels at 24 a page give (25 + 23) / 24 = 2. An empty list still counts as
    // one page.
    return std::max(1, static_cast<int>((labels_.size() + static_cast<size_t>(per) - 1) / static_cast<size_t>(per)));
}

void TLabelSheets::Print(QPagedPaintDevice& device) const {
    QPainter painter;
    // Beginning to paint opens the first page, so the loop asks for a new one only before the
    // first label of each later page, and no blank page trails.
    if (!painter.begin(&device)) throw std::runtime_error("The labels cannot be written to this device.");
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const int per = std::max(1, sheet_.perPage());
    const int w = page.width() / std::max(1, sheet_.columns), h = page.height() / std::max(1, sheet_.rows);
    for (size_t i = 0; i < labels_.size(); ++i) {
        const int onPage = static_cast<int>(i % static_cast<size_t>(per));
        if (i > 0 && onPage == 0 && !device.newPage()) throw std::runtime_error("A new page cannot be started.");
        // Cells fill row by row: with 3 columns, the label at place 4 goes to column 1 of row 1,
        // both counted from 0.
        const QRect cell(onPage % sheet_.columns * w, onPage / sheet_.columns * h, w, h);
        paintLabel(painter, cell, labels_[i]);
    }
    painter.end();
}

void TLabelSheets::paintLabel(QPainter& painter, const QRect& cell, const PartLabel& label) const {
    const int pad = cell.height() / 10;
    const QRect inner = cell.adjusted(pad, pad, -pad, -pad);
    painter.setPen(Qt::black);

    // The part's number large, its name beside it on up to two lines.
    painter.setFont(labelFont(kNumberPt, true));
    const QFontMetrics big(painter.font(), painter.device());
    const QString number = QString::fromStdString(label.number);
    painter.drawText(inner.left(), inner.top() + big.ascent(), number);
    const int nameLeft = inner.left() + big.horizontalAdvance(number) + big.horizontalAdvance(QLatin1Char(' '));
    // A banded part's drawing in the top right corner, above the QR code.
    const int sketchWidth = label.hasBands() ? inner.width() / 4 : 0;
    if (label.hasBands())
        paintSketch(painter, QRect(inner.right() - sketchWidth + 1, inner.top(), sketchWidth, big.height()), label);
    const QFont nameFont = labelFont(kNamePt, true);
    const QFontMetrics name(nameFont, painter.device());
    const QStringList nameLines = TwoLines(OneLine(QString::fromStdString(label.part)), name,
                                           inner.right() - nameLeft - (sketchWidth > 0 ? sketchWidth + pad / 2 : 0));
    painter.setFont(nameFont);
    // The name's lines centred on the number's glyphs.
    const QRect digits = big.tightBoundingRect(number).translated(0, big.ascent());
    const int nameHeight = static_cast<int>(nameLines.size()) * name.lineSpacing();
    const int nameTop = inner.top() + digits.center().y() - nameHeight / 2;
    for (int i = 0; i < nameLines.size(); ++i)
        painter.drawText(nameLeft, nameTop + name.ascent() + i * name.lineSpacing(), nameLines[i]);
    // Two lines of name can reach lower than the number, so the sizes start below whichever ends
    // last.
    int y = std::max(inner.top() + big.height(), nameTop + nameHeight);

    // The sizes over the label's whole width.
    const LabelLines sizes = SizesLines(QString::fromStdString(label.sizes), painter.device(), inner.width());
    painter.setFont(sizes.font);
    const QFontMetrics sm(sizes.font, painter.device());
    for (const QString& line : sizes.lines) {
        painter.drawText(inner.left(), y + sm.ascent(), line);
        y += sm.lineSpacing();
    }

    // Below: the QR code at the right in the height left, material, job and
    // board beside it, and the key of the part's bands.
    const int side = std::max(0, std::min(inner.bottom() - y, inner.width() / 4));
    paintQrCode(painter, label.code, QRect(inner.right() - side, inner.bottom() - side, side, side));
    const int width = inner.width() - side - pad;
    QStringList lines = {OneLine(QString::fromStdString(label.material)),
                         QCoreApplication::translate("vornprint", "%1, board %2 of %3")
                             .arg(OneLine(QString::fromStdString(label.job)))
                             .arg(label.board)
                             .arg(label.boards)};
    if (label.hasBands()) lines << OneLine(QString::fromStdString(label.bandKey));
    painter.setFont(labelFont(kBodyPt));
    const QFontMetrics body(painter.font(), painter.device());
    y += body.lineSpacing() / 3;
    for (const QString& line : lines) {
        // Cut to the width left of the code, so a long material or job name does not run into it.
        painter.drawText(inner.left(), y + body.ascent(), body.elidedText(line, Qt::ElideRight, width));
        y += body.lineSpacing();
    }
}

// Returns one or two lines, the last of them elided if need be. When "Side panel" fits but "Side
// panel left" does not, the result is "Side panel" and "left".
QStringList TwoLines(const QString& text, const QFontMetrics& fm, int width) {
    if (fm.horizontalAdvance(text) <= width) return {text};
    // The most words that fit the first line; the rest, elided, on the second.
    const QStringList words = text.split(' ');
    QString first;
    int taken = 0;
    for (; taken < words.size(); ++taken) {
        const QString longer = first.isEmpty() ? words[taken] : first + ' ' + words[taken];
        if (fm.horizontalAdvance(longer) > width) break;
        first = longer;
    }
    // Not even the first word fits, so there is no place to break and the text becomes a single
    // elided line.
    if (taken == 0) return {fm.elidedText(text, Qt::ElideRight, width)};
    return {first, fm.elidedText(words.mid(taken).join(' '), Qt::ElideRight, width)};
}

// Tries 11, 10 and 9 points in turn and returns the font with the lines, since the caller must
// measure and paint with the size chosen here.
LabelLines SizesLines(const QString& sizes, QPaintDevice* device, int width) {
    for (const double points : {kSizesPt, kSizesPt - 1, kBodyPt}) {
        const QFont f = labelFont(points, true);
        if (QFontMetrics(f, device).horizontalAdvance(sizes) <= width) return {f, {sizes}};
    }
    // Two lines at the smallest size, split before the last "×".
    const QFont f = labelFont(kBodyPt, true);
    const qsizetype at = sizes.lastIndexOf(QStringLiteral(" × "));
    // With no place to split, the text stays on one line even if it is wider than asked.
    if (at < 0) return {f, {sizes}};
    // Skips only the space before the sign, so "800 × 600 × 18" becomes "800 × 600" and "× 18".
    return {f, {sizes.left(at), sizes.mid(at + 1)}};
}

// The page margins are zero because paintLabel pads each cell itself.
std::string WriteLabelsPdf(const TLabelSheets& sheets, const QString& path, const QPageSize& paper) {
    return WritePdfFile(path, paper, QMarginsF(0, 0, 0, 0),
                        [&sheets](QPagedPaintDevice& device) { sheets.Print(device); });
}

}  // namespace vornprint
