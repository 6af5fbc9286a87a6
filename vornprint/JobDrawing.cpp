#include "vornprint/JobDrawing.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

#include "cutstats/CutTree.h"
#include "vornprint/PartColours.h"
#include "vornprint/ReportPages.h"

namespace vornprint {

namespace {

constexpr int kMargin = 2;  // pixels between a text and its box
const QColor kSawInk(0xB0, 0x20, 0x20);
const QColor kTrimInk(0x50, 0x50, 0x50);

QString qs(const std::string& s) { return QString::fromStdString(s); }

QColor qColour(const Rgb& c) { return QColor(c.r, c.g, c.b); }

// The number's glyphs with a margin all round.
// A name of several words on two lines as even as they go; empty for a
// single word.
QStringList TwoLines(const QString& name, const QFontMetrics& fm) {
    QStringList best;
    int widest = 0;
    for (qsizetype at = name.indexOf(' '); at > 0; at = name.indexOf(' ', at + 1)) {
        const QString first = name.left(at), second = name.mid(at + 1).trimmed();
        if (second.isEmpty()) continue;
        const int w = std::max(fm.horizontalAdvance(first), fm.horizontalAdvance(second));
        if (best.isEmpty() || w < widest) {
            best = {first, second};
            widest = w;
        }
    }
    return best;
}

}  // namespace

// Nothing is smaller than 8 pt but the number of a part too small for an
// 8 pt number, which gets it in 6 pt.
JobFonts JobPageFonts() {
    return {ReportFont(14, true), ReportFont(8, true), ReportFont(6), ReportFont(8), ReportFont(8)};
}

vornedit::LayoutGeometry FitLayout(const kw::IJob& job, const QRect& area) {
    vornedit::LayoutGeometry g;
    g.Zoom = std::max(0.0, std::min((area.width() - 2) / static_cast<double>(job.XSize()),
                                    (area.height() - 2) / static_cast<double>(job.YSize())));
    g.W = area.width();
    g.H = static_cast<int>(std::lround(job.YSize() * g.Zoom)) + 2;
    g.CenterX = job.XSize() / 2;
    g.CenterY = job.YSize() / 2;
    return g;
}

TJobDrawing::TJobDrawing(const kw::ITask& task, const kw::IJob& job, const vornedit::LayoutGeometry& geometry,
                         const cutstats::JobSawFigures& saw, QPaintDevice& device, const JobFonts& fonts)
    : task_(task), job_(job), g_(geometry), saw_(saw), device_(device), fonts_(fonts),
      boxes_(cutstats::CutBoxes(job)) {
    const auto cuts = job.Cuts();
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const int32_t p = cuts->Item(i)->PartIndex();
        if (std::find(kinds_.begin(), kinds_.end(), p) == kinds_.end()) kinds_.push_back(p);
    }
    const QFontMetrics tiny(fonts_.tiny, &device_), caption(fonts_.caption, &device_);
    const auto parts = task.Parts();
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const QRect box = boxOf(boxes_[static_cast<size_t>(i)]);
        const auto part = parts->Item(cuts->Item(i)->PartIndex());
        const QString number = qs(part->Mark());
        const QString name = OneLine(qs(part->Name()));
        // The rule of the editor's drawing: no text outside its box.
        const bool numberFits = ChooseCutLabel(MeasureCanvas(fonts_.caption, device_), box.left(), box.top(),
                                               box.right() + 1, box.bottom() + 1, name.toStdString(),
                                               tiny.tightBoundingRect(number).size()) != CutLabel::None;
        const Labelling chosen = numberFits ? chooseLabel(box, number, name, sizesText(boxes_[static_cast<size_t>(i)]),
                                                          !part->DirYX())
                                            : Labelling{CutLabel::None, fonts_.tiny, {}};
        const auto& [label, font, lines] = chosen;
        numberFont_.push_back(font);
        lines_.push_back(lines);
        labels_.push_back(label);
        const QSize block = textBlock(static_cast<size_t>(i), *part);
        texts_.push_back(QRect(box.center() - QPoint(block.width() / 2, block.height() / 2), block));
        grain_.push_back(part->DirYX() ? std::nullopt : grainArrow(box, block));
        grainArrows_ = grainArrows_ || grain_.back().has_value();
        marks_.push_back(BandMarksOf(box, kw::CutBands(*part, cuts->Item(i)->Direction()),
                                     std::max(2, caption.height() / 4)));
        placeBandCodes(static_cast<size_t>(i), box);
    }
}

