/*
 * Lays remnant labels out on a grid of A4 pages and writes them as a PDF. The page is divided into
 * equal cells, and each cell is painted on its own, with text on the left and a square QR code on
 * the right. The PDF goes through a QSaveFile, so an error on the way leaves whatever was at the
 * path before.
 */
#include "vornstock/app/RemnantLabels.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cstdio>

#include "vornprint/QrCode.h"

namespace vornstock {

namespace {

constexpr int kColumns = 2;
constexpr int kRows = 7;

QString mm(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return QString::fromLatin1(text);
}

void paintQr(QPainter& p, const QRect& area, const std::string& text) {
    const auto code = vornprint::TQrCode::Encode(text);
    if (!code) return;
    // Whole pixels per module keep all modules the same size; the remainder stays blank at the
    // right and bottom. A code 25 modules wide in 418 pixels gets 16 per module and covers 400.
    const int module = area.width() / code->Width();
    for (int y = 0; y < code->Width(); ++y)
        for (int x = 0; x < code->Width(); ++x)
            if (code->Dark(x, y)) p.fillRect(area.left() + x * module, area.top() + y * module, module, module, Qt::black);
}

void paintLabel(QPainter& p, const QRect& cell, const Remnant& r) {
    // The padding follows the cell's height, and so does the code: a cell 500 pixels high gets 41
    // of padding and a code area of 418. The text has the width left beside it, less one more
    // padding.
    const int pad = cell.height() / 12;
    const QRect inner = cell.adjusted(pad, pad, -pad, -pad);
    p.setPen(QPen(Qt::gray, 0));
    // One pixel less each way, because drawRect's outline reaches a pixel past the rectangle's
    // width and height.
    p.drawRect(cell.adjusted(0, 0, -1, -1));
    const int qr = inner.height();
    paintQr(p, QRect(inner.right() - qr, inner.top(), qr, qr), LabelCodeText(r));
    const QRect text(inner.left(), inner.top(), inner.width() - qr - pad, inner.height());
    p.setPen(Qt::black);
    QFont big("DejaVu Sans", 20, QFont::Bold);
    p.setFont(big);
    const int idHeight = p.fontMetrics().height();
    p.drawText(QRect(text.left(), text.top(), text.width(), idHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(r.label));
    QFont body("DejaVu Sans", 10);
    p.setFont(body);
    const QStringList lines = {QString::fromStdString(r.spec) + ", " + mm(r.thickness) + " mm",
                               mm(r.length) + " × " + mm(r.width) + " mm",
                               QString::fromStdString(r.sourceTask) +
                                   (r.sourceJob.empty() ? QString() : ", " + QString::fromStdString(r.sourceJob)),
                               QString::fromStdString(r.created)};
    // Measured after the body font is set, since fontMetrics follows the painter's current font.
    const int lh = p.fontMetrics().height();
    int y = text.top() + idHeight + lh / 3;
    for (const QString& line : lines) {
        // A long material or task name is cut with an ellipsis, so it cannot run into the QR code.
        p.drawText(QRect(text.left(), y, text.width(), lh), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(line, Qt::ElideRight, text.width()));
        y += lh;
    }
}

}  // namespace

std::string LabelCodeText(const Remnant& r) {
    return r.label + " " + r.spec + " " + std::to_string(static_cast<long long>(r.thickness)) + "mm " +
           mm(r.length).toStdString() + "x" + mm(r.width).toStdString();
}

std::string WriteRemnantLabelsPdf(const std::vector<Remnant>& remnants, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
    {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        // With no margins the paint rectangle is the whole sheet, so the cells divide the paper
        // itself.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(QStringLiteral("Remnant labels"));
        QPainter painter;
        if (!painter.begin(&writer)) return "cannot paint the PDF file";
        const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
        const int w = page.width() / kColumns, h = page.height() / kRows;
        for (size_t i = 0; i < remnants.size(); ++i) {
            const int slot = static_cast<int>(i % (kColumns * kRows));
            // The painter starts on a first page, so a new one is needed only when a full page has
            // been passed: index 14 opens page two, while exactly 14 labels leave no blank page
            // behind.
            if (i > 0 && slot == 0) writer.newPage();
            // Slots fill row by row: slot 5 is column 5 % 2 = 1, row 5 / 2 = 2.
            paintLabel(painter, QRect(page.left() + (slot % kColumns) * w, page.top() + (slot / kColumns) * h, w, h),
                       remnants[i]);
        }
        // Ending the painter finishes the PDF, and the block closes the writer; both must happen
        // before the commit puts the file in place.
        painter.end();
    }
    if (!file.commit()) return file.errorString().toStdString();
    return {};
}

}  // namespace vornstock
