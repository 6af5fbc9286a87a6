/*
 * Exports a sample task to .xlsx files and checks them against the tables they should hold. The
 * workbook is unpacked with the unzip program and its XML is read with regular expressions, so the
 * check does not rely on the exporter's own code to read the result. Text cells hold only an
 * index, so the shared strings are read first and handed to readSheet(), which returns a grid
 * keyed by row and column from 0. The test then strikes each expected cell from that grid, and
 * whatever is left over is an error.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <regex>

#include "tests/support/TestSupport.h"
#include "csv/ListExport.h"

namespace csv {
namespace {

// A workbook member's text, unpacked as a spreadsheet would.
std::string unpack(const std::string& workbook, const std::string& member) {
    std::string text;
    // The single quotes keep the shell from splitting or expanding the names, so neither name may
    // contain one. popen() succeeds once the shell starts; a missing unzip or member shows only in
    // the status from pclose().
    FILE* pipe = popen(("unzip -p '" + workbook + "' '" + member + "'").c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    if (!pipe) return text;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << member;
    return text;
}

std::string unescape(std::string text) {
    // The ampersand has to come last: "&amp;lt;" stands for the text "&lt;", and undoing "&amp;"
    // first would turn it into "<".
    for (const auto& [entity, c] : {std::pair("&lt;", "<"), {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"},
                                    {"&amp;", "&"}})
        for (size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, strlen(entity), c);
    return text;
}

std::vector<std::string> matches(const std::string& xml, const std::regex& pattern, int group = 1) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), pattern); it != std::sregex_iterator(); ++it)
        found.push_back(unescape((*it)[group].str()));
    return found;
}

// A sheet's cells by row and column, as a reader finds them.
struct ReadCell {
    bool isString = false;
    std::string value;  // the text, or the number as written
};
using Grid = std::map<std::pair<size_t, size_t>, ReadCell>;

size_t columnIndex(const std::string& letters) {
    size_t c = 0;
    // Letters are digits from 1 to 26, so "AA" gives 1 * 26 + 1 = 27 and, less one, index 26,
    // right after "Z" at 25.
    for (const char l : letters) c = c * 26 + static_cast<size_t>(l - 'A' + 1);
    return c - 1;
}

Grid readSheet(const std::string& workbook, int sheet, const std::vector<std::string>& strings) {
    const std::string xml = unpack(workbook, "xl/worksheets/sheet" + std::to_string(sheet) + ".xml");
    // The groups are column letters, row number, remaining attributes and value; a cell without a
    // value still matches and reads as empty.
    static const std::regex cell(R"re(<c r="([A-Z]+)([0-9]+)"([^>]*)>(?:<v>([^<]*)</v>)?</c>)re");
    Grid grid;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), cell); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        ReadCell read{m[3].str().find("t=\"s\"") != std::string::npos, m[4].str()};
        // For a string cell the value is a position in the shared strings; at() throws if it is
        // out of range.
        if (read.isString) read.value = strings.at(std::stoul(read.value));
        grid[{std::stoul(m[2].str()) - 1, columnIndex(m[1].str())}] = read;
    }
    return grid;
}

// The Kitchen sample's lists, each with the totals, read back from the
// workbook: a sheet per table in order, under the table's name, its header
// frozen, every number a number cell of the same value and every text a
// string, nothing more.
TEST(WorkbookTest, ASpreadsheetReadsTheSameTablesWithNumbersAsNumbers) {
    kw::test::TempDir dir;
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(KW_KITCHEN_TASK);
    task->SaveToFile(dir.file("Kitchen.vnt"));
    const cutstats::MinOffcut min{300, 100};
    for (const ExportKind kind : {ExportKind::Layout, ExportKind::Cuts, ExportKind::Parts}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const std::string workbook = dir.file("k.xlsx");
        ExportWorkbookFile(dir.file("Kitchen.vnt"), workbook, kind, min, ',');
        task->Refresh();
        std::vector<Table> tables = ExportTables(*task, kind, min, ',');
        // The totals are expected as the last sheet, after the tables of the chosen list.
        tables.push_back(TotalsTable(*task, min, ','));

        const std::string book = unpack(workbook, "xl/workbook.xml");
        std::vector<std::string> names;
        for (const Table& t : tables) names.push_back(t.name);
        EXPECT_EQ(matches(book, std::regex(R"re(<sheet name="([^"]*)")re")), names);
        // Order matters, as cells refer to these entries by position. Only entries with a single
        // plain text match; one in another form would be skipped and shift all that follow.
        const std::vector<std::string> strings =
            matches(unpack(workbook, "xl/sharedStrings.xml"), std::regex(R"re(<si><t[^>]*>([^<]*)</t></si>)re"));
        for (size_t s = 0; s < tables.size(); ++s) {
            SCOPED_TRACE(tables[s].name);
            const std::string xml = unpack(workbook, "xl/worksheets/sheet" + std::to_string(s + 1) + ".xml");
            EXPECT_NE(xml.find(R"(<pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/>)"),
                      std::string::npos);
            EXPECT_NE(xml.find("customWidth=\"1\""), std::string::npos);
            Grid grid = readSheet(workbook, static_cast<int>(s + 1), strings);
            for (size_t r = 0; r < tables[s].rows.size(); ++r)
                for (size_t c = 0; c < tables[s].rows[r].size(); ++c) {
                    const Cell& cell = tables[s].rows[r][c];
                    // An empty text needs no cell. If the workbook has one there all the same, it
                    // stays in the grid and fails the check for leftovers.
                    if (!cell.number && cell.text.empty()) continue;
                    const auto read = grid.find({r, c});
                    ASSERT_NE(read, grid.end()) << "row " << r + 1 << " column " << c + 1;
                    EXPECT_EQ(read->second.isString, !cell.number) << cell.text;
                    if (cell.number)
                        EXPECT_DOUBLE_EQ(std::stod(read->second.value), *cell.number) << cell.text;
                    else
                        EXPECT_EQ(read->second.value, cell.text);
                    // Removing each cell once it is checked leaves only those that the table does
                    // not have.
                    grid.erase(read);
                }
            EXPECT_TRUE(grid.empty()) << grid.size() << " cells more";
        }
    }
}

}  // namespace
}  // namespace csv
