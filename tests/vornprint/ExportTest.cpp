// The plan out of the batch mode as a DXF drawing, read back by ezdxf (its
// audit, units, layers, one closed polyline per piece at the task's
// coordinates), and as one SVG picture per job with one rect per piece.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QXmlStreamReader>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "cutstats/CutTree.h"
#include "cutstats/SawStats.h"
#include "tests/support/TestSupport.h"
#include "tests/vornprint/BatchRun.h"
#include "vornprint/DxfDocument.h"
#include "vornprint/JobSvg.h"
#include "vornprint/PartColours.h"

namespace {

using kw::test::runBatch;
using kw::test::TempDir;

// The check for ezdxf and the reader script both use this one interpreter, so a module found by
// the check is also there for the script.
constexpr const char* kPython = "/usr/bin/python3";

// A shop in inches, thousandths of an inch inside and one decimal shown: two
// jobs of a 96 x 48 board, the first cut 4 times, with sizes that one
// decimal does not hold.
std::shared_ptr<kw::ITask> inchTask() {
    const auto task = kw::CoTask::Create();
    // A thousand internal units to the inch: the door's 23625 is 23.625 in, which one decimal
    // cannot show. A drawing made from the displayed sizes would fail the comparison of the boxes.
    task->setScale(1000);
    task->setDecimals(1);
    task->setLengthUnit("in");
    const auto raw = task->Raws()->Add();
    raw->setName("Ply 96 x 48");
    raw->setXSize(96000);
    raw->setYSize(48000);
    raw->setZSize(750);
    raw->setStockNumber(10);
    raw->setCutWidth(125);
    // Adds a part and returns its index, which the cuts below use to refer to it.
    const auto part = [&](const std::string& name, int32_t x, int32_t y) {
        const auto p = task->Parts()->Add();
        p->setName(name);
        p->setXSize(x);
        p->setYSize(y);
        p->setZSize(750);
        p->setPlanNumber(8);
        return task->Parts()->Count() - 1;
    };
    const int32_t door = part("Door", 23625, 11813), shelf = part("Shelf", 30063, 15437);
    for (const int32_t repeat : {4, 1}) {
        const auto job = task->Jobs()->Add();
        job->setName("Job " + std::to_string(task->Jobs()->Count()));
        job->setRawIndex(0);
        job->setRepeat(repeat);
        job->setXSize(96000);
        job->setYSize(48000);
        // Positions leave the saw's 125 between pieces: the second door starts at 23625 + 125 =
        // 23750 and the shelf at 11813 + 125 = 11938.
        for (const auto& [p, x, y] : {std::tuple{door, 0, 0}, {door, 23750, 0}, {shelf, 0, 11938}}) {
            const auto c = job->Cuts()->Add();
            c->setPartIndex(p);
            c->setDirection(kw::kDirXY);
            c->setX(x);
            c->setY(y);
            // The cuts lie unturned, so the part's sizes can be taken over without swapping X and
            // Y.
            c->setXSize(task->Parts()->Item(p)->XSize());
            c->setYSize(task->Parts()->Item(p)->YSize());
        }
    }
    task->LayoutsChanged();
    return task;
}

// Each call loads a fresh task from the file, so a test may rename jobs and parts without
// affecting another.
std::shared_ptr<kw::ITask> kitchenTask() {
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(KW_KITCHEN_TASK);
    task->Refresh();
    return task;
}

// What ezdxf reads from a file, or why it could not.
struct DxfRead {
    QJsonObject data;
    // Empty when the script ended normally with exit code 0; callers check it before they look at
    // the data.
    std::string failure;
};

// Runs the reader script on the file and parses the JSON it prints. A crash or a nonzero exit code
// comes back as a failure with the script's error output, so the test's message shows what ezdxf
// objected to.
DxfRead readDxf(const std::string& path) {
    QProcess p;
    p.start(kPython, {KW_DXF_READER, QString::fromStdString(path)});
    p.waitForFinished(120000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {{}, "ezdxf failed: " + p.readAllStandardError().toStdString()};
    return {QJsonDocument::fromJson(p.readAllStandardOutput()).object(), {}};
}

// Lets the drawing tests skip where ezdxf is missing. Any result but 0 from the trial import
// counts as missing, including an interpreter that cannot be started.
bool haveEzdxf() {
    if (!std::filesystem::exists(kPython)) return false;
    return QProcess::execute(kPython, {"-c", "import ezdxf"}) == 0;
}

// A rectangle's corners in drawing units.
struct Box {
    double left, bottom, right, top;
};

Box boxOf(const QJsonObject& polyline) {
    // Starts inside out, so that the first point sets all four sides. A polyline without points
    // keeps these values and matches no real box.
    Box b{1e300, 1e300, -1e300, -1e300};
    for (const QJsonValue& v : polyline["points"].toArray()) {
        const double x = v.toArray()[0].toDouble(), y = v.toArray()[1].toDouble();
        b = {std::min(b.left, x), std::min(b.bottom, y), std::max(b.right, x), std::max(b.top, y)};
    }
    return b;
}

// Compares two sets of boxes whatever order they come in. The vectors are passed by value because
// both are sorted here. A difference in size ends only this helper, not the test that called it.
void expectSameBoxes(std::vector<Box> got, std::vector<Box> want) {
    const auto order = [](const Box& a, const Box& b) {
        return std::tie(a.left, a.bottom, a.right, a.top) < std::tie(b.left, b.bottom, b.right, b.top);
    };
    std::sort(got.begin(), got.end(), order);
    std::sort(want.begin(), want.end(), order);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        // Goes through the four sides by member pointer. The tolerance only absorbs floating-point
        // error: a size rounded to one decimal, 23.6 for 23.625, is far outside it.
        for (const auto side : {&Box::left, &Box::bottom, &Box::right, &Box::top})
            EXPECT_NEAR(got[i].*side, want[i].*side, 1e-9);
    }
}

// A layer without texts, or one absent from the data, gives an empty list, so a lack of texts
// shows up in the caller's counts.
QStringList texts(const QJsonObject& dxf, const char* layer) {
    QStringList out;
    for (const QJsonValue& v : dxf["texts"][layer].toArray()) out << v.toString();
    return out;
}

// Every layer, the units, one closed polyline per piece and per board at
// the task's coordinates (the boards side by side, each one's lower edge on
// Y = 0, Y upwards), every saw cut a numbered line, and the texts of the
// jobs and the pieces.
TEST(VornprintDxf, TheDrawingHoldsTheTasksPiecesAtFullPrecisionInItsUnit) {
    if (!haveEzdxf()) GTEST_SKIP() << "python3-ezdxf for /usr/bin/python3 is not installed";
    struct Case {
        const char* name;
        std::shared_ptr<kw::ITask> task;
        int insUnits, measurement;
    };
    // The last two values are the DXF header's codes: units 4 for millimetres and 1 for inches,
    // measurement 1 for metric and 0 for imperial.
    for (const Case& c : {Case{"kitchen in mm", kitchenTask(), 4, 1}, Case{"inches", inchTask(), 1, 0}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const kw::ITask& task = *c.task;
        task.SaveToFile(dir.file("task.vnt"));
        const auto run = runBatch({QString::fromStdString(dir.file("task.vnt")), QString::fromStdString(dir.file("out.dxf"))});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        const DxfRead read = readDxf(dir.file("out.dxf"));
        ASSERT_TRUE(read.failure.empty()) << read.failure;
        const QJsonObject& dxf = read.data;
        EXPECT_EQ(dxf["audit_errors"].toArray().size(), 0) << QJsonDocument(dxf["audit_errors"].toArray()).toJson().toStdString();
        // Compared as text, which follows the order of the releases because these codes all have
        // the same length.
        EXPECT_GE(dxf["acadver"].toString(), "AC1015");
        EXPECT_EQ(dxf["insunits"].toInt(), c.insUnits);
        EXPECT_EQ(dxf["measurement"].toInt(), c.measurement);
        const QJsonArray layers = dxf["layers"].toArray();
        // The layers must exist even when nothing lies on them: the inch task sets no trims or
        // bands, yet TRIM and BANDS are expected there too.
        for (const char* layer : {"BOARD", "TRIM", "PARTS", "OFFCUTS", "CUTS", "TEXT", "BANDS"})
            EXPECT_TRUE(layers.contains(layer)) << layer;

        const double scale = task.Scale();
        const QJsonArray boards = dxf["polylines"]["BOARD"].toArray();
        // A board is drawn once per job, not once per repeat: the inch task's repeats of 4 and 1
        // still give two boards.
        ASSERT_EQ(boards.size(), task.Jobs()->Count());
        std::vector<Box> parts, wantParts;
        size_t sawCuts = 0;
        // Below zero, so that the first board may start at X = 0 and still pass the check for a
        // gap.
        double lastRight = -1;
        for (int32_t j = 0; j < task.Jobs()->Count(); ++j) {
            const auto job = task.Jobs()->Item(j);
            const auto raw = task.Raws()->Item(job->RawIndex());
            const Box board = boxOf(boards[j].toObject());
            EXPECT_TRUE(boards[j].toObject()["closed"].toBool());
            EXPECT_GT(board.left, lastRight) << "boards side by side with a gap";
            lastRight = board.right;
            // Where a board starts in X is left to the drawing; its width, its height and its
            // lower edge on Y = 0 are what is checked. Its left edge then serves as the origin for
            // the job's pieces.
            expectSameBoxes({board}, {{board.left, 0, board.left + raw->XSize() / scale, raw->YSize() / scale}});
            // The task counts Y down from the board's top edge and the drawing counts it up from
            // the bottom, so top and bottom change places. The inch shelf at Y 11938 and 15437
            // high ends at 27375: its lower side is (48000 - 27375) / 1000 = 20.625 and its upper
            // side (48000 - 11938) / 1000 = 36.062.
            for (const cutstats::Rect& r : cutstats::CutBoxes(*job))
                wantParts.push_back({board.left + r.x / scale, (raw->YSize() - r.bottom()) / scale,
                                     board.left + r.right() / scale, (raw->YSize() - r.y) / scale});
            // The expected number of saw cuts comes from the job's cut tree, added up over the
            // jobs; each job counts once, whatever its repeat.
            sawCuts += cutstats::JobCutTree(task, *job).cuts.size();
            // The two filters match substrings: first the job's and the raw's name, then the
            // repeat, such as " × 4". Exactly one text must hold both, so a heading that is
            // missing or drawn twice fails.
            EXPECT_TRUE(texts(dxf, "TEXT").filter(QString::fromStdString(job->Name() + " — " + raw->Name()))
                            .filter(QString(" × %1").arg(job->Repeat()))
                            .size() == 1)
                << job->Name();
        }
        for (const QJsonValue& p : dxf["polylines"]["PARTS"].toArray()) {
            EXPECT_TRUE(p.toObject()["closed"].toBool());
            // Four points and not five: the closed flag draws the last side, and the first corner
            // is not repeated.
            EXPECT_EQ(p.toObject()["points"].toArray().size(), 4);
            parts.push_back(boxOf(p.toObject()));
        }
        // Only now are the pieces of all the jobs collected. They are compared as one set, since
        // the layer does not tell which board a piece belongs to.
        expectSameBoxes(parts, wantParts);

        // One line and one text for each cut; the counts are compared, not the positions or the
        // numbers written.
        EXPECT_EQ(static_cast<size_t>(dxf["lines"]["CUTS"].toArray().size()), sawCuts);
        EXPECT_EQ(static_cast<size_t>(texts(dxf, "CUTS").size()), sawCuts);
        const QStringList partTexts = texts(dxf, "TEXT");
        for (int32_t p = 0; p < task.Parts()->Count(); ++p) {
            const auto part = task.Parts()->Item(p);
            // A part that no job uses has no piece in the drawing, so neither its name nor its
            // mark is expected.
            if (part->UsedNumber() == 0) continue;
            EXPECT_TRUE(partTexts.contains(QString::fromStdString(part->Name()))) << part->Name();
            EXPECT_TRUE(partTexts.contains(QString::fromStdString(part->Mark()))) << part->Mark();
        }
    }
}

// The kitchen's boards are trimmed and its parts banded: four trim strips
// per board, and band marks with their letters.
TEST(VornprintDxf, TheKitchenShowsItsTrimsAndBands) {
    if (!haveEzdxf()) GTEST_SKIP() << "python3-ezdxf for /usr/bin/python3 is not installed";
    TempDir dir;
    // Loaded only for its number of jobs; the run below reads the same file directly.
    const auto task = kitchenTask();
    const auto run = runBatch({KW_KITCHEN_TASK, QString::fromStdString(dir.file("k.dxf"))});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const DxfRead read = readDxf(dir.file("k.dxf"));
    ASSERT_TRUE(read.failure.empty()) << read.failure;
    EXPECT_EQ(read.data["polylines"]["TRIM"].toArray().size(), 4 * task->Jobs()->Count());
    const QJsonArray bands = read.data["lines"]["BANDS"].toArray();
    EXPECT_GT(bands.size(), 0);
    const QStringList letters = texts(read.data, "BANDS");
    // Each band mark has one letter, so the counts match; the set after it requires that all three
    // letters occur and no others.
    EXPECT_EQ(letters.size(), bands.size());
    EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()), (QSet<QString>{"A", "B", "C"}));
}

