#include "vornprint/Report.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <map>
#include <system_error>

#include "platform/AtomicFile.h"

#include "contract/Material.h"
#include "vornedit/control/GridCells.h"
#include "vornedit/control/LayoutDrawing.h"
#include "vornedit/control/QtCanvas.h"
#include "vornedit/dialogs/Unit2.h"
#include "vornedit/logic/Common.h"
#include "platform/SettingsStore.h"
#include "vornprint/ReportPages.h"

namespace vornprint {

namespace {

// Type sizes in points; nothing on a page is smaller than 6 pt.
constexpr double kTitlePt = 14;
constexpr double kHeadingPt = 11;
constexpr double kJobTitlePt = 12;
constexpr double kTextPt = 9;
constexpr double kTablePt = 8;
constexpr double kLayoutPt = 7;
constexpr double kNumberPt = 6;
constexpr double kGapPt = 6;
// The layout keeps at least this share of a job page; a longer parts table
// goes on to further pages.
constexpr double kMinLayoutShare = 0.4;
constexpr int kLegendRounds = 6;

QString qs(const std::string& s) { return QString::fromStdString(s); }

QString length(const kw::ITask& task, int32_t v) {
    return qs(vornedit::FormatLength(v < 0 ? -1.0 : task.ToDisplay(v), task.Decimals()));
}

QString percent(double rate) { return qs(vornedit::FormatFixed(rate * 100, 2)) + "%"; }

QPageLayout::Orientation orientationOf(const kw::IJob& job) {
    return job.XSize() > job.YSize() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The raw a job is laid on, or null.
std::shared_ptr<kw::IRaw> rawOf(const kw::ITask& task, const kw::IJob& job) {
    const auto raws = task.Raws();
    const int32_t i = job.RawIndex();
    return i >= 0 && i < raws->Count() ? raws->Item(i) : nullptr;
}

bool hasLayout(const kw::ITask& task, const kw::IJob& job) {
    return rawOf(task, job) && job.XSize() > 0 && job.YSize() > 0;
}

// A cut's caption; a cut without its own shows its part's name.
std::string captionOf(const kw::ITask& task, const kw::ICut& cut) {
    const std::string c = cut.Caption();
    return c.empty() ? task.Parts()->Item(cut.PartIndex())->Name() : c;
}

// The layout fitted into area, as large as it goes; the height shrinks to
// the layout's own.
vornedit::LayoutGeometry fitGeometry(const kw::IJob& job, const QRect& area) {
    vornedit::LayoutGeometry g;
    g.Zoom = std::max(0.0, std::min((area.width() - 2) / static_cast<double>(job.XSize()),
                                    (area.height() - 2) / static_cast<double>(job.YSize())));
    g.W = area.width();
    g.H = static_cast<int>(std::lround(job.YSize() * g.Zoom)) + 2;
    g.CenterX = job.XSize() / 2;
    g.CenterY = job.YSize() / 2;
    return g;
}

struct BoxCorners {
    int left, top, right, bottom;
};

BoxCorners cornersOf(const vornedit::LayoutGeometry& g, const kw::ICut& c) {
    return {g.LayoutToScreenX(c.X()), g.LayoutToScreenY(c.Y()), g.LayoutToScreenX(c.X() + c.XSize()),
            g.LayoutToScreenY(c.Y() + c.YSize())};
}

// The labels of one job's cuts at one scale, with the numbers given to
// parts whose caption does not fit.
struct JobLabelling {
    std::vector<CutLabel> labels;        // per cut
    std::map<int32_t, int> partNumbers;  // part index -> number
    std::vector<int32_t> numberedParts;  // in number order

    QString legend(const kw::ITask& task) const {
        QStringList entries;
        for (size_t i = 0; i < numberedParts.size(); ++i)
            entries << QString("%1 = %2").arg(i + 1).arg(
                           qs(task.Parts()->Item(numberedParts[i])->Name()));
        return entries.isEmpty() ? QString() : "Numbers in the drawing: " + entries.join(";  ");
    }
};

struct LabelFonts {
    QFont caption;  // the layout's texts
    QFont number;
};

LabelFonts labelFonts(const TPageWriter& pages) {
    return {pages.font(kLayoutPt), pages.font(kNumberPt)};
}

JobLabelling labelCuts(const kw::ITask& task, const kw::IJob& job,
                       const vornedit::LayoutGeometry& g, QPaintDevice& device,
                       const LabelFonts& fonts) {
    const MeasureCanvas canvas(fonts.caption, device);
    const QFontMetrics numbers(fonts.number, &device);
    JobLabelling out;
    const auto cuts = job.Cuts();
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const auto c = cuts->Item(i);
        // Group members are not drawn on their own: their leader's box stands
        // for the group.
        if (c->GroupRole() == vornedit::kGroupMember) {
            out.labels.push_back(CutLabel::None);
            continue;
        }
        const auto known = out.partNumbers.find(c->PartIndex());
        const int number = known != out.partNumbers.end()
                               ? known->second
                               : static_cast<int>(out.numberedParts.size()) + 1;
        const BoxCorners b = cornersOf(g, *c);
        const CutLabel label =
            ChooseCutLabel(canvas, b.left, b.top, b.right, b.bottom, captionOf(task, *c),
                           numbers.tightBoundingRect(QString::number(number)).size());
        if (label == CutLabel::Number && known == out.partNumbers.end()) {
            out.partNumbers[c->PartIndex()] = number;
            out.numberedParts.push_back(c->PartIndex());
        }
        out.labels.push_back(label);
    }
    return out;
}

// Rows of a job's parts table, parts in the order they first appear.
struct PartRow {
    int32_t part;
    int perBoard;
};

std::vector<PartRow> partRowsOf(const kw::IJob& job) {
    std::vector<PartRow> rows;
    const auto cuts = job.Cuts();
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const int32_t p = cuts->Item(i)->PartIndex();
        const auto it =
            std::find_if(rows.begin(), rows.end(), [p](const PartRow& r) { return r.part == p; });
        if (it == rows.end())
            rows.push_back({p, 1});
        else
            ++it->perBoard;
    }
    return rows;
}

std::vector<TableColumn> partColumns(const kw::ITask& task) {
    const QString unit = task.LengthUnit().empty() ? QString() : " (" + qs(task.LengthUnit()) + ")";
    return {{"No.", 2, Qt::AlignRight},
            {"Part", 8, Qt::AlignLeft},
            {"Material", 6, Qt::AlignLeft},
            {"X size" + unit, 4, Qt::AlignRight},
            {"Y size" + unit, 4, Qt::AlignRight},
            {"Per board", 3, Qt::AlignRight},
            {"In all", 3, Qt::AlignRight}};
}

std::vector<QStringList> partTable(const kw::ITask& task, const kw::IJob& job,
                                   const JobLabelling& labelling) {
    std::vector<QStringList> rows;
    const auto parts = task.Parts();
    for (const PartRow& r : partRowsOf(job)) {
        const auto p = parts->Item(r.part);
        const auto n = labelling.partNumbers.find(r.part);
        rows.push_back({n == labelling.partNumbers.end() ? QString() : QString::number(n->second),
                        qs(p->Name()), qs(kw::TrimBlanks(p->Spec())), length(task, p->XSize()),
                        length(task, p->YSize()),
                        QString::number(r.perBoard),
                        QString::number(static_cast<int64_t>(r.perBoard) * job.Repeat())});
    }
    return rows;
}

// How the rest of a job page below its heading is shared: the layout as
// large as it goes, then the legend and as many rows of the parts table as
// fit while the layout keeps its minimum share. A smaller layout may need
// more numbers and so a longer legend; the division is repeated until the
// legend fits the room kept for it.
struct JobPlan {
    QRect area;
    vornedit::LayoutGeometry geometry;
    JobLabelling labelling;
    QString legend;
    int legendHeight = 0;
};

JobPlan planJob(const TPageWriter& pages, QPaintDevice& device, const kw::ITask& task,
                const kw::IJob& job, size_t tableRows) {
    const QRect body = pages.body();
    const int avail = body.bottom() - pages.y;
    const int gap = pages.px(kGapPt);
    const QFont tableFont = pages.font(kTablePt);
    const int rh = pages.rowHeight(tableFont);
    const QFont legendFont = pages.font(kTablePt);
    const LabelFonts fonts = labelFonts(pages);
    JobPlan plan;
    int legendRoom = 0;
    for (int round = 0; round < kLegendRounds; ++round) {
        const int minLayout = static_cast<int>(avail * kMinLayoutShare);
        const int rowsRoom = std::max(0, avail - minLayout - legendRoom - 2 * gap) / rh - 1;
        const int rows = std::clamp(rowsRoom, 0, static_cast<int>(tableRows));
        const int tableHeight = tableRows == 0 || rows == 0 ? 0 : (rows + 1) * rh;
        plan.area = QRect(body.left(), pages.y, body.width(),
                          std::max(1, avail - legendRoom - tableHeight - 2 * gap));
        plan.geometry = fitGeometry(job, plan.area);
        plan.labelling = labelCuts(task, job, plan.geometry, device, fonts);
        plan.legend = plan.labelling.legend(task);
        plan.legendHeight = plan.legend.isEmpty() ? 0 : pages.wrappedHeight(plan.legend, legendFont);
        if (plan.legendHeight <= legendRoom) break;
        legendRoom = plan.legendHeight;
    }
    return plan;
}

// Draws the job's layout with the editor's drawing in print mode: every cut
// with its sizes, captions where they fit, numbers where only they fit.
void drawJob(QPainter& painter, QPaintDevice& device, const kw::ITask& task, int32_t jobIndex,
             const JobPlan& plan, const LabelFonts& fonts) {
    // The drawing reads captions and flags from the task; a copy carries the
    // printed ones, so the task itself stays as loaded.
    const auto work = kw::CoTask::Create();
    work->Assign(task);
    work->setViewMode(0);
    work->setShowSizes(true);
    work->setShowCaptions(true);
    const auto job = work->Jobs()->Item(jobIndex);
    const auto cuts = job->Cuts();
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        const auto c = cuts->Item(i);
        c->setSelected(0);
        const bool captioned = plan.labelling.labels[static_cast<size_t>(i)] == CutLabel::Caption;
        c->setCaption(captioned ? captionOf(task, *c) : std::string());
    }
    const vornedit::TLogicEdit idle{};
    const vornedit::LayoutScene scene{*work, *rawOf(*work, *job), *job, idle, plan.geometry, 0, 0};

