/*
 * Turns CSV text into records and picks the separator the text uses. ReadCsv strips the marks,
 * checks the whole text with checkUtf8, asks DetectSeparator for the separator and then walks the
 * bytes once, field by field. The check must come first: the walk counts columns by skipping UTF-8
 * continuation bytes, which gives characters only in valid text. Refused input throws CsvError
 * with its line and column, so no partial table is returned.
 */
#include "csv/CsvReader.h"

#include <array>

namespace csv {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Files joined or converted more than once begin with several marks.
std::string_view withoutByteOrderMarks(std::string_view text) {
    while (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    return text;
}

std::string joinProblems(const std::vector<Problem>& problems) {
    std::string text;
    for (const Problem& p : problems) {
        if (!text.empty()) text += '\n';
        text += Describe(p).English();
    }
    return text;
}

// Length of the valid UTF-8 sequence at text[i], or 0.
size_t utf8Length(std::string_view text, size_t i) {
    // Read as unsigned, because a plain char may be signed and every byte from 0x80 up would then
    // pass the ASCII test below.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    size_t n;
    unsigned min;
    if (b < 0x80) return 1;
    // The lead byte gives the length n; min is the smallest code that needs n bytes. A stray
    // continuation byte such as 0x80 fits no pattern and gives 0.
    if ((b & 0xE0) == 0xC0) n = 2, min = 0x80;
    else if ((b & 0xF0) == 0xE0) n = 3, min = 0x800;
    else if ((b & 0xF8) == 0xF0) n = 4, min = 0x10000;
    else return 0;
    if (i + n > text.size()) return 0;
    // Keeps the lead byte's payload bits: 0x1F for n = 2, 0x0F for 3, 0x07 for 4. The bytes C3 A9
    // give 3, then (3 << 6) | 0x29 = 0xE9.
    unsigned code = b & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Refuses overlong forms (C0 80 decodes to 0, below 0x80), codes past the end of Unicode and
    // surrogate halves.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

// A line ends with LF, CR LF or (older Mac spreadsheets) a CR alone.
bool endsLine(std::string_view text, size_t i) {
    return text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
}

void checkUtf8(std::string_view text) {
    int line = 1, column = 1;
    for (size_t i = 0; i < text.size();) {
        const size_t n = utf8Length(text, i);
        if (n == 0)
            throw CsvError({{line, column,
                             {KW_TRANSLATABLE("csv::Import", "the text is not UTF-8; save the file as UTF-8 text, or choose the code "
                                                     "page it is in (Windows-1252, GBK)")}}});
        // Column 0 becomes 1 in the increment that follows, so the next line starts at column 1.
        if (endsLine(text, i)) ++line, column = 0;
        ++column;
        i += n;
    }
}

}  // namespace

// The base class is built before problems_, so joinProblems still reads the full list before it is
// moved away.
CsvError::CsvError(std::vector<Problem> problems)
    : std::runtime_error(joinProblems(problems)), problems_(std::move(problems)) {}

kw::Message Describe(const Problem& p) {
    // A column of 0 means that just the line is known.
    if (p.column > 0)
        return {KW_TRANSLATABLE("csv::Import", "line %1, column %2: %3"),
                {std::to_string(p.line), std::to_string(p.column), p.message}};
    return {KW_TRANSLATABLE("csv::Import", "line %1: %2"), {std::to_string(p.line), p.message}};
}

char DetectSeparator(std::string_view text) {
    text = withoutByteOrderMarks(text);
    constexpr std::array<char, 3> candidates = {',', ';', '\t'};
    // A title line above the header may hold no separator at all.
    constexpr int kMostLines = 20;
    std::array<int, 3> counts{};
    bool quoted = false;
    int line = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A doubled quote inside a quoted field flips this twice and leaves the state as it was.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n' || c == '\r') {
            // The first line with a candidate outside quotes decides. The CR of a CR LF is not
            // counted as a line of its own, since endsLine refuses it.
            if (counts != std::array<int, 3>{}) break;
            if (endsLine(text, i) && ++line > kMostLines) break;
            continue;
        }
        for (size_t k = 0; k < candidates.size(); ++k)
            if (c == candidates[k]) ++counts[k];
    }
    size_t best = 0;
    // A tie keeps the earlier candidate: "a,b;c" counts 1 and 1 and gives ','. With no separator
    // found, ',' stays too.
    for (size_t k = 1; k < candidates.size(); ++k)
        if (counts[k] > counts[best]) best = k;
    return candidates[best];
}

CsvTable ReadCsv(std::string_view text) {
    text = withoutByteOrderMarks(text);
    checkUtf8(text);
    CsvTable table;
    table.separator = DetectSeparator(text);
    const char sep = table.separator;

    int line = 1, column = 1;
    size_t i = 0;
    // Takes one byte and moves the position with it. The walk advances i nowhere else, so line and
    // column stay true for error messages.
    const auto next = [&]() {
        const bool lineEnd = endsLine(text, i);
        const char c = text[i++];
        if (lineEnd) ++line, column = 1;
        else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++column;  // characters, not bytes
        return c;
    };
    CsvRecord record;
    while (i < text.size()) {
        // One field.
        std::string field;
        // Kept from the field's start, because a quoted field may run over several lines.
        const int fieldLine = line, fieldColumn = column;
        if (text[i] == '"') {
            next();
            for (;;) {
                if (i >= text.size())
                    throw CsvError({{fieldLine, fieldColumn, {KW_TRANSLATABLE("csv::Import", "a quoted field is never closed")}}});
                const char c = next();
                if (c != '"') {
                    field += c;
                } else if (i < text.size() && text[i] == '"') {
                    field += next();
                } else {
                    break;
                }
            }
            if (i < text.size() && text[i] != sep && text[i] != '\n' && text[i] != '\r')
                throw CsvError({{line, column, {KW_TRANSLATABLE("csv::Import", "text after the closing quote of a field")}}});
        } else {
            while (i < text.size() && text[i] != sep && text[i] != '\n' && text[i] != '\r') field += next();
        }
        record.fields.push_back(std::move(field));
        record.lines.push_back(fieldLine);
        // What ends the field: a separator, the end of the record, or the end of the text.
        if (i < text.size() && text[i] == sep) {
            next();
            // A separator as the very last byte leaves an empty field that the loop would not
            // reach: "a," holds two fields.
            if (i == text.size()) {
                record.fields.emplace_back();
                record.lines.push_back(line);
            }
            continue;
        }
        // Taking an optional CR and then an optional LF covers CR LF, LF and a lone CR. An empty
        // line becomes a record with one empty field.
        if (i < text.size() && text[i] == '\r') next();
        if (i < text.size() && text[i] == '\n') next();
        table.records.push_back(std::move(record));
        record = {};
    }
    // Reached with fields just when the text ends in a separator; other last records were stored
    // in the loop.
    if (!record.fields.empty()) table.records.push_back(std::move(record));
    return table;
}

}  // namespace csv
