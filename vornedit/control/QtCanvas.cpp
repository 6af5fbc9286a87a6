#include "vornedit/control/QtCanvas.h"

#include <QFontMetrics>

namespace vornedit {

// Red sits in the lowest byte: 16772846 gives red 238, green 238, blue 255.
QColor toQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QtCanvas::QtCanvas(QPainter& painter) : p_(painter) {
    p_.setRenderHint(QPainter::Antialiasing, false);
}

void QtCanvas::applyMode(PenMode mode) {
    p_.setCompositionMode(mode == PenMode::Mask ? QPainter::RasterOp_SourceAndDestination
                                                : QPainter::CompositionMode_SourceOver);
}

QPen QtCanvas::qpen() const {
    QPen q(toQColor(pen_.color));
    q.setWidth(pen_.width);
    q.setStyle(pen_.style == PenStyle::Dash  ? Qt::DashLine
               : pen_.style == PenStyle::Dot ? Qt::DotLine
                                             : Qt::SolidLine);
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    return q;
}

void QtCanvas::rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    applyMode(pen_.mode);
    // The brush fills the inside, the pen draws the frame on the outermost
    // pixels x1..x2-1, y1..y2-1 (a wider pen grows inwards and outwards).
    if (brush_.style == BrushStyle::Solid)
        p_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), toQColor(brush_.color));
    else if (brush_.style == BrushStyle::Hatch)
        p_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), QBrush(toQColor(brush_.color), Qt::BDiagPattern));
    p_.setPen(qpen());
    p_.setBrush(Qt::NoBrush);
    if (pen_.width <= 1)
        p_.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    else
        p_.drawRect(QRectF(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1));
    applyMode(PenMode::Copy);
}

void QtCanvas::line(int x1, int y1, int x2, int y2) {
    applyMode(pen_.mode);
    p_.setPen(qpen());
    p_.drawLine(x1, y1, x2, y2);
    applyMode(PenMode::Copy);
}

TextSize QtCanvas::textExtent(const std::string& text) const {
    const QFontMetrics fm(p_.font());
    return {fm.horizontalAdvance(QString::fromStdString(text)), fm.height()};
}

void QtCanvas::textOut(int x, int y, const std::string& text) {
    const QFontMetrics fm(p_.font());
    p_.setPen(Qt::black);
    // Qt places text by its baseline; adding the ascent makes y the top.
    p_.drawText(x, y + fm.ascent(), QString::fromStdString(text));
}

void QtCanvas::textOutRotated(int x, int y, const std::string& text) {
    const QFontMetrics fm(p_.font());
    // Restoring afterwards keeps the shift and turn from affecting later drawing.
    p_.save();
    p_.translate(x, y);
    p_.rotate(-90);
    p_.setPen(Qt::black);
    p_.drawText(0, fm.ascent(), QString::fromStdString(text));
    p_.restore();
}

}  // namespace vornedit