    painter.save();
    painter.translate(plan.area.topLeft());
    painter.setFont(fonts.caption);
    vornedit::QtCanvas canvas(painter);
    vornedit::DrawLayout(canvas, scene);

    painter.setFont(fonts.number);
    painter.setPen(Qt::black);
    const QFontMetrics fm(fonts.number, &device);
    for (int32_t i = 0; i < cuts->Count(); ++i) {
        if (plan.labelling.labels[static_cast<size_t>(i)] != CutLabel::Number) continue;
        const auto c = cuts->Item(i);
        const QString text = QString::number(plan.labelling.partNumbers.at(c->PartIndex()));
        const QRect tight = fm.tightBoundingRect(text);
        const BoxCorners b = cornersOf(plan.geometry, *c);
        const int left = std::min(b.left, b.right), right = std::max(b.left, b.right);
        const int top = std::min(b.top, b.bottom), bottom = std::max(b.top, b.bottom);
        // Centred in its box: the choice of the label left a margin around it.
        const int x = (left + right - tight.width()) / 2 - tight.left();
        const int y = (top + bottom - tight.height()) / 2 - tight.top();
        painter.drawText(x, y, text);
    }
    painter.restore();
}

std::vector<TableColumn> rawColumns() {
    return {{"No.", 2, Qt::AlignRight},      {"Raw No.", 3, Qt::AlignHCenter},
            {"Raw Type", 3, Qt::AlignLeft},  {"Raw Spec", 6, Qt::AlignLeft},
            {"Raw Name", 6, Qt::AlignLeft},  {"XSize", 4, Qt::AlignRight},
            {"YSize", 4, Qt::AlignRight},    {"ZSize", 3, Qt::AlignRight},
            {"Number", 3, Qt::AlignRight}};
}

