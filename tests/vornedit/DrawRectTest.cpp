/*
 * Checks where DrawCutRect puts a frame and its three texts, and with which pens, without opening
 * a window. A canvas that paints nothing appends each drawing call, with the pen current at that
 * moment, to one list. Each test calls the function once per canvas and compares that list, or
 * just its texts, with the expected calls. Lists are compared in sequence, so the order of drawing
 * counts as much as the coordinates.
 */
#include "vornedit/logic/DrawRect.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <vector>

namespace vornedit {
namespace {

struct Call {
    std::string what;  // "rect", "text" or "rotated"
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    Pen pen;
    bool operator==(const Call&) const = default;
};

// GoogleTest prints failed comparisons through this operator. Pen style and mode are not printed,
// so calls that differ just there look alike in the message.
std::ostream& operator<<(std::ostream& os, const Call& c)
{
    return os << c.what << "(" << c.x1 << ", " << c.y1 << ", " << c.x2 << ", " << c.y2 << ", '" << c.text
              << "', pen " << c.pen.color << "/" << c.pen.width << ")";
}

// Records what is drawn; every text measures 40 x 13 unless told otherwise.
class RecordingCanvas : public Canvas {
public:
    Pen pen() const override { return pen_; }
    void setPen(const Pen& pen) override { pen_ = pen; }
    Brush brush() const override { return brush_; }
    void setBrush(const Brush& brush) override { brush_ = brush; }
    void rectangle(int x1, int y1, int x2, int y2) override { calls.push_back({"rect", x1, y1, x2, y2, "", pen_}); }
    void line(int x1, int y1, int x2, int y2) override { calls.push_back({"line", x1, y1, x2, y2, "", pen_}); }
    TextSize textExtent(const std::string& text) const override
    {
        const auto it = sizes.find(text);
        return it == sizes.end() ? TextSize{40, 13} : it->second;
    }
    void textOut(int x, int y, const std::string& text) override { calls.push_back({"text", x, y, 0, 0, text, pen_}); }
    void textOutRotated(int x, int y, const std::string& text) override
    {
        calls.push_back({"rotated", x, y, 0, 0, text, pen_});
    }

    std::vector<Call> texts() const
    {
        std::vector<Call> result;
        for (const Call& c : calls) {
            // Keeps everything but frames, so an unexpected line would also turn up here and break
            // a comparison.
            if (c.what != "rect")
                result.push_back(c);
        }
        return result;
    }

    std::map<std::string, TextSize> sizes;
    std::vector<Call> calls;

private:
    Pen pen_;
    Brush brush_;
};

// Equality of calls includes the pen, so this matches a text drawn with a default pen.
Call text(int x, int y, const std::string& t) { return {"text", x, y, 0, 0, t, Pen{}}; }
Call rotated(int x, int y, const std::string& t) { return {"rotated", x, y, 0, 0, t, Pen{}}; }

TEST(DrawRectTest, TextsLieWhileHeightIsBelowTenNinthsOfWidth)
{
    struct Row {
        int height;
        const char* kind;
    };
    // 100 x 10 / 9 is 111.1: height 111 is below it, 112 is above it.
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
    // "xs" is centred at (10 + 210 - 40) / 2 = 90, and "ys" at (20 + 120 - 13) / 2 = 63, rounded
    // down. "cap" keeps 2 from the far corner: 210 - 40 - 2 = 168 and 120 - 13 - 2 = 105.
    EXPECT_EQ(canvas.texts(), (std::vector<Call>{text(90, 22, "xs"), text(12, 63, "ys"), text(168, 105, "cap")}));
}

TEST(DrawRectTest, UprightPlaces)
{
    RecordingCanvas canvas;
    DrawCutRect(canvas, 10, 20, 110, 320, "cap", "xs", "ys", false, false);
    // Rotated text runs upwards from its anchor: "ys" starts at 170 + 40 / 2 = 190, and "cap" at
    // 20 + 2 + 40 = 62.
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
    // The thick frame lies 1 inside the plain one, the dotted frame 3 further in on each side.
    EXPECT_EQ(canvas.calls, (std::vector<Call>{{"rect", 11, 21, 210, 120, "", selected},
                                               {"rect", 14, 24, 207, 117, "", dotted}}));
    EXPECT_EQ(canvas.pen(), original);
}

}  // namespace
}  // namespace vornedit
