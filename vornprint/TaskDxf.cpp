/*
 * Draws the boards of a task's jobs side by side as one DXF text and writes it to a file. TaskDxf
 * goes over the jobs twice, first to measure the boards and then to draw them, since the gap
 * depends on the widest. For each job with a board, a JobDxf works out the boxes, the board and
 * the saw figures once, then sends outlines, captions and cut lines to the shared document.
 * BoardPlacement converts layout coordinates to drawing units on the way.
 */
#include "vornprint/TaskDxf.h"

#include <algorithm>
#include <system_error>

#include "contract/Bands.h"
#include "cutstats/BandTotals.h"
#include "cutstats/CutTree.h"
#include "platform/AtomicFile.h"
#include "vornprint/BandCode.h"

namespace vornprint {

namespace {

// Room between two boards, as a share of the widest board.
constexpr double kGapShare = 0.1;
// A job title's height, as a share of its board's shorter side.
constexpr double kTitleShare = 1.0 / 25;
// Glyph width over text height of the standard font, with some room.
constexpr double kGlyphWidth = 0.8;

// Null when the job's index points at no raw; hasBoard tests this before a JobDxf dereferences the
// result.
std::shared_ptr<kw::IRaw> rawOf(const kw::ITask& task, const kw::IJob& job) {
    const auto raws = task.Raws();
    const int32_t i = job.RawIndex();
    return i >= 0 && i < raws->Count() ? raws->Item(i) : nullptr;
}

// Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so "×", two bytes long,
// counts as one.
size_t codePoints(const std::string& utf8) {
    return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// One board of the drawing: layout coordinates (internal units, Y down from
// the board's top edge) to drawing units, the board placed at left.
class BoardPlacement {
public:
    BoardPlacement(const kw::ITask& task, int64_t left, const cutstats::Rect& board)
        : scale_(task.Scale()), left_(left), height_(board.ySize) {}

    double length(double internal) const { return internal / scale_; }
    // With a scale of 10, left 5000 and a board 20000 high, the layout point (1000, 0) becomes
    // (600, 2000). left is in internal units, so it is added before dividing.
    DxfPoint at(double x, double y) const { return {(left_ + x) / scale_, (height_ - y) / scale_}; }
    std::vector<DxfPoint> corners(const cutstats::Rect& r) const {
        return {at(r.x, static_cast<double>(r.bottom())), at(static_cast<double>(r.right()), static_cast<double>(r.bottom())),
                at(static_cast<double>(r.right()), r.y), at(r.x, r.y)};
    }
    DxfPoint centre(const cutstats::Rect& r) const { return at(r.x + r.xSize / 2.0, r.y + r.ySize / 2.0); }

private:
    double scale_;
    int64_t left_;
    int64_t height_;
};

// Lines of text centred in r, each as high as fits its width, at most
// maxHeight.
void caption(DxfDocument& dxf, const BoardPlacement& at, const cutstats::Rect& r, const std::vector<std::string>& lines,
             double maxHeight) {
    size_t longest = 1;
    for (const std::string& l : lines) longest = std::max(longest, codePoints(l));
    const double rows = static_cast<double>(lines.size());
    // Lines stand 1.5 heights apart. Three lines in a rectangle 90 wide and 110 high allow 110 /
    // 5.5 = 20 by height; a longest line of 10 characters allows 90 / 9 = 10 by width, so h is at
    // most 10.
    const double h = std::min({maxHeight, at.length(r.ySize) / (1.5 * rows + 1), at.length(r.xSize) / (kGlyphWidth * static_cast<double>(longest) + 1)});
    if (h <= 0) return;
    const DxfPoint c = at.centre(r);
    // Y grows upwards in the drawing, so the first line gets the largest offset: three lines with
    // h 10 lie at 15, 0 and -15.
    for (size_t i = 0; i < lines.size(); ++i)
        dxf.text(kDxfText, {c.x, c.y + 1.5 * h * ((rows - 1) / 2 - static_cast<double>(i))}, h, lines[i]);
}

class JobDxf {
public:
    // Members are initialised in the order of their declaration, and later ones use earlier ones:
    // boxes_ gives board_, which gives at_ and then title_. job_ and raw_ are plain references, so
    // the task has to keep those objects alive.
    JobDxf(DxfDocument& dxf, const kw::ITask& task, int32_t index, const cutstats::MinOffcut& min, int64_t left)
        : dxf_(dxf), task_(task), job_(*task.Jobs()->Item(index)), raw_(*rawOf(task, job_)),
          boxes_(cutstats::CutBoxes(job_)), board_(cutstats::BoardOf(raw_, boxes_)),
          saw_(cutstats::JobSawStats(task, index, min)), at_(task, left, board_),
          title_(at_.length(std::min(board_.xSize, board_.ySize)) * kTitleShare) {}

    void draw(const std::vector<std::string>& faults) const {
        dxf_.polyline(kDxfBoard, at_.corners(board_));
        std::string title = job_.Name() + " — " + raw_.Name() + " × " + std::to_string(job_.Repeat());
        const DxfPoint top = at_.at(board_.xSize / 2.0, 0);
        dxf_.text(kDxfText, {top.x, top.y + 1.5 * title_}, title_, title);
        // Faults stack upwards over the title: with title_ 40 the title sits 60 above the board's
        // top edge, the first fault 120, the second 180.
        for (size_t i = 0; i < faults.size(); ++i)
            dxf_.text(kDxfText, {top.x, top.y + 1.5 * title_ * static_cast<double>(i + 2)}, title_,
                      "NOT A CUTTING PLAN: " + faults[i], 1);
        trims();
        for (const cutstats::Rect& r : saw_.offcuts) {
            dxf_.polyline(kDxfOffcuts, at_.corners(r));
            caption(dxf_, at_, r, {"offcut " + size(r)}, title_ / 2);
        }
        for (size_t i = 0; i < boxes_.size(); ++i) part(i);
        cuts();
    }

private:
    std::string size(const cutstats::Rect& r) const {
        return cutstats::DisplayLength(task_, r.xSize) + " × " + cutstats::DisplayLength(task_, r.ySize);
    }

    void trims() const {
        const int32_t left = raw_.TrimLeft(), right = raw_.TrimRight(), top = raw_.TrimTop();
        const int32_t bottom = raw_.YSize() >= 0 ? raw_.TrimBottom() : 0;
        const int32_t w = board_.xSize, h = board_.ySize;
        // Side strips take the full height, top and bottom strips the full width, so they overlap
        // at the corners. A zero trim has no area and is skipped.
        for (const cutstats::Rect& r : {cutstats::Rect{0, 0, left, h}, cutstats::Rect{w - right, 0, right, h},
                                        cutstats::Rect{0, 0, w, top}, cutstats::Rect{0, h - bottom, w, bottom}})
            if (r.xSize > 0 && r.ySize > 0) dxf_.polyline(kDxfTrim, at_.corners(r));
    }

    void part(size_t i) const {
        const auto cut = job_.Cuts()->Item(static_cast<int32_t>(i));
        const auto p = task_.Parts()->Item(cut->PartIndex());
        // Box i is taken as the place of cut i, so boxes_ must keep the order of the job's cuts.
        const cutstats::Rect& r = boxes_[i];
        dxf_.polyline(kDxfParts, at_.corners(r));
        std::vector<std::string> lines{p->Mark()};
        if (!p->Name().empty()) lines.push_back(p->Name());
        lines.push_back(size(r));
        caption(dxf_, at_, r, lines, title_ / 2);
        bands(r, kw::CutBands(*p, cut->Direction()));
    }

    // A line just inside each banded edge, its band's letter a quarter along.
    void bands(const cutstats::Rect& r, const kw::EdgeBands& b) const {
        const double x0 = r.x, y0 = r.y, x1 = static_cast<double>(r.right()), y1 = static_cast<double>(r.bottom());
        // title_ is in drawing units and is scaled back to internal ones. With title_ 40 and a
        // scale of 10 that gives 100, but a part 4000 by 600 caps it at 600 / 8 = 75, and the
        // letter is 15 drawing units high. The cap keeps lines of opposite edges apart on narrow
        // parts.
        const double inset = std::min({title_ * task_.Scale() / 4, r.xSize / 8.0, r.ySize / 8.0});
        const double letter = at_.length(inset) * 2;
        const auto mark = [&](int32_t band, DxfPoint from, DxfPoint to, DxfPoint code) {
            if (band < 0) return;
            dxf_.line(kDxfBands, from, to);
            dxf_.text(kDxfBands, code, letter, BandCode(band));
        };
        const double qx = x0 + r.xSize / 4.0, qy = y0 + r.ySize / 4.0, in = 2.5 * inset;
        mark(b.top, at_.at(x0 + inset, y0 + inset), at_.at(x1 - inset, y0 + inset), at_.at(qx, y0 + in));
        mark(b.bottom, at_.at(x0 + inset, y1 - inset), at_.at(x1 - inset, y1 - inset), at_.at(qx, y1 - in));
        mark(b.left, at_.at(x0 + inset, y0 + inset), at_.at(x0 + inset, y1 - inset), at_.at(x0 + in, qy));
        mark(b.right, at_.at(x1 - inset, y0 + inset), at_.at(x1 - inset, y1 - inset), at_.at(x1 - in, qy));
    }

    // Each saw cut along the middle of its kerf, its number near where the
    // saw enters.
    void cuts() const {
        // A negative saw width counts as zero. With a width of 32, a cut at 1000 is drawn at 1016.
        const double half = std::max(0, raw_.CutWidth()) / 2.0;
        const double number = title_ / 2;
        int n = 0;
        for (const cutstats::SawCut& c : saw_.tree.cuts) {
            const double line = c.position + half;
            // The number stands 1.5 text heights in, but not past the middle: with number 20 and a
            // scale of 10 that is 300 on a cut 5000 long and 200 on one 400 long.
            const double entry = c.from + std::min(c.length() / 2.0, 1.5 * number * task_.Scale());
            if (c.acrossX) {
                dxf_.line(kDxfCuts, at_.at(line, c.from), at_.at(line, c.to));
                dxf_.text(kDxfCuts, at_.at(line, entry), number, std::to_string(++n), 1);
            } else {
                dxf_.line(kDxfCuts, at_.at(c.from, line), at_.at(c.to, line));
                dxf_.text(kDxfCuts, at_.at(entry, line), number, std::to_string(++n), 1);
            }
        }
    }

    DxfDocument& dxf_;
    const kw::ITask& task_;
    const kw::IJob& job_;
    const kw::IRaw& raw_;
    std::vector<cutstats::Rect> boxes_;
    cutstats::Rect board_;
    cutstats::JobSawFigures saw_;
    BoardPlacement at_;
    double title_;  // drawing units
};

// Both loops of TaskDxf skip jobs by this one test, so a job that is drawn has been measured and
// has a raw.
bool hasBoard(const kw::ITask& task, const kw::IJob& job) {
    return rawOf(task, job) && job.XSize() > 0 && job.YSize() > 0;
}

}  // namespace

DxfUnits DxfUnitsOf(const std::string& lengthUnit) {
    static const std::pair<double, DxfUnits> units[] = {
        {0.001, DxfUnits::Millimetres}, {0.01, DxfUnits::Centimetres}, {1.0, DxfUnits::Metres},
        {0.0254, DxfUnits::Inches},     {0.3048, DxfUnits::Feet},
    };
    const std::optional<double> metres = kw::MetresPerUnit(lengthUnit);
    // The comparison is exact, so a factor has to be the same double as in the table. A unit
    // without a factor matches none and ends as Unitless.
    for (const auto& [perUnit, code] : units)
        if (metres == perUnit) return code;
    return DxfUnits::Unitless;
}

std::string TaskDxf(const kw::ITask& task, const cutstats::MinOffcut& min, const std::vector<kw::JobFault>& faults) {
    DxfDocument dxf(DxfUnitsOf(task.LengthUnit()), {{kDxfBoard, 7}, {kDxfTrim, 8}, {kDxfParts, 5}, {kDxfOffcuts, 30},
                                                    {kDxfCuts, 1}, {kDxfText, 7}, {kDxfBands, 4}});
    const auto jobs = task.Jobs();
    std::vector<cutstats::Rect> boards(static_cast<size_t>(jobs->Count()));
    int32_t widest = 0;
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto job = jobs->Item(j);
        if (!hasBoard(task, *job)) continue;
        boards[static_cast<size_t>(j)] = cutstats::BoardOf(*rawOf(task, *job), cutstats::CutBoxes(*job));
        widest = std::max(widest, boards[static_cast<size_t>(j)].xSize);
    }
    // Boards 2000 and 3000 wide give a gap of 300, so the second starts at 2300. left is 64-bit
    // because many 32-bit widths can add up beyond 32 bits.
    const auto gap = static_cast<int64_t>(widest * kGapShare);
    int64_t left = 0;
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        // A skipped job takes no room, and its faults do not appear in the drawing.
        if (!hasBoard(task, *jobs->Item(j))) continue;
        std::vector<std::string> texts;
        for (const kw::JobFault& f : faults)
            if (f.job == j) texts.push_back(f.text);
        JobDxf(dxf, task, j, min, left).draw(texts);
        left += boards[static_cast<size_t>(j)].xSize + gap;
    }
    return dxf.str();
}

std::string WriteDxf(const kw::ITask& task, const cutstats::MinOffcut& min, const std::vector<kw::JobFault>& faults,
                     const std::string& path) {
    // Built outside the try, so an exception from making the drawing reaches the caller; only a
    // std::system_error from the writing becomes a message.
    const std::string text = TaskDxf(task, min, faults);
    try {
        kw::writeFileAtomically(path, text);
    } catch (const std::system_error& e) {
        return "Cannot write '" + path + "': " + e.what();
    }
    return {};
}

}  // namespace vornprint
