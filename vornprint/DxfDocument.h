// An ASCII DXF drawing as AutoCAD 2000 (AC1015) and later read it: the
// header with the drawing's units, the tables with the drawing's layers, the
// model space with closed polylines, lines and texts, and the objects that
// a reader of that version expects (the layouts and the root dictionary).
// Texts are written in ASCII: every other character as \U+XXXX.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vornprint {

struct DxfPoint {
    double x = 0, y = 0;
};

// $INSUNITS codes.
enum class DxfUnits { Unitless = 0, Inches = 1, Feet = 2, Millimetres = 4, Centimetres = 5, Metres = 6 };

class DxfDocument {
public:
    struct Layer {
        std::string name;
        int colour;  // AutoCAD colour index
    };

    DxfDocument(DxfUnits units, std::vector<Layer> layers);

    void polyline(const std::string& layer, const std::vector<DxfPoint>& points, bool closed = true);
    void line(const std::string& layer, DxfPoint from, DxfPoint to);
    // One line of text of the height, centred on centre; colour 256 is the
    // layer's.
    void text(const std::string& layer, DxfPoint centre, double height, const std::string& utf8, int colour = 256);

    // The whole file.
    std::string str() const;

private:
    std::string entityStart(const char* type, const std::string& layer);
    void extend(DxfPoint p);

    DxfUnits units_;
    std::vector<Layer> layers_;
    std::string entities_;
    uint32_t nextHandle_;
    DxfPoint min_{0, 0}, max_{0, 0};
    bool empty_ = true;
};

// A number as DXF writes it: the shortest text that reads back as the same
// double.
std::string DxfNumber(double v);

// UTF-8 text as one ASCII line of a DXF text: characters beyond ASCII as
// \U+XXXX, control characters as spaces, a caret as "^ ".
std::string DxfText(const std::string& utf8);

}  // namespace vornprint
