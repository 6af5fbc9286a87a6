// Line-level writing and reading of .cut files: one value per line, CR LF
// line ends, texts in code page 936.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace legacy {

// A .cut file that cannot be written or read; the message names the line.
class CutFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CutLineWriter {
public:
    // A UTF-8 text; throws CutFileError naming `what` when it holds a line
    // break or code page 936 cannot hold it.
    void text(std::string_view utf8, std::string_view what);
    // A UTF-8 text that is only informative: a line break and what cannot
    // be converted become "?".
    void informativeText(std::string_view utf8);
    // A line of plain ASCII text that needs no conversion.
    void fixedText(std::string_view ascii) { line(ascii); }
    void integer(int64_t value);
    void real(double value);
    // An internal length, written divided by the length factor.
    void length(int32_t value);
    void word(bool value);

    const std::string& content() const { return out_; }

private:
    void line(std::string_view bytes);

    std::string out_;
    int lines_ = 0;
};

// Reads a .cut file line by line. Number lines skip blanks and empty lines
// before their token and drop the rest of the token's line; past the end of
// the file they read as 0 and texts as empty. Failures throw CutFileError
// with the line number and what was expected there.
class CutLineReader {
public:
    explicit CutLineReader(std::string content);

    // The next whole line, converted to UTF-8.
    std::string text(std::string_view what);
    // The next whole line as it stands in the file.
    std::string_view fixedText();
    // Drops the next n whole lines.
    void skip(int64_t n = 1);
    // A whole line holding a count of records that follow, each at least
    // linesPerRecord lines long; fails past the end of the file and when the
    // rest of the file is too short for that many records.
    int32_t count(std::string_view what, int linesPerRecord);
    int32_t integer(std::string_view what);
    // An integer whose low 8 bits tell whether it is set.
    bool flag(std::string_view what);
    double real(std::string_view what);
    // A real rounded to an integer, a half to the even neighbour.
    int32_t roundedReal(std::string_view what);
    // A real times the length factor, rounded like roundedReal.
    int32_t length(std::string_view what);
    // A number line whose content does not matter, not even whether it is a number.
    void ignoredNumber();

    bool atEnd() const { return next_ >= lines_.size(); }
    // 1-based number of the line the last value came from.
    size_t lineNumber() const { return current_; }

private:
    // The next token of a number line; empty past the end of the file.
    std::string_view token();
    [[noreturn]] void fail(const std::string& message) const;

    std::string content_;
    std::vector<std::string_view> lines_;  // views into content_
    size_t next_ = 0;     // index of the next line to read
    size_t current_ = 0;  // 1-based number of the line last read
};

}  // namespace legacy