// The sizes matter most to the saw operator: they go with the name on one
// line, on two lines, or alone (the name then in the legend), below the
// number in the largest font that leaves room; only where none of these
// fits, the number alone. A part that may not turn takes the first of them
// that leaves room for its grain arrow too, else goes without the arrow.
// The lines keep clear of the box's corners, where the discs of the saw cuts
// along its edges sit.
TJobDrawing::Labelling TJobDrawing::chooseLabel(const QRect& box, const QString& number, const QString& name,
                                                const QString& sizes, bool grain) const {
    const QFontMetrics cm(fonts_.caption, &device_);
    const QString lastCut = QString::number(std::max<size_t>(1, saw_.tree.cuts.size()));
    const int corner = SawMarkDiameter(QFontMetrics(fonts_.saw, &device_), lastCut) / 2 + 1;
    std::vector<std::pair<CutLabel, QStringList>> layouts{{CutLabel::Caption, {name, sizes}}};
    if (const QStringList two = TwoLines(name, cm); !two.isEmpty())
        layouts.push_back({CutLabel::Caption, two + QStringList{sizes}});
    layouts.push_back({CutLabel::Sizes, {sizes}});
    layouts.push_back({CutLabel::Number, {}});
    std::optional<Labelling> first;
    for (const auto& [kind, lines] : layouts) {
        if (kind == CutLabel::Number && first) return *first;
        const auto font = numberFontFor(box, number, lines, lines.isEmpty() ? 0 : corner);
        if (!font) continue;
        const Labelling fit{kind, *font, lines};
        const QSize glyphs = QFontMetrics(*font, &device_).tightBoundingRect(number).size();
        if (!grain || grainArrow(box, blockOf(glyphs, lines))) return fit;
        if (!first) first = fit;
    }
    // The smallest number still fits within the editor's 1-pixel margins.
    return first.value_or(Labelling{CutLabel::Number, fonts_.tiny, {}});
}

// Each mark's letter beside its line, clear of the part's text, its grain
// arrow and the other marks.
void TJobDrawing::placeBandCodes(size_t cut, const QRect& box) {
    const QFontMetrics cm(fonts_.caption, &device_);
    std::vector<QRect> taken{texts_[cut]};
    if (const auto& arrow = grain_[cut]) {
        const int head = cm.height() / 3;
        taken.push_back(QRect(arrow->from - QPoint(0, head), QSize(arrow->length + 1, 2 * head + 1)));
    }
    for (const BandMark& m : marks_[cut]) taken.push_back(m.line);
    std::vector<PlacedCode> placed;
    for (const BandMark& m : marks_[cut]) {
        const QString code = QString::fromStdString(BandCode(m.band));
        const QSize size(cm.horizontalAdvance(code), cm.ascent());
        if (const auto at = BandCodePlace(box, m, size, kMargin, taken)) {
            placed.push_back({*at, code});
            taken.push_back(*at);
        }
    }
    codes_.push_back(std::move(placed));
}

std::vector<int32_t> TJobDrawing::BandsShown() const {
    std::vector<int32_t> bands;
    for (const auto& marks : marks_)
        for (const BandMark& m : marks)
            if (std::find(bands.begin(), bands.end(), m.band) == bands.end()) bands.push_back(m.band);
    std::sort(bands.begin(), bands.end());
    return bands;
}

// The size of the text centred in a cut's box: the number's glyphs and,
// with the caption, its two lines.
QSize TJobDrawing::textBlock(size_t cut, const kw::IPart& part) const {
    if (labels_[cut] == CutLabel::None) return {};
    return blockOf(QFontMetrics(numberFont_[cut], &device_).tightBoundingRect(qs(part.Mark())).size(), lines_[cut]);
}

QSize TJobDrawing::blockOf(QSize glyphs, const QStringList& lines) const {
    if (lines.isEmpty()) return glyphs;
    const QFontMetrics cm(fonts_.caption, &device_);
    int width = glyphs.width();
    for (const QString& line : lines) width = std::max(width, cm.horizontalAdvance(line));
    return {width, glyphs.height() + kMargin + static_cast<int>(lines.size()) * cm.height()};
}

// The largest number font with which the number and the lines below it fit
// the box with a margin all round, clear of a square of side corner in each
// of the box's corners; none where even the smallest does not.
std::optional<QFont> TJobDrawing::numberFontFor(const QRect& box, const QString& number, const QStringList& lines,
                                                int corner) const {
    for (const QFont& font : {fonts_.number, fonts_.small, fonts_.tiny}) {
        const QSize block = blockOf(QFontMetrics(font, &device_).tightBoundingRect(number).size(), lines) +
                            QSize(2 * kMargin, 2 * kMargin);
        if (block.width() <= box.width() && block.height() <= box.height() &&
            (block.width() + 2 * corner <= box.width() || block.height() + 2 * corner <= box.height()))
            return font;
    }
    return std::nullopt;
}