TEST(VornprintDxf, TextsAreOneLineOfAscii) {
    // Characters outside ASCII become \U+ and four hex digits, as ü is U+00FC. A line break
    // becomes a space. A caret gets a space after it, because DXF reads a caret and the next
    // character as a control code.
    const std::pair<const char*, const char*> cases[] = {
        {"Door", "Door"},
        {"Tür × 2", "T\\U+00FCr \\U+00D7 2"},
        {"柜门", "\\U+67DC\\U+95E8"},
        {"two\nlines", "two lines"},
        {"a^b", "a^ b"},
    };
    for (const auto& [text, dxf] : cases) EXPECT_EQ(vornprint::DxfText(text), dxf) << text;
    EXPECT_EQ(vornprint::DxfNumber(11.813), "11.813");
    // Negative zero loses its sign, and a whole number keeps its decimal point.
    EXPECT_EQ(vornprint::DxfNumber(-0.0), "0.0");
}

// The fill of each rect of an SVG, as the group around it gives it.
std::vector<QString> rectFills(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    // A stack of the fills in force. Black, the SVG default, stays at the bottom, so there is
    // always a fill to inherit. Each start tag pushes its own fill or repeats the one around it,
    // and each end tag pops one; an element written as a single tag is reported as both.
    std::vector<QString> fills{"black"};  // per open element
    std::vector<QString> rects;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString own = xml.attributes().value("fill").toString();
            fills.push_back(own.isEmpty() ? fills.back() : own);
            if (xml.name() == QLatin1String("rect")) rects.push_back(fills.back());
        } else if (token == QXmlStreamReader::EndElement) {
            fills.pop_back();
        }
    }
    // A name written without escaping would stop the reader with an error here; the rects found up
    // to that point are still returned.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return rects;
}

