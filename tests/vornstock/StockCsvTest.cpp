// The library's boards and bands through CSV and back.
#include "vornstock/StockCsv.h"

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace vornstock {
namespace {

TEST(StockCsvTest, BoardsAndBandsComeBackAsTheyWereAndABadRowImportsNothing) {
    kw::test::TempDir dir;
    StockLibrary from(dir.file("a.sqlite"));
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

}  // namespace
}  // namespace vornstock