std::vector<TableColumn> jobColumns() {
    return {{"No.", 2, Qt::AlignRight},    {"Job", 6, Qt::AlignLeft},
            {"Raw", 8, Qt::AlignLeft},     {"Board", 6, Qt::AlignRight},
            {"Boards", 3, Qt::AlignRight}, {"Job rate", 4, Qt::AlignRight}};
}

// A heading and a table that goes on over as many portrait pages as needed.
void flowTable(TPageWriter& pages, const QString& heading, const std::vector<TableColumn>& columns,
               const std::vector<QStringList>& rows) {
    const QFont headingFont = pages.font(kHeadingPt, true);
    const QFont tableFont = pages.font(kTablePt);
    pages.skip(kGapPt);
    const int needed = pages.metrics(headingFont).lineSpacing() + pages.tableHeight(1, tableFont);
    if (pages.y + needed > pages.body().bottom()) pages.startPage(QPageLayout::Portrait);
    pages.textLine(heading, headingFont);
    if (rows.empty()) {
        pages.textLine("None", pages.font(kTextPt));
        return;
    }
    size_t next = pages.table(columns, rows, 0, tableFont, pages.body().bottom());
    while (next < rows.size()) {
        pages.startPage(QPageLayout::Portrait);
        pages.textLine(heading + " (continued)", headingFont);
        const size_t after = pages.table(columns, rows, next, tableFont, pages.body().bottom());
        if (after == next) break;  // not even one row fits a page
        next = after;
    }
}

