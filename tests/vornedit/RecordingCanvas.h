// A canvas that records what is drawn on it, for tests of the drawing code.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "vornedit/logic/DrawRect.h"

namespace vornedit {

// Takes the place of a real drawing surface in tests: each rectangle, line or text becomes a Call
// with its kind, coordinates, text and the pen set at that moment. Calls compare by value, so a
// test can match a whole drawing against an expected list. The current brush is kept apart from
// them, in a list that runs parallel to the calls.
struct Call {
    std::string what;  // "rect", "line", "text" or "rotated"
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    Pen pen;
    bool operator==(const Call&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Call& c)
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
    void rectangle(int x1, int y1, int x2, int y2) override { record({"rect", x1, y1, x2, y2, "", pen_}); }
    void line(int x1, int y1, int x2, int y2) override { record({"line", x1, y1, x2, y2, "", pen_}); }
    TextSize textExtent(const std::string& text) const override
    {
        const auto it = sizes.find(text);
        return it == sizes.end() ? TextSize{40, 13} : it->second;
    }
    void textOut(int x, int y, const std::string& text) override { record({"text", x, y, 0, 0, text, pen_}); }
    void textOutRotated(int x, int y, const std::string& text) override
    {
        record({"rotated", x, y, 0, 0, text, pen_});
    }

    // Leaves out rectangles only, so lines come back too, in the order drawn.
    std::vector<Call> texts() const
    {
        std::vector<Call> result;
        for (const Call& c : calls) {
            if (c.what != "rect")
                result.push_back(c);
        }
        return result;
    }

    std::map<std::string, TextSize> sizes;
    std::vector<Call> calls;
    // The brush at each call.
    std::vector<Brush> brushes;

private:
    // Both lists grow together, so brushes[i] is the brush that was set when calls[i] was drawn.
    void record(const Call& call)
    {
        calls.push_back(call);
        brushes.push_back(brush_);
    }

    Pen pen_;
    Brush brush_;
};

// The expected call carries a default Pen and comparison includes the pen, so a match needs text
// drawn with that default.
inline Call text(int x, int y, const std::string& t) { return {"text", x, y, 0, 0, t, Pen{}}; }
inline Call rotated(int x, int y, const std::string& t) { return {"rotated", x, y, 0, 0, t, Pen{}}; }

}  // namespace vornedit
