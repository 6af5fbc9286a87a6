/*
 * Lays out and prints the cutting report: summary pages with the tables for the whole task, then
 * the pages of each job with its drawing, key, legend and parts table. TReport::run drives this
 * through a TPageWriter, whose y is the cursor that the helpers read and advance. PageCount runs
 * it with a writer that does not paint, and Print runs it again with that total, so layout code
 * must move the cursor alike with and without a painter. JobLabels repeats the start of a job page
 * to get the same labels. WritePdfFile prints into memory before it writes the file.
 */
#include "vornprint/Report.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <system_error>

#include "i18n/Translations.h"
#include "platform/AtomicFile.h"

#include "contract/Bands.h"
#include "contract/Material.h"
#include "cutstats/TaskBound.h"
#include "cutstats/BandTotals.h"
#include "cutstats/Costs.h"
#include "cutstats/Summary.h"
#include "i18n/SummaryWords.h"
#include "vornedit/view/GridCells.h"
#include "vornedit/view/LayoutDrawing.h"
#include "vornedit/logic/Common.h"
#include "vorncalc/model/LeftOut.h"
#include "vorncalc/model/MaterialGroups.h"
#include "platform/NumberText.h"
#include "platform/SettingsStore.h"
#include "vornprint/JobDrawing.h"
#include "vornprint/JobLegend.h"
#include "vornprint/ReportPages.h"