// "Saw cuts: 9, cut length 9000 mm" under the label given.
QString sawLine(const kw::ITask& task, const QString& label, const cutstats::SawFigures& f) {
    const QString unit = task.LengthUnit().empty() ? QString() : " " + qs(task.LengthUnit());
    return QString("%1: %2, cut length %3%4%5")
        .arg(label)
        .arg(f.cutCount)
        .arg(qs(cutstats::DisplayLength(task, f.cutLength)), unit,
             f.guillotine ? QString() : QString(" (a layout is not cut through straight)"));
}

QString offcutLine(const kw::ITask& task, const cutstats::SawFigures& f, const cutstats::MinOffcut& min) {
    const QString list = qs(cutstats::OffcutList(task, f.offcuts));
    return QString("Offcuts of at least %1 × %2: %3")
        .arg(qs(cutstats::DisplayLength(task, min.length)), qs(cutstats::DisplayLength(task, min.width)),
             list.isEmpty() ? QString("none") : list);
}

// The job's heading: its name with the board's material and thickness, then
// raw, board size and repeat; on its first page (saw given) the saw figures
// per board and in all.
void jobHeading(TPageWriter& pages, const kw::ITask& task, const kw::IJob& job,
                const cutstats::JobSawFigures* saw, const cutstats::MinOffcut& min,
                const QString& suffix = {}) {
    const auto raw = rawOf(task, job);
    const QString unit = task.LengthUnit().empty() ? QString() : " " + qs(task.LengthUnit());
    QString title = qs(job.Name()) + suffix;
    if (raw) {
        const QString spec = qs(kw::TrimBlanks(raw->Spec()));
        title += " — " + (spec.isEmpty() ? QString() : spec + ", ") + length(task, raw->ZSize()) +
                 unit + " thick";
    }
    pages.textLine(title, pages.font(kJobTitlePt, true));
    const QString rawText =
        raw ? QString("Raw %1: %2, %3 × %4 × %5%6")
                  .arg(job.RawIndex() + 1)
                  .arg(qs(raw->Name()), length(task, raw->XSize()), length(task, raw->YSize()),
                       length(task, raw->ZSize()), unit)
            : QString("No raw");
    pages.textLine(rawText + QString(", × %1 boards").arg(job.Repeat()), pages.font(kTextPt));
    if (saw && raw) {
        pages.textLine(sawLine(task, "Saw cuts per board", saw->perBoard) + "; " +
                           sawLine(task, "in all", saw->inAll),
                       pages.font(kTextPt));
        pages.textLine(offcutLine(task, saw->perBoard, min) + " per board", pages.font(kTextPt));
    }
    pages.skip(kGapPt / 2);
}

}  // namespace

std::optional<QPageSize> PaperByName(const QString& name) {
    if (name.compare("A4", Qt::CaseInsensitive) == 0) return QPageSize(QPageSize::A4);
    if (name.compare("A3", Qt::CaseInsensitive) == 0) return QPageSize(QPageSize::A3);
    if (name.compare("Letter", Qt::CaseInsensitive) == 0) return QPageSize(QPageSize::Letter);
    return std::nullopt;
}

TReport::TReport(std::shared_ptr<const kw::ITask> task, QString title, QDate date)
    : task_(std::move(task)), title_(std::move(title)), date_(date),
      minOffcut_(cutstats::ReadMinOffcut(*kw::makeMemorySettingsStore(), *task_)) {}

int TReport::PageCount(QPagedPaintDevice& device, PageTurning turning) const {
    TPageWriter dry(device, false, 0, turning);
    run(dry);
    return dry.pageCount();
}

void TReport::Print(QPagedPaintDevice& device, PageTurning turning) const {
    const auto orientation = device.pageLayout().orientation();
    {
        TPageWriter pages(device, true, PageCount(device, turning), turning);
        run(pages);
    }
    device.setPageOrientation(orientation);
}

std::vector<CutLabel> TReport::JobLabels(int32_t jobIndex, QPagedPaintDevice& device) const {
    const auto job = task_->Jobs()->Item(jobIndex);
    if (!hasLayout(*task_, *job)) return {};
    TPageWriter dry(device, false, 0);
    dry.startPage(orientationOf(*job));
    const cutstats::JobSawFigures saw = cutstats::JobSawStats(*task_, jobIndex, minOffcut_);
    jobHeading(dry, *task_, *job, &saw, minOffcut_);
    return planJob(dry, device, *task_, *job, partRowsOf(*job).size()).labelling.labels;
}

void TReport::run(TPageWriter& pages) const {
    summaryPages(pages);
    for (int32_t j = 0; j < task_->Jobs()->Count(); ++j) jobPages(pages, j);
}

