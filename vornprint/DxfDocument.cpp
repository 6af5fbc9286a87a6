/*
 * Builds the drawing as text made of pairs of lines, a group code and its value. The polyline,
 * line and text methods format their entity at once, append it to entities_, take a handle from
 * nextHandle_ and widen the extents; str() then writes the sections around that text. Entities are
 * kept apart because the header comes first in the output yet needs the final extents and the next
 * free handle. Since str() changes no member, it can be called again after more entities are
 * added.
 */
#include "vornprint/DxfDocument.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <stdexcept>
#include <tuple>

namespace vornprint {

namespace {

// The handles of the drawing's fixed objects; the layers follow them and the
// entities start at kFirstEntity.
enum Handle : uint32_t {
    // Values count up from each explicit one, so a name added inside a run shifts those after it.
    // This run ends at 0x9, directly below kRootDictionary, and the one from kModelRecord ends at
    // 0x1E, leaving a single value before the layers.
    kLayerTable = 0x1, kLtypeTable, kAppidTable, kDimstyleTable, kStyleTable, kUcsTable, kViewTable,
    kVportTable, kBlockRecordTable,
    kRootDictionary = 0xA, kGroupDictionary, kLayoutDictionary,
    kModelRecord = 0x10, kPaperRecord, kModelBlock, kModelBlockEnd, kPaperBlock, kPaperBlockEnd,
    kModelLayout, kPaperLayout,
    kActiveVport, kByBlock, kByLayer, kContinuous, kStandardStyle, kAcadAppid, kStandardDimstyle,
    kFirstLayer = 0x20,
    kFirstEntity = 0x100,
};

std::string hex(uint32_t h) {
    std::array<char, 12> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%X", h);
    return buffer.data();
}

class Groups {
public:
    // The value must not contain a line break: a reader takes the lines two by two, so one extra
    // line would turn every later value into a code.
    void add(int code, const std::string& value) {
        std::array<char, 8> buffer{};
        std::snprintf(buffer.data(), buffer.size(), "%3d", code);
        out += buffer.data();
        out += '\n';
        out += value;
        out += '\n';
    }
    void add(int code, const char* value) { add(code, std::string(value)); }
    void fields(std::initializer_list<std::pair<int, std::string>> groups) {
        for (const auto& [code, value] : groups) add(code, value);
    }
    // The argument's type picks the format: 0 is written as "0", but 0.0 goes to the overload
    // below and becomes "0.0".
    void add(int code, int value) { add(code, std::to_string(value)); }
    void add(int code, double value) { add(code, DxfNumber(value)); }
    void handle(uint32_t h, uint32_t owner) {
        add(5, hex(h));
        add(330, hex(owner));
    }
    // The y and z codes follow from the x code: 11 writes groups 11, 21 and 31, with z fixed at
    // zero.
    void point(int code, DxfPoint p) {
        add(code, p.x);
        add(code + 10, p.y);
        add(code + 20, 0.0);
    }
    void header(const char* name, int code, const std::string& value) {
        add(9, name);
        add(code, value);
    }
    void section(const char* name) {
        add(0, "SECTION");
        add(2, name);
    }
    void endSection() { add(0, "ENDSEC"); }
    // The entries argument is only written, not checked, so a caller that adds a record has to
    // raise it too.
    void table(const char* name, uint32_t h, int entries) {
        add(0, "TABLE");
        add(2, name);
        handle(h, 0);
        add(100, "AcDbSymbolTable");
        add(70, entries);
    }
    void endTable() { add(0, "ENDTAB"); }
    // A table entry's start: its type, handle, owner and subclasses.
    void record(const char* type, uint32_t h, uint32_t table, const char* subclass) {
        add(0, type);
        handle(h, table);
        add(100, "AcDbSymbolTableRecord");
        add(100, subclass);
    }
    void dictionary(uint32_t h, uint32_t owner, const std::vector<std::pair<const char*, uint32_t>>& entries) {
        add(0, "DICTIONARY");
        handle(h, owner);
        add(100, "AcDbDictionary");
        add(281, 1);
        for (const auto& [name, entry] : entries) {
            add(3, name);
            add(350, hex(entry));
        }
    }

