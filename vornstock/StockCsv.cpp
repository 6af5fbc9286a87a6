#include "vornstock/StockCsv.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "csv/CsvReader.h"
#include "csv/ListExport.h"

namespace vornstock {

namespace {

const std::vector<std::string> kHeader = {"Kind",      "Material",   "Thickness", "Name",        "Length",
                                          "Width",     "Kerf",       "Min cut",   "Trim left",   "Trim right",
                                          "Trim top",  "Trim bottom", "Price",    "On hand"};

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

double readNumber(const std::string& text, int line, const std::string& column) {
    if (text.empty()) return 0;
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 0)
        throw StockError("line " + std::to_string(line) + ": " + column + " '" + text +
                         "' is no number of 0 or more");
    return v;
}

}  // namespace

std::string ExportStockCsv(const StockLibrary& library) {
    std::string out = "\xEF\xBB\xBF" + csv::CsvLine(kHeader);
    for (const Board& b : library.Boards())
        out += csv::CsvLine({"board", b.spec, number(b.thickness), b.name, number(b.length), number(b.width),
                             number(b.kerf), number(b.minCut), number(b.trimLeft), number(b.trimRight),
                             number(b.trimTop), number(b.trimBottom), number(b.price), std::to_string(b.onHand)});
    for (const Band& b : library.Bands())
        out += csv::CsvLine({"band", "", number(b.thickness), b.name, "", number(b.width), "", "", "", "", "", "",
                             number(b.price), ""});
    return out;
}

ImportCount ImportStockCsv(StockLibrary& library, const std::string& text) {
    const csv::CsvTable table = csv::ReadCsv(text);
    if (table.records.empty() || table.records[0].fields != kHeader)
        throw StockError("line 1: expected the columns " + csv::CsvLine(kHeader).substr(0, csv::CsvLine(kHeader).size() - 2));
    std::vector<Board> boards;
    std::vector<Band> bands;
    for (size_t r = 1; r < table.records.size(); ++r) {
        std::vector<std::string> f = table.records[r].fields;
        const int line = table.records[r].lines.empty() ? static_cast<int>(r + 1) : table.records[r].lines[0];
        if (f.size() == 1 && f[0].empty()) continue;
        f.resize(kHeader.size());
        std::vector<double> v(kHeader.size(), 0);
        for (size_t c = 2; c < kHeader.size(); ++c)
            if (c != 3) v[c] = readNumber(f[c], line, kHeader[c]);
        if (f[0] == "board") {
            if (f[1].empty() || v[4] <= 0 || v[5] <= 0)
                throw StockError("line " + std::to_string(line) + ": a board needs a material, a length and a width");
            boards.push_back({0, f[1], v[2], f[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                              static_cast<int64_t>(v[13])});
        } else if (f[0] == "band") {
            if (f[3].empty()) throw StockError("line " + std::to_string(line) + ": a band needs a name");
            bands.push_back({0, f[3], v[2], v[5], v[12]});
        } else {
            throw StockError("line " + std::to_string(line) + ": Kind must be 'board' or 'band', not '" + f[0] + "'");
        }
    }
    library.Transaction([&] {
        for (const Board& b : boards) library.PutBoard(b);
        for (const Band& b : bands) library.PutBand(b);
    });
    return {static_cast<int>(boards.size()), static_cast<int>(bands.size())};
}

}  // namespace vornstock
