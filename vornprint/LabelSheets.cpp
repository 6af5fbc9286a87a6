/*
 * Prints part labels on a grid of equal cells, row by row and page by page. Print walks the labels
 * in order, starts a page whenever the grid is full and hands each cell to paintLabel, which puts
 * the QR code at the right and the text at the left. PageCount uses the same number of labels per
 * page, so the two agree.
 */
#include "vornprint/LabelSheets.h"

#include <QCoreApplication>
#include <QPainter>
#include <stdexcept>


#include "vornprint/QrCode.h"
#include "vornprint/Report.h"

namespace vornprint {

namespace {

QFont labelFont(double points, bool bold = false) {
    QFont f;
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace

TLabelSheets::TLabelSheets(std::vector<PartLabel> labels, LabelSheet sheet)
    : labels_(std::move(labels)), sheet_(sheet) {}

int TLabelSheets::PageCount() const {
    const int per = std::max(1, sheet_.perPage());
    // Rounds up: 25 labels at 24 per page give (25 + 23) / 24 = 2. No labels still count as one
    // page, the one the device starts with.
    return std::max(1, static_cast<int>((labels_.size() + static_cast<size_t>(per) - 1) / static_cast<size_t>(per)));
}

void TLabelSheets::Print(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device)) throw std::runtime_error("The labels cannot be written to this device.");
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const int per = std::max(1, sheet_.perPage());
    const int w = page.width() / std::max(1, sheet_.columns), h = page.height() / std::max(1, sheet_.rows);
    for (size_t i = 0; i < labels_.size(); ++i) {
        const int onPage = static_cast<int>(i % static_cast<size_t>(per));
        // The device already has its first page, so with 24 per page a new one is asked for before
        // labels 24, 48 and so on, counted from 0.
        if (i > 0 && onPage == 0 && !device.newPage()) throw std::runtime_error("A new page cannot be started.");
        // With 3 columns, label 4 (counted from 0) goes to column 4 % 3 = 1 of row 4 / 3 = 1.
        const QRect cell(onPage % sheet_.columns * w, onPage / sheet_.columns * h, w, h);
        paintLabel(painter, cell, labels_[i]);
    }
    painter.end();
}

void TLabelSheets::paintLabel(QPainter& painter, const QRect& cell, const PartLabel& label) const {
    const int pad = cell.height() / 10;
    const QRect inner = cell.adjusted(pad, pad, -pad, -pad);
    // The QR code at the right, as high as the label allows.
    const int side = std::min(inner.height(), inner.width() / 3);
    if (const auto code = TQrCode::Encode(label.code); code && side > 0) {
        const int quiet = 2;  // modules of light margin around the code
        // Fractional modules let the code and its margin fill side exactly: 21 modules plus 4 of
        // margin in 100 pixels are 4 pixels each.
        const double module = static_cast<double>(side) / (code->Width() + 2 * quiet);
        const QPointF origin(inner.right() - side + quiet * module, inner.top() + quiet * module);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        for (int y = 0; y < code->Width(); ++y)
            for (int x = 0; x < code->Width(); ++x)
                if (code->Dark(x, y))
                    painter.drawRect(QRectF(origin.x() + x * module, origin.y() + y * module, module, module));
    }
    // The room of the code is kept free even when no code could be made, so the text is equally
    // wide on all labels.
    const QRect text = inner.adjusted(0, 0, -side - pad, 0);
    painter.setPen(Qt::black);
    const QStringList lines = {
        QString::fromStdString(label.sizes), QString::fromStdString(label.material),
        QCoreApplication::translate("vornprint", "%1, board %2 of %3").arg(QString::fromStdString(label.job)).arg(label.board).arg(label.boards)};
    painter.setFont(labelFont(10, true));
    const QFontMetrics head(painter.font(), painter.device());
    painter.drawText(text.left(), text.top() + head.ascent(),
                     head.elidedText(QString::fromStdString(label.part), Qt::ElideRight, text.width()));
    painter.setFont(labelFont(8));
    const QFontMetrics body(painter.font(), painter.device());
    int y = text.top() + head.height() + body.ascent();
    for (const QString& line : lines) {
        painter.drawText(text.left(), y, body.elidedText(line, Qt::ElideRight, text.width()));
        y += body.lineSpacing();
    }
}

std::string WriteLabelsPdf(const TLabelSheets& sheets, const QString& path, const QPageSize& paper) {
    // The grid is spread over the printable area, so a margin would shift the cells off the labels
    // of the sheet.
    return WritePdfFile(path, paper, QMarginsF(0, 0, 0, 0),
                        [&sheets](QPagedPaintDevice& device) { sheets.Print(device); });
}

}  // namespace vornprint