    std::string out;
};

void tables(Groups& g, const std::vector<DxfDocument::Layer>& layers) {
    g.section("TABLES");
    g.table("VPORT", kVportTable, 1);
    g.record("VPORT", kActiveVport, kVportTable, "AcDbViewportTableRecord");
    g.fields({{2, "*Active"}, {70, "0"}, {10, "0.0"}, {20, "0.0"}, {11, "1.0"}, {21, "1.0"}, {40, "1000.0"}, {41, "1.34"}});
    g.endTable();

    g.table("LTYPE", kLtypeTable, 3);
    for (const auto& [h, name, description] : {std::tuple{kByBlock, "ByBlock", ""}, {kByLayer, "ByLayer", ""},
                                               {kContinuous, "Continuous", "Solid line"}}) {
        g.record("LTYPE", h, kLtypeTable, "AcDbLinetypeTableRecord");
        g.fields({{2, name}, {70, "0"}, {3, description}, {72, "65"}, {73, "0"}, {40, "0.0"}});
    }
    g.endTable();

    // One more than the caller's layers, for layer "0", which is written first and which the block
    // entities lie on.
    g.table("LAYER", kLayerTable, static_cast<int>(layers.size()) + 1);
    // Layer "0" takes 0x20 and the caller's first layer 0x21. Nothing else needs these handles, as
    // entities name their layer by its text.
    uint32_t h = kFirstLayer;
    g.record("LAYER", h++, kLayerTable, "AcDbLayerTableRecord");
    g.fields({{2, "0"}, {70, "0"}, {62, "7"}, {6, "Continuous"}});
    for (const DxfDocument::Layer& layer : layers) {
        g.record("LAYER", h++, kLayerTable, "AcDbLayerTableRecord");
        g.fields({{2, layer.name}, {70, "0"}, {62, std::to_string(layer.colour)}, {6, "Continuous"}});
    }
    g.endTable();

    g.table("STYLE", kStyleTable, 1);
    g.record("STYLE", kStandardStyle, kStyleTable, "AcDbTextStyleTableRecord");
    g.fields({{2, "Standard"}, {70, "0"}, {40, "0.0"}, {41, "1.0"}, {50, "0.0"}, {71, "0"}, {42, "2.5"}, {3, "txt"}, {4, ""}});
    g.endTable();

    g.table("VIEW", kViewTable, 0);
    g.endTable();
    g.table("UCS", kUcsTable, 0);
    g.endTable();

    g.table("APPID", kAppidTable, 1);
    g.record("APPID", kAcadAppid, kAppidTable, "AcDbRegAppTableRecord");
    g.add(2, "ACAD");
    g.add(70, 0);
    g.endTable();

    // The dimension style table has a subclass of its own, and its entries
    // carry their handle in group 105.
    g.add(0, "TABLE");
    g.add(2, "DIMSTYLE");
    g.handle(kDimstyleTable, 0);
    g.add(100, "AcDbSymbolTable");
    g.add(70, 1);
    g.add(100, "AcDbDimStyleTable");
    g.add(0, "DIMSTYLE");
    g.add(105, hex(kStandardDimstyle));
    g.add(330, hex(kDimstyleTable));
    g.add(100, "AcDbSymbolTableRecord");
    g.add(100, "AcDbDimStyleTableRecord");
    g.add(2, "Standard");
    g.add(70, 0);
    g.endTable();

    g.table("BLOCK_RECORD", kBlockRecordTable, 2);
    // Each space is tied together by handles: its record points to the layout here in group 340,
    // and layout() points back to the record in its last group.
    for (const auto& [record, name, layout] : {std::tuple{kModelRecord, "*Model_Space", kModelLayout},
                                               {kPaperRecord, "*Paper_Space", kPaperLayout}}) {
        g.record("BLOCK_RECORD", record, kBlockRecordTable, "AcDbBlockTableRecord");
        g.add(2, name);
        g.add(340, hex(layout));
    }
    g.endTable();
    g.endSection();
}

// A block's start or end: an entity of layer 0 in the block's space.
void blockEntity(Groups& g, const char* type, uint32_t h, uint32_t record, bool paper, const char* subclass) {
    g.add(0, type);
    g.handle(h, record);
    g.add(100, "AcDbEntity");
    if (paper) g.add(67, 1);
    g.add(8, "0");
    g.add(100, subclass);
}

void blocks(Groups& g) {
    g.section("BLOCKS");
    // The start and end of a block are both owned by the space's block record, not by each other.
    for (const auto& [begin, end, record, name, paper] :
         {std::tuple{kModelBlock, kModelBlockEnd, kModelRecord, "*Model_Space", false},
          {kPaperBlock, kPaperBlockEnd, kPaperRecord, "*Paper_Space", true}}) {
        blockEntity(g, "BLOCK", begin, record, paper, "AcDbBlockBegin");
        g.add(2, name);
        g.add(70, 0);
        g.point(10, {});
        g.add(3, name);
        g.add(1, "");
        blockEntity(g, "ENDBLK", end, record, paper, "AcDbBlockEnd");
    }
    g.endSection();
}

void layout(Groups& g, uint32_t h, uint32_t record, const char* name, int order) {
    g.add(0, "LAYOUT");
    g.handle(h, kLayoutDictionary);
    g.add(100, "AcDbPlotSettings");
    g.add(1, "");
    g.add(2, "none_device");
    g.add(4, "");
    g.add(6, "");
    for (const int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 140, 141}) g.add(code, 0.0);
    g.add(142, 1.0);
    g.add(143, 1.0);
    g.add(70, 688);
    g.add(72, 0);
    g.add(73, 0);
    // Codes 1 and 70 were already used above with another meaning. The "AcDbLayout" marker starts
    // a new subclass, so the order of these groups matters.
    g.fields({{74, "5"}, {7, ""}, {75, "16"}, {147, "1.0"}, {100, "AcDbLayout"}, {1, name}, {70, "1"},
              {71, std::to_string(order)}, {10, "0.0"}, {20, "0.0"}, {11, "420.0"}, {21, "297.0"}});
    g.point(12, {});
    // The minimum is set above the maximum, the usual form of an extent that holds nothing yet.
    g.point(14, {1e20, 1e20});
    g.point(15, {-1e20, -1e20});
    g.add(146, 0.0);
    g.point(13, {});
    g.point(16, {1, 0});
    g.point(17, {0, 1});
    g.add(76, 0);
    // A second group 330, apart from the owner written by handle(): after the layout's subclass
    // marker it names the block record.
    g.add(330, hex(record));
}

void objects(Groups& g) {
    g.section("OBJECTS");
    // The root dictionary goes first and has owner 0. The other two hang below it, and the layout
    // names listed here have to match those passed to layout().
    g.dictionary(kRootDictionary, 0, {{"ACAD_GROUP", kGroupDictionary}, {"ACAD_LAYOUT", kLayoutDictionary}});
    g.dictionary(kGroupDictionary, kRootDictionary, {});
    g.dictionary(kLayoutDictionary, kRootDictionary, {{"Model", kModelLayout}, {"Layout1", kPaperLayout}});
    layout(g, kModelLayout, kModelRecord, "Model", 0);
    layout(g, kPaperLayout, kPaperRecord, "Layout1", 1);
    g.endSection();
}

bool imperial(DxfUnits units) { return units == DxfUnits::Inches || units == DxfUnits::Feet; }

// The code point at s[i], advancing i past it; U+FFFD for a broken sequence.
char32_t nextCodePoint(const std::string& s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    // A lead byte from 0x80 to 0xBF is a stray continuation byte and gets -1. The length test that
    // follows also covers each later read in the loop.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) > s.size()) return U'\uFFFD';
    // Keeps the lead's payload bits: with one extra byte the mask is 0x1F, so C3 A9 gives 3, then
    // 3 * 64 + 0x29 = 0xE9.
    char32_t c = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so the next call reads it as a lead and a good
        // character after a broken one survives.
        if ((byte(i) & 0xC0) != 0x80) return U'\uFFFD';
        c = (c << 6) | (byte(i++) & 0x3F);
    }
    return c;
}

}  // namespace

