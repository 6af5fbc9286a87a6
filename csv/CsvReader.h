// A reader of CSV text (RFC 4180): fields separated by ',' ';' or tab, quoted
// fields holding separators, quotes ("") and line breaks, lines ending in
// CRLF or LF, UTF-8 with or without byte order marks.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Translatable.h"

namespace csv {

// A problem at a line and column (both counted from 1) of the input.
struct Problem {
    int line = 0;
    int column = 0;
    kw::Message message;
};

// Refused input; what() lists every problem in English, one per line.
class CsvError : public std::runtime_error {
public:
    explicit CsvError(std::vector<Problem> problems);
    const std::vector<Problem>& problems() const { return problems_; }

private:
    std::vector<Problem> problems_;
};

// "line 4, column 3: ..."
kw::Message Describe(const Problem& p);

struct CsvRecord {
    std::vector<std::string> fields;
    std::vector<int> lines;  // the line each field starts on
};

struct CsvTable {
    char separator = ',';
    std::vector<CsvRecord> records;
};

// The separator used by the first line that has one (a title line may have
// none): the one of ',' ';' and tab found most often outside quotes there
// (',' when none is).
char DetectSeparator(std::string_view text);

// Reads all records; a line break at the end of the text ends the last record.
// Throws CsvError for text that is not UTF-8, a quote that is never closed,
// or text right after a closing quote.
CsvTable ReadCsv(std::string_view text);

}  // namespace csv
