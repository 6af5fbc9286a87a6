/*
 * Renders each job of a task as an SVG in memory and writes it to a numbered file of its own.
 * WriteJobSvgs makes one JobPicture per job: the constructor gathers the heading lines, then
 * render() measures heading, drawing and legend before it paints them from top to bottom. The
 * generator is both the paint target and the device fonts are measured against, so the measured
 * heights agree with the painted ones.
 */
#include "vornprint/JobSvg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <system_error>

#include "i18n/Translations.h"
#include "platform/AtomicFile.h"
#include "vornprint/JobDrawing.h"
#include "vornprint/JobLegend.h"
#include "vornprint/ReportPages.h"

namespace vornprint {

namespace {

// The picture is as wide as a landscape A4 page at the resolution of
// screens, so that the job page's fonts keep their proportions.
constexpr int kDpi = 96;
constexpr int kWidth = 1123;
constexpr int kMargin = 24;
// A job much longer in Y than in X is drawn at most this high.
constexpr int kMaxHeight = 2 * kWidth;

QString qs(const std::string& s) { return QString::fromStdString(s); }

QString length(const kw::ITask& task, int32_t v) { return qs(cutstats::DisplayLength(task, v)); }

// Null when the job's index lies outside the list of boards; the heading and render() take that as
// a job without a board.
std::shared_ptr<kw::IRaw> rawOf(const kw::ITask& task, const kw::IJob& job) {
    const auto raws = task.Raws();
    const int32_t i = job.RawIndex();
    return i >= 0 && i < raws->Count() ? raws->Item(i) : nullptr;
}

struct Line {
    QString text;
    QFont font;
    QColor ink;
};

class JobPicture {
public:
    JobPicture(const kw::ITask& task, int32_t index, const cutstats::MinOffcut& min, QStringList faults)
        : task_(task), job_(*task.Jobs()->Item(index)), raw_(rawOf(task, job_)),
          saw_(cutstats::JobSawStats(task, index, min)) {
        // Set before any font is measured, because points become pixels by this resolution: at 96
        // dpi, 9 points are 12 pixels.
        svg_.setResolution(kDpi);
        for (const QString& f : faults)
            heading_.push_back({QCoreApplication::translate("vornprint::TReport", "NOT A CUTTING PLAN: %1").arg(f), ReportFont(11, true), QColor(0xc00000)});
        heading_.push_back({qs(job_.Name()) + (raw_ ? " — " + qs(raw_->Name()) : QString()), ReportFont(12, true),
                            Qt::black});
        const QString unit = task.LengthUnit().empty() ? QString() : " " + qs(task.LengthUnit());
        // The four texts go in together, which leaves %5 as the lowest marker for the number of
        // boards.
        heading_.push_back({raw_ ? QCoreApplication::translate("vornprint", "Board %1 × %2 × %3%4, × %5 boards")
                                       .arg(length(task, raw_->XSize()), length(task, raw_->YSize()),
                                            length(task, raw_->ZSize()), unit)
                                       .arg(job_.Repeat())
                                 : QCoreApplication::translate("vornprint::TReport", "No board is laid out in this job."),
                            ReportFont(9), Qt::black});
    }

