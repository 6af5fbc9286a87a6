// What the saw operator's report is made of: the colours of part kinds, the
// labels of the pieces and their QR codes.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "vornprint/PartColours.h"
#include "vornprint/LabelSheets.h"
#include "vornprint/PartLabels.h"
#include "vornprint/QrCode.h"

namespace vornprint {
namespace {

TEST(PartColours, TwentyKindsGetDistinctLightColoursThatStayApartInGrey) {
    std::set<std::tuple<int, int, int>> seen;
    for (int kind = 0; kind < kKindColours; ++kind) {
        const Rgb c = KindColour(kind);
        seen.insert({c.r, c.g, c.b});
        // Black text stays readable on the colour printed in grey.
        EXPECT_GE(Luminance(c), 0.72) << kind;
        // Neighbouring kinds often lie side by side.
        if (kind > 0) {
            EXPECT_NE(c, KindColour(kind - 1));
        }
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kKindColours));
    EXPECT_EQ(KindColour(kKindColours), KindColour(0));
}

TEST(PartLabels, OneLabelPerPieceWithItsJobBoardAndCode) {
    const auto task = kw::CoTask::Create();
    task->setScale(10);
    task->setDecimals(1);
    task->setLengthUnit("mm");
    task->Raws()->Add();
    const auto side = task->Parts()->Add();
    side->setName("Side");
    side->setSpec("Oak 18");
    side->setXSize(7200);
    side->setYSize(5600);
    side->setZSize(180);
    task->Parts()->Add()->setName("Shelf");
    const int32_t cuts[][2] = {{0, 3}, {1, 1}};  // {part, repeat} of each job
    for (const auto& [part, repeat] : cuts) {
        const auto job = task->Jobs()->Add();
        job->setName("Job " + std::to_string(task->Jobs()->Count()));
        job->setRawIndex(0);
        job->setRepeat(repeat);
        job->Cuts()->Add()->setPartIndex(part);
        job->Cuts()->Add()->setPartIndex(1);
    }
    const auto labels = PieceLabels(*task, "Demo.vnt");
    ASSERT_EQ(labels.size(), 2u * 3 + 2u * 1);
    EXPECT_EQ(labels[0].part, "Side");
    EXPECT_EQ(labels[0].sizes, "720.0 × 560.0 × 18.0 mm");
    EXPECT_EQ(labels[0].material, "Oak 18");
    EXPECT_EQ(labels[0].code, "kerfwise:task=Demo.vnt;part=1");
    EXPECT_EQ(std::tuple(labels[5].job, labels[5].board, labels[5].boards, labels[5].part),
              std::tuple(std::string("Job 1"), 3, 3, std::string("Shelf")));
    EXPECT_EQ(labels[7].job, "Job 2");
}

// A shelf 800 x 200 with band A on its front (top) edge and band B on both
// ends: its label keys both bands, and its drawing keeps the part upright
// at its proportions (a long strip at most 3 : 1) with the lines inside
// those edges.
TEST(PartLabels, ABandedPartsLabelDrawsItUprightWithItsBandedEdges) {
    const auto task = kw::CoTask::Create();
    for (const char* name : {"ABS 2 mm white", "ABS 1 mm oak"}) task->Bands()->Add()->setName(name);
    task->Raws()->Add();
    const auto shelf = task->Parts()->Add();
    shelf->setXSize(800);
    shelf->setYSize(200);
    shelf->setBandTop(0);
    shelf->setBandLeft(1);
    shelf->setBandRight(1);
    const auto job = task->Jobs()->Add();
    job->setRawIndex(0);
    job->Cuts()->Add()->setPartIndex(0);
    const auto labels = PieceLabels(*task, "t.vnt");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].bandKey, "A = ABS 2 mm white;  B = ABS 1 mm oak");
    const PartSketch sketch = SketchOf(labels[0], QRect(0, 0, 300, 200), 5);
    EXPECT_EQ(sketch.outline, QRect(0, 50, 300, 100)) << "3 : 1, not 4 : 1";
    ASSERT_EQ(sketch.marks.size(), 3u);
    EXPECT_EQ(std::tuple(sketch.marks[0].edge, sketch.marks[0].band, sketch.marks[0].line),
              std::tuple(Edge::Top, 0, QRect(0, 50, 300, 5)));
    EXPECT_EQ(std::tuple(sketch.marks[1].edge, sketch.marks[1].band, sketch.marks[1].line),
              std::tuple(Edge::Left, 1, QRect(0, 50, 5, 100)));
    EXPECT_EQ(std::tuple(sketch.marks[2].edge, sketch.marks[2].band, sketch.marks[2].line),
              std::tuple(Edge::Right, 1, QRect(295, 50, 5, 100)));
    shelf->setBandTop(-1);
    shelf->setBandLeft(-1);
    shelf->setBandRight(-1);
    EXPECT_FALSE(PieceLabels(*task, "t.vnt")[0].hasBands()) << "no drawing for a part without bands";
    EXPECT_EQ(std::tuple(BandCode(0), BandCode(25), BandCode(26), BandCode(27)),
              std::tuple(std::string("A"), std::string("Z"), std::string("AA"), std::string("AB")));
}

