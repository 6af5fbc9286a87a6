// Pages of a report on a paged device (PDF writer or printer): the page
// rectangle at the device's resolution, fonts, a text cursor, tables and the
// "Page i of n" footer. The same code runs twice: a dry run that only counts
// pages, then the run that paints them, so the footer knows n.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>
#include <memory>
#include <vector>

#include "vornedit/logic/DrawRect.h"

namespace vornprint {

// A canvas that only measures text in a font on a device; the dry run and
// the label decisions use it, so both agree with what the painter writes.
class MeasureCanvas final : public vornedit::Canvas {
public:
    MeasureCanvas(const QFont& font, QPaintDevice& device) : metrics_(font, &device) {}
    vornedit::Pen pen() const override { return {}; }
    void setPen(const vornedit::Pen&) override {}
    vornedit::Brush brush() const override { return {}; }
    void setBrush(const vornedit::Brush&) override {}
    void rectangle(int, int, int, int) override {}
    void line(int, int, int, int) override {}
    vornedit::TextSize textExtent(const std::string& text) const override;
    void textOut(int, int, const std::string&) override {}
    void textOutRotated(int, int, const std::string&) override {}

private:
    QFontMetrics metrics_;
};

// The text on one line: every line break (and run of them) becomes a space,
// so a name typed over two lines keeps a table row, a caption or a label
// line the height of one line.
QString OneLine(const QString& text);

// A sans-serif font of the size in points, as the report sets its texts.
QFont ReportFont(double points, bool bold = false);

struct TableColumn {
    QString title;
    int stretch;  // share of the table's width
    Qt::Alignment align;
};

// How pages of the other orientation reach the device: turned (a PDF writer
// or a printer changes its page layout between pages), or drawn rotated by
// 90 degrees on a device that keeps its orientation (the print preview,
// whose pages keep the layout they had when it started).
enum class PageTurning { Turn, Rotate };

class TPageWriter {
public:
    // paint false: a dry run that counts pages and paints nothing.
    TPageWriter(QPagedPaintDevice& device, bool paint, int pageTotal,
                PageTurning turning = PageTurning::Turn);
    ~TPageWriter();

    // Ends the current page, if any, and starts the next one. Throws
    // std::runtime_error when the device cannot be painted on.
    void startPage(QPageLayout::Orientation orientation);
    int pageCount() const { return page_; }

    // Page area above the footer, in device pixels from the page's origin.
    QRect body() const { return body_; }
    // Null during the dry run.
    QPainter* painter() { return painter_.get(); }
    QPaintDevice& device() { return device_; }

    int px(double points) const;
    QFont font(double points, bool bold = false) const;
    QFontMetrics metrics(const QFont& f) const { return QFontMetrics(f, &device_); }

    // Cursor: the top of the next thing written on the page.
    int y = 0;
    void skip(double points) { y += px(points); }
    // One line of text at the cursor (line breaks as spaces), elided to the
    // body's width.
    void textLine(const QString& text, const QFont& f);
    // Text at the cursor over the body's width, wrapped between words (inside
    // a word only where it is longer than a line).
    int wrappedHeight(const QString& text, const QFont& f) const;
    void wrappedText(const QString& text, const QFont& f);

    int rowHeight(const QFont& f) const;
    int tableHeight(int rows, const QFont& f) const { return (rows + 1) * rowHeight(f); }
    // Writes the header and rows [first, ...) while they fit above limitY;
    // returns the index of the first row not written.
    size_t table(const std::vector<TableColumn>& columns, const std::vector<QStringList>& rows,
                 size_t first, const QFont& f, int limitY);

private:
    QPagedPaintDevice& device_;
    std::unique_ptr<QPainter> painter_;
    int pageTotal_;
    PageTurning turning_;
    int page_ = 0;
    QRect body_;
};

}  // namespace vornprint