QString TJobDrawing::sizesText(const cutstats::Rect& r) const {
    return qs(cutstats::ShownLength(task_, r.xSize)) + " × " + qs(cutstats::ShownLength(task_, r.ySize));
}

// Where a part that may not turn shows the grain's direction, an arrow along
// X clear of its text: near the bottom of its box, else near the top, else
// left of the text; none where it fits nowhere.
std::optional<TJobDrawing::Arrow> TJobDrawing::grainArrow(const QRect& box, QSize text) const {
    const int h = QFontMetrics(fonts_.caption, &device_).height();
    if (box.width() <= 3 * h || box.height() <= 2 * h) return std::nullopt;
    const int head = h / 3;
    const QRect block(box.center() - QPoint(text.width() / 2, text.height() / 2), text);
    const QRect clear = block.adjusted(-kMargin - head, -kMargin - head, kMargin + head, kMargin + head);
    const int length = std::min(box.width() / 3, 4 * h);
    for (const int y : {box.bottom() - h, box.top() + h})
        if (y > clear.bottom() || y < clear.top()) return Arrow{QPoint(box.left() + h, y), length};
    const int tail = box.left() + h / 2, room = clear.left() - h / 2 - tail;
    if (room >= 3 * h / 2) return Arrow{QPoint(tail, box.center().y()), std::min(room, 4 * h)};
    return std::nullopt;
}

int TJobDrawing::colourOf(int32_t part) const {
    return static_cast<int>(std::find(kinds_.begin(), kinds_.end(), part) - kinds_.begin());
}

// The corners are sorted, so an axis that runs backwards on the screen still gives a valid box.
// QRect counts its right and bottom edges as inside, hence the - 1: screen edges 10 and 50 become
// 10 and 49, a width of 40.
QRect TJobDrawing::boxOf(const cutstats::Rect& r) const {
    const int left = g_.LayoutToScreenX(r.x), right = g_.LayoutToScreenX(static_cast<int32_t>(r.right()));
    const int top = g_.LayoutToScreenY(r.y), bottom = g_.LayoutToScreenY(static_cast<int32_t>(r.bottom()));
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                 QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
}

void TJobDrawing::Paint(QPainter& painter) const {
    painter.save();
    const auto raws = task_.Raws();
    const auto raw = raws->Item(job_.RawIndex());
    const cutstats::Rect board = cutstats::BoardOf(*raw, boxes_);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    painter.drawRect(boxOf(board));
    paintTrims(painter, board);
    paintOffcuts(painter);
    for (size_t i = 0; i < boxes_.size(); ++i) {
        paintPart(painter, i);
        paintBands(painter, i);
    }
    paintSawCuts(painter);
    painter.restore();
}

void TJobDrawing::paintPart(QPainter& painter, size_t cut) const {
    const auto c = job_.Cuts()->Item(static_cast<int32_t>(cut));
    const auto part = task_.Parts()->Item(c->PartIndex());
    const QRect box = boxOf(boxes_[cut]);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(qColour(KindColour(colourOf(c->PartIndex()))));
    painter.drawRect(box);

    const QFontMetrics cm(fonts_.caption, &device_);
    if (const auto& arrow = grain_[cut]) PaintGrainArrow(painter, arrow->from, arrow->length, cm.height());
    const CutLabel label = labels_[cut];
    if (label == CutLabel::None) return;
    const QFont& numberFont = numberFont_[cut];
    const QFontMetrics fm(numberFont, &device_);
    const QString text = qs(part->Mark());
    const QRect tight = fm.tightBoundingRect(text);
    const QStringList& lines = lines_[cut];
    const int captionHeight = lines.isEmpty() ? 0 : static_cast<int>(lines.size()) * cm.height() + kMargin;
    // The number's glyphs centred in the box (above the caption lines when shown).
    const QPoint centre = box.center();
    const int x = centre.x() - tight.width() / 2 - tight.left();
    const int y = centre.y() - (tight.height() + captionHeight) / 2 - tight.top();
    painter.setPen(Qt::black);
    painter.setFont(numberFont);
    painter.drawText(x, y, text);
    painter.setFont(fonts_.caption);
    int top = y + tight.bottom() + kMargin;
    for (const QString& line : lines) {
        painter.drawText(QRect(box.left(), top, box.width(), cm.height()), Qt::AlignHCenter | Qt::AlignTop, line);
        top += cm.height();
    }
}