void TReport::summaryPages(TPageWriter& pages) const {
    const kw::ITask& task = *task_;
    pages.startPage(QPageLayout::Portrait);
    pages.textLine("Cutting report", pages.font(kTitlePt, true));
    const QFont text = pages.font(kTextPt);
    pages.textLine("Task: " + title_, text);
    pages.textLine("Date: " + date_.toString(Qt::ISODate), text);

    const vornedit::SummaryFigures f = vornedit::ComputeSummary(task);
    const vornedit::SummaryTexts t = vornedit::FormatSummary(f, task.AreaUnit());
    pages.skip(kGapPt);
    pages.textLine("Summary", pages.font(kHeadingPt, true));
    for (const auto* line : {&t.rawArea, &t.rawNumber, &t.partArea, &t.partNumber, &t.rate})
        pages.textLine(qs(*line), text);
    const cutstats::SawFigures saw = cutstats::TaskSawStats(task, minOffcut_);
    pages.textLine(sawLine(task, "Saw cuts", saw), text);
    pages.wrappedText(offcutLine(task, saw, minOffcut_), text);

    std::vector<QStringList> raws;
    int no = 0;
    for (const auto& row : f.rows) {
        const auto r = task.Raws()->Item(row.rawIndex);
        raws.push_back({QString::number(++no), QString::number(row.rawIndex + 1),
                        qs(vornedit::TypeText(r->RawType())), qs(r->Spec()), qs(r->Name()),
                        length(task, r->XSize()), length(task, r->YSize()),
                        length(task, r->ZSize()), QString::number(row.boards)});
    }
    flowTable(pages, "Raws Used List :", rawColumns(), raws);

    std::vector<QStringList> jobs;
    const auto list = task.Jobs();
    for (int32_t j = 0; j < list->Count(); ++j) {
        const auto job = list->Item(j);
        const auto raw = rawOf(task, *job);
        jobs.push_back({QString::number(j + 1), qs(job->Name()), raw ? qs(raw->Name()) : "-",
                        length(task, job->XSize()) + " × " + length(task, job->YSize()),
                        QString::number(job->Repeat()), percent(job->JobRate())});
    }
    flowTable(pages, "Jobs", jobColumns(), jobs);
}

void TReport::jobPages(TPageWriter& pages, int32_t jobIndex) const {
    const kw::ITask& task = *task_;
    const auto job = task.Jobs()->Item(jobIndex);
    const auto orientation = orientationOf(*job);
    pages.startPage(orientation);
    const cutstats::JobSawFigures saw = cutstats::JobSawStats(task, jobIndex, minOffcut_);
    jobHeading(pages, task, *job, &saw, minOffcut_);

    JobPlan plan;
    if (hasLayout(task, *job)) {
        plan = planJob(pages, pages.device(), task, *job, partRowsOf(*job).size());
        if (QPainter* p = pages.painter())
            drawJob(*p, pages.device(), task, jobIndex, plan, labelFonts(pages));
        pages.y = plan.area.top() + plan.geometry.H;
        pages.skip(kGapPt);
        if (!plan.legend.isEmpty()) pages.wrappedText(plan.legend, pages.font(kTablePt));
    } else {
        pages.textLine("No board is laid out in this job.", pages.font(kTextPt));
    }

    const auto rows = partTable(task, *job, plan.labelling);
    const QFont tableFont = pages.font(kTablePt);
    pages.skip(kGapPt / 2);
    size_t next = pages.table(partColumns(task), rows, 0, tableFont, pages.body().bottom());
    while (next < rows.size()) {
        pages.startPage(orientation);
        jobHeading(pages, task, *job, nullptr, minOffcut_, " (continued)");
        const size_t after =
            pages.table(partColumns(task), rows, next, tableFont, pages.body().bottom());
        if (after == next) break;  // not even one row fits a page
        next = after;
    }
}

std::string WritePdf(const TReport& report, const QString& path, const QPageSize& paper) {
    // The PDF is made in memory and written as the task files are: the file
    // appears only when complete, never in place of a write-protected one.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    try {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kReportDpi);
        pdf.setPageSize(paper);
        pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
        pdf.setCreator("vornprint");
        report.Print(pdf);
    } catch (const std::exception& e) {
        return e.what();
    }
    const std::string file = QFile::encodeName(path).toStdString();
    try {
        kw::writeFileAtomically(file, buffer.data().toStdString());
    } catch (const std::system_error& e) {
        return "Cannot write '" + file + "': " + e.what();
    }
    return {};
}

}  // namespace vornprint
