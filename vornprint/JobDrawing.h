// A job's layout as the saw operator reads it: each part kind in its own
// light colour with its number in the parts grid large in the middle and
// its name and sizes below where they fit, a grain arrow on parts that may
// not turn, the saw cuts as thin lines numbered in the order they are made,
// the offcuts outlined and labelled, each banded edge marked by a thick line
// inside it with the band's letter beside it, and the board's trims hatched.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <optional>
#include <vector>

#include "contract/TaskStore.h"
#include "cutstats/SawStats.h"
#include "vornedit/view/ViewGeometry.h"
#include "vornprint/BandMarks.h"
#include "vornprint/CutLabels.h"

namespace vornprint {

struct JobFonts {
    QFont number;   // the part numbers, as large as a box allows
    QFont small;    // a part number where the large one does not fit
    QFont tiny;     // the smallest part number
    QFont caption;  // names, sizes, offcut labels
    QFont saw;      // the numbers of the saw cuts
};

// The fonts of the drawing on a job page of the report.
JobFonts JobPageFonts();

// The layout fitted into area, as large as it goes; the height shrinks to
// the layout's own.
vornedit::LayoutGeometry FitLayout(const kw::IJob& job, const QRect& area);

class TJobDrawing {
public:
    // geometry maps the job's layout to pixels of device, from (0, 0).
    TJobDrawing(const kw::ITask& task, const kw::IJob& job, const vornedit::LayoutGeometry& geometry,
                const cutstats::JobSawFigures& saw, QPaintDevice& device, const JobFonts& fonts);

    // Per cut: Caption (number, name on one or two lines, and sizes), Sizes
    // (number and sizes), Number (the number only) or None (the box is too
    // small even for the number).
    const std::vector<CutLabel>& Labels() const { return labels_; }
    // The job's part kinds (part indices) in the order they first appear;
    // a kind's colour follows from its place here.
    const std::vector<int32_t>& Kinds() const { return kinds_; }

    // Whether some part shows the grain arrow.
    bool HasGrainArrows() const { return grainArrows_; }

    // Per cut: the marks of its banded edges, on the sides where they lie
    // after the part is turned.
    const std::vector<BandMark>& BandMarks(size_t cut) const { return marks_[cut]; }
    // The bands marked anywhere in the drawing, in band order.
    std::vector<int32_t> BandsShown() const;

    void Paint(QPainter& painter) const;

private:
    QRect boxOf(const cutstats::Rect& r) const;
    struct Arrow {
        QPoint from;  // the tail
        int length;
    };
    QSize textBlock(size_t cut, const kw::IPart& part) const;
    QSize blockOf(QSize numberGlyphs, const QStringList& lines) const;
    std::optional<QFont> numberFontFor(const QRect& box, const QString& number, const QStringList& lines,
                                       int corner) const;
    struct Labelling {
        CutLabel label;
        QFont numberFont;
        QStringList lines;  // below the number
    };
    Labelling chooseLabel(const QRect& box, const QString& number, const QString& name, const QString& sizes,
                          bool grain) const;
    QString sizesText(const cutstats::Rect& r) const;
    std::optional<Arrow> grainArrow(const QRect& box, QSize text) const;
    QPoint sawMarkPlace(QPoint a, QPoint b, int diameter, std::vector<QRect>& discs) const;
    void paintPart(QPainter& painter, size_t cut) const;
    void paintSawCuts(QPainter& painter) const;
    void paintOffcuts(QPainter& painter) const;
    void paintTrims(QPainter& painter, const cutstats::Rect& board) const;
    void paintBands(QPainter& painter, size_t cut) const;
    void placeBandCodes(size_t cut, const QRect& box);
    int colourOf(int32_t part) const;

    const kw::ITask& task_;
    const kw::IJob& job_;
    vornedit::LayoutGeometry g_;
    const cutstats::JobSawFigures& saw_;
    QPaintDevice& device_;
    JobFonts fonts_;
    std::vector<cutstats::Rect> boxes_;  // per cut
    std::vector<int32_t> kinds_;
    std::vector<CutLabel> labels_;
    std::vector<QRect> texts_;  // per cut: where its number and caption lie (empty: none)
    std::vector<std::optional<Arrow>> grain_;  // per cut: its grain arrow, if it has one
    bool grainArrows_ = false;
    std::vector<QFont> numberFont_;  // per cut: the largest of fonts_ its number fits in
    std::vector<QStringList> lines_;  // per cut: the caption lines below its number
    std::vector<std::vector<BandMark>> marks_;  // per cut
    struct PlacedCode {
        QRect place;
        QString code;
    };
    std::vector<std::vector<PlacedCode>> codes_;  // per cut: the band letters that fit
};

// The symbols of the drawing, also drawn in its key: a saw cut's number in
// its disc centred at centre, and the grain arrow from its tail at from,
// scaled by the caption font's height.
void PaintSawMark(QPainter& painter, const QFont& saw, QPoint centre, const QString& text);
int SawMarkDiameter(const QFontMetrics& saw, const QString& text);
void PaintGrainArrow(QPainter& painter, QPoint from, int length, int captionHeight);

}  // namespace vornprint