// The strips trimmed off the board's edges, hatched: no part lies there.
// Each hatching line is cut to its strip by hand rather than by a clip
// region, which the SVG generator does not keep.
void TJobDrawing::paintTrims(QPainter& painter, const cutstats::Rect& board) const {
    const auto raw = task_.Raws()->Item(job_.RawIndex());
    const int32_t left = raw->TrimLeft(), right = raw->TrimRight(), top = raw->TrimTop();
    const int32_t bottom = raw->YSize() >= 0 ? raw->TrimBottom() : 0;
    const int step = std::max(4, QFontMetrics(fonts_.caption, &device_).height() / 5);
    painter.save();
    painter.setPen(QPen(kTrimInk, std::max(1, step / 4)));
    for (const cutstats::Rect& r : {cutstats::Rect{0, 0, left, board.ySize},
                                    cutstats::Rect{board.xSize - right, 0, right, board.ySize},
                                    cutstats::Rect{0, 0, board.xSize, top},
                                    cutstats::Rect{0, board.ySize - bottom, board.xSize, bottom}}) {
        if (r.xSize <= 0 || r.ySize <= 0) continue;
        const QRect strip = boxOf(r).adjusted(0, 0, 1, 1);
        painter.fillRect(strip, QColor(0xD8, 0xD8, 0xD8));
        // Lines x + y = k on one grid, so that the strips' hatching meets
        // at the corners.
        const int x0 = strip.left(), x1 = strip.right() + 1, y0 = strip.top(), y1 = strip.bottom() + 1;
        for (int k = (x0 + y0) / step * step; k <= x1 + y1; k += step) {
            const int from = std::max(x0, k - y1), to = std::min(x1, k - y0);
            if (from < to) painter.drawLine(from, k - from, to, k - to);
        }
    }
    painter.restore();
}

void TJobDrawing::paintBands(QPainter& painter, size_t cut) const {
    for (const BandMark& m : marks_[cut]) painter.fillRect(m.line, BandInk());
    painter.setFont(fonts_.caption);
    painter.setPen(BandInk());
    const QFontMetrics cm(fonts_.caption, &device_);
    for (const PlacedCode& c : codes_[cut])
        painter.drawText(c.place.left(), c.place.top() + cm.ascent(), c.code);
}

void PaintGrainArrow(QPainter& painter, QPoint from, int length, int captionHeight) {
    const QPoint tip = from + QPoint(length, 0);
    const int head = captionHeight / 3;
    painter.setPen(QPen(Qt::black, std::max(1, captionHeight / 10)));
    painter.drawLine(from, tip);
    painter.drawLine(tip, tip + QPoint(-head, -head));
    painter.drawLine(tip, tip + QPoint(-head, head));
}

int SawMarkDiameter(const QFontMetrics& saw, const QString& text) {
    return std::max(saw.horizontalAdvance(text), saw.ascent()) + 2 * kMargin;
}

void PaintSawMark(QPainter& painter, const QFont& saw, QPoint centre, const QString& text) {
    const int d = SawMarkDiameter(QFontMetrics(saw, painter.device()), text);
    const QRect disc(centre.x() - d / 2, centre.y() - d / 2, d, d);
    painter.setFont(saw);
    painter.setPen(QPen(kSawInk, 0));
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc);
    painter.drawText(disc, Qt::AlignCenter, text);
}

void TJobDrawing::paintSawCuts(QPainter& painter) const {
    const auto raw = task_.Raws()->Item(job_.RawIndex());
    const int32_t half = std::max(0, raw->CutWidth()) / 2;
    const QFontMetrics sm(fonts_.saw, &device_);
    std::vector<QRect> discs;
    int n = 0;
    for (const cutstats::SawCut& c : saw_.tree.cuts) {
        ++n;
        QPoint a, b;
        if (c.acrossX) {
            const int x = g_.LayoutToScreenX(c.position + half);
            a = QPoint(x, g_.LayoutToScreenY(c.from));
            b = QPoint(x, g_.LayoutToScreenY(c.to));
        } else {
            const int y = g_.LayoutToScreenY(c.position + half);
            a = QPoint(g_.LayoutToScreenX(c.from), y);
            b = QPoint(g_.LayoutToScreenX(c.to), y);
        }
        painter.setPen(QPen(kSawInk, std::max(1, sm.height() / 12), Qt::DashLine));
        painter.drawLine(a, b);
        const QString text = QString::number(n);
        const QPoint at = sawMarkPlace(a, b, SawMarkDiameter(sm, text), discs);
        PaintSawMark(painter, fonts_.saw, at, text);
    }
}

