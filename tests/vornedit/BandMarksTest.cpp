// The layout view's marks of edge bands and board trims, recorded on the
// test canvas. The view maps layout to screen one to one here, so the
// expected pixels read as layout coordinates.
#include <gtest/gtest.h>

#include "tests/vornedit/RecordingCanvas.h"
#include "tests/vornedit/TaskEditFixture.h"
#include "vornedit/view/GridEdit.h"
#include "vornedit/view/LayoutDrawing.h"

using namespace vornedit;
using namespace kw::test;

namespace {

// In the order of the band columns.
enum Edge { kTop, kBottom, kLeft, kRight };

void setBand(kw::IPart& part, Edge edge, int32_t band) { SetPartBand(part, int{kPartBandTop} + int{edge}, band); }

// The thick line just inside edge of the box (x1, y1)-(x2, y2).
Call bandLine(Edge edge, int x1, int y1, int x2, int y2) {
    const Pen pen{kBandColor, kBandPenWidth, PenStyle::Solid, PenMode::Copy};
    switch (edge) {
    case kTop: return {"line", x1 + 1, y1 + 2, x2, y1 + 2, "", pen};
    case kBottom: return {"line", x1 + 1, y2 - 2, x2, y2 - 2, "", pen};
    case kLeft: return {"line", x1 + 2, y1 + 1, x1 + 2, y2, "", pen};
    default: return {"line", x2 - 2, y1 + 1, x2 - 2, y2, "", pen};
    }
}

std::vector<Call> bandLines(const RecordingCanvas& canvas) {
    std::vector<Call> lines;
    for (const Call& c : canvas.calls)
        if (c.what == "line" && c.pen.color == kBandColor) lines.push_back(c);
    return lines;
}

class BandMarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        history = makeHistory(2000, 1000);
        task = history->Task();
        auto band = task->Bands()->Add();
        band->setName("Oak Veneer");
        band->setThickness(2);
        part = addPart(*task, 400, 200);
        job = addJob(*task);
        logic.TaskHistory = history;
    }
    // The whole layout drawn with screen pixels equal to layout units.
    RecordingCanvas drawLayout() {
        RecordingCanvas canvas;
        const LayoutScene scene{*task, *task->Raws()->Item(0), *job, logic, LayoutGeometry{1.0, 1000, 500, 2000, 1000},
                                2000, 1000};
        DrawLayout(canvas, scene);
        return canvas;
    }

    std::shared_ptr<kw::ITaskHistory> history;
    std::shared_ptr<kw::ITask> task;
    std::shared_ptr<kw::IPart> part;
    std::shared_ptr<kw::IJob> job;
    TLogicEdit logic;
};

}  // namespace

// Turned (YX) the part lies a quarter turn clockwise: its top edge is the
// cut's right edge, right -> bottom, bottom -> left, left -> top.
TEST_F(BandMarksTest, EachBandedEdgeIsMarkedOnItsSideAfterTurning) {
    const struct {
        Edge partEdge;
        int32_t direction;
        Edge cutEdge;
    } cases[] = {
        {kTop, kw::kDirXY, kTop},       {kBottom, kw::kDirXY, kBottom}, {kLeft, kw::kDirXY, kLeft},
        {kRight, kw::kDirXY, kRight},   {kTop, kw::kDirYX, kRight},     {kRight, kw::kDirYX, kBottom},
        {kBottom, kw::kDirYX, kLeft},   {kLeft, kw::kDirYX, kTop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "part edge " << c.partEdge << ", direction " << c.direction);
        for (Edge e : {kTop, kBottom, kLeft, kRight}) setBand(*part, e, -1);
        setBand(*part, c.partEdge, 0);
        while (job->Cuts()->Count() > 0) job->Cuts()->Delete(0);
        const bool turned = c.direction == kw::kDirYX;
        addCut(*job, {100, 100, turned ? 200 : 400, turned ? 400 : 200, c.direction});
        const int x2 = turned ? 300 : 500, y2 = turned ? 500 : 300;
        const RecordingCanvas canvas = drawLayout();
        EXPECT_EQ(bandLines(canvas), std::vector<Call>{bandLine(c.cutEdge, 100, 100, x2, y2)});
    }
}

