// The layout view's plain values: status texts, zoom styles, the mappings
// between layout and view, and the mode switch's transitions. No widgets.
#include <gtest/gtest.h>

#include "tests/vornedit/TaskEditFixture.h"
#include "vornedit/view/LayoutDrawing.h"
#include "vornedit/view/ModeSwitch.h"
#include "vornedit/view/ViewGeometry.h"

using namespace vornedit;
using namespace kw::test;

// Scale 10 turns the raw's 10000 into the 1000 shown and its thickness into 1.8. The job rate is
// cut area over raw area: 8766 * 9999 / 10000² is 87.651234 %, shown as 87.65, while an even 50 %
// shows no decimals.
TEST(StatusTexts, RatesAndSizes) {
    const struct {
        int32_t cutX, cutY;
        const char* jobRate;
    } cases[] = {
        {8766, 9999, "Job Rate:87.65%"},
        {5000, 10000, "Job Rate:50%"},
    };
    for (const auto& c : cases) {
        auto h = makeHistory(10000, 10000);
        auto t = h->Task();
        t->setScale(10);
        addPart(*t, c.cutX, c.cutY);
        auto j = addJob(*t, 2);
        addCut(*j, {0, 0, c.cutX, c.cutY});
        const StatusTexts s = MakeStatusTexts(*t, *t->Raws()->Item(0), *j);
        EXPECT_EQ(s.raw.English(), "Raw Size(1)Board:1000x1000x1.8");
        EXPECT_EQ(s.repeat.English(), "Repeat:2");
        EXPECT_EQ(s.jobRate.English(), c.jobRate);
        // With a single job both rates are equal, whatever its repeat. Adding 3 skips "Job" and
        // leaves " Rate:87.65%" to follow "Task".
        EXPECT_EQ(s.taskRate.English(), std::string("Task") + (c.jobRate + 3));
    }
}

TEST(ApplyZoom, StylesSetZoomAndCentre) {
    auto h = makeHistory();
    auto j = addJob(*h->Task());
    j->setCenterX(7);
    j->setCenterY(9);
    const struct {
        ZoomStyle style;
        double zoom;
        int32_t cx, cy;
    } cases[] = {
        {zs100, 0.9, 7, 9},
        {zs25, 0.25 * 0.9, 7, 9},
        {zsFitWidth, 400.0 / 2440 * 0.9, 1220, 9},
        {zsFitHeight, 300.0 / 1220 * 0.9, 1220, 610},
        {zsFitPage, 400.0 / 2440 * 0.9, 1220, 610},
    };
    // The cases share one job, so their order matters: a centre that one style leaves alone
    // carries over to the next. Fit width sets X to 2440 / 2 and keeps the 9 in Y, and later rows
    // start from that 1220. Fit page takes the smaller ratio, here 400 / 2440 and not 300 / 1220.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        ApplyZoom(c.style, *j, 400, 300);
        EXPECT_DOUBLE_EQ(j->Zoom(), c.zoom);
        EXPECT_EQ(j->CenterX(), c.cx);
        EXPECT_EQ(j->CenterY(), c.cy);
    }
    // A custom zoom stays as it is, redraw after redraw.
    j->setZoom(0.3);
    // Applied twice, so that a 0.9 margin multiplied in on each redraw would show as 0.27 or less.
    ApplyZoom(zsCustom, *j, 400, 300);
    ApplyZoom(zsCustom, *j, 400, 300);
    EXPECT_DOUBLE_EQ(j->Zoom(), 0.3);
}

TEST(ViewGeometry, MappingsRoundHalfToEvenAroundExactHalves) {
    // W = 401 puts the centre at 200.5.
    const LayoutGeometry g{0.5, 100, 0, 401, 300};
    // The mapping is (x - centre) * zoom + W / 2. Rounding halves away from zero would give 201
    // here, while the 201.5 below gives 202 either way.
    EXPECT_EQ(g.LayoutToScreenX(100), 200);   // 200.5 -> 200
    EXPECT_EQ(g.LayoutToScreenX(103), 202);   // 202.0
    EXPECT_EQ(g.LayoutToScreenX(105), 203);   // 203.0
    EXPECT_EQ(g.LayoutToScreenX(101), 201);   // 201.0
    EXPECT_EQ(g.LayoutToScreenX(102), 202);   // 201.5 -> 202
    EXPECT_EQ(g.ScreenToLayoutX(201), 101);
    EXPECT_EQ(g.LayoutToScreenY(3), 152);     // 151.5 -> 152
    EXPECT_EQ(g.ScreenToLayoutY(150), 0);
}

// States 0 and 2 are at rest in edit and print mode; 1 and 5 are the hover states of 0, 4 and 3
// those of 2. Column 17 keeps whichever half is already lit: from 5 it stays 5 and only 18 gives
// 1, from 1 it stays 1 and only 16 gives 5. Leaving the switch returns to the rest state of the
// same mode.
TEST(ModeSwitch, HoverAndClickTransitions) {
    const struct {
        uint8_t from;
        int x, y;
        uint8_t to;
    } moves[] = {
        {0, 20, 5, 1}, {0, 17, 5, 5}, {1, 16, 5, 5}, {1, 17, 5, 1}, {2, 17, 5, 4},
        {2, 16, 5, 3}, {3, 18, 5, 4}, {3, 17, 5, 3}, {4, 16, 5, 3}, {5, 18, 5, 1},
        {5, 17, 5, 5}, {1, 40, 5, 0}, {5, 0, 5, 0}, {3, 10, 16, 2}, {4, 33, 1, 2},
        {0, 40, 5, 0}, {2, 40, 5, 2},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(::testing::Message() << int(m.from) << " at " << m.x << "," << m.y);
        EXPECT_EQ(SwitchMove(m.from, m.x, m.y), m.to);
    }
    // A click picks the half under the pointer: 1 and 4 end at rest in print mode (view mode 0), 3
    // and 5 in edit mode (view mode 1). At rest there is nothing to pick, and -1 stands for no
    // change of mode.
    const struct {
        uint8_t from, to;
        int viewMode;
    } clicks[] = {{1, 2, 0}, {4, 2, 0}, {3, 0, 1}, {5, 0, 1}, {0, 0, -1}, {2, 2, -1}};
    for (const auto& c : clicks) {
        EXPECT_EQ(SwitchClicked(c.from).state, c.to);
        EXPECT_EQ(SwitchClicked(c.from).viewMode, c.viewMode);
    }
}