// A saw cut's number sits in its disc on the cut, as near where the saw
// enters (a) as it goes without covering a part's text or an earlier disc;
// where no place on the cut is free of both, one just beside it; else the
// nearest clear of the earlier discs, on the cut or beside it; else the one
// farthest from them, so that the discs cover one another's numbers only
// where nothing else is left. Adds the disc to discs.
QPoint TJobDrawing::sawMarkPlace(QPoint a, QPoint b, int d, std::vector<QRect>& discs) const {
    const int length = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    const QPoint along = length > 0 ? (b - a) / length : QPoint();
    const auto discAt = [d](QPoint c) { return QRect(c.x() - d / 2, c.y() - d / 2, d, d).adjusted(-1, -1, 1, 1); };
    const auto hits = [](const QRect& r) { return [&r](const QRect& o) { return !o.isEmpty() && o.intersects(r); }; };
    const auto clearOfDiscs = [&](const QRect& r) { return std::none_of(discs.begin(), discs.end(), hits(r)); };
    const auto free = [&](const QRect& r) {
        const auto hitsCode = [&](const std::vector<PlacedCode>& codes) {
            return std::any_of(codes.begin(), codes.end(), [&](const PlacedCode& c) { return hits(r)(c.place); });
        };
        return std::none_of(texts_.begin(), texts_.end(), hits(r)) && clearOfDiscs(r) &&
               std::none_of(codes_.begin(), codes_.end(), hitsCode);
    };
    // A cut shorter than a disc has its disc anywhere from end to end.
    const int inset = length >= d + 2 ? d / 2 + 1 : 0;
    std::vector<QPoint> places;
    for (int t = inset; t <= length - inset; t += std::max(1, d / 3)) places.push_back(a + along * t);
    if (const QPoint last = a + along * (length - inset); places.back() != last) places.push_back(last);
    const auto firstWhere = [&](const auto& ok) {
        return std::find_if(places.begin(), places.end(), [&](QPoint p) { return ok(discAt(p)); });
    };
    // Where every place touches an earlier disc: the one farthest from them.
    const auto roomiest = [&] {
        const auto nearest = [&](QPoint p) {
            int n = std::numeric_limits<int>::max();
            for (const QRect& o : discs) n = std::min(n, (o.center() - p).manhattanLength());
            return n;
        };
        return *std::max_element(places.begin(), places.end(),
                                 [&](QPoint l, QPoint r) { return nearest(l) < nearest(r); });
    };
    // Short cuts side by side: rather than on another number, the disc goes
    // just beside its cut.
    const QPoint across(-along.y(), along.x());
    std::vector<QPoint> beside;
    for (int off = d; off <= 3 * d; off += d / 2)
        for (const QPoint p : places)
            for (const int side : {1, -1}) beside.push_back(p + across * (side * off));
    const auto firstBeside = [&](const auto& ok) {
        return std::find_if(beside.begin(), beside.end(), [&](QPoint p) { return ok(discAt(p)); });
    };
    QPoint place;
    if (const auto it = firstWhere(free); it != places.end()) place = *it;
    else if (const auto off = firstBeside(free); off != beside.end()) place = *off;
    else if (const auto clear = firstWhere(clearOfDiscs); clear != places.end()) place = *clear;
    else if (const auto offClear = firstBeside(clearOfDiscs); offClear != beside.end()) place = *offClear;
    else place = roomiest();
    discs.push_back(discAt(place));
    return place;
}

void TJobDrawing::paintOffcuts(QPainter& painter) const {
    const QFontMetrics cm(fonts_.caption, &device_);
    painter.setFont(fonts_.caption);
    for (const cutstats::Rect& r : saw_.offcuts) {
        const QRect box = boxOf(r).adjusted(kMargin, kMargin, -kMargin, -kMargin);
        painter.setPen(QPen(Qt::darkGray, std::max(1, cm.height() / 8), Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        const QString text = QCoreApplication::translate("vornprint", "offcut %1 × %2")
                                 .arg(QString::fromStdString(cutstats::ShownLength(task_, r.xSize)),
                                      QString::fromStdString(cutstats::ShownLength(task_, r.ySize)));
        if (cm.horizontalAdvance(text) + 2 * kMargin <= box.width() && cm.height() + 2 * kMargin <= box.height()) {
            painter.setPen(Qt::darkGray);
            painter.drawText(box, Qt::AlignCenter, text);
        }
    }
}

}  // namespace vornprint
