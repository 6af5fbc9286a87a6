#include "vornstock/StockText.h"

#include <cstdio>

namespace vornstock {

namespace {

constexpr const char* kContext = "vornstock::StockText";

std::string num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string money(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// "1 board", "3 boards": one and many are patterns with %1 for the count.
kw::Message count(int64_t n, const char* one, const char* many) {
    return {kContext, n == 1 ? one : many, {std::to_string(n)}};
}

kw::Message sizes(double a, double b) { return num(a) + " × " + num(b) + " mm"; }

}  // namespace

kw::Message MaterialLine(const std::string& spec, double thickness) { return spec + ", " + num(thickness) + " mm"; }

kw::Message RemnantLine(const Remnant& r) {
    std::string from = r.sourceTask;
    for (const std::string& part : {r.sourceJob, r.created})
        if (!part.empty()) from += (from.empty() ? "" : ", ") + part;
    const kw::Message line{KW_TRANSLATABLE("vornstock::StockText", "%1  %2  %3"),
                           {r.label, MaterialLine(r.spec, r.thickness), sizes(r.length, r.width)}};
    if (from.empty()) return line;
    return {KW_TRANSLATABLE("vornstock::StockText", "%1  from %2"), {line, from}};
}

std::vector<kw::Message> LibraryLines(const StockLibrary& library) {
    std::vector<kw::Message> lines = {{KW_TRANSLATABLE("vornstock::StockText", "Boards:")}};
    for (const Board& b : library.Boards()) {
        kw::Message trims;
        if (b.trimLeft > 0 || b.trimRight > 0 || b.trimTop > 0 || b.trimBottom > 0)
            trims = {KW_TRANSLATABLE("vornstock::StockText", "  trims %1/%2/%3/%4"),
                     {num(b.trimLeft), num(b.trimRight), num(b.trimTop), num(b.trimBottom)}};
        lines.push_back({KW_TRANSLATABLE("vornstock::StockText", "  %1  %2  %3%4  kerf %5%6  price %7  on hand %8"),
                         {BoardStockId(b.id), MaterialLine(b.spec, b.thickness), b.name.empty() ? "" : b.name + "  ",
                          sizes(b.length, b.width), num(b.kerf), trims, money(b.price), std::to_string(b.onHand)}});
    }
    lines.push_back({KW_TRANSLATABLE("vornstock::StockText", "Remnants:")});
    for (const Remnant& r : library.Remnants())
        lines.push_back({KW_TRANSLATABLE("vornstock::StockText", "  %1"), {RemnantLine(r)}});
    lines.push_back({KW_TRANSLATABLE("vornstock::StockText", "Bands:")});
    for (const Band& b : library.Bands())
        lines.push_back({KW_TRANSLATABLE("vornstock::StockText", "  %1  %2  price %3 per metre"),
                         {b.name, sizes(b.thickness, b.width), money(b.price)}});
    return lines;
}

kw::Message FillLine(const FillResult& f) {
    return {KW_TRANSLATABLE("vornstock::StockText", "Added %1 and %2 of the library as raws; %3 priced"),
            {count(f.boards, KW_TRANSLATABLE_TEXT("vornstock::StockText", "%1 board"),
                   KW_TRANSLATABLE_TEXT("vornstock::StockText", "%1 boards")),
             count(f.remnants, KW_TRANSLATABLE_TEXT("vornstock::StockText", "%1 remnant"),
                   KW_TRANSLATABLE_TEXT("vornstock::StockText", "%1 remnants")),
             count(f.bandPrices, KW_TRANSLATABLE_TEXT("vornstock::StockText", "%1 band"),
                   KW_TRANSLATABLE_TEXT("vornstock::StockText", "%1 bands"))}};
}

std::vector<kw::Message> TakeLines(const TakeResult& t) {
    const kw::Message boards = count(t.boards, KW_TRANSLATABLE_TEXT("vornstock::StockText", "%1 board"),
                                     KW_TRANSLATABLE_TEXT("vornstock::StockText", "%1 boards"));
    const kw::Message remnants = count(t.remnants, KW_TRANSLATABLE_TEXT("vornstock::StockText", "%1 remnant"),
                                       KW_TRANSLATABLE_TEXT("vornstock::StockText", "%1 remnants"));
    const kw::Message added =
        count(static_cast<int64_t>(t.added.size()), KW_TRANSLATABLE_TEXT("vornstock::StockText", "%1 new remnant"),
              KW_TRANSLATABLE_TEXT("vornstock::StockText", "%1 new remnants"));
    std::vector<kw::Message> lines = {
        t.added.empty()
            ? kw::Message{KW_TRANSLATABLE("vornstock::StockText", "Took %1 and %2 off the library; %3"),
                          {boards, remnants, added}}
            : kw::Message{KW_TRANSLATABLE("vornstock::StockText", "Took %1 and %2 off the library; %3:"),
                          {boards, remnants, added}}};
    for (const Remnant& r : t.added)
        lines.push_back({KW_TRANSLATABLE("vornstock::StockText", "  %1"), {RemnantLine(r)}});
    return lines;
}

}  // namespace vornstock
