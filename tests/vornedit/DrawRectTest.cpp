/*
 * Checks how DrawCutRect draws one cut: its frame and up to three texts. Each test draws on a
 * RecordingCanvas and compares the recorded calls with exact pixels. A text measures 40 x 13 there
 * unless the test sets its own sizes, and a plain frame is recorded with its right and bottom one
 * past the corner passed in.
 */
#include "vornedit/logic/DrawRect.h"

#include <gtest/gtest.h>

#include "tests/vornedit/RecordingCanvas.h"

namespace vornedit {
namespace {

TEST(DrawRectTest, TextsLieWhileHeightIsBelowTenNinthsOfWidth)
{
    struct Row {
        int height;
        const char* kind;
    };
    // For a width of 100 the limit is 111.1, so these are the nearest whole heights on either side
    // of it.
    for (const Row& row : {Row{111, "text"}, Row{112, "rotated"}}) {
        SCOPED_TRACE(row.height);
        RecordingCanvas canvas;
        canvas.sizes = {{"c", {5, 5}}, {"x", {5, 5}}, {"y", {5, 5}}};
        DrawCutRect(canvas, 0, 0, 100, row.height, "c", "x", "y", false, false);
        const auto texts = canvas.texts();
        ASSERT_EQ(texts.size(), 3u);
        for (const Call& c : texts)
            EXPECT_EQ(c.what, row.kind);
    }
}

TEST(DrawRectTest, HorizontalPlaces)
{
    RecordingCanvas canvas;
    DrawCutRect(canvas, 10, 20, 210, 120, "cap", "xs", "ys", false, false);
    EXPECT_EQ(canvas.calls.front(), (Call{"rect", 10, 20, 211, 121, "", Pen{}}));
    // xs is centred at the top, (10 + 210) / 2 - 20 = 90; cap ends 2 pixels inside the lower right
    // corner, 210 - 2 - 40 = 168 and 120 - 2 - 13 = 105.
    EXPECT_EQ(canvas.texts(), (std::vector<Call>{text(90, 22, "xs"), text(12, 63, "ys"), text(168, 105, "cap")}));
}

TEST(DrawRectTest, UprightPlaces)
{
    RecordingCanvas canvas;
    DrawCutRect(canvas, 10, 20, 110, 320, "cap", "xs", "ys", false, false);
    // A turned text is placed by its lower end, so xs starts at 320 - 2 = 318 and cap at 20 + 2 +
    // 40 = 62.
    EXPECT_EQ(canvas.texts(),
              (std::vector<Call>{rotated(53, 318, "xs"), rotated(12, 190, "ys"), rotated(95, 62, "cap")}));
}

TEST(DrawRectTest, TextThatDoesNotFitIsLeftOut)
{
    // 2 x 40 + 4 = 84 is not below 83, but 44 < 83 and 17 < 40.
    RecordingCanvas canvas;
    DrawCutRect(canvas, 0, 0, 83, 40, "cap", "xs", "ys", false, false);
    EXPECT_EQ(canvas.texts(), std::vector<Call>{text(41, 25, "cap")});

    RecordingCanvas empty;
    DrawCutRect(empty, 0, 0, 300, 200, "", "", "", false, false);
    EXPECT_TRUE(empty.texts().empty());
}

TEST(DrawRectTest, ReversedCornersDrawTheSame)
{
    RecordingCanvas ordered;
    DrawCutRect(ordered, 10, 20, 210, 120, "cap", "xs", "ys", true, true);
    RecordingCanvas reversed;
    DrawCutRect(reversed, 210, 120, 10, 20, "cap", "xs", "ys", true, true);
    EXPECT_EQ(reversed.calls, ordered.calls);
}

TEST(DrawRectTest, SelectedAndGroupedFramesAndPenRestored)
{
    RecordingCanvas canvas;
    const Pen original{kColorBlack, 2, PenStyle::Solid, PenMode::Mask};
    canvas.setPen(original);
    DrawCutRect(canvas, 10, 20, 210, 120, "", "", "", true, true);
    const Pen selected{kColorBlue, 3, PenStyle::Solid, PenMode::Mask};
    const Pen dotted{kColorBlue, 1, PenStyle::Dot, PenMode::Mask};
    // The selected frame lies 1 pixel inside the plain one and the dotted frame 4 pixels; both
    // keep the pen mode that was set before.
    EXPECT_EQ(canvas.calls, (std::vector<Call>{{"rect", 11, 21, 210, 120, "", selected},
                                               {"rect", 14, 24, 207, 117, "", dotted}}));
    EXPECT_EQ(canvas.pen(), original);
}

}  // namespace
}  // namespace vornedit