std::string DxfNumber(double v) {
    if (v == 0) return "0.0";  // no "-0"
    std::array<char, 32> buffer{};
    // Unlike printf, to_chars ignores the locale, so the decimal sign is a point everywhere.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    if (error != std::errc{}) throw std::runtime_error("a number the DXF writer cannot write");
    return std::string(buffer.data(), end);
}

std::string DxfText(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, i);
        if (c < 0x20 || c == 0x7F) {
            out += ' ';
        } else if (c == '^') {
            out += "^ ";
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            std::array<char, 12> buffer{};
            // The escape has room for four hex digits, so a character above U+FFFF is written as
            // the replacement character FFFD.
            std::snprintf(buffer.data(), buffer.size(), "\\U+%04X", static_cast<unsigned>(c > 0xFFFF ? 0xFFFD : c));
            out += buffer.data();
        }
    }
    return out;
}

DxfDocument::DxfDocument(DxfUnits units, std::vector<Layer> layers)
    : units_(units), layers_(std::move(layers)), nextHandle_(kFirstEntity) {
    // Keeps layer handles below the entities'. With 223 layers the last one is 0xFF and the sum is
    // exactly 0x100; 224 would throw. It reads layers_ because the parameter has been moved from.
    if (kFirstLayer + layers_.size() + 1 > kFirstEntity) throw std::logic_error("too many DXF layers");
}