TEST_F(BandMarksTest, AMovingCutCarriesItsMarks) {
    part->setBandBottom(0);
    addCut(*job, {100, 100, 400, 200});
    logic.State = Moving;
    logic.CurrentCut = 0;
    EXPECT_TRUE(bandLines(drawLayout()).empty());  // the layout leaves the moving cut out
    RecordingCanvas canvas;
    DrawOverlay(canvas, LayoutScene{*task, *task->Raws()->Item(0), *job, logic,
                                    LayoutGeometry{1.0, 1000, 500, 2000, 1000}, 2000, 1000});
    EXPECT_EQ(bandLines(canvas), std::vector<Call>{bandLine(kBottom, 100, 100, 500, 300)});
}

TEST_F(BandMarksTest, ShortNameBesideTheMarkOnlyWhereItFits) {
    part->setBandTop(0);
    part->setBandLeft(0);
    const kw::ICut& cut = *addCut(*job, {0, 0, 400, 200});
    RecordingCanvas roomy;
    DrawBandMarks(roomy, *task, cut, 100, 100, 500, 300);
    std::vector<Call> names;
    for (Call c : roomy.calls)
        if (c.what == "text" || c.what == "rotated") {
            c.pen = Pen{};  // texts are written in black whatever the pen
            names.push_back(c);
        }
    // Texts measure 40 x 13: flat at the top left, upright below it on the left.
    EXPECT_EQ(names, (std::vector<Call>{text(105, 105, "OV"), rotated(105, 163, "OV")}));

    // A box too narrow for a name still gets its lines.
    RecordingCanvas narrow;
    DrawBandMarks(narrow, *task, cut, 100, 100, 160, 140);
    EXPECT_EQ(narrow.texts(), (std::vector<Call>{bandLine(kTop, 100, 100, 160, 140), bandLine(kLeft, 100, 100, 160, 140)}));
    // One too small for a line inside its frame gets nothing.
    RecordingCanvas tiny;
    DrawBandMarks(tiny, *task, cut, 100, 100, 106, 140);
    EXPECT_TRUE(tiny.calls.empty());
}

TEST(BandShortName, InitialsOfSeveralWordsElseTheFirstThreeCharacters) {
    const struct {
        const char* name;
        const char* shortName;
    } cases[] = {
        {"Oak Veneer", "OV"}, {"PVC 2 mm white", "P2m"}, {"White", "Whi"}, {"AB", "AB"},
        {"", ""}, {"  ", ""}, {"白色封边", "白色封"}, {"白 橡", "白橡"},
    };
    for (const auto& c : cases) EXPECT_EQ(BandShortName(c.name), c.shortName) << c.name;
}

TEST_F(BandMarksTest, TrimsAreHatchedStripsAlongTheBoardsEdges) {
    auto raw = task->Raws()->Item(0);
    raw->setTrimLeft(10);
    raw->setTrimTop(20);
    raw->setTrimBottom(30);
    const auto hatchedRects = [this] {
        const RecordingCanvas canvas = drawLayout();
        std::vector<Call> hatched;
        for (size_t i = 0; i < canvas.calls.size(); ++i)
            if (canvas.brushes[i] == Brush{kTrimColor, BrushStyle::Hatch}) hatched.push_back(canvas.calls[i]);
        return hatched;
    };
    const Pen pen{kTrimColor, 1, PenStyle::Solid, PenMode::Copy};
    EXPECT_EQ(hatchedRects(), (std::vector<Call>{{"rect", 0, 0, 11, 1001, "", pen},
                                                 {"rect", 0, 0, 2001, 21, "", pen},
                                                 {"rect", 0, 970, 2001, 1001, "", pen}}));

    // The far end of an unlimited board is not trimmed.
    raw->setYSize(-1);
    EXPECT_EQ(hatchedRects().size(), 2u);
}
