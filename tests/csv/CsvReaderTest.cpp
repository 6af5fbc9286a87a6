/*
 * Pins down what ReadCsv makes of raw text and what ReadDecimal makes of one typed number. Texts
 * go in without naming a separator, so the reader's choice of it is checked along with the fields,
 * their line numbers and the wording of errors. The number tests cover the step after that, with
 * the decimal mark of the file still unknown or already settled.
 */
#include <gtest/gtest.h>

#include "csv/CsvReader.h"
#include "csv/Numbers.h"

namespace csv {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Leaves the line numbers out, so that a table compares with plain nested lists.
Rows fieldsOf(const CsvTable& t) {
    Rows rows;
    for (const CsvRecord& r : t.records) rows.push_back(r.fields);
    return rows;
}

TEST(CsvReaderTest, ReadsSeparatorsQuotesAndLineEnds) {
    const struct {
        const char* name;
        std::string text;
        char separator;
        Rows rows;
    } cases[] = {
        {"comma, LF", "a,b\n1,2\n", ',', {{"a", "b"}, {"1", "2"}}},
        {"semicolon, CRLF, no final line end", "a;b\r\n1,5;2", ';', {{"a", "b"}, {"1,5", "2"}}},
        {"tab", "a\tb c\n1\t2\n", '\t', {{"a", "b c"}, {"1", "2"}}},
        {"BOM", "\xEF\xBB\xBFname,qty\n", ',', {{"name", "qty"}}},
        {"two BOMs", "\xEF\xBB\xBF\xEF\xBB\xBFname;qty\n", ';', {{"name", "qty"}}},
        {"quoted separator, quote and line break", "n,x\n\"Side, \"\"L\"\"\nupper\",3\n", ',',
         {{"n", "x"}, {"Side, \"L\"\nupper", "3"}}},
        {"empty fields", "a,,\n,,\n", ',', {{"a", "", ""}, {"", "", ""}}},
        {"separator inside quotes is not counted", "\"a;b;c\",d\n", ',', {{"a;b;c", "d"}}},
        {"title line without a separator", "Order 4711\r\n\r\na;b\r\n1,5;2\r\n", ';',
         {{"Order 4711"}, {""}, {"a", "b"}, {"1,5", "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvTable t = ReadCsv(c.text);
        EXPECT_EQ(t.separator, c.separator);
        EXPECT_EQ(fieldsOf(t), c.rows);
    }
}

// With any line end: LF, CR LF, or a CR alone as older Mac spreadsheets write.
TEST(CsvReaderTest, FieldsKnowTheLineTheyStartOn) {
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(end == "\r" ? "CR" : end == "\n" ? "LF" : "CR LF");
        const CsvTable t = ReadCsv("a,b" + end + "\"x" + end + "y\",z" + end + "last,1" + end);
        ASSERT_EQ(t.records.size(), 3u);
        EXPECT_EQ(t.records[1].lines, (std::vector<int>{2, 3}));
        EXPECT_EQ(t.records[2].lines, (std::vector<int>{4, 4}));
    }
}

// Columns are positions within the line here, not field numbers: in 1,"open the quote is at column
// 3, though its field is the second. An unclosed quote is reported where it opens.
TEST(CsvReaderTest, RefusesBrokenTextNamingLineAndColumn) {
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"a,b\n1,\"open\n2,3\n", "line 2, column 3: a quoted field is never closed"},
        {"a,b\n\"x\"y,2\n", "line 2, column 4: text after the closing quote of a field"},
        {"a,b\n1,\xB3\xA4\n", "line 2, column 3: the text is not UTF-8; save the file as UTF-8 text, or choose the code page it is in "
         "(Windows-1252, GBK)"},
        {"a,b\r1,2\r\xB3\n", "line 3, column 1: the text is not UTF-8; save the file as UTF-8 text, or choose the code page it is in "
         "(Windows-1252, GBK)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            ReadCsv(c.text);
            ADD_FAILURE() << "no error";
        } catch (const CsvError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// 1.500 may be 1.5 or 1500, so it is refused until the mark is known. 0,500 and 1500.250 cannot be
// grouped thousands and are read at once.
TEST(NumbersTest, ReadsEitherDecimalMarkAndRefusesWhatCouldMeanBoth) {
    const struct {
        const char* text;
        DecimalMark mark;
        std::optional<double> value;
    } cases[] = {
        {"600", DecimalMark::Unknown, 600},     {" 600.25 ", DecimalMark::Unknown, 600.25},
        {"600,25", DecimalMark::Unknown, 600.25}, {"0,500", DecimalMark::Unknown, 0.5},
        {"1500.250", DecimalMark::Unknown, 1500.25}, {",5", DecimalMark::Unknown, 0.5},
        {"1.500", DecimalMark::Unknown, {}},     {"1,500", DecimalMark::Unknown, {}},
        {"1.500", DecimalMark::Point, 1.5},      {"1,500", DecimalMark::Comma, 1.5},
        {"2,5", DecimalMark::Point, {}},         {"1.234,5", DecimalMark::Comma, {}},
        {"12a", DecimalMark::Unknown, {}},       {"-5", DecimalMark::Unknown, {}},
        {".", DecimalMark::Unknown, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const NumberReading r = ReadDecimal(c.text, c.mark);
        EXPECT_EQ(r.value, c.value);
        // In these cases a reading has either a value or a problem, so an empty problem text goes
        // with a value.
        EXPECT_EQ(r.problem.English().empty(), c.value.has_value()) << r.problem.English();
    }
    // Here 2,5 decides: 1.500 fits both readings and 600 has no mark.
    EXPECT_EQ(DetectDecimalMark({"1.500", "600", "2,5"}), DecimalMark::Comma);
    EXPECT_EQ(DetectDecimalMark({"1.500", "720"}), DecimalMark::Unknown);
}

}  // namespace
}  // namespace csv
