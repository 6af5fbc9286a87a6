// The cutting report: pages of the batch mode's PDF, failures that leave no
// PDF, the task file left untouched, and how cuts are labelled.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <functional>
#include <map>
#include <set>

#include "platform/NumberText.h"
#include "tests/support/FileCases.h"
#include "tests/support/TestSupport.h"
#include "tests/vornprint/BatchRun.h"
#include "vornprint/BandMarks.h"
#include "vornprint/JobDrawing.h"
#include "vornprint/ReportPages.h"
#include "vornprint/Report.h"
#include "vornprint/PartColours.h"
#include "vornprint/Unit1.h"

namespace {

using kw::test::BatchRun;
using kw::test::runBatch;
using kw::test::TempDir;
using vornprint::CutLabel;

// A cabinet task in millimetres (Scale 1): one 2440 x 1220 board.
class TaskBuilder {
public:
    TaskBuilder() : task_(kw::CoTask::Create()) {
        task_->setScale(1);
        task_->setDecimals(1);
        task_->setLengthUnit("mm");
        const auto raw = task_->Raws()->Add();
        raw->setName("Birch 2440 x 1220");
        raw->setXSize(2440);
        raw->setYSize(1220);
        raw->setZSize(18);
        raw->setStockNumber(20);
    }
    // A further raw of another material; returns its index.
    int32_t raw(const std::string& spec, int32_t z, int32_t stock) {
        const auto r = task_->Raws()->Add();
        r->setName(spec + " 2800 x 2070");
        r->setSpec(spec);
        r->setXSize(2800);
        r->setYSize(2070);
        r->setZSize(z);
        r->setStockNumber(stock);
        return task_->Raws()->Count() - 1;
    }
    kw::ITask& task() { return *task_; }
    int32_t part(const std::string& name, int32_t x, int32_t y) {
        const auto p = task_->Parts()->Add();
        p->setName(name);
        p->setXSize(x);
        p->setYSize(y);
        p->setZSize(18);  // the board's thickness
        p->setPlanNumber(10);
        return task_->Parts()->Count() - 1;
    }
    // A job on the board; cuts are added left to right from the origin.
    std::shared_ptr<kw::IJob> job(const std::string& name, int32_t repeat, int32_t raw = 0) {
        const auto j = task_->Jobs()->Add();
        j->setName(name);
        j->setRawIndex(raw);
        j->setRepeat(repeat);
        j->setXSize(task_->Raws()->Item(raw)->XSize());
        j->setYSize(task_->Raws()->Item(raw)->YSize());
        return j;
    }
    void cut(kw::IJob& job, int32_t part, int32_t x, int32_t y) {
        const auto p = task_->Parts()->Item(part);
        const auto c = job.Cuts()->Add();
        c->setPartIndex(part);
        c->setDirection(kw::kDirXY);
        c->setX(x);
        c->setY(y);
        c->setXSize(p->XSize());
        c->setYSize(p->YSize());
    }
    void space(kw::IJob& job, int32_t x, int32_t y, int32_t xs, int32_t ys) {
        const auto s = job.Spaces()->Add();
        s->setX(x);
        s->setY(y);
        s->setXSize(xs);
        s->setYSize(ys);
    }
    std::shared_ptr<kw::ITask> done() {
        task_->LayoutsChanged();
        return task_;
    }

private:
    std::shared_ptr<kw::ITask> task_;
};

// The repeats are 1, 2 and 3, so the task has 3 jobs on 6 boards, and with 4 cuts a board it
// yields 24 pieces. The page and label counts in the tests below rest on these numbers. Two side
// panels end at x = 720 + 720 = 1440, where the free space of 1000 begins and runs to the board's
// edge at 2440.
std::shared_ptr<kw::ITask> threeJobTask() {
    TaskBuilder b;
    const int32_t side = b.part("Side panel", 720, 560);
    const int32_t shelf = b.part("Shelf", 564, 540);
    const int32_t block = b.part("Block", 20, 20);
    for (int i = 0; i < 3; ++i) {
        const auto j = b.job("Job " + std::to_string(i + 1), i + 1);
        b.cut(*j, side, 0, 0);
        b.cut(*j, side, 720, 0);
        b.cut(*j, shelf, 0, 560);
        b.cut(*j, block, 564, 560);
        b.space(*j, 1440, 0, 1000, 1220);
    }
    return b.done();
}

// pdfinfo's "Pages:" and "Page size:" lines, and whether page 2 (the first
// job page) lies wider than high.
struct PdfInfo {
    // Stays -1 when the output has no page count, which equals none of the expected counts.
    int pages = -1;
    QString pageSize;
    bool secondPageLandscape = false;
};

// Reads the tool's text output with regular expressions. A line that is not found leaves its field
// at the default, so a failed run shows up in the caller's comparisons.
PdfInfo pdfInfo(const std::string& path) {
    QProcess p;
    // With a page range pdfinfo prints a numbered size line per page, such as "Page 1 size:", and
    // the patterns below rely on that form.
    p.start(KW_PDFINFO, {"-f", "1", "-l", "2", QString::fromStdString(path)});
    p.waitForFinished(60000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    PdfInfo info;
    const auto pages = QRegularExpression(R"(Pages:\s+(\d+))").match(out);
    if (pages.hasMatch()) info.pages = pages.captured(1).toInt();
    const auto size = QRegularExpression(R"(Page\s+1 size:\s+(.*))").match(out);
    if (size.hasMatch()) info.pageSize = size.captured(1).trimmed();
    // The two numbers are width and height in points. A one-page document has no such line, which
    // leaves secondPageLandscape false.
    const auto second = QRegularExpression(R"(Page\s+2 size:\s+([\d.]+) x ([\d.]+))").match(out);
    info.secondPageLandscape =
        second.hasMatch() && second.captured(1).toDouble() > second.captured(2).toDouble();
    return info;
}

// CMake's find_program leaves a value ending in NOTFOUND when a tool is missing. An empty path
// counts as missing as well.
bool havePdfInfo() { return std::string(KW_PDFINFO).find("NOTFOUND") == std::string::npos && *KW_PDFINFO; }

// Runs the program on a saved task and inspects the PDF from outside. Each case gets its own
// folder, so an output file cannot carry over from the case before.
TEST(VornprintBatch, WritesOneSummaryPageAndOnePagePerJob) {
    if (!havePdfInfo()) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    struct Case {
        const char* name;
        std::shared_ptr<kw::ITask> task;
        QStringList extra;
        int pages;
        const char* pageSize;
    };
    // Expected pages are one summary plus one per job: 1 + 3 = 4 for three jobs, and 1 for a task
    // without jobs. The paper name is matched as pdfinfo spells it, in brackets and with a small
    // letter for "letter".
    const std::vector<Case> cases = {
        {"three jobs", threeJobTask(), {}, 4, "(A4)"},
        {"no jobs", TaskBuilder().done(), {}, 1, "(A4)"},
        {"letter paper", threeJobTask(), {"--paper", "Letter"}, 4, "(letter)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string taskFile = dir.file("task.vnt");
        c.task->SaveToFile(taskFile);
        // The bytes are read back after saving and compared again after the run, so even a rewrite
        // with the same meaning but another layout would be noticed.
        const std::string before = dir.read("task.vnt");
        const BatchRun run = runBatch(QStringList{QString::fromStdString(taskFile),
                                                  QString::fromStdString(dir.file("out.pdf"))} +
                                      c.extra);
        // Stops here on failure, since the checks below need the PDF; the program's own error text
        // goes into the test log.
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const PdfInfo info = pdfInfo(dir.file("out.pdf"));
        EXPECT_EQ(info.pages, c.pages);
        EXPECT_TRUE(info.pageSize.contains(c.pageSize)) << info.pageSize.toStdString();
        // The 2440 x 1220 board makes page 2 landscape. Without jobs there is no page 2, and both
        // sides of the comparison are false.
        EXPECT_EQ(info.secondPageLandscape, c.pages > 1) << "a wide board's page lies landscape";
        EXPECT_EQ(dir.read("task.vnt"), before) << "the task file must stay untouched";
    }
}

// The text of pages first..last of the PDF, one line per text line.
QString pdfText(const std::string& path, int first, int last) {
    QProcess p;
    // -layout keeps the cells of a table row next to each other in reading order, which the row
    // patterns in the tests depend on. The final "-" sends the text to standard output.
    p.start(KW_PDFTOTEXT, {"-f", QString::number(first), "-l", QString::number(last), "-layout",
                           QString::fromStdString(path), "-"});
    p.waitForFinished(60000);
    // simplified() turns each run of white space, line breaks included, into one space. Callers
    // thus search one long line, and an expected text matches even where the page wraps it.
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

TEST(VornprintBatch, JobHeadingNamesTheBoardsMaterialAndThePartsTableEachPartsMaterial) {
    if (std::string(KW_PDFTOTEXT).find("NOTFOUND") != std::string::npos || !*KW_PDFTOTEXT)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const auto task = threeJobTask();
    // The spaces around the board's material must be gone in the heading, which is expected to
    // read "Job 2 — Birch plywood, 18.0 mm thick".
    task->Raws()->Item(0)->setSpec(" Birch plywood ");
    // The first part is spelled like the board and the others in capitals. The table is expected
    // to show each spelling as it was entered.
    for (int32_t i = 0; i < task->Parts()->Count(); ++i)
        task->Parts()->Item(i)->setSpec(i == 0 ? "Birch plywood" : "BIRCH PLYWOOD");
    TempDir dir;
    task->SaveToFile(dir.file("task.vnt"));
    const BatchRun run = runBatch({QString::fromStdString(dir.file("task.vnt")),
                                   QString::fromStdString(dir.file("out.pdf"))});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The range goes up to page 100 to take in the whole report, whose page count does not matter
    // here.
    const QString text = pdfText(dir.file("out.pdf"), 1, 100);
    EXPECT_TRUE(text.contains(QStringLiteral("Job 2 — Birch plywood, 18.0 mm thick"))) << text.toStdString();
    // The pattern ties name, material and length together in this order, so the material has to
    // stand in the part's own row and not just somewhere on the page.
    EXPECT_TRUE(QRegularExpression(R"(Side panel\s+Birch plywood\s+720)").match(text).hasMatch())
        << text.toStdString();
    EXPECT_TRUE(QRegularExpression(R"(Shelf\s+BIRCH PLYWOOD\s+564)").match(text).hasMatch());
}

// Two parts side by side on a 2440 x 1220 board, twice:
//   AB....
//   ......
// a rip at y=400 (2440) and cuts at x=600 and x=1200 in the strip (400
// each); the rest comes off as offcuts 2440 x 820 and 1240 x 400.
TEST(VornprintBatch, TheFirstPageAndTheJobPageShowSawCutsAndOffcuts) {
    if (std::string(KW_PDFTOTEXT).find("NOTFOUND") != std::string::npos || !*KW_PDFTOTEXT)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    TaskBuilder b;
    const int32_t door = b.part("Door", 600, 400);
    const auto j = b.job("Doors", 2);
    b.cut(*j, door, 0, 0);
    b.cut(*j, door, 600, 0);
    // The report is built in this process with a fixed date, so its content does not depend on the
    // day the test runs.
    const vornprint::TReport report(b.done(), "doors.vnt", QDate(2026, 1, 2));
    TempDir dir;
    // WritePdf reports failure through its returned text; an empty one means the file was written.
    ASSERT_EQ(vornprint::WritePdf(report, QString::fromStdString(dir.file("r.pdf")), QPageSize(QPageSize::A4)), "");
    const QString first = pdfText(dir.file("r.pdf"), 1, 1);
    // (pdftotext gives "Offcuts" with an ff ligature.)
    EXPECT_TRUE(first.contains("Saw cuts: 6, cut length 6480.0 mm")) << first.toStdString();
    // The first page counts over both boards. Height left over is 1220 - 400 = 820 and length left
    // in the strip is 2440 - 1200 = 1240; each offcut appears once per board, hence (2).
    EXPECT_TRUE(first.contains("of at least 300.0 × 100.0: 2440.0 × 820.0 (2), 1240.0 × 400.0 (2)"))
        << first.toStdString();
    const QString job = pdfText(dir.file("r.pdf"), 2, 2);
    // Per board: one rip of 2440 and two cuts of 400 make 3 cuts and 3240 mm. Two boards double
    // that to 6 cuts and 6480 mm, the totals on the first page.
    EXPECT_TRUE(job.contains("Saw cuts per board: 3, cut length 3240.0 mm; in all: 6, cut length 6480.0 mm"))
        << job.toStdString();
    // The same offcuts as on the first page, but counted for a single board, hence (1).
    EXPECT_TRUE(job.contains("2440.0 × 820.0 (1), 1240.0 × 400.0 (1) per board")) << job.toStdString();
}

// The check of havePdfInfo for a tool path given by the caller.
bool found(const char* program) { return std::string(program).find("NOTFOUND") == std::string::npos && *program; }

// Word boxes of a page as pdftotext reports them, in points.
std::vector<std::pair<QString, QRectF>> pageWords(const std::string& pdf, int page = 2) {
    QProcess p;
    p.start(KW_PDFTOTEXT, {"-f", QString::number(page), "-l", QString::number(page), "-bbox",
                           QString::fromStdString(pdf), "-"});
    p.waitForFinished(60000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<std::pair<QString, QRectF>> words;
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

// The pixels of page 2 at 72 dpi (one pixel a point) that have colour c.
QRect colourBounds(const QImage& page, QColor c) {
    // Grows from an empty rectangle to the box around the matching pixels, so text and lines drawn
    // over the fill leave no gap in it. It stays empty when the colour does not occur.
    QRect bounds;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor p = page.pixelColor(x, y);
            // Each channel may differ by 2, which absorbs rounding between the PDF's colour values
            // and the rendered pixels.
            if (std::abs(p.red() - c.red()) <= 2 && std::abs(p.green() - c.green()) <= 2 &&
                std::abs(p.blue() - c.blue()) <= 2)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

// Two kinds of part on a board: each is filled with its kind's colour and
// its number sits in the middle across, above its name and sizes.
//   AAAAB.....
//   AAAAB.....
//   ..........
TEST(VornprintBatch, EachKindHasItsColourAndItsNumberCentred) {
    if (!found(KW_PDFTOTEXT) || !found(KW_PDFTOPPM)) GTEST_SKIP() << "pdftotext or pdftoppm is not installed";
    TaskBuilder b;
    const int32_t side = b.part("Side", 1000, 600);
    const int32_t shelf = b.part("Shelf", 400, 600);
    const auto j = b.job("Job", 1);
    b.cut(*j, side, 0, 0);
    b.cut(*j, shelf, 1000, 0);
    const vornprint::TReport report(b.done(), "t.vnt", QDate(2026, 1, 2));
    TempDir dir;
    ASSERT_EQ(vornprint::WritePdf(report, QString::fromStdString(dir.file("r.pdf")), QPageSize(QPageSize::A4)), "");
    QProcess render;
    // At 72 dpi a pixel equals a point, so word boxes from pageWords() and pixel positions share
    // one coordinate system. -singlefile keeps the page number out of the file name, giving
    // exactly page.png.
    render.start(KW_PDFTOPPM, {"-f", "2", "-l", "2", "-r", "72", "-singlefile", "-png",
                               QString::fromStdString(dir.file("r.pdf")), QString::fromStdString(dir.file("page"))});
    render.waitForFinished(60000);
    const QImage page(QString::fromStdString(dir.file("page.png")));
    // A null image means that nothing was rendered or that the file could not be read.
    ASSERT_FALSE(page.isNull());
    const auto words = pageWords(dir.file("r.pdf"));
    // Pairs the zero-based kind, which selects the colour, with the one-based number printed on
    // the part.
    for (const auto& [kind, number] : {std::pair(0, QString("1")), std::pair(1, QString("2"))}) {
        SCOPED_TRACE(kind);
        const vornprint::Rgb c = vornprint::KindColour(kind);
        const QRect filled = colourBounds(page, QColor(c.r, c.g, c.b));
        ASSERT_FALSE(filled.isEmpty());
        // The part's box keeps its proportions: 1000 x 600 and 400 x 600.
        EXPECT_NEAR(double(filled.width()) / filled.height(), kind == 0 ? 1000.0 / 600 : 400.0 / 600, 0.05);
        // The digits 1 and 2 may also stand elsewhere on the page, so the search takes just a word
        // whose centre lies inside the coloured box.
        const auto it = std::find_if(words.begin(), words.end(), [&](const auto& w) {
            return w.first == number && filled.contains(w.second.center().toPoint());
        });
        ASSERT_NE(it, words.end());
        // 1.5 points leave room for the box's whole-pixel edges.
        EXPECT_NEAR(it->second.center().x(), filled.center().x(), 1.5);
        EXPECT_LT(it->second.center().y(), filled.center().y());
        // Together with the line before, this puts the number's centre in the second quarter from
        // the top: in a box 100 points high, between 25 and 50 points below its upper edge.
        EXPECT_GT(it->second.center().y(), filled.center().y() - filled.height() / 4.0);
    }
}

// The saw cuts of a hand-drawn layout carry their numbers in saw order where
// the saw enters: 1 the rip through the board, then 2 and 3 in the strip.
//   AAAAABBB....      1: y = 800, from the left edge
//   AAAAABBB....      2: x = 1000, 3: x = 1600, from the top
//   CCCCCCCCCCCC
TEST(VornprintBatch, SawCutsAreNumberedInSawOrderWhereTheSawEnters) {
    if (!found(KW_PDFTOTEXT)) GTEST_SKIP() << "pdftotext is not installed";
    TaskBuilder b;
    const int32_t a = b.part("A", 1000, 800), bb = b.part("B", 600, 800), c = b.part("C", 2440, 420);
    const auto j = b.job("Job", 1);
    b.cut(*j, a, 0, 0);
    b.cut(*j, bb, 1000, 0);
    b.cut(*j, c, 0, 800);
    const vornprint::TReport report(b.done(), "t.vnt", QDate(2026, 1, 2));
    TempDir dir;
    ASSERT_EQ(vornprint::WritePdf(report, QString::fromStdString(dir.file("r.pdf")), QPageSize(QPageSize::A4)), "");
    // The saw cuts' numbers: the small ones above the parts table (whose
    // "No." heading comes after the drawing).
    const auto words = pageWords(dir.file("r.pdf"));
    const auto table = std::find_if(words.begin(), words.end(), [](const auto& w) { return w.first == "No."; });
    ASSERT_NE(table, words.end());
    std::map<QString, QPointF> saw;
    for (const auto& [text, box] : words)
        if (box.height() < 12 && box.bottom() < table->second.top() && QStringList{"1", "2", "3", "4"}.contains(text))
            saw[text] = box.center();
    ASSERT_EQ(saw.size(), 3u);
    EXPECT_NEAR(saw["2"].y(), saw["3"].y(), 0.5) << "2 and 3 enter from the top";
    EXPECT_GT(saw["1"].y(), saw["2"].y() + 20) << "1 enters from the left at the rip";
    EXPECT_LT(saw["1"].x(), saw["2"].x());
    EXPECT_NEAR((saw["3"].x() - saw["2"].x()) / (saw["2"].x() - saw["1"].x()), 600.0 / 1000, 0.05);
}

// The task's report on A4 as r.pdf in dir; returns the file's path.
std::string writeReport(const TempDir& dir, std::shared_ptr<kw::ITask> task) {
    const vornprint::TReport report(std::move(task), "t.vnt", QDate(2026, 1, 2));
    const std::string path = dir.file("r.pdf");
    EXPECT_EQ(vornprint::WritePdf(report, QString::fromStdString(path), QPageSize(QPageSize::A4)), "");
    return path;
}

// A two-material order as the first page and the job pages must show it:
//   Birch (kerf 4, minimum cut 10), Job 1 x2:  Side Side / Shelf
//   Oak (one board in stock),       Job 2 x1:  Door Door
// Worktop fits no board, Shelf is planned 10 and placed 2 with birch left,
// Door is planned 5 and placed 2 with the one oak board used.
TEST(VornprintBatch, LeftOutPartsKerfTotalsPerMaterialGridNumbersAndNoSmallType) {
    if (!found(KW_PDFTOTEXT)) GTEST_SKIP() << "pdftotext is not installed";
    TaskBuilder b;
    b.task().Raws()->Item(0)->setSpec("Birch plywood");
    b.task().Raws()->Item(0)->setCutWidth(4);
    b.task().Raws()->Item(0)->setMinCutSize(10);
    const int32_t oak = b.raw("Oak", 19, 1);
    b.task().Raws()->Item(oak)->setCutWidth(3);
    const int32_t side = b.part("Side panel", 720, 560), worktop = b.part("Worktop", 3000, 600);
    const int32_t shelf = b.part("Shelf", 564, 540), door = b.part("Door", 716, 396);
    for (const int32_t p : {side, worktop, shelf}) {
        b.task().Parts()->Item(p)->setSpec("Birch plywood");
        b.task().Parts()->Item(p)->setZSize(18);
    }
    const auto doorPart = b.task().Parts()->Item(door);
    doorPart->setSpec("Oak");
    doorPart->setZSize(19);
    doorPart->setDirYX(false);
    b.task().Parts()->Item(side)->setPlanNumber(4);
    b.task().Parts()->Item(worktop)->setPlanNumber(1);
    doorPart->setPlanNumber(5);
    const auto j1 = b.job("Job 1", 2);
    b.cut(*j1, side, 0, 0);
    b.cut(*j1, side, 720, 0);
    b.cut(*j1, shelf, 0, 560);
    const auto j2 = b.job("Job 2", 1, oak);
    b.cut(*j2, door, 0, 0);
    b.cut(*j2, door, 716, 0);
    TempDir dir;
    const std::string pdf = writeReport(dir, b.done());
    const QString first = pdfText(pdf, 1, 1);
    for (const char* row : {R"(Parts left out No\. Part Material Size \(mm\) Missing Reason )"
                            R"(2 Worktop Birch plywood, 18\.0 mm 3000\.0 × 600\.0 1 larger than every board of its material )"
                            R"(3 Shelf Birch plywood, 18\.0 mm 564\.0 × 540\.0 8 planned more than placed )"
                            R"(4 Door Oak, 19\.0 mm 716\.0 × 396\.0 3 every board in stock is used )",
                            R"(Jobs: Birch plywood, 18\.0 mm No\. Job .* 1 Job 1 .* )"
                            R"(Total Birch plywood, 18\.0 mm: 2 boards, board area 5\.95 \S+, part area 2\.22 \S+, rate 37\.32% )",
                            R"(Jobs: Oak, 19\.0 mm No\. Job .* 2 Job 2 .* )"
                            R"(Total Oak, 19\.0 mm: 1 boards, board area 5\.80 \S+, part area 0\.57 \S+, rate 9\.78%)"})
        EXPECT_TRUE(QRegularExpression(row).match(first).hasMatch()) << row << "\n" << first.toStdString();
    // Under each material's total, the fewest boards its parts need.
    EXPECT_TRUE(first.contains("Fewest boards possible for Oak, 19.0 mm: 1")) << first.toStdString();

    const QString job1 = pdfText(pdf, 2, 2), job2 = pdfText(pdf, 3, 3);
    EXPECT_TRUE(job1.contains("Saw: kerf 4.0 mm, minimum cut 10.0 mm")) << job1.toStdString();
    EXPECT_TRUE(job2.contains("Saw: kerf 3.0 mm, minimum cut 0.0 mm")) << job2.toStdString();
    // Parts keep their grid numbers on every page, in the table and drawn;
    // the table tells the parts that may not turn.
    EXPECT_TRUE(QRegularExpression(R"(1 Side panel Birch plywood 720\.0 560\.0 no 2 4 3 Shelf)").match(job1).hasMatch())
        << job1.toStdString();
    EXPECT_TRUE(QRegularExpression(R"(4 Door Oak 716\.0 396\.0 yes 2 2)").match(job2).hasMatch()) << job2.toStdString();
    std::set<QString> drawn;  // the large numbers on the door's page
    for (const auto& [text, box] : pageWords(pdf, 3))
        if (box.height() > 12) drawn.insert(text);
    EXPECT_EQ(drawn, (std::set<QString>{"Job", "2", "—", "Oak,", "19.0", "mm", "thick", "4"}));
    // Nothing on the job pages, whose parts all have room, is smaller than
    // the 8 pt footer.
    for (const int page : {2, 3}) {
        const auto words = pageWords(pdf, page);
        const auto footer = std::find_if(words.begin(), words.end(), [](const auto& w) { return w.first == "Page"; });
        ASSERT_NE(footer, words.end());
        for (const auto& [text, box] : words)
            EXPECT_GE(box.height(), footer->second.height() - 0.01) << page << ": " << text.toStdString();
    }
    // The key: saw cut numbers on every job page, the grain arrow where a part may not turn.
    for (const QString* page : {&job1, &job2}) EXPECT_TRUE(page->contains("saw cut 1, 2, … in the order they are made"));
    EXPECT_FALSE(job1.contains("grain: the part may not turn"));
    EXPECT_TRUE(job2.contains("grain: the part may not turn"));
}

// A name typed over two lines stays on its table row, and a legend longer
// than a line wraps inside the page: 31 kinds too small for their names,
// one name longer than a line without a space.
TEST(VornprintBatch, ALineBreakInANameKeepsItsRowAndTheLegendWraps) {
    if (!found(KW_PDFTOTEXT)) GTEST_SKIP() << "pdftotext is not installed";
    TaskBuilder b;
    const auto j = b.job("Job", 1);
    b.cut(*j, b.part("Sink base\nside", 720, 560), 0, 0);
    for (int i = 0; i < 30; ++i) b.cut(*j, b.part("Runner number " + std::to_string(i + 2), 60, 60), i * 70, 600);
    b.cut(*j, b.part("Runner_with_a_name_longer_than_a_line" + std::string(200, 'x'), 60, 60), 0, 700);
    TempDir dir;
    const std::string pdf = writeReport(dir, b.done());
    const auto words = pageWords(pdf);
    const double right = QPageSize(QPageSize::A4).sizePoints().height() - 12 / 25.4 * 72;  // landscape
    std::map<QString, std::vector<double>> tops;  // the name's words in the table
    for (const auto& [text, box] : words) {
        EXPECT_LE(box.right(), right + 0.5) << text.toStdString() << " runs past the margin";
        if (text == "Sink" || text == "base" || text == "side") tops[text].push_back(box.top());
    }
    ASSERT_EQ(tops["side"].size(), tops["Sink"].size());
    EXPECT_EQ(tops["side"].back(), tops["Sink"].back()) << "the table row keeps one line";
    const QString text = pdfText(pdf, 2, 2);
    for (int n = 2; n <= 31; ++n)
        EXPECT_TRUE(text.contains(QString("%1 = Runner number %1").arg(n))) << n << "\n" << text.toStdString();
}

// One label per piece: 4 cuts on 1 + 2 + 3 boards fill one sheet of 24.
TEST(VornprintBatch, LabelsPrintOneLabelPerPiece) {
    if (!havePdfInfo() || !found(KW_PDFTOTEXT)) GTEST_SKIP() << "poppler-utils are not installed";
    TempDir dir;
    threeJobTask()->SaveToFile(dir.file("task.vnt"));
    const BatchRun run = runBatch({QString::fromStdString(dir.file("task.vnt")),
                                   QString::fromStdString(dir.file("labels.pdf")), "--labels"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(pdfInfo(dir.file("labels.pdf")).pages, 1);
    const QString text = pdfText(dir.file("labels.pdf"), 1, 1);
    EXPECT_EQ(text.count(QRegularExpression(R"(board \d of \d)")), 24) << text.toStdString();
    EXPECT_EQ(text.count("Job 3, board 3 of 3"), 4);
    // Every label carries its part's grid number large: Block, the third
    // part, is cut once a board.
    std::map<QString, int> numbers;
    for (const auto& [word, box] : pageWords(dir.file("labels.pdf"), 1))
        if (box.height() > 20) ++numbers[word];
    EXPECT_EQ(numbers, (std::map<QString, int>{{"1", 12}, {"2", 6}, {"3", 6}}));
    std::vector<vornprint::PartLabel> many(25);
    EXPECT_EQ(vornprint::TLabelSheets(many).PageCount(), 2);
}

// Each case breaks one thing about an otherwise good call. The program must then return a non-zero
// code, say something on standard error and leave no output file.
TEST(VornprintBatch, FailsWithAMessageAndNoPdf) {
    TempDir dir;
    // The intact file serves the cases whose arguments are at fault, and half of its text makes
    // the damaged one.
    const std::string good = dir.file("good.vnt");
    threeJobTask()->SaveToFile(good);
    const std::string text = dir.read("good.vnt");
    struct Case {
        const char* name;
        QStringList args;
    };
    const QString out = QString::fromStdString(dir.file("out.pdf"));
    const std::vector<Case> cases = {
        {"damaged task file",
         {QString::fromStdString(dir.write("damaged.vnt", text.substr(0, text.size() / 2))), out}},
        {"missing task file", {QString::fromStdString(dir.file("missing.vnt")), out}},
        {"unknown paper", {QString::fromStdString(good), out, "--paper", "B5"}},
        {"no output file", {QString::fromStdString(good)}},
        {"unwritable output",
         {QString::fromStdString(good), QString::fromStdString(dir.file("no/such/dir/out.pdf"))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun run = runBatch(c.args);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_FALSE(run.errors.trimmed().isEmpty());
        // The folder is shared by the cases, so a file left by one would also be seen in the cases
        // after it.
        EXPECT_FALSE(std::filesystem::exists(dir.file("out.pdf")));
    }
}

// Job 2's shelf lies unparked, job 3's block over the board's right edge.
std::shared_ptr<kw::ITask> faultyTask() {
    const auto task = threeJobTask();
    task->Jobs()->Item(1)->Cuts()->Item(2)->setPlaceState(1);
    task->Jobs()->Item(2)->Cuts()->Item(3)->setX(2430);
    return task;
}

TEST(VornprintBatch, RefusesATaskThatIsNoCuttingPlanAndLeavesTheOutputAsItWas) {
    TempDir dir;
    faultyTask()->SaveToFile(dir.file("task.vnt"));
    const std::pair<const char*, QStringList> cases[] = {
        {"out.pdf", {}}, {"out.pdf", {"--labels"}}, {"out.dxf", {}}, {"out.svg", {}}};
    for (const auto& [name, extra] : cases) {
        SCOPED_TRACE(name + (" " + extra.join(" ")).toStdString());
        const QString out = QString::fromStdString(dir.write(name, "an older report"));
        const BatchRun run = runBatch(QStringList{QString::fromStdString(dir.file("task.vnt")), out} + extra);
        EXPECT_EQ(run.exitCode, 3);
        // (Qt may add its own warnings about the environment.)
        const QStringList lines = run.errors.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^vornprint: "));
        ASSERT_EQ(lines.size(), 3) << run.errors.toStdString();
        EXPECT_EQ(lines[0], "vornprint: Job 2: Shelf is not parked");
        EXPECT_EQ(lines[1], "vornprint: Job 3: Block lies outside the board");
        EXPECT_TRUE(lines[2].contains("nothing written")) << lines[2].toStdString();
        EXPECT_EQ(dir.read(name), "an older report");
        EXPECT_FALSE(std::filesystem::exists(dir.file("out-1.svg")));
    }
}

TEST(VornprintBatch, AllowFaultsMarksEachFaultyJobPageAndLeavesOutItsLabels) {
    if (!havePdfInfo() || !found(KW_PDFTOTEXT)) GTEST_SKIP() << "poppler-utils are not installed";
    TempDir dir;
    faultyTask()->SaveToFile(dir.file("task.vnt"));
    const QString task = QString::fromStdString(dir.file("task.vnt"));
    const BatchRun report = runBatch({task, QString::fromStdString(dir.file("r.pdf")), "--allow-faults"});
    ASSERT_EQ(report.exitCode, 0) << report.errors.toStdString();
    EXPECT_EQ(report.errors.count("vornprint: Job "), 2) << "the faults are still named";
    EXPECT_FALSE(pdfText(dir.file("r.pdf"), 1, 2).contains("NOT A CUTTING PLAN")) << "job 1 is a plan";
    EXPECT_TRUE(pdfText(dir.file("r.pdf"), 3, 3).contains("NOT A CUTTING PLAN: Job 2: Shelf is not parked"));
    EXPECT_TRUE(pdfText(dir.file("r.pdf"), 4, 4).contains("NOT A CUTTING PLAN: Job 3: Block lies outside the board"));

    // 4 cuts on the one board of job 1: the labels of jobs 2 and 3 are left out.
    const BatchRun labels =
        runBatch({task, QString::fromStdString(dir.file("l.pdf")), "--allow-faults", "--labels"});
    ASSERT_EQ(labels.exitCode, 0) << labels.errors.toStdString();
    EXPECT_TRUE(labels.errors.contains("the labels of Job 2 are left out")) << labels.errors.toStdString();
    EXPECT_TRUE(labels.errors.contains("the labels of Job 3 are left out"));
    const QString text = pdfText(dir.file("l.pdf"), 1, 1);
    EXPECT_EQ(text.count(QRegularExpression(R"(board \d of \d)")), 4) << text.toStdString();
}

// The report, its fault marks and the batch's messages in German and
// Chinese: the checker's messages are translated with their names filled in.
TEST(VornprintBatch, TheReportAndItsFaultsAreInTheUsersLanguage) {
    if (!found(KW_PDFTOTEXT)) GTEST_SKIP() << "pdftotext is not installed";
    TempDir dir;
    faultyTask()->SaveToFile(dir.file("task.vnt"));
    const struct {
        const char* language;
        const char* title;
        const char* jobHeading;
        const char* fault;
    } cases[] = {
        {"de", "Zuschnittbericht", "Sägeschnitte je Platte",
         "KEIN ZUSCHNITTPLAN: Schnittbild 2: Shelf ist nicht abgelegt"},
        {"zh", "下料报表", "每块锯切次数", "不是下料方案：作业 2：Shelf 未放置到位"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const std::string pdf = dir.file(std::string(c.language) + ".pdf");
        const BatchRun run = runBatch({QString::fromStdString(dir.file("task.vnt")), QString::fromStdString(pdf),
                                       "--allow-faults"},
                                      c.language);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const QString fault = QString::fromUtf8(c.fault);
        EXPECT_TRUE(run.errors.contains("vornprint: " + fault.section(": ", 1))) << run.errors.toStdString();
        EXPECT_TRUE(pdfText(pdf, 1, 1).contains(QString::fromUtf8(c.title))) << pdfText(pdf, 1, 1).toStdString();
        const QString faultyPage = pdfText(pdf, 3, 3);
        EXPECT_TRUE(faultyPage.contains(QString::fromUtf8(c.jobHeading))) << faultyPage.toStdString();
        EXPECT_TRUE(faultyPage.contains(fault)) << faultyPage.toStdString();
    }
}

// A kitchen front job in millimetres with sizes as finished: two bands, two
// doors 600 x 400 on each of 2 boards, "ABS 2 mm white" on their top and
// bottom edges, "ABS 1 mm oak" on the left; 10 mm trimmed off the left and
// top edges, 5 mm off the right.
std::shared_ptr<kw::ITask> bandedTask() {
    TaskBuilder b;
    kw::ITask& task = b.task();
    task.setSizesAreFinished(true);
    for (const auto& [name, thickness] : {std::pair("ABS 2 mm white", 2), std::pair("ABS 1 mm oak", 1)}) {
        const auto band = task.Bands()->Add();
        band->setName(name);
        band->setThickness(thickness);
        band->setWidth(23);
        band->setExtraLength(30);
    }
    const auto raw = task.Raws()->Item(0);
    raw->setTrimLeft(10);
    raw->setTrimTop(10);
    raw->setTrimRight(5);
    const int32_t door = b.part("Door", 600, 400);
    const auto part = task.Parts()->Item(door);
    part->setBandTop(0);
    part->setBandBottom(0);
    part->setBandLeft(1);
    const auto j = b.job("Fronts", 2);
    for (const int32_t x : {10, 620}) {
        b.cut(*j, door, x, 10);
        j->Cuts()->Item(j->Cuts()->Count() - 1)->setXSize(599);
        j->Cuts()->Item(j->Cuts()->Count() - 1)->setYSize(396);
    }
    return b.done();
}

// Page 1 totals each band over the 4 pieces: A on 8 edges of 600 + 30 mm,
// B on 4 edges of 400 + 30 mm; the job page states the trims, keys the
// bands and gives each part's cut size and banded edges.
TEST(VornprintBatch, TheReportTotalsTheBandsAndTheJobHeadingStatesTheTrims) {
    if (!found(KW_PDFTOTEXT)) GTEST_SKIP() << "pdftotext is not installed";
    TempDir dir;
    const std::string pdf = writeReport(dir, bandedTask());
    const QString first = pdfText(pdf, 1, 1);
    for (const char* row : {R"(Edge bands Key Edge band Thickness \(mm\) Width \(mm\) Extra length \(mm\) Edges Pieces Metres )"
                            R"(A ABS 2 mm white 2\.0 23\.0 30\.0 8 4 5\.04 )"
                            R"(B ABS 1 mm oak 1\.0 23\.0 30\.0 4 4 1\.72 )"})
        EXPECT_TRUE(QRegularExpression(row).match(first).hasMatch()) << row << "\n" << first.toStdString();
    const QString job = pdfText(pdf, 2, 2);
    EXPECT_TRUE(job.contains("Saw: kerf 0.0 mm, minimum cut 0.0 mm; trims: left 10.0, right 5.0, top 10.0 mm"))
        << job.toStdString();
    EXPECT_TRUE(job.contains("Edge bands, a thick line inside the banded edge: A = ABS 2 mm white; B = ABS 1 mm oak"))
        << job.toStdString();
    EXPECT_TRUE(job.contains("1 Door 600.0 400.0 599.0 × 396.0 A top, bottom; B left no 2 4"))
        << job.toStdString();
    EXPECT_FALSE(pdfText(writeReport(dir, threeJobTask()), 1, 2).contains("trims")) << "nothing for untrimmed boards";
}

// A report printed where the user's locale writes a decimal comma shows every
// length and figure with it: the saw line, the trims, the saw cuts, the
// offcuts and the sizes drawn on the parts, not only the tables.
TEST(VornprintBatch, EveryNumberOfTheReportHasTheUsersDecimalMark) {
    if (!found(KW_PDFTOTEXT)) GTEST_SKIP() << "pdftotext is not installed";
    const kw::NumberNotation saved = kw::displayNotation();
    kw::setDisplayNotation({",", "."});
    TempDir dir;
    const std::string pdf = writeReport(dir, bandedTask());
    kw::setDisplayNotation(saved);
    const QString pages = pdfText(pdf, 1, 2);
    EXPECT_TRUE(pages.contains("Saw: kerf 0,0 mm, minimum cut 0,0 mm; trims: left 10,0, right 5,0, top 10,0 mm"))
        << pages.toStdString();
    EXPECT_TRUE(pages.contains("599,0 × 396,0")) << pages.toStdString();
    const QRegularExpression point(R"(\d\.\d)");
    EXPECT_FALSE(point.match(pages).hasMatch()) << point.match(pages).captured().toStdString() << "\n"
                                                << pages.toStdString();
}

// The same task priced: two boards at 50.00 and band A at 2.00 a metre
// (5.04 m); band B and the saw unpriced. Unpriced, page 1 has no costs.
TEST(VornprintBatch, PageOneOfAPricedTaskGivesTheCostTable) {
    if (!found(KW_PDFTOTEXT)) GTEST_SKIP() << "pdftotext is not installed";
    TempDir dir;
    const auto task = bandedTask();
    EXPECT_FALSE(pdfText(writeReport(dir, task), 1, 1).contains("Costs"));
    task->setCurrency("EUR");
    task->Raws()->Item(0)->setPrice(50);
    task->Bands()->Item(0)->setPrice(2);
    const QString first = pdfText(writeReport(dir, task), 1, 1);
    const char* table = R"(Costs \(EUR\) Material Boards Remnants Boards cost Band metres Band cost Cut metres )"
                        R"(Cut cost Total 18\.0 mm 2 0 100\.00 6\.76 10\.08 16\.95 0\.00 110\.08 )"
                        R"(Total 2 0 100\.00 6\.76 10\.08 16\.95 0\.00 110\.08)";
    EXPECT_TRUE(QRegularExpression(table).match(first).hasMatch()) << first.toStdString();
}

// The kitchen sample: every cut has its part's cut size in its direction and
// lies on the board inside the 10 mm trims; its report totals its three
// bands and states the trims of every job.
TEST(VornprintBatch, TheKitchenSampleIsLaidOutInsideItsTrimsAndReportsItsBands) {
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(KW_KITCHEN_TASK);
    ASSERT_TRUE(task->SizesAreFinished());
    ASSERT_GT(task->Jobs()->Count(), 0);
    for (int32_t j = 0; j < task->Jobs()->Count(); ++j) {
        const auto job = task->Jobs()->Item(j);
        const kw::Rect32 usable = kw::UsableBoard(*task->Raws()->Item(job->RawIndex()));
        for (int32_t c = 0; c < job->Cuts()->Count(); ++c) {
            const auto cut = job->Cuts()->Item(c);
            const auto part = task->Parts()->Item(cut->PartIndex());
            SCOPED_TRACE(job->Name() + ": " + part->Name());
            const bool turned = cut->Direction() == kw::kDirYX;
            const int32_t x = kw::CutXSize(*task, *part), y = kw::CutYSize(*task, *part);
            EXPECT_EQ(std::pair(cut->XSize(), cut->YSize()), turned ? std::pair(y, x) : std::pair(x, y));
            EXPECT_GE(cut->X(), usable.x);
            EXPECT_GE(cut->Y(), usable.y);
            EXPECT_LE(cut->X() + cut->XSize(), usable.x + usable.xSize);
            EXPECT_LE(cut->Y() + cut->YSize(), usable.y + usable.ySize);
        }
    }
    if (!found(KW_PDFTOTEXT)) GTEST_SKIP() << "pdftotext is not installed";
    TempDir dir;
    const std::string pdf = writeReport(dir, task);
    const QString first = pdfText(pdf, 1, 1);
    for (const char* band : {"A ABS 2 mm white 2.0 23.0 30.0", "B ABS 0.8 mm white 0.8 23.0 30.0", "C ABS 1 mm oak 1.0 23.0 30.0"})
        EXPECT_TRUE(first.contains(band)) << band << "\n" << first.toStdString();
    EXPECT_GE(pdfText(pdf, 2, 1000).count("trims: left 10.0, right 10.0, top 10.0, bottom 10.0 mm"), task->Jobs()->Count());
}

// The drawings of a faulty task written anyway: the faulty jobs, and only
// they, carry their faults above their titles.
TEST(VornprintBatch, AllowFaultsNamesTheFaultsInTheDxfAndOnEachFaultyJobsSvg) {
    TempDir dir;
    faultyTask()->SaveToFile(dir.file("task.vnt"));
    const QString task = QString::fromStdString(dir.file("task.vnt"));
    for (const char* out : {"plan.dxf", "plan.svg"}) {
        const BatchRun run = runBatch({task, QString::fromStdString(dir.file(out)), "--allow-faults"});
        ASSERT_EQ(run.exitCode, 0) << out << run.errors.toStdString();
    }
    const std::string dxf = dir.read("plan.dxf");
    EXPECT_NE(dxf.find("NOT A CUTTING PLAN: Job 2: Shelf is not parked"), std::string::npos);
    EXPECT_NE(dxf.find("NOT A CUTTING PLAN: Job 3: Block lies outside the board"), std::string::npos);
    EXPECT_EQ(dir.read("plan-1.svg").find("NOT A CUTTING PLAN"), std::string::npos);
    EXPECT_NE(dir.read("plan-2.svg").find("NOT A CUTTING PLAN: Job 2: Shelf is not parked"), std::string::npos);
    EXPECT_NE(dir.read("plan-3.svg").find("NOT A CUTTING PLAN: Job 3: Block lies outside the board"), std::string::npos);
}

// One part 400 x 200 with a band on one edge, laid at (100, 100) upright or
// turned and drawn at half size: its thick line lies inside the edge the
// band comes to when the part turns clockwise (top -> right -> bottom ->
// left -> top). The board's trims, 60 on the left and 40 on top, are filled.
TEST(VornprintBands, EachBandIsMarkedOnTheEdgeItLiesOnAfterTurning) {
    struct Case {
        const char* edge;
        int32_t direction;
        const char* marked;
    };
    const Case cases[] = {{"top", kw::kDirXY, "top"},      {"bottom", kw::kDirXY, "bottom"},
                          {"left", kw::kDirXY, "left"},    {"right", kw::kDirXY, "right"},
                          {"top", kw::kDirYX, "right"},    {"right", kw::kDirYX, "bottom"},
                          {"bottom", kw::kDirYX, "left"},  {"left", kw::kDirYX, "top"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edge) + (c.direction == kw::kDirYX ? " turned" : " upright"));
        TaskBuilder b;
        b.task().Bands()->Add()->setName("ABS");
        b.task().Raws()->Item(0)->setTrimLeft(60);
        b.task().Raws()->Item(0)->setTrimTop(40);
        const int32_t p = b.part("Door", 400, 200);
        const auto part = b.task().Parts()->Item(p);
        const std::string edge = c.edge;
        std::invoke(edge == "top"      ? &kw::IPart::setBandTop
                    : edge == "bottom" ? &kw::IPart::setBandBottom
                    : edge == "left"   ? &kw::IPart::setBandLeft
                                       : &kw::IPart::setBandRight,
                    *part, 0);
        const auto j = b.job("Job", 1);
        b.cut(*j, p, 100, 100);
        const auto cut = j->Cuts()->Item(0);
        cut->setDirection(c.direction);
        if (c.direction == kw::kDirYX) {
            cut->setXSize(200);
            cut->setYSize(400);
        }
        const auto task = b.done();
        vornedit::LayoutGeometry g;
        g.Zoom = 0.5;
        g.W = 1220;
        g.H = 610;
        g.CenterX = 1220;
        g.CenterY = 610;
        QImage image(g.W, g.H, QImage::Format_RGB32);
        image.fill(Qt::white);
        QFont caption;
        caption.setPixelSize(24);
        const vornprint::JobFonts fonts{caption, caption, caption, caption, caption};
        const auto saw = cutstats::JobSawStats(*task, 0, {});
        {
            QPainter painter(&image);
            vornprint::TJobDrawing(*task, *j, g, saw, image, fonts).Paint(painter);
        }
        {
        }
        const auto inked = [&](int32_t x, int32_t y) {
            return image.pixelColor(g.LayoutToScreenX(x), g.LayoutToScreenY(y)) == vornprint::BandInk();
        };
        // 8 layout units (4 pixels, clear of the saw cut on the edge) inside
        // each edge, 3/8 and 5/8 along it (clear of the saw cut's number at
        // one end and the band's letter in the middle).
        const int32_t w = cut->XSize(), h = cut->YSize();
        std::string marked;
        for (const auto& [name, x, y, dx, dy] :
             {std::tuple("top", 100, 108, w / 8, 0), std::tuple("bottom", 100, 100 + h - 9, w / 8, 0),
              std::tuple("left", 108, 100, 0, h / 8), std::tuple("right", 100 + w - 9, 100, 0, h / 8)})
            if (inked(x + 3 * dx, y + 3 * dy) || inked(x + 5 * dx, y + 5 * dy)) marked += name;
        EXPECT_EQ(marked, c.marked);
        EXPECT_NE(image.pixelColor(g.LayoutToScreenX(30), g.LayoutToScreenY(600)), QColor(Qt::white)) << "left trim";
        EXPECT_NE(image.pixelColor(g.LayoutToScreenX(1200), g.LayoutToScreenY(20)), QColor(Qt::white)) << "top trim";
        EXPECT_EQ(image.pixelColor(g.LayoutToScreenX(2300), g.LayoutToScreenY(1150)), QColor(Qt::white));
    }
}

TEST(VornprintPdf, ProtectedLockedLongNamedAndLinkedFiles) {
    const vornprint::TReport report(threeJobTask(), "t.vnt", QDate(2026, 1, 2));
    for (const kw::test::FileCase c : kw::test::kAllFileCases) {
        // Each situation gets a fresh folder. It is declared before the file object and so is
        // destroyed after it.
        const TempDir folder;
        const kw::test::FileSituation file(folder, c, ".pdf");
        const std::string error = vornprint::WritePdf(report, QString::fromStdString(file.path()),
                                                      QPageSize(QPageSize::A4));
        // Whether writing should succeed depends on the situation, and expectOutcome() holds that
        // decision; this test only passes on the result and the message.
        file.expectOutcome(error.empty(), error);
        if (error.empty()) {
            // The fixed start of a PDF file shows that new content really reached the path.
            EXPECT_EQ(file.read().substr(0, 5), "%PDF-");
        }
    }
}

// A job page's labels are decided on the real page: A4, landscape for the
// wide board, at the report's resolution.
TEST(VornprintLabels, SmallPartGetsANumberLargePartItsCaption) {
    // Both parts have the same name, so the differing labels come from size alone. On a landscape
    // A4 page, 297 mm wide, the 2440 mm board shrinks the 20 mm block to under 2.5 mm, while the
    // 600 mm door can be some 70 mm wide.
    TaskBuilder b;
    const int32_t block = b.part("Drawer front", 20, 20);
    const int32_t door = b.part("Drawer front", 600, 400);
    const auto j = b.job("Job", 1);
    b.cut(*j, block, 0, 0);
    b.cut(*j, door, 100, 0);
    b.cut(*j, block, 800, 0);
    const vornprint::TReport report(b.done(), "t.vnt", QDate(2026, 1, 2));
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    QPdfWriter pdf(&file);
    // The choice is made in device pixels, so the writer needs the report's resolution and paper
    // before JobLabels() is asked.
    pdf.setResolution(vornprint::kReportDpi);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // One label per cut, in the order the cuts were added: block, door, block.
    EXPECT_EQ(report.JobLabels(0, pdf),
              (std::vector<CutLabel>{CutLabel::Number, CutLabel::Caption, CutLabel::Number}));
}

// Narrow kitchen parts on a 2800 x 2070 board keep their sizes in the
// drawing: a name too long for one line goes on two, a name of one long
// word goes to the legend, and only where the sizes do not fit (a 40 mm
// rail) is the number left alone.
TEST(VornprintBatch, TheSizesStayWhereTheNameDoesNotFitOnALine) {
    if (!found(KW_PDFTOTEXT)) GTEST_SKIP() << "pdftotext is not installed";
    TaskBuilder b;
    const int32_t board = b.raw("Melamine", 18, 5);
    const int32_t shelf = b.part("Shelf, base (adjustable)", 562, 520);
    const int32_t word = b.part("Adjustable-base-shelf-left", 562, 520);
    const int32_t rail = b.part("Rail", 564, 40);
    const auto j = b.job("Job", 1, board);
    b.cut(*j, shelf, 0, 0);
    b.cut(*j, word, 0, 562);
    b.cut(*j, rail, 0, 1082);
    const auto turned = j->Cuts()->Item(0);
    turned->setDirection(kw::kDirYX);
    turned->setXSize(520);
    turned->setYSize(562);
    TempDir dir;
    const QString page = pdfText(writeReport(dir, b.done()), 2, 2);
    for (const char* text : {"Shelf, base", "(adjustable)", "520.0 × 562.0", "562.0 × 520.0",
                             "Numbers in the drawing: 2 = Adjustable-base-shelf-left; 3 = Rail"})
        EXPECT_TRUE(page.contains(text)) << text << "\n" << page.toStdString();
}

// The numbered discs of the saw cuts lie clear of one another, also on the
// short cross cuts of the kitchen's narrow cleat strips.
TEST(VornprintBatch, TheSawCutsDiscsDoNotOverlap) {
    if (!found(KW_PDFTOTEXT)) GTEST_SKIP() << "pdftotext is not installed";
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(KW_KITCHEN_TASK);
    TempDir dir;
    const std::string pdf = writeReport(dir, task);
    for (int page = 2; page < 2 + task->Jobs()->Count(); ++page) {
        SCOPED_TRACE(page);
        const auto words = pageWords(pdf, page);
        const auto table = std::find_if(words.begin(), words.end(), [](const auto& w) { return w.first == "No."; });
        ASSERT_NE(table, words.end());
        std::vector<std::pair<QString, QRectF>> numbers;
        for (const auto& [text, box] : words)
            if (box.height() < 12 && box.bottom() < table->second.top() && text.toInt() > 0) numbers.push_back({text, box});
        ASSERT_GT(numbers.size(), 10u);
        for (size_t i = 0; i < numbers.size(); ++i)
            for (size_t k = i + 1; k < numbers.size(); ++k) {
                const auto& [a, boxA] = numbers[i];
                const auto& [c, boxC] = numbers[k];
                const QPointF apart = boxA.center() - boxC.center();
                // A disc is at least as wide as its number's box.
                const double d = std::max({boxA.width(), boxC.width(), boxA.height()});
                EXPECT_GE(std::hypot(apart.x(), apart.y()), d) << a.toStdString() << " and " << c.toStdString();
            }
    }
}

// The rule itself, on boxes of known pixel sizes: the caption needs its
// extent plus the editor's margins, a number its glyphs plus 1 pixel a side.
TEST(VornprintLabels, ChooseCutLabelByBoxSize) {
    // The image is never drawn on; it is the device against which the font is measured.
    QImage image(10, 10, QImage::Format_RGB32);
    QFont font;
    // A size in pixels rather than points keeps the measurements free of the image's dpi.
    font.setPixelSize(20);
    const vornprint::MeasureCanvas canvas(font, image);
    // Uses the canvas's own font and device, so that tw and th are the extents the rule works with
    // and the cases hit its limits to the pixel.
    const QFontMetrics fm(font, &image);
    const int tw = fm.horizontalAdvance("Caption"), th = fm.height();
    const QSize number(8, 12);
    struct Case {
        int w, h;
        CutLabel expected;
    };
    // A box has to be larger than text plus margins, not just equal. For the 8 x 12 number that
    // means 8 + 2 = 10 is still too narrow and 11 fits, and 12 + 2 = 14 is too low and 15 fits.
    // Failing one direction is enough to lose the label.
    const std::vector<Case> cases = {
        {tw + 5, th + 5, CutLabel::Caption},  // lies flat: width and height plus 4 margins
        {tw + 4, th + 5, CutLabel::Number},   // one pixel short
        {th + 5, tw + 5, CutLabel::Caption},  // upright in a tall box
        {11, 15, CutLabel::Number},
        {10, 15, CutLabel::None},
        {11, 14, CutLabel::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        EXPECT_EQ(vornprint::ChooseCutLabel(canvas, 0, 0, c.w, c.h, "Caption", number), c.expected);
    }
}

TEST(VornprintWindow, PreviewShowsTheReport) {
    const auto report = std::make_shared<vornprint::TReport>(threeJobTask(), "t.vnt", QDate(2026, 1, 2));
    vornprint::TForm1 form(report);
    // Lays out the pages at once, without the window being shown, so the page count can be read on
    // the next line.
    form.PrintPreview->updatePreview();
    EXPECT_EQ(form.PrintPreview->pageCount(), 4);
    // Looks the action up by its object name, while the next line uses the member; both ways have
    // to lead to it.
    EXPECT_NE(form.findChild<QAction*>("SaveAsPdf1"), nullptr);
    EXPECT_EQ(form.SaveAsPdf1->text(), "Save as PDF...");
    EXPECT_FALSE(form.Labels1->isEnabled()) << "no labels given";
}

TEST(VornprintWindow, ListsTheFaultsAndPrintsOnlyWhenAskedToPrintAnyway) {
    const auto task = faultyTask();
    const auto faults = kw::CheckJobs(*task);
    const auto report = std::make_shared<vornprint::TReport>(task, "t.vnt", QDate(2026, 1, 2));
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        vornprint::TForm1 form(report);
        form.setFaults(faults, allowed);
        ASSERT_NE(form.FaultList1, nullptr);
        ASSERT_EQ(form.FaultList1->count(), 2);
        EXPECT_EQ(form.FaultList1->item(0)->text(), "Job 2: Shelf is not parked");
        EXPECT_EQ(form.Print1->isEnabled(), allowed);
        EXPECT_EQ(form.SaveAsPdf1->isEnabled(), allowed);
        form.PrintAnyway1->click();
        EXPECT_TRUE(form.Print1->isEnabled());
        EXPECT_TRUE(form.SaveAsPdf1->isEnabled());
    }
    vornprint::TForm1 clean(report);
    clean.setFaults({}, false);
    EXPECT_EQ(clean.FaultList1, nullptr);
    EXPECT_TRUE(clean.Print1->isEnabled());
}

TEST(VornprintWindow, TheLabelsOptionShowsTheLabelSheetsInThePreview) {
    const auto task = threeJobTask();
    const auto report = std::make_shared<vornprint::TReport>(task, "t.vnt", QDate(2026, 1, 2));
    std::vector<vornprint::PartLabel> labels = vornprint::PieceLabels(*task, "t.vnt");
    labels.insert(labels.end(), labels.begin(), labels.end());  // 48 pieces: two sheets
    vornprint::TForm1 form(report, std::make_shared<vornprint::TLabelSheets>(labels));
    // The report has 4 pages and the labels have 2, so the page count tells which of the two the
    // preview shows.
    form.Labels1->setChecked(true);
    form.PrintPreview->updatePreview();
    EXPECT_EQ(form.PrintPreview->pageCount(), 2);
    // Switching the option off has to bring the report back in the same window.
    form.Labels1->setChecked(false);
    form.PrintPreview->updatePreview();
    EXPECT_EQ(form.PrintPreview->pageCount(), 4);
}

}  // namespace
