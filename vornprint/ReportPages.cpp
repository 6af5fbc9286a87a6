/*
 * Lays out and paints report pages in device pixels. startPage sets up the page rectangle, the
 * footer and the cursor y; the text and table calls then write at y and move it down by the height
 * they used. A null painter_ marks the dry run: drawing is skipped, but measuring and cursor steps
 * still happen, so both runs break pages at the same places. A page must be started before
 * anything is written, since the body rectangle and the painter's begin come from startPage.
 */
#include "vornprint/ReportPages.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextLayout>

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace vornprint {

namespace {

constexpr double kFooterPoints = 8;

// Lays text out in lines of the width, broken between words, or inside a
// word longer than a line; returns the height.
int wrapLines(QTextLayout& layout, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the height is read: it decides how much text falls on
        // this line and where the next one begins.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(height));
}

}  // namespace

QString OneLine(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    return QString(text).replace(breaks, QStringLiteral(" "));
}

vornedit::TextSize MeasureCanvas::textExtent(const std::string& text) const {
    return {metrics_.horizontalAdvance(QString::fromStdString(text)), metrics_.height()};
}

TPageWriter::TPageWriter(QPagedPaintDevice& device, bool paint, int pageTotal,
                         PageTurning turning)
    : device_(device), pageTotal_(pageTotal), turning_(turning) {
    if (paint) painter_ = std::make_unique<QPainter>();
}

TPageWriter::~TPageWriter() {
    // The painter exists but is inactive when no page was started or begin failed, so end is
    // called only on one that is painting.
    if (painter_ && painter_->isActive()) painter_->end();
}

int TPageWriter::px(double points) const {
    // A point is 1/72 inch: at 300 dpi, 8 points are 33.3 and round to 33 pixels.
    return static_cast<int>(std::lround(points * device_.logicalDpiY() / 72.0));
}

QFont TPageWriter::font(double points, bool bold) const { return ReportFont(points, bold); }

QFont ReportFont(double points, bool bold) {
    QFont f;
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void TPageWriter::startPage(QPageLayout::Orientation orientation) {
    ++page_;
    const bool turn = turning_ == PageTurning::Turn;
    QPageLayout layout = device_.pageLayout();
    if (painter_) {
        // The orientation has to be set before begin or newPage, so that the page they open
        // already has it.
        if (turn && layout.orientation() != orientation) device_.setPageOrientation(orientation);
        if (page_ == 1) {
            if (!painter_->begin(&device_))
                throw std::runtime_error("The report cannot be written to this device.");
        } else if (!device_.newPage()) {
            throw std::runtime_error("A new page cannot be started.");
        }
        // Drops the rotation of the page before; otherwise rotated pages would add up their turns.
        painter_->resetTransform();
        layout = device_.pageLayout();
    } else if (turn) {
        // The dry run turns only its own copy of the layout; the device is left alone.
        layout.setOrientation(orientation);
    }
    QRect page = layout.paintRectPixels(device_.logicalDpiX());
    // A device that did not turn its page gets the page drawn rotated.
    if (layout.orientation() != orientation) {
        page = page.transposed();
        if (painter_) {
            // On a device page 2000 wide and 3000 high, the drawn page is 3000 by 2000. Shifting
            // by 2000 and turning by 90 degrees puts its origin at the device's top right corner
            // and its far corner at the bottom left, (0, 3000).
            painter_->translate(page.height(), 0);
            painter_->rotate(90);
        }
    }
    page.moveTopLeft({0, 0});
    const QFont footer = font(kFooterPoints);
    const int footerHeight = rowHeight(footer);
    body_ = page.adjusted(0, 0, 0, -footerHeight);
    y = body_.top();
    if (painter_) {
        painter_->setFont(footer);
        painter_->setPen(Qt::black);
        painter_->drawText(QRect(0, page.bottom() - footerHeight, page.width(), footerHeight),
                           Qt::AlignHCenter | Qt::AlignBottom,
                           QCoreApplication::translate("vornprint::TReport", "Page %1 of %2").arg(page_).arg(pageTotal_));
    }
}

void TPageWriter::textLine(const QString& text, const QFont& f) {
    const QFontMetrics fm = metrics(f);
    if (painter_) {
        painter_->setFont(f);
        painter_->setPen(Qt::black);
        // This drawText takes the baseline, so the ascent is added to y, which marks the line's
        // top.
        painter_->drawText(body_.left(), y + fm.ascent(),
                           fm.elidedText(OneLine(text), Qt::ElideRight, body_.width()));
    }
    y += fm.lineSpacing();
}

int TPageWriter::wrappedHeight(const QString& text, const QFont& f) const {
    QTextLayout layout(text, f, &device_);
    return wrapLines(layout, body_.width());
}

void TPageWriter::wrappedText(const QString& text, const QFont& f) {
    QTextLayout layout(text, f, &device_);
    const int h = wrapLines(layout, body_.width());
    if (painter_) {
        painter_->setPen(Qt::black);
        layout.draw(painter_.get(), QPointF(body_.left(), y));
    }
    y += h;
}

int TPageWriter::rowHeight(const QFont& f) const {
    return static_cast<int>(std::lround(metrics(f).height() * 1.35));
}

size_t TPageWriter::table(const std::vector<TableColumn>& columns,
                          const std::vector<QStringList>& rows, size_t first, const QFont& f,
                          int limitY) {
    const int rh = rowHeight(f);
    // Asks for room for the header and one row, so a header never stands alone. Getting first back
    // unchanged tells the caller that nothing was written and y has not moved.
    if (first >= rows.size() || y + 2 * rh > limitY) return first;
    const int total = std::accumulate(columns.begin(), columns.end(), 0,
                                      [](int s, const TableColumn& c) { return s + c.stretch; });
    const int pad = px(2);
    std::vector<QRect> cells;
    int x = body_.left();
    for (const auto& c : columns) {
        // Widths round down: stretches 1 and 2 over 1000 pixels give 333 and 666, leaving one
        // pixel free. The stretches must not add up to zero.
        const int w = body_.width() * c.stretch / total;
        cells.emplace_back(x + pad, 0, w - 2 * pad, rh);
        x += w;
    }
    const QFontMetrics fm = metrics(f);
    QFont bold = f;
    bold.setBold(true);
    const QFontMetrics bm = metrics(bold);
    const auto row = [&](const QStringList& texts, const QFont& font, const QFontMetrics& m) {
        if (painter_) {
            painter_->setFont(font);
            painter_->setPen(Qt::black);
            for (size_t i = 0; i < columns.size(); ++i) {
                const QRect r = cells[i].translated(0, y);
                const QString t = i < static_cast<size_t>(texts.size()) ? OneLine(texts[i]) : QString();
                painter_->drawText(r, columns[i].align | Qt::AlignVCenter,
                                   m.elidedText(t, Qt::ElideRight, r.width()));
            }
        }
        y += rh;
    };
    QStringList titles;
    for (const auto& c : columns) titles << c.title;
    row(titles, bold, bm);
    if (painter_) {
        painter_->setPen(QPen(Qt::black, 0));
        // y - 1 is the header's own last pixel row, so the rule stays clear of the row below.
        painter_->drawLine(body_.left(), y - 1, body_.right(), y - 1);
    }
    size_t i = first;
    for (; i < rows.size() && y + rh <= limitY; ++i) row(rows[i], f, fm);
    return i;
}

}  // namespace vornprint
