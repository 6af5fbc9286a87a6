// The library's boards and bands through CSV and back.
#include "vornstock/StockCsv.h"

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace vornstock {
namespace {

// Exports one library to CSV text and imports that text into other libraries, each with a database
// file of its own, so whatever arrives there came through the text. The first test uses the one
// exported text three times: for the round trip, for a repeated import that must update instead of
// adding, and, with a bad row appended, for an import that must fail as a whole. The second test
// writes its text by hand and checks the numbers as read. Refusals are checked by searching the
// StockError message for the line and column at fault.
TEST(StockCsvTest, BoardsAndBandsComeBackAsTheyWereAndABadRowImportsNothing) {
    kw::test::TempDir dir;
    StockLibrary from(dir.file("a.sqlite"));
    // The comma and the quotes in the material must be escaped in the CSV, and the fractions in
    // kerf, trim and price would show any loss of digits.
    from.PutBoard({0, "Birch, \"B/BB\"", 18, "Birch 2440", 2440, 1220, 3.2, 5, 10, 10, 12.5, 0, 41.9, 7});
    from.PutBoard({0, "HDF", 3, "", 2800, 2070, 2.8, 0, 0, 0, 0, 0, 9, 30});
    from.PutBand({0, "ABS white", 2, 23, 0.85});
    from.AddRemnant({0, "", "HDF", 3, 500, 400});
    const std::string text = ExportStockCsv(from);

    StockLibrary to(dir.file("b.sqlite"));
    const ImportCount n = ImportStockCsv(to, text);
    EXPECT_EQ(std::tuple(n.boards, n.bands), std::tuple(2, 1));
    ASSERT_EQ(to.Boards().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Board a = from.Boards()[i], b = to.Boards()[i];
        EXPECT_EQ(std::tuple(a.spec, a.thickness, a.name, a.length, a.width, a.kerf, a.minCut, a.trimLeft,
                             a.trimRight, a.trimTop, a.trimBottom, a.price, a.onHand),
                  std::tuple(b.spec, b.thickness, b.name, b.length, b.width, b.kerf, b.minCut, b.trimLeft,
                             b.trimRight, b.trimTop, b.trimBottom, b.price, b.onHand));
    }
    ASSERT_EQ(to.Bands().size(), 1u);
    EXPECT_DOUBLE_EQ(to.Bands()[0].price, 0.85);
    EXPECT_TRUE(to.Remnants().empty()) << "remnants stay in their library";
    EXPECT_EQ(ImportStockCsv(to, text).boards, 2);
    EXPECT_EQ(to.Boards().size(), 2u) << "a second import updates";

    StockLibrary empty(dir.file("c.sqlite"));
    const std::string bad = text + "board,Oak,19,,2500,abc,3,0,0,0,0,0,90,4\r\n";
    const std::string error = kw::test::errorOf<StockError>([&] { ImportStockCsv(empty, bad); });
    EXPECT_NE(error.find("line 5: Width 'abc' is no number"), std::string::npos) << error;
    EXPECT_TRUE(empty.Boards().empty());
    EXPECT_TRUE(empty.Bands().empty());
}

// As a spreadsheet set to a comma-decimal locale saves it, kinds typed with
// a capital.
TEST(StockCsvTest, SemicolonsDecimalCommasAndCapitalisedKindsAreRead) {
    kw::test::TempDir dir;
    StockLibrary library(dir.file("a.sqlite"));
    const std::string header = "Kind;Material;Thickness;Name;Length;Width;Kerf;Min cut;Trim left;Trim right;"
                               "Trim top;Trim bottom;Price;On hand\r\n";
    // With the semicolon as separator, 4,4 and 96,50 are one field each.
    const ImportCount n = ImportStockCsv(library, header +
                                                      "Board;Oak;19;;2800;2070;4,4;0;10;10;10;10;96,50;5\r\n"
                                                      "BAND;;1;ABS oak;;23;;;;;;;1,20;\r\n");
    EXPECT_EQ(std::tuple(n.boards, n.bands), std::tuple(1, 1));
    ASSERT_EQ(library.Boards().size(), 1u);
    EXPECT_EQ(std::tuple(library.Boards()[0].kerf, library.Boards()[0].price, library.Boards()[0].onHand),
              std::tuple(4.4, 96.5, int64_t{5}));
    ASSERT_EQ(library.Bands().size(), 1u);
    EXPECT_DOUBLE_EQ(library.Bands()[0].price, 1.2);

    const std::string error = kw::test::errorOf<StockError>(
        [&] { ImportStockCsv(library, header + "board;HDF;3;;2800;2070;0;0;0;0;0;0;9;2,5\r\n"); });
    EXPECT_NE(error.find("line 2: On hand '2,5'"), std::string::npos) << "a part of a board is no count";
}

}  // namespace
}  // namespace vornstock