namespace vornprint {

namespace {

// Type sizes in points: nothing is smaller than 8 pt but the number of a
// part too small for an 8 pt number, which gets it in 6 pt.
constexpr double kTitlePt = 14;
constexpr double kHeadingPt = 11;
constexpr double kJobTitlePt = 12;
constexpr double kTextPt = 9;
constexpr double kTablePt = 8;
constexpr double kGapPt = 6;
// The layout keeps at least this share of a job page; a longer parts table
// goes on to further pages.
constexpr double kMinLayoutShare = 0.4;
// Upper bound on the rounds of planJob, which could otherwise go on for as long as a smaller
// layout keeps asking for a longer legend.
constexpr int kLegendRounds = 6;
// A faulty job's banner names this many faults, then how many more there are.
constexpr int kBannerFaults = 4;
// The alpha byte is zero, but QColor made from a QRgb ignores it, so the banner is filled opaque.
constexpr QRgb kBannerRed = 0xc00000;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Negative lengths are not converted: they are all passed on as -1.0 and so read the same,
// whatever their value.
QString length(const kw::ITask& task, int32_t v) {
    return qs(vornedit::FormatLength(v < 0 ? -1.0 : task.ToDisplay(v), kw::LengthStyleOf(task)));
}

// The rate is a fraction: 0.8734 is shown as 87.34%.
QString percent(double rate) { return qs(vornedit::FormatFixed(rate * 100, 2)) + "%"; }

// " mm" after a length, or nothing when the task names no unit.
QString unitText(const kw::ITask& task) {
    return task.LengthUnit().empty() ? QString() : " " + qs(task.LengthUnit());
}

// A column heading of lengths: "X size (mm)".
QString sizeHeading(const kw::ITask& task, const QString& title) {
    return task.LengthUnit().empty() ? title : title + " (" + qs(task.LengthUnit()) + ")";
}

// A material as the report names it: "Oak veneer, 19.0 mm".
QString materialText(const kw::ITask& task, const std::string& spec, int32_t zSize) {
    // A spec of blanks alone drops the comma along with the name and leaves just the thickness,
    // "19.0 mm".
    const QString name = qs(kw::TrimBlanks(spec));
    return (name.isEmpty() ? QString() : name + ", ") + length(task, zSize) + unitText(task);
}

// A job as wide as it is high stays portrait, since only a larger X size turns the page.
QPageLayout::Orientation orientationOf(const kw::IJob& job) {
    return job.XSize() > job.YSize() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The raw a job is laid on, or null.
std::shared_ptr<kw::IRaw> rawOf(const kw::ITask& task, const kw::IJob& job) {
    const auto raws = task.Raws();
    const int32_t i = job.RawIndex();
    // A job may hold an index outside the list of raws; callers get null for it and must test
    // before they use the raw.
    return i >= 0 && i < raws->Count() ? raws->Item(i) : nullptr;
}

// Precondition of planJob and drawJob: without a raw or with a side of zero there is nothing to
// scale to the page. JobLabels and jobPages both ask this first.
bool hasLayout(const kw::ITask& task, const kw::IJob& job) {
    return rawOf(task, job) && job.XSize() > 0 && job.YSize() > 0;
}

// Rows of a job's parts table, in the order of the parts grid.
struct PartRow {
    int32_t part;
    int perBoard;
};

// Counts the cuts of one board by part: cuts of parts 2, 0, 2 give the rows {0, 1} and {2, 2}. The
// number of rows is also what planJob reserves table room for, so partTable must go on making one
// row per entry.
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
    std::sort(rows.begin(), rows.end(), [](const PartRow& a, const PartRow& b) { return a.part < b.part; });
    return rows;
}

// Asks whether the task lists bands at all, not whether a part uses one. partColumns and partTable
// both decide by it, which keeps headings and cells in step.
bool hasBands(const kw::ITask& task) { return task.Bands()->Count() > 0; }

// A part's banded edges as it lies upright, by band: "A top, bottom; B
// left", or "C all" for a band all round.
QString bandEdgesText(const kw::IPart& part) {
    const kw::EdgeBands b = kw::PartBands(part);
    const std::pair<int32_t, QString> edges[] = {{b.top, TReport::tr("top")},
                                                 {b.bottom, TReport::tr("bottom")},
                                                 {b.left, TReport::tr("left")},
                                                 {b.right, TReport::tr("right")}};
    // The map orders the text by band index, while the edges of a band keep the order of the array
    // above: top, bottom, left, right.
    std::map<int32_t, QStringList> byBand;
    for (const auto& [band, edge] : edges)
        if (band >= 0) byBand[band] << edge;
    QStringList out;
    // Four names can only be the four edges under one band, hence "all". A part with no banded
    // edge ends with an empty list and shows "-".
    for (const auto& [band, names] : byBand)
        out << qs(BandCode(band)) + " " + (names.size() == 4 ? TReport::tr("all") : names.join(", "));
    return out.isEmpty() ? QStringLiteral("-") : out.join("; ");
}

// The parts table: with edge bands a column of each part's bands and, where
// the sizes are finished sizes, the size the saw cuts.
std::vector<TableColumn> partColumns(const kw::ITask& task) {
    std::vector<TableColumn> columns = {{TReport::tr("No."), 2, Qt::AlignRight},
                                        {TReport::tr("Part"), 8, Qt::AlignLeft},
                                        {TReport::tr("Material"), 6, Qt::AlignLeft},
                                        {sizeHeading(task, TReport::tr("X size")), 4, Qt::AlignRight},
                                        {sizeHeading(task, TReport::tr("Y size")), 4, Qt::AlignRight}};
    // These optional columns stand between the sizes and the grain. partTable adds its cells under
    // the same two conditions and in the same order; a change here needs the same change there, or
    // the cells land under the wrong headings.
    if (hasBands(task)) {
        if (task.SizesAreFinished()) columns.push_back({sizeHeading(task, TReport::tr("Cut size")), 5, Qt::AlignRight});
        columns.push_back({TReport::tr("Edge bands"), 6, Qt::AlignLeft});
    }
    columns.insert(columns.end(), {{TReport::tr("Grain"), 2, Qt::AlignHCenter},
                                   {TReport::tr("Per board"), 3, Qt::AlignRight},
                                   {TReport::tr("In all"), 3, Qt::AlignRight}});
    return columns;
}

// Builds the cells in the column order of partColumns, one row per part on the board. The sizes in
// the first cells are those stored with the part; the cut size is added when the task holds
// finished sizes.
std::vector<QStringList> partTable(const kw::ITask& task, const kw::IJob& job) {
    std::vector<QStringList> rows;
    const auto parts = task.Parts();
    for (const PartRow& r : partRowsOf(job)) {
        const auto p = parts->Item(r.part);
        QStringList row = {qs(p->Mark()), qs(p->Name()), qs(kw::TrimBlanks(p->Spec())), length(task, p->XSize()),
                           length(task, p->YSize())};
        if (hasBands(task)) {
            if (task.SizesAreFinished())
                row << length(task, kw::CutXSize(task, *p)) + " × " + length(task, kw::CutYSize(task, *p));
            row << bandEdgesText(*p);
        }
        // A part that may lie turned has no grain to keep and gets "no". The total is multiplied
        // in 64 bits, as pieces per board times repeat could pass the range of int; 3 per board on
        // 40 boards shows 120.
        row << (p->DirYX() ? TReport::tr("no") : TReport::tr("yes")) << QString::number(r.perBoard)
            << QString::number(static_cast<int64_t>(r.perBoard) * job.Repeat());
        rows.push_back(row);
    }
    return rows;
}

// The taller of a table row and a circled saw number with a little room around it. planJob
// reserves this height and drawKey uses it up, so both must take it from here.
int keyRowHeight(const TPageWriter& pages, const JobFonts& fonts) {
    return std::max(pages.rowHeight(pages.font(kTablePt)),
                    SawMarkDiameter(pages.metrics(fonts.saw), QStringLiteral("1")) + pages.px(2));
}

// The key to the drawing's symbols at the cursor: the circled numbers of
// the saw cuts and, when the drawing shows any, the grain arrow.
void drawKey(TPageWriter& pages, const JobFonts& fonts, bool grain) {
    // The height is worked out before the painter is asked for, because a writer that does not
    // paint must still move past the key.
    const int h = keyRowHeight(pages, fonts);
    if (QPainter* p = pages.painter()) {
        const QFont text = pages.font(kTablePt);
        const QFontMetrics tm = pages.metrics(text);
        const int mid = pages.y + h / 2;
        const int gap = pages.px(4);
        int x = pages.body().left();
        // Draws a text centred on the middle of the row and moves x beyond it. drawText wants the
        // baseline: with mid 50, height 20 and ascent 16 it is 50 - 10 + 16 = 56.
        const auto entry = [&](const QString& what) {
            p->setFont(text);
            p->setPen(Qt::black);
            p->drawText(x, mid - tm.height() / 2 + tm.ascent(), what);
            x += tm.horizontalAdvance(what) + 4 * gap;
        };
        // The mark is placed by its centre, so it is set half a diameter to the right of x, and x
        // then moves on by the whole diameter.
        const int d = SawMarkDiameter(pages.metrics(fonts.saw), QStringLiteral("1"));
        PaintSawMark(*p, fonts.saw, QPoint(x + d / 2, mid), QStringLiteral("1"));
        x += d + gap;
        entry(TReport::tr("saw cut 1, 2, … in the order they are made, marked near where the saw enters"));
        if (grain) {
            // The arrow is sized from the caption font, three text heights long and one high.
            const int ch = pages.metrics(fonts.caption).height();
            PaintGrainArrow(*p, QPoint(x, mid), 3 * ch, ch);
            x += 3 * ch + gap;
            entry(TReport::tr("grain: the part may not turn"));
        }
    }
    // Stands outside the painter's block so that the page count and the printed pages agree.
    pages.y += h;
}

// How the rest of a job page below its heading is shared: the layout as
// large as it goes, then the key to its symbols, the legend and as many
// rows of the parts table as fit while the layout keeps its minimum share.
// A smaller layout may need more numbers and so a longer legend; the
// division is repeated until the legend fits the room kept for it.
struct JobPlan {
    // Lies in page coordinates, while the geometry counts from the area's top left corner; drawJob
    // moves the painter there before it draws.
    QRect area;
    vornedit::LayoutGeometry geometry;
    JobLabelling labelling;
    QString legend;
    // Zero when there is no legend; otherwise its height wrapped to the page in the table's font
    // size.
    int legendHeight = 0;
};

// Needs hasLayout and the cursor just below the job's heading. The first round keeps no room for a
// legend; when the legend turns out higher than its room, the next round keeps that height. The
// room therefore only grows from round to round. After the last round the plan stands as it is,
// even if the legend is still higher than its room.
JobPlan planJob(const TPageWriter& pages, QPaintDevice& device, const kw::ITask& task,
                const kw::IJob& job, size_t tableRows, const cutstats::JobSawFigures& saw) {
    const QRect body = pages.body();
    const int avail = body.bottom() - pages.y;
    const int gap = pages.px(kGapPt);
    const QFont tableFont = pages.font(kTablePt);
    const int rh = pages.rowHeight(tableFont);
    const QFont legendFont = pages.font(kTablePt);
    const JobFonts fonts = JobPageFonts();
    const int keyHeight = keyRowHeight(pages, fonts);
    JobPlan plan;
    int legendRoom = 0;
    for (int round = 0; round < kLegendRounds; ++round) {
        const int minLayout = static_cast<int>(avail * kMinLayoutShare);
        // One row is taken off for the table's heading. With avail 1000, key 30, gap 10, row
        // height 20 and no legend yet, the layout's minimum is 400 and (1000 - 400 - 30 - 20) / 20
        // - 1 = 26 rows fit.
        const int rowsRoom = std::max(0, avail - minLayout - keyHeight - legendRoom - 2 * gap) / rh - 1;
        // The room can come out as -1 when not even the heading fits; the clamp makes that 0, and
        // then no height is kept for the table on this page.
        const int rows = std::clamp(rowsRoom, 0, static_cast<int>(tableRows));
        const int tableHeight = tableRows == 0 || rows == 0 ? 0 : (rows + 1) * rh;
        // The layout gets what the others leave: in the example above a table of 10 rows takes 220
        // and the layout gets 1000 - 30 - 220 - 20 = 730. At least one pixel is kept so that the
        // area is never empty.
        plan.area = QRect(body.left(), pages.y, body.width(),
                          std::max(1, avail - keyHeight - legendRoom - tableHeight - 2 * gap));
        plan.geometry = FitLayout(job, plan.area);
        plan.labelling = LabelCuts(task, job, plan.geometry, device, fonts, saw);
        plan.legend = plan.labelling.legend(task);
        plan.legendHeight = plan.legend.isEmpty() ? 0 : pages.wrappedHeight(plan.legend, legendFont);
        // Must come after the labels are made, since the legend depends on which numbers found
        // room in the drawing at this scale.
        if (plan.legendHeight <= legendRoom) break;
        legendRoom = plan.legendHeight;
    }
    return plan;
}

// Draws the job's layout for the saw operator: coloured parts with their
// numbers, the numbered saw cuts and the offcuts.
void drawJob(QPainter& painter, QPaintDevice& device, const kw::ITask& task, const kw::IJob& job,
             const JobPlan& plan, const JobFonts& fonts, const cutstats::JobSawFigures& saw) {
    // The shift to the area's corner is undone by restore; otherwise the key, legend and table
    // drawn afterwards would be displaced by it.
    painter.save();
    painter.translate(plan.area.topLeft());
    TJobDrawing(task, job, plan.geometry, saw, device, fonts).Paint(painter);
    painter.restore();
}

// summaryPages fills these columns cell by cell in this order.
std::vector<TableColumn> leftOutColumns(const kw::ITask& task) {
    return {{TReport::tr("No."), 2, Qt::AlignRight},
            {TReport::tr("Part"), 6, Qt::AlignLeft},
            {TReport::tr("Material"), 7, Qt::AlignLeft},
            {sizeHeading(task, TReport::tr("Size")), 6, Qt::AlignRight},
            {TReport::tr("Missing"), 3, Qt::AlignRight},
            {TReport::tr("Reason"), 11, Qt::AlignLeft}};
}

// The material of a part too large for its boards is named in its row.
QString leftOutReason(const kw::ITask& task, vorncalc::TLeftOutPart::Reason why) {
    using R = vorncalc::TLeftOutPart::Reason;
    // There is no default case, so NotPlaced and a value without a case both end at the general
    // wording at the bottom.
    switch (why) {
    case R::ZeroSize: return TReport::tr("a side is zero or negative");
    case R::TooLarge:
        // With a single board material in the task, "of its material" would say nothing, so the
        // shorter text is used.
        return vorncalc::RawsOfSeveralMaterials(task) ? TReport::tr("larger than every board of its material")
                                                      : TReport::tr("larger than every board");
    case R::NoOrientation: return TReport::tr("allows neither orientation");
    case R::ThinStrip: return TReport::tr("leaves a strip under the minimum cut");
    case R::NoMaterial: return TReport::tr("no board of this material");
    case R::NoStock: return TReport::tr("no board in stock");
    case R::StockUsedUp: return TReport::tr("every board in stock is used");
    case R::NotPlaced: break;
    }
    return TReport::tr("planned more than placed");
}

// The jobs of each board material, materials in the order of their first job.
struct MaterialJobs {
    std::optional<kw::MaterialKey> key;  // none: jobs without a raw
    QString name;
    std::vector<int32_t> jobs;
};

std::vector<MaterialJobs> jobsByMaterial(const kw::ITask& task) {
    std::vector<MaterialJobs> groups;
    const auto jobs = task.Jobs();
    for (int32_t j = 0; j < jobs->Count(); ++j) {
        const auto raw = rawOf(task, *jobs->Item(j));
        const auto key = raw ? std::optional(kw::MaterialKeyOf(*raw)) : std::nullopt;
        // Two empty keys compare equal, so the jobs without a raw share one group. Jobs in oak,
        // pine, oak give the groups {0, 2} and {1}.
        auto it = std::find_if(groups.begin(), groups.end(), [&](const MaterialJobs& g) { return g.key == key; });
        // The iterator is taken from insert because growing the vector may move its elements and
        // leave the old end iterator invalid.
        if (it == groups.end())
            it = groups.insert(groups.end(), {key, raw ? materialText(task, raw->Spec(), raw->ZSize()) : TReport::tr("No raw"), {}});
        it->jobs.push_back(j);
    }
    return groups;
}

// One line at the cursor, on a new portrait page when the page is full.
void lineOnPage(TPageWriter& pages, const QString& text, const QFont& f) {
    // Tested before the line is written, so the cursor must not yet have moved for it.
    if (pages.y + pages.metrics(f).lineSpacing() > pages.body().bottom()) pages.startPage(QPageLayout::Portrait);
    pages.textLine(text, f);
}

std::vector<TableColumn> bandColumns(const kw::ITask& task) {
    return {{TReport::tr("Key"), 2, Qt::AlignHCenter},
            {TReport::tr("Edge band"), 6, Qt::AlignLeft},
            {sizeHeading(task, TReport::tr("Thickness")), 5, Qt::AlignRight},
            {sizeHeading(task, TReport::tr("Width")), 4, Qt::AlignRight},
            {sizeHeading(task, TReport::tr("Extra length")), 6, Qt::AlignRight},
            {TReport::tr("Edges"), 3, Qt::AlignRight},
            {TReport::tr("Pieces"), 3, Qt::AlignRight},
            {TReport::tr("Metres"), 4, Qt::AlignRight}};
}

// Per band in use: its edges and pieces in all jobs and the metres to order,
// the edge bander's extra length included.
std::vector<QStringList> bandRows(const kw::ITask& task) {
    std::vector<QStringList> rows;
    const auto bands = task.Bands();
    // The band's index serves twice: it finds the band in the task and gives the code in the Key
    // column, the same code that the parts tables use.
    for (const kw::BandTotal& t : kw::BandTotals(task)) {
        const auto b = bands->Item(t.band);
        rows.push_back({qs(BandCode(t.band)), OneLine(qs(b->Name())), length(task, b->Thickness()),
                        length(task, b->Width()), length(task, b->ExtraLength()), QString::number(t.edges),
                        QString::number(t.pieces), qs(vornedit::FormatFixed(t.metres, 2))});
    }
    return rows;
}

// The lambda in costRows fills these nine columns, for the materials and for the sums alike.
std::vector<TableColumn> costColumns() {
    return {{TReport::tr("Material"), 7, Qt::AlignLeft},    {TReport::tr("Boards"), 3, Qt::AlignRight},
            {TReport::tr("Remnants"), 4, Qt::AlignRight},   {TReport::tr("Boards cost"), 5, Qt::AlignRight},
            {TReport::tr("Band metres"), 5, Qt::AlignRight}, {TReport::tr("Band cost"), 4, Qt::AlignRight},
            {TReport::tr("Cut metres"), 5, Qt::AlignRight}, {TReport::tr("Cut cost"), 4, Qt::AlignRight},
            {TReport::tr("Total"), 4, Qt::AlignRight}};
}

// Per material what its boards, bands and saw cuts cost, then the sums.
std::vector<QStringList> costRows(const kw::ITask& task) {
    // Used for the metres too, as both are shown with two decimals.
    const auto money = [](double v) { return qs(vornedit::FormatFixed(v, 2)); };
    const auto row = [&](const QString& material, const cutstats::MaterialCost& c) {
        return QStringList{material,           QString::number(c.boards),
                           QString::number(c.remnants), money(c.boardCost),
                           money(c.bandMetres), money(c.bandCost),
                           money(c.cutMetres),  money(c.cutCost),
                           money(c.total())};
    };
    std::vector<QStringList> rows;
    const cutstats::CostTable table = cutstats::ComputeCosts(task);
    for (const cutstats::MaterialCost& c : table.rows) rows.push_back(row(materialText(task, c.specText, c.thickness), c));
    // Goes through the same lambda as the materials, so the sums stand under their own columns. It
    // is added even when there is no material row.
    rows.push_back(row(TReport::tr("Total"), table.sum()));
    return rows;
}

std::vector<TableColumn> rawColumns() {
    return {{TReport::tr("No."), 2, Qt::AlignRight},      {TReport::tr("Raw No."), 3, Qt::AlignHCenter},
            {TReport::tr("Raw Type"), 3, Qt::AlignLeft},  {TReport::tr("Raw Spec"), 6, Qt::AlignLeft},
            {TReport::tr("Raw Name"), 6, Qt::AlignLeft},  {TReport::tr("XSize"), 4, Qt::AlignRight},
            {TReport::tr("YSize"), 4, Qt::AlignRight},    {TReport::tr("ZSize"), 3, Qt::AlignRight},
            {TReport::tr("Number"), 3, Qt::AlignRight}};
}

// The cells come from the loop over a group's jobs in summaryPages, in this order.
std::vector<TableColumn> jobColumns() {
    return {{TReport::tr("No."), 2, Qt::AlignRight},    {TReport::tr("Job"), 6, Qt::AlignLeft},
            {TReport::tr("Raw"), 8, Qt::AlignLeft},     {TReport::tr("Board"), 6, Qt::AlignRight},
            {TReport::tr("Boards"), 3, Qt::AlignRight}, {TReport::tr("Job rate"), 4, Qt::AlignRight}};
}

// A heading and a table that goes on over as many portrait pages as needed.
void flowTable(TPageWriter& pages, const QString& heading, const std::vector<TableColumn>& columns,
               const std::vector<QStringList>& rows) {
    const QFont headingFont = pages.font(kHeadingPt, true);
    const QFont tableFont = pages.font(kTablePt);
    pages.skip(kGapPt);
    // Room for the heading and a table of one row, so that a heading is not left alone at the foot
    // of a page.
    const int needed = pages.metrics(headingFont).lineSpacing() + pages.tableHeight(1, tableFont);
    if (pages.y + needed > pages.body().bottom()) pages.startPage(QPageLayout::Portrait);
    pages.textLine(heading, headingFont);
    if (rows.empty()) {
        pages.textLine(TReport::tr("None"), pages.font(kTextPt));
        return;
    }
    // The table returns the index of the first row it did not draw. With 50 rows and 40 on this
    // page it returns 40, and the loop goes on from there until the index reaches 50.
    size_t next = pages.table(columns, rows, 0, tableFont, pages.body().bottom());
    while (next < rows.size()) {
        pages.startPage(QPageLayout::Portrait);
        pages.textLine(heading + TReport::tr(" (continued)"), headingFont);
        const size_t after = pages.table(columns, rows, next, tableFont, pages.body().bottom());
        // Without this test a row higher than a page would start new pages for ever, in the page
        // count as well as in print.
        if (after == next) break;  // not even one row fits a page
        next = after;
    }
}

// "Saw cuts: 9, cut length 9000 mm" under the label given.
QString sawLine(const kw::ITask& task, const QString& label, const cutstats::SawFigures& f) {
    // The last three texts go in with one call of arg, which replaces their places in a single
    // pass; the unit and the note are empty texts when they do not apply.
    return TReport::tr("%1: %2, cut length %3%4%5")
        .arg(label)
        .arg(f.cutCount)
        .arg(qs(cutstats::ShownLength(task, f.cutLength)), unitText(task),
             f.guillotine ? QString() : TReport::tr(" (a layout is not cut through straight)"));
}

// The limits of the minimum offcut are always named, so that "none" reads as none of this size
// rather than no waste at all.
QString offcutLine(const kw::ITask& task, const cutstats::SawFigures& f, const cutstats::MinOffcut& min) {
    const QString list = qs(cutstats::OffcutList(task, f.offcuts, kw::displayNotation().decimalPoint));
    return TReport::tr("Offcuts of at least %1 × %2: %3")
        .arg(qs(cutstats::ShownLength(task, min.length)), qs(cutstats::ShownLength(task, min.width)),
             list.isEmpty() ? TReport::tr("none") : list);
}

// "; trims: left 10.0, right 10.0, top 10.0, bottom 10.0 mm" for the
// board's trimmed edges, nothing for a board without trims.
QString trimsText(const kw::ITask& task, const kw::IRaw& raw) {
    QStringList trims;
    // With a negative Y size the bottom trim counts as 0 and is left out of the text, whatever the
    // raw holds for it.
    const bool limitedY = raw.YSize() >= 0;
    for (const auto& [trim, edge] : {std::pair(raw.TrimLeft(), TReport::tr("left")),
                                     std::pair(raw.TrimRight(), TReport::tr("right")),
                                     std::pair(raw.TrimTop(), TReport::tr("top")),
                                     std::pair(limitedY ? raw.TrimBottom() : 0, TReport::tr("bottom"))})
        if (trim > 0) trims << edge + " " + qs(cutstats::ShownLength(task, trim));
    return trims.isEmpty() ? QString() : TReport::tr("; trims: %1%2").arg(trims.join(", "), unitText(task));
}

// The job's heading: its name with the board's material and thickness, then
// raw, board size and repeat, the saw's kerf and minimum cut and the
// board's trims; on its first page (saw given) the saw figures per board and
// in all.
void jobHeading(TPageWriter& pages, const kw::ITask& task, const kw::IJob& job,
                const cutstats::JobSawFigures* saw, const cutstats::MinOffcut& min,
                const QString& suffix = {}) {
    // The raw may be null: the title then lacks the material, the second line says "No raw", and
    // the lines on the saw and its cuts are left out.
    const auto raw = rawOf(task, job);
    const QString unit = unitText(task);
    QString title = qs(job.Name()) + suffix;
    if (raw) title += " — " + materialText(task, raw->Spec(), raw->ZSize()) + TReport::tr(" thick");
    pages.textLine(title, pages.font(kJobTitlePt, true));
    // The raw's number goes in first by itself; its name and sizes follow in one call, so a name
    // that contains something like %3 is not taken for a place to fill.
    const QString rawText =
        raw ? TReport::tr("Raw %1: %2, %3 × %4 × %5%6")
                  .arg(job.RawIndex() + 1)
                  .arg(qs(raw->Name()), length(task, raw->XSize()), length(task, raw->YSize()),
                       length(task, raw->ZSize()), unit)
            : TReport::tr("No raw");
    pages.textLine(rawText + TReport::tr(", × %1 boards").arg(job.Repeat()), pages.font(kTextPt));
    // The unit's place %3 occurs twice and follows both lengths. A negative kerf or minimum cut is
    // shown as zero.
    if (raw)
        pages.textLine(TReport::tr("Saw: kerf %1%3, minimum cut %2%3")
                               .arg(qs(cutstats::ShownLength(task, std::max(0, raw->CutWidth()))),
                                    qs(cutstats::ShownLength(task, std::max(0, raw->MinCutSize()))), unit) +
                           trimsText(task, *raw),
                       pages.font(kTextPt, true));
    // On the continued pages of a job the caller passes null for saw, which keeps the figures from
    // being repeated there.
    if (saw && raw) {
        pages.textLine(sawLine(task, TReport::tr("Saw cuts per board"), saw->perBoard) + "; " +
                           sawLine(task, TReport::tr("in all"), saw->inAll),
                       pages.font(kTextPt));
        pages.textLine(offcutLine(task, saw->perBoard, min) + (saw->perBoard.offcuts.empty() ? QString() : TReport::tr(" per board")),
                       pages.font(kTextPt));
    }
    pages.skip(kGapPt / 2);
}

// A red band across the top of a page of a job that is no cutting plan, one
// line per fault, above everything else so that nobody cuts from the page.
void faultBanner(TPageWriter& pages, const QStringList& faults) {
    // An empty list leaves the cursor where it is, so callers may call this for every job without
    // asking first.
    if (faults.isEmpty()) return;
    QStringList lines;
    for (const QString& fault : faults.mid(0, kBannerFaults))
        lines << TReport::tr("NOT A CUTTING PLAN: %1").arg(fault);
    // Six faults give four named lines and "and 2 more"; with exactly four there is no such line.
    if (faults.size() > kBannerFaults)
        lines << TReport::tr("and %n more fault(s)", nullptr, static_cast<int>(faults.size() - kBannerFaults));
    const QFont font = pages.font(kHeadingPt, true);
    const QFontMetrics fm = pages.metrics(font);
    const int pad = pages.px(kGapPt / 2);
    // The height is fixed by the number of lines before anything is drawn, so it is the same for a
    // writer that does not paint.
    const QRect band(pages.body().left(), pages.y, pages.body().width(),
                     static_cast<int>(lines.size()) * fm.lineSpacing() + 2 * pad);
    if (QPainter* painter = pages.painter()) {
        painter->save();
        painter->fillRect(band, QColor(kBannerRed));
        painter->setPen(Qt::white);
        painter->setFont(font);
        const int width = band.width() - 2 * pad;
        // A fault too long for the band is cut with an ellipsis instead of wrapping, as a second
        // line would run beyond the height worked out above.
        for (int i = 0; i < lines.size(); ++i)
            painter->drawText(QRect(band.left() + pad, band.top() + pad + i * fm.lineSpacing(), width, fm.lineSpacing()),
                              Qt::AlignCenter, fm.elidedText(lines[i], Qt::ElideRight, width));
        painter->restore();
    }
    // The bottom of a QRect is its last row of pixels: a band from 100 with height 50 has bottom
    // 149, and the next free row is 150.
    pages.y = band.bottom() + 1;
    pages.skip(kGapPt / 2);
}

}  // namespace

// Case does not matter, so "a4" is accepted; another name, such as "A5" or an empty one, gives no
// size and leaves the decision to the caller.
std::optional<QPageSize> PaperByName(const QString& name) {
    if (name.compare("A4", Qt::CaseInsensitive) == 0) return QPageSize(QPageSize::A4);
    if (name.compare("A3", Qt::CaseInsensitive) == 0) return QPageSize(QPageSize::A3);
    if (name.compare("Letter", Qt::CaseInsensitive) == 0) return QPageSize(QPageSize::Letter);
    return std::nullopt;
}

// The task must not be null, as it is read here already. The minimum offcut is read through task_
// because the parameter has been moved from by then; this needs task_ to be declared before
// minOffcut_ in the class, since members are initialised in that order.
TReport::TReport(std::shared_ptr<const kw::ITask> task, QString title, QDate date)
    : task_(std::move(task)), title_(std::move(title)), date_(date),
      minOffcut_(cutstats::ReadMinOffcut(*kw::makeMemorySettingsStore(), *task_)) {}

// Replaces the faults set before. Several faults of one job are kept in the order given, and that
// order decides which of them the banner names. The messages are translated here, not when the
// report is printed.
void TReport::setFaults(const std::vector<kw::JobFault>& faults) {
    faults_.clear();
    for (const kw::JobFault& f : faults) faults_[f.job] << kw::translated(f.message);
}

// Looks the job up without adding an entry; the empty list for a job without faults makes
// faultBanner draw nothing.
QStringList TReport::faultsOf(int32_t job) const {
    const auto found = faults_.find(job);
    return found == faults_.end() ? QStringList() : found->second;
}

// A full run of the report without painting. The device is still needed for its page size and font
// metrics, so the count holds for this device and page turning alone.
int TReport::PageCount(QPagedPaintDevice& device, PageTurning turning) const {
    TPageWriter dry(device, false, 0, turning);
    run(dry);
    return dry.pageCount();
}

void TReport::Print(QPagedPaintDevice& device, PageTurning turning) const {
    // Remembered because the pages turn the device to landscape or portrait as they need, and the
    // caller gets it back as it was.
    const auto orientation = device.pageLayout().orientation();
    {
        // The total is counted in a complete dry run before this writer exists. The inner block
        // ends the writer, and with it the painting, before the orientation is set back.
        TPageWriter pages(device, true, PageCount(device, turning), turning);
        run(pages);
    }
    device.setPageOrientation(orientation);
}

// Takes the same steps in the same order as jobPages up to the plan, so the cursor, the scale and
// the labels come out as on the printed page. A step added there before planJob must be added here
// too. A job without a layout has no labels.
std::vector<CutLabel> TReport::JobLabels(int32_t jobIndex, QPagedPaintDevice& device) const {
    const auto job = task_->Jobs()->Item(jobIndex);
    if (!hasLayout(*task_, *job)) return {};
    TPageWriter dry(device, false, 0);
    dry.startPage(orientationOf(*job));
    faultBanner(dry, faultsOf(jobIndex));
    const cutstats::JobSawFigures saw = cutstats::JobSawStats(*task_, jobIndex, minOffcut_);
    jobHeading(dry, *task_, *job, &saw, minOffcut_);
    return planJob(dry, device, *task_, *job, partRowsOf(*job).size(), saw).labelling.labels;
}

// The single sequence of pages for counting and printing; what is added here is counted and
// printed alike.
void TReport::run(TPageWriter& pages) const {
    summaryPages(pages);
    for (int32_t j = 0; j < task_->Jobs()->Count(); ++j) jobPages(pages, j);
}

void TReport::summaryPages(TPageWriter& pages) const {
    const kw::ITask& task = *task_;
    pages.startPage(QPageLayout::Portrait);
    pages.textLine(TReport::tr("Cutting report"), pages.font(kTitlePt, true));
    const QFont text = pages.font(kTextPt);
    pages.textLine(TReport::tr("Task: ") + title_, text);
    pages.textLine(TReport::tr("Date: ") + date_.toString(Qt::ISODate), text);

    // These figures cover the whole task; their rows also feed the table of raws further down.
    const cutstats::SummaryFigures f = cutstats::ComputeSummary(task);
    const cutstats::SummaryTexts t =
        cutstats::FormatSummary(f, vornedit::AreaUnitText(task.AreaUnit()), kw::translatedSummaryWords());
    pages.skip(kGapPt);
    pages.textLine(TReport::tr("Summary"), pages.font(kHeadingPt, true));
    for (const auto* line : {&t.rawArea, &t.rawNumber, &t.partArea, &t.partNumber, &t.rate})
        pages.textLine(qs(*line), text);
    const cutstats::SawFigures saw = cutstats::TaskSawStats(task, minOffcut_);
    pages.textLine(sawLine(task, TReport::tr("Saw cuts"), saw), text);
    // Wrapped rather than set on one line, as the list of offcuts can grow longer than the page is
    // wide.
    pages.wrappedText(offcutLine(task, saw, minOffcut_), text);

    if (hasBands(task)) flowTable(pages, TReport::tr("Edge bands"), bandColumns(task), bandRows(task));
    if (cutstats::HasPrices(task))
        flowTable(pages,
                  task.Currency().empty() ? TReport::tr("Costs") : TReport::tr("Costs (%1)").arg(qs(task.Currency())),
                  costColumns(), costRows(task));

    std::vector<QStringList> leftOut;
    for (const vorncalc::TLeftOutPart& left : vorncalc::LeftOutParts(task)) {
        const auto p = task.Parts()->Item(left.Index);
        leftOut.push_back({qs(p->Mark()), qs(p->Name()), materialText(task, p->Spec(), p->ZSize()),
                           length(task, p->XSize()) + " × " + length(task, p->YSize()), QString::number(left.Missing),
                           leftOutReason(task, left.Why)});
    }
    // Called even with no rows: flowTable then writes "None" under the heading, which tells the
    // reader that nothing was left out.
    flowTable(pages, TReport::tr("Parts left out"), leftOutColumns(task), leftOut);

    std::vector<QStringList> raws;
    int no = 0;
    // The first number counts the rows of this table, the second is the raw's place in the task:
    // if raws 0 and 3 are used, the rows read 1, 1 and 2, 4.
    for (const auto& row : f.rows) {
        const auto r = task.Raws()->Item(row.rawIndex);
        raws.push_back({QString::number(++no), QString::number(row.rawIndex + 1),
                        qs(vornedit::TypeText(r->RawType())), qs(r->Spec()), qs(r->Name()),
                        length(task, r->XSize()), length(task, r->YSize()),
                        length(task, r->ZSize()), QString::number(row.boards)});
    }
    flowTable(pages, TReport::tr("Raws Used List :"), rawColumns(), raws);

    const auto list = task.Jobs();
    const auto groups = jobsByMaterial(task);
    const std::vector<cutstats::MaterialBound> bounds = cutstats::MaterialBounds(task);
    // Without jobs the loop below writes nothing, so the heading is given here with "None" under
    // it.
    if (groups.empty()) flowTable(pages, TReport::tr("Jobs"), jobColumns(), {});
    for (const MaterialJobs& group : groups) {
        std::vector<QStringList> jobs;
        for (const int32_t j : group.jobs) {
            const auto job = list->Item(j);
            const auto raw = rawOf(task, *job);
            jobs.push_back({QString::number(j + 1), qs(job->Name()), raw ? qs(raw->Name()) : "-",
                            length(task, job->XSize()) + " × " + length(task, job->YSize()),
                            QString::number(job->Repeat()), percent(job->JobRate())});
        }
        flowTable(pages, TReport::tr("Jobs: %1").arg(group.name), jobColumns(), jobs);
        // Restricted to the jobs of this group, unlike the figures at the top of the report. A
        // group with no board area gets the rate 0 instead of a division by zero.
        const cutstats::SummaryFigures g = cutstats::ComputeSummary(task, group.jobs);
        const QString area = " " + qs(vornedit::AreaUnitText(task.AreaUnit()));
        lineOnPage(pages,
                   TReport::tr("Total %1: %2 boards, board area %3, part area %4, rate %5")
                       .arg(group.name)
                       .arg(g.rawNumber)
                       .arg(qs(vornedit::FormatFixed(g.rawArea, 2)) + area,
                            qs(vornedit::FormatFixed(g.partArea, 2)) + area,
                            percent(g.rawArea > 0 ? g.partArea / g.rawArea : 0)),
                   pages.font(kTextPt, true));
        // The group's key is optional, and an empty one equals no material's key, so the group of
        // jobs without a raw finds no bound. A bound of zero boards is not printed either.
        const auto bound = std::find_if(bounds.begin(), bounds.end(), [&](const cutstats::MaterialBound& m) {
            return group.key == kw::MaterialKeyOf(m.spec, m.zSize);
        });
        if (bound != bounds.end() && bound->bound.Boards > 0)
            lineOnPage(pages, TReport::tr("Fewest boards possible for %1: %2").arg(group.name).arg(bound->bound.Boards),
                       pages.font(kTextPt));
    }
}

// The order matters: banner and heading move the cursor, planJob shares out what is left below
// them, and the drawing, key, legend and table then use it up in that order.
void TReport::jobPages(TPageWriter& pages, int32_t jobIndex) const {
    const kw::ITask& task = *task_;
    const auto job = task.Jobs()->Item(jobIndex);
    const auto orientation = orientationOf(*job);
    const QStringList faultTexts = faultsOf(jobIndex);
    pages.startPage(orientation);
    faultBanner(pages, faultTexts);
    const cutstats::JobSawFigures saw = cutstats::JobSawStats(task, jobIndex, minOffcut_);
    jobHeading(pages, task, *job, &saw, minOffcut_);

    JobPlan plan;
    if (hasLayout(task, *job)) {
        plan = planJob(pages, pages.device(), task, *job, partRowsOf(*job).size(), saw);
        if (QPainter* p = pages.painter())
            drawJob(*p, pages.device(), task, *job, plan, JobPageFonts(), saw);
        // The cursor goes to the end of the drawing itself, not of its area. A layout limited by
        // the page's width is lower than the area, and the height left over goes to the table.
        pages.y = plan.area.top() + plan.geometry.H;
        pages.skip(kGapPt);
        drawKey(pages, JobPageFonts(), plan.labelling.grainArrows);
        if (!plan.legend.isEmpty()) pages.wrappedText(plan.legend, pages.font(kTablePt));
    } else {
        pages.textLine(TReport::tr("No board is laid out in this job."), pages.font(kTextPt));
    }

    const auto rows = partTable(task, *job);
    const QFont tableFont = pages.font(kTablePt);
    pages.skip(kGapPt / 2);
    // planJob kept room for as many rows as it could; the rest, possibly the whole table, goes to
    // further pages.
    size_t next = pages.table(partColumns(task), rows, 0, tableFont, pages.body().bottom());
    // Further pages keep the job's orientation and repeat the banner, so that a loose sheet of a
    // faulty job still carries the warning. The heading is given without the saw figures.
    while (next < rows.size()) {
        pages.startPage(orientation);
        faultBanner(pages, faultTexts);
        jobHeading(pages, task, *job, nullptr, minOffcut_, TReport::tr(" (continued)"));
        const size_t after =
            pages.table(partColumns(task), rows, next, tableFont, pages.body().bottom());
        if (after == next) break;  // not even one row fits a page
        next = after;
    }
}

std::string WritePdfFile(const QString& path, const QPageSize& paper, const QMarginsF& marginsMm,
                         const std::function<void(QPagedPaintDevice&)>& print) {
    // The PDF is made in memory and written as the task files are: the file
    // appears only when complete, never in place of a write-protected one.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    try {
        // The writer lives inside the try block and is gone before the buffer is read below. Paper
        // and margins are set before print is called, because the page layout is measured from the
        // device.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kReportDpi);
        pdf.setPageSize(paper);
        pdf.setPageMargins(marginsMm, QPageLayout::Millimeter);
        pdf.setCreator("vornprint");
        print(pdf);
    } catch (const std::exception& e) {
        // A failure while printing returns its text at this point, before the file at path is
        // touched.
        return e.what();
    }
    // The path is converted to the platform's file name encoding, which the message below then
    // uses as well.
    const std::string file = QFile::encodeName(path).toStdString();
    try {
        kw::writeFileAtomically(file, buffer.data().toStdString());
    } catch (const std::system_error& e) {
        return "Cannot write '" + file + "': " + e.what();
    }
    return {};
}

// Margins are 12 mm on each side. The report is captured by reference, which is enough because the
// printing is done before this call returns.
std::string WritePdf(const TReport& report, const QString& path, const QPageSize& paper) {
    return WritePdfFile(path, paper, QMarginsF(12, 12, 12, 12),
                        [&report](QPagedPaintDevice& device) { report.Print(device); });
}

}  // namespace vornprint