void DxfDocument::extend(DxfPoint p) {
    // The first point replaces the initial zeros; otherwise a drawing far from the origin would
    // have extents reaching back to it. Without entities they stay at zero.
    if (empty_) {
        min_ = max_ = p;
        empty_ = false;
        return;
    }
    min_ = {std::min(min_.x, p.x), std::min(min_.y, p.y)};
    max_ = {std::max(max_.x, p.x), std::max(max_.y, p.y)};
}

std::string DxfDocument::entityStart(const char* type, const std::string& layer) {
    Groups g;
    g.add(0, type);
    // Each call uses up a handle, so it is called once per entity. The caller adds its own
    // subclass groups after the text returned here.
    g.handle(nextHandle_++, kModelRecord);
    g.add(100, "AcDbEntity");
    g.add(8, layer);
    return g.out;
}

void DxfDocument::polyline(const std::string& layer, const std::vector<DxfPoint>& points, bool closed) {
    Groups g;
    g.out = entityStart("LWPOLYLINE", layer);
    g.add(100, "AcDbPolyline");
    g.add(90, static_cast<int>(points.size()));
    g.add(70, closed ? 1 : 0);
    for (const DxfPoint& p : points) {
        // Vertices have no z here, so point() would not do. A closed outline is closed by the flag
        // in group 70, without repeating its first point.
        g.add(10, p.x);
        g.add(20, p.y);
        extend(p);
    }
    entities_ += g.out;
}

void DxfDocument::line(const std::string& layer, DxfPoint from, DxfPoint to) {
    Groups g;
    g.out = entityStart("LINE", layer);
    g.add(100, "AcDbLine");
    g.point(10, from);
    g.point(11, to);
    extend(from);
    extend(to);
    entities_ += g.out;
}

void DxfDocument::text(const std::string& layer, DxfPoint centre, double height, const std::string& utf8,
                       int colour) {
    Groups g;
    g.out = entityStart("TEXT", layer);
    // The colour belongs to the groups common to all entities, so it must come before the
    // "AcDbText" marker.
    if (colour != 256) g.add(62, colour);
    g.add(100, "AcDbText");
    g.point(10, centre);
    g.add(40, height);
    g.add(1, DxfText(utf8));
    g.add(72, 1);  // centred ...
    // With the alignment set in groups 72 and 73, readers place the text by this second point.
    g.point(11, centre);
    // The marker is repeated because group 73 belongs to a second "AcDbText" part of the entity.
    g.add(100, "AcDbText");
    g.add(73, 2);  // ... on the middle of the line
    extend(centre);
    entities_ += g.out;
}

std::string DxfDocument::str() const {
    Groups g;
    g.section("HEADER");
    g.header("$ACADVER", 1, "AC1015");
    g.header("$DWGCODEPAGE", 3, "ANSI_1252");
    g.add(9, "$INSBASE");
    g.point(10, {});
    g.add(9, "$EXTMIN");
    g.point(10, min_);
    g.add(9, "$EXTMAX");
    g.point(10, max_);
    g.header("$INSUNITS", 70, std::to_string(static_cast<int>(units_)));
    // Unitless drawings count as metric here, since only inches and feet are imperial.
    g.header("$MEASUREMENT", 70, imperial(units_) ? "0" : "1");
    // Handles are given out in rising order from 0x100, above the fixed ones, so the next one is
    // free for whoever edits the drawing.
    g.header("$HANDSEED", 5, hex(nextHandle_));
    g.endSection();
    g.section("CLASSES");
    g.endSection();
    tables(g, layers_);
    blocks(g);
    g.section("ENTITIES");
    g.out += entities_;
    g.endSection();
    objects(g);
    g.add(0, "EOF");
    return g.out;
}

}  // namespace vornprint
