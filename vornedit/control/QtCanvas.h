// The drawing helpers' Canvas on a QPainter: pens, brushes, the copy and
// mask (source AND destination) pen modes, and text in the painter's font.
#pragma once

#include <QPainter>

#include "vornedit/logic/DrawRect.h"

namespace vornedit {

QColor toQColor(Color c);

class QtCanvas final : public Canvas {
public:
    // The painter must outlive the canvas.
    explicit QtCanvas(QPainter& painter);

    Pen pen() const override { return pen_; }
    void setPen(const Pen& pen) override { pen_ = pen; }
    Brush brush() const override { return brush_; }
    void setBrush(const Brush& brush) override { brush_ = brush; }
    void rectangle(int x1, int y1, int x2, int y2) override;
    void line(int x1, int y1, int x2, int y2) override;
    TextSize textExtent(const std::string& text) const override;
    void textOut(int x, int y, const std::string& text) override;
    void textOutRotated(int x, int y, const std::string& text) override;

private:
    void applyMode(PenMode mode);
    QPen qpen() const;

    QPainter& p_;
    Pen pen_;
    Brush brush_;
};

}  // namespace vornedit