// On a device of the labels' resolution: the sizes take the largest type
// that fits, then two lines in the smallest, and keep every character.
TEST(PartLabels, SizesShrinkThenTakeTwoLinesAndNamesTwoLines) {
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(11811);  // 300 dpi
    device.setDotsPerMeterY(11811);
    const QString sizes = QStringLiteral("2150.0 × 580.0 × 18.0 mm");
    const auto width = [&](double points) {
        QFont f;
        f.setPointSizeF(points);
        f.setBold(true);
        return QFontMetrics(f, &device).horizontalAdvance(sizes);
    };
    struct Case {
        int width;
        double points;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {width(11), 11, {sizes}},
        {width(11) - 1, 10, {sizes}},
        {width(9), 9, {sizes}},
        {width(9) - 1, 9, {QStringLiteral("2150.0 × 580.0"), QStringLiteral("× 18.0 mm")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const LabelLines got = SizesLines(sizes, &device, c.width);
        EXPECT_EQ(got.font.pointSizeF(), c.points);
        EXPECT_EQ(got.lines, c.lines);
    }

    QFont f;
    f.setPointSizeF(11);
    const QFontMetrics fm(f, &device);
    const QString name = QStringLiteral("Appliance housing side");
    EXPECT_EQ(TwoLines(name, fm, fm.horizontalAdvance(name)), QStringList{name});
    EXPECT_EQ(TwoLines(name, fm, fm.horizontalAdvance("Appliance housing")),
              (QStringList{"Appliance housing", "side"}));
    const QStringList narrow = TwoLines(name, fm, fm.horizontalAdvance("Appliance"));
    ASSERT_EQ(narrow.size(), 2);
    EXPECT_EQ(narrow[0], "Appliance");
    EXPECT_TRUE(narrow[1].endsWith(QChar(0x2026))) << narrow[1].toStdString();
}

TEST(QrCode, EncodesAShortTextAsASquareWithFinderPatterns) {
    const auto code = TQrCode::Encode("kerfwise:task=Demo.vnt;part=12");
    ASSERT_TRUE(code);
    EXPECT_GE(code->Width(), 21);
    EXPECT_EQ((code->Width() - 17) % 4, 0) << "a QR version's width";
    // The finder pattern's dark ring and light ring at the top-left corner.
    EXPECT_TRUE(code->Dark(0, 0));
    EXPECT_TRUE(code->Dark(6, 6));
    EXPECT_FALSE(code->Dark(1, 1));
    EXPECT_TRUE(code->Dark(3, 3));
}

}  // namespace
}  // namespace vornprint
