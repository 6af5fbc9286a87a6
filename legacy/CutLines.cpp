/*
 * Turns values into the lines of a .cut file and back. The writer appends each finished line to
 * one string and counts it, so an error can name the line about to be written. The reader splits
 * the content it owns into views once, then hands them out in order: whole lines for texts and
 * counts, blank-separated tokens for numbers. next_ stops at the end of the lines, while current_
 * goes on counting, so messages past the end still name a line.
 */
#include "legacy/CutLines.h"

#include "legacy/CodePage.h"
#include "legacy/CutValues.h"
#include "platform/Text.h"

#include <algorithm>

namespace legacy {
namespace {

bool isBlank(char c)
{
    // The cast keeps GBK bytes of 0x80 and above from turning negative where char is signed, which
    // would make them count as blanks.
    return static_cast<unsigned char>(c) <= ' ';
}

// Shows a token from the file in a message (as UTF-8 where it is GBK text).
std::string quoted(std::string_view bytes)
{
    std::string shown;
    try {
        shown = GbkToUtf8(bytes.substr(0, 40));
    } catch (const CodePageError&) {
        shown = "(not GBK text)";
    }
    return "\"" + shown + (bytes.size() > 40 ? "...\"" : "\"");
}

}  // namespace

void CutLineWriter::line(std::string_view bytes)
{
    out_.append(bytes);
    out_.append("\r\n");
    ++lines_;
}

void CutLineWriter::text(std::string_view utf8, std::string_view what)
{
    // A line break would split the value over two lines and shift every
    // later value of the file.
    if (utf8.find_first_of("\r\n") != std::string_view::npos)
        throw CutFileError("line " + std::to_string(lines_ + 1) + ", " + std::string(what) +
                           ": a line break cannot stand in a .cut file");
    try {
        // The conversion runs before line() is entered, so a text that fails adds nothing to the
        // output and lines_ + 1 is still its line number.
        line(Utf8ToGbk(utf8));
    } catch (const CodePageError& e) {
        throw CutFileError("line " + std::to_string(lines_ + 1) + ", " + std::string(what) + ": " + e.what());
    }
}

void CutLineWriter::informativeText(std::string_view utf8)
{
    std::string text = Utf8ToGbkLossy(utf8);
    // Done on the converted bytes: the second byte of a GBK character is never below 0x40, so a CR
    // or LF found here is a real line break.
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, '?');
    line(text);
}

void CutLineWriter::integer(int64_t value)
{
    line(std::to_string(value));
}

void CutLineWriter::real(double value)
{
    line(FormatReal(value));
}

void CutLineWriter::length(int32_t value)
{
    real(value / kLengthFactor);
}

void CutLineWriter::word(bool value)
{
    line(value ? "TRUE" : "FALSE");
}

CutLineReader::CutLineReader(std::string content) : content_(std::move(content))
{
    std::string_view rest = content_;
    // Empty lines are kept, because values are found by line position; a final line end adds no
    // extra line. "A\r\n\r\nB\r\n" gives "A", "" and "B".
    while (!rest.empty()) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines_.push_back(line);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

void CutLineReader::fail(const std::string& message) const
{
    throw CutFileError("line " + std::to_string(current_) + ": " + message);
}

std::string CutLineReader::text(std::string_view what)
{
    ++current_;
    if (atEnd())
        return {};
    const std::string_view bytes = lines_[next_++];
    try {
        return GbkToUtf8(bytes);
    } catch (const CodePageError& e) {
        fail("expected " + std::string(what) + " as GBK text, but " + e.what());
    }
}

std::string_view CutLineReader::fixedText()
{
    ++current_;
    return atEnd() ? std::string_view() : lines_[next_++];
}

void CutLineReader::skip(int64_t n)
{
    if (n <= 0)
        return;
    // next_ never exceeds lines_.size(), so the subtraction cannot wrap. With 3 lines left,
    // skip(17) moves next_ by 3 and current_ by 17.
    next_ += std::min(static_cast<uint64_t>(n), static_cast<uint64_t>(lines_.size() - next_));
    current_ += static_cast<uint64_t>(n);
}

int32_t CutLineReader::count(std::string_view what, int linesPerRecord)
{
    ++current_;
    if (atEnd())
        fail("expected " + std::string(what) + ", found the end of the file");
    const std::string_view line = lines_[next_++];
    const auto value = kw::parseInt32(std::string(line));
    if (!value || *value < 0)
        fail("expected " + std::string(what) + " (a whole number of 0 or more), found " + quoted(line));
    const size_t left = lines_.size() - next_;
    // Multiplied in 64 bits, as a large count could overflow 32. With 10 lines left and 4 per
    // record, 2 passes and 3 fails, before the caller adds any record.
    if (static_cast<uint64_t>(*value) * static_cast<uint64_t>(linesPerRecord) > left)
        fail(std::string(what) + " is " + std::to_string(*value) + ", but the file ends " +
             std::to_string(left) + " lines later, too early for that many");
    return *value;
}

std::string_view CutLineReader::token()
{
    while (!atEnd()) {
        const std::string_view line = lines_[next_++];
        ++current_;
        const auto start = std::find_if_not(line.begin(), line.end(), isBlank);
        if (start != line.end())
            return std::string_view(start, std::find_if(start, line.end(), isBlank));
    }
    ++current_;
    return {};
}

int32_t CutLineReader::integer(std::string_view what)
{
    const std::string_view t = token();
    if (t.empty())
        return 0;
    const auto value = kw::parseInt32(std::string(t));
    if (!value)
        fail("expected " + std::string(what) + " (an integer), found " + quoted(t));
    return *value;
}

bool CutLineReader::flag(std::string_view what)
{
    // -1 gives 255 and so true; 256 gives 0 and so false.
    return (integer(what) & 0xFF) != 0;
}

double CutLineReader::real(std::string_view what)
{
    const std::string_view t = token();
    if (t.empty())
        return 0;
    const auto value = ParseReal(t);
    if (!value)
        fail("expected " + std::string(what) + " (a number), found " + quoted(t));
    return *value;
}

int32_t CutLineReader::roundedReal(std::string_view what)
{
    const double value = real(what);
    const auto rounded = RoundHalfEven(value);
    if (!rounded)
        fail(std::string(what) + " " + FormatReal(value) + " is out of range");
    return *rounded;
}

int32_t CutLineReader::length(std::string_view what)
{
    const double value = real(what);
    // A file value of 0.125 becomes 12.5 and rounds to 12; 0.375 becomes 37.5 and rounds to 38.
    const auto rounded = RoundHalfEven(value * kLengthFactor);
    if (!rounded)
        fail(std::string(what) + " " + FormatReal(value) + " is out of range");
    return *rounded;
}

void CutLineReader::ignoredNumber()
{
    token();
}

}  // namespace legacy