    QByteArray render() {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        svg_.setOutputDevice(&buffer);
        // The generator writes the title as it is given, unescaped.
        svg_.setTitle(qs(job_.Name()).toHtmlEscaped());
        svg_.setDescription(QCoreApplication::translate("vornprint", "Cutting plan"));
        int y = kMargin;
        for (const Line& l : heading_) y += QFontMetrics(l.font, &svg_).height();
        const int top = y + kMargin / 2;
        // Without a board or with an empty layout the picture is the heading alone, and nothing
        // below asks for a geometry.
        const bool drawn = raw_ && job_.XSize() > 0 && job_.YSize() > 0;
        std::optional<TJobDrawing> drawing;
        vornedit::LayoutGeometry g;
        int legendHeight = 0;
        if (drawn) {
            // The height given is an upper limit; the positions below go by g.H, the height the
            // layout really takes.
            g = FitLayout(job_, QRect(kMargin, top, kWidth - 2 * kMargin, kMaxHeight));
            drawing.emplace(task_, job_, g, saw_, svg_, JobPageFonts());
            // Has to be stored before legendRect() is called, which measures the member legend_
            // and not an argument.
            legend_ = LabelCuts(task_, job_, g, svg_, JobPageFonts(), saw_).legend(task_);
            if (!legend_.isEmpty()) legendHeight = kMargin / 2 + legendRect(top + g.H).height();
        }
        // For 40 pixels of heading and no drawing, y ends at 64, top is 76 and the height 100.
        const int height = top + (drawn ? g.H : 0) + legendHeight + kMargin;
        // The generator takes its size only while no painter is active on it, which is why
        // everything is measured before the painter starts.
        svg_.setSize(QSize(kWidth, height));
        svg_.setViewBox(QRect(0, 0, kWidth, height));
        QPainter painter(&svg_);
        painter.fillRect(QRect(0, 0, kWidth, height), Qt::white);
        y = kMargin;
        for (const Line& l : heading_) y = write(painter, l, y);
        if (drawing) {
            // The drawing paints from (0, 0), so the origin is moved for it and put back, as the
            // legend's place is in picture coordinates.
            painter.save();
            painter.translate(kMargin, top);
            drawing->Paint(painter);
            painter.restore();
            painter.setFont(legendFont_);
            painter.setPen(Qt::black);
            painter.drawText(legendRect(top + g.H), kLegendFlags, legend_);
        }
        // The generator completes the document in the buffer when painting ends, so the buffer can
        // be read only after this.
        painter.end();
        // A viewer without the font the generator names falls back to its
        // own sans-serif face instead of a serif one.
        return QString::fromUtf8(buffer.data())
            .replace(QRegularExpression(R"re(font-family="([^"]*)")re"), R"re(font-family="\1, sans-serif")re")
            .toUtf8();
    }

private:
    static constexpr int kLegendFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

    // Where the legend goes below the drawing ending at y.
    QRect legendRect(int y) const {
        // The height here is just room to wrap in; the rectangle returned is as high as the
        // wrapped text. Measuring and painting both come through here with the same flags, so the
        // lines break alike.
        const QRect room(kMargin, y + kMargin / 2, kWidth - 2 * kMargin, kMaxHeight);
        return QFontMetrics(legendFont_, &svg_).boundingRect(room, kLegendFlags, legend_);
    }

    // Draws one heading line with its top at y, cut to the width between the margins, and returns
    // the top of the next. The step is the same font height that render() adds up to find where
    // the drawing begins.
    int write(QPainter& painter, const Line& l, int y) const {
        const QFontMetrics fm(l.font, &svg_);
        painter.setFont(l.font);
        painter.setPen(l.ink);
        painter.drawText(kMargin, y + fm.ascent(), fm.elidedText(l.text, Qt::ElideRight, kWidth - 2 * kMargin));
        return y + fm.height();
    }

    // Members are initialised in this order: raw_ is looked up through job_, so job_ must stay
    // declared before it.
    const kw::ITask& task_;
    const kw::IJob& job_;
    std::shared_ptr<kw::IRaw> raw_;
    cutstats::JobSawFigures saw_;
    QSvgGenerator svg_;
    std::vector<Line> heading_;
    QString legend_;
    QFont legendFont_ = ReportFont(8);
};

}  // namespace

QString JobSvgPath(const QString& path, int32_t job) {
    // Only the last suffix is split off: "out/plan.v2.svg" gives "out/plan.v2-1.svg" for job 0. A
    // path without a slash gets an empty folder, as lastIndexOf() returns -1.
    const QFileInfo file(path);
    const QString folder = path.left(path.lastIndexOf('/') + 1);
    return folder + file.completeBaseName() + "-" + QString::number(job + 1) + "." + file.suffix();
}

std::string WriteJobSvgs(const kw::ITask& task, const cutstats::MinOffcut& min, const std::vector<kw::JobFault>& faults,
                         const QString& path) {
    for (int32_t j = 0; j < task.Jobs()->Count(); ++j) {
        QStringList texts;
        for (const kw::JobFault& f : faults)
            if (f.job == j) texts << kw::translated(f.message);
        const QByteArray data = JobPicture(task, j, min, texts).render();
        const std::string file = QFile::encodeName(JobSvgPath(path, j)).toStdString();
        // The first file that cannot be written ends the run; those of earlier jobs stay in place.
        // Exceptions other than system_error pass on to the caller.
        try {
            kw::writeFileAtomically(file, data.toStdString());
        } catch (const std::system_error& e) {
            return QCoreApplication::translate("vornprint", "Cannot write '%1': %2")
                .arg(qs(file), QString::fromUtf8(e.what()))
                .toStdString();
        }
    }
    return {};
}

}  // namespace vornprint