// Gives lower-case #rrggbb. The colours are compared as text, so the picture must write them in
// the same form.
QString hexOf(const vornprint::Rgb& c) { return QColor(c.r, c.g, c.b).name(); }

// One SVG per job, each well-formed XML whatever the names hold and with
// one rect per piece in its kind's colour.
TEST(VornprintSvg, EachJobIsOnePictureWithOneRectPerPiece) {
    TempDir dir;
    const auto task = kitchenTask();
    // Characters that XML reserves, put into a job's name and a part's name, so that the pictures
    // are well-formed only if both are escaped.
    task->Jobs()->Item(0)->setName("Job <1> & \"co\"");
    task->Parts()->Item(task->Jobs()->Item(0)->Cuts()->Item(0)->PartIndex())->setName("Side <A&B>");
    task->SaveToFile(dir.file("task.vnt"));
    const QString out = QString::fromStdString(dir.file("plan.svg"));
    const auto run = runBatch({QString::fromStdString(dir.file("task.vnt")), out});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The name given to the run serves only as a pattern: plan.svg becomes plan-1.svg, plan-2.svg
    // and so on. Neither the plain name nor a number past the last job may exist.
    EXPECT_FALSE(std::filesystem::exists(dir.file("plan.svg")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("plan-" + std::to_string(task->Jobs()->Count() + 1) + ".svg")));
    for (int32_t j = 0; j < task->Jobs()->Count(); ++j) {
        SCOPED_TRACE(j);
        const auto job = task->Jobs()->Item(j);
        EXPECT_EQ(vornprint::JobSvgPath(out, j), QString::fromStdString(dir.file("plan-" + std::to_string(j + 1) + ".svg")));
        // The kinds' colours in the order the kinds first appear.
        std::map<QString, int> want;
        std::vector<int32_t> kinds;
        for (int32_t c = 0; c < job->Cuts()->Count(); ++c) {
            const int32_t p = job->Cuts()->Item(c)->PartIndex();
            // A part's place in this list picks its colour, and the list starts anew for each job.
            // Cuts of parts 5, 2, 5 make the list 5, 2, so colour 0 is wanted twice and colour 1
            // once.
            if (std::find(kinds.begin(), kinds.end(), p) == kinds.end()) kinds.push_back(p);
            ++want[hexOf(vornprint::KindColour(static_cast<int>(std::find(kinds.begin(), kinds.end(), p) - kinds.begin())))];
        }
        std::map<QString, int> got;
        // Rects in other fills are left out of the count, since a picture may hold more than its
        // pieces. A piece that is missing, doubled or in the wrong kind's colour still changes the
        // counts.
        for (const QString& fill : rectFills(vornprint::JobSvgPath(out, j)))
            if (want.count(fill)) ++got[fill];
        EXPECT_EQ(got, want);
    }
}

}  // namespace
