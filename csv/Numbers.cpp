/*
 * Reads the numbers of a CSV column in two stages. DetectDecimalMark scans the texts for one that
 * settles whether the file writes a decimal point or comma, and ReadDecimal then reads each text
 * against that mark. Both take a text apart with shapeOf and ask ambiguous about the result, so
 * they agree on what leaves the mark open. ReadWhole is the stricter reader for counts. Refusals
 * come back as a message beside an empty value, not as an exception.
 */
#include "csv/Numbers.h"

#include <cctype>
#include <charconv>

namespace csv {

namespace {

std::string_view trim(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    return t;
}

// True for an empty text too: shapeOf relies on this to accept "5." and ",5", so callers must rule
// out emptiness themselves.
bool allDigits(std::string_view t) {
    for (const char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Digits with at most one '.' or ','.
struct Shape {
    bool number = false;
    char mark = 0;  // the one mark, or 0
    std::string_view before, after;
};

// Splits at the first mark only, so in "1,234,567" the rest is "234,567", which is not all digits,
// and number stays false. The views point into the caller's text and must not outlive it.
Shape shapeOf(std::string_view t) {
    Shape s;
    const size_t at = t.find_first_of(".,");
    if (at == std::string_view::npos) {
        s.number = !t.empty() && allDigits(t);
        s.before = t;
        return s;
    }
    s.mark = t[at];
    s.before = t.substr(0, at);
    s.after = t.substr(at + 1);
    s.number = allDigits(s.before) && allDigits(s.after) && !(s.before.empty() && s.after.empty());
    return s;
}

// "1.500", "12,250", "999.000": a thousands group after one to three digits.
bool ambiguous(const Shape& s) {
    // A leading zero settles the matter: "0.500" can only be a decimal, and so can "1234.500",
    // whose four leading digits make no thousands group.
    return s.mark != 0 && s.after.size() == 3 && !s.before.empty() && s.before.size() <= 3 &&
           s.before.front() != '0';
}

// Locale-independent reading of digits with a '.'.
double parsePlain(const std::string& plain) {
    double v = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), v);
    return v;
}

DecimalMark markOf(char c) { return c == ',' ? DecimalMark::Comma : DecimalMark::Point; }

}  // namespace

DecimalMark DetectDecimalMark(const std::vector<std::string>& numbers) {
    for (const std::string& n : numbers) {
        const Shape s = shapeOf(trim(n));
        // For "12", "1.500", "2,5" the first has no mark, the second is ambiguous, and the third
        // decides for Comma. A later number with the other mark does not change this; ReadDecimal
        // refuses it.
        if (s.number && s.mark != 0 && !ambiguous(s)) return markOf(s.mark);
    }
    return DecimalMark::Unknown;
}

NumberReading ReadDecimal(std::string_view text, DecimalMark mark) {
    const std::string_view t = trim(text);
    const std::string number(t);
    const Shape s = shapeOf(t);
    if (!s.number) {
        if (t.starts_with('-') && shapeOf(t.substr(1)).number) return {{}, {KW_TRANSLATABLE("csv::Import", "'%1' is negative"), {number}}};
        if (t.find_first_of(".,") != t.find_last_of(".,"))
            return {{}, {KW_TRANSLATABLE("csv::Import", "'%1' has thousands separators; write the number without them"), {number}}};
        return {{}, {KW_TRANSLATABLE("csv::Import", "'%1' is not a number"), {number}}};
    }
    if (s.mark != 0) {
        // With the mark known, "1.500" reads as 1.5 for Point and is refused below for Comma. Only
        // an unknown mark leaves it open.
        if (mark == DecimalMark::Unknown && ambiguous(s))
            return {{},
                    {KW_TRANSLATABLE("csv::Import", "'%1' is ambiguous: it reads as %2 or as %3; write it without a thousands "
                                                     "separator or with another number of decimals"),
                     {number, std::string(s.before) + "." + std::string(s.after),
                      std::string(s.before) + std::string(s.after)}}};
        if (mark != DecimalMark::Unknown && markOf(s.mark) != mark)
            return {{}, mark == DecimalMark::Comma
                            ? kw::Message{KW_TRANSLATABLE("csv::Import", "'%1' has a decimal point while the file's numbers use a decimal comma"), {number}}
                            : kw::Message{KW_TRANSLATABLE("csv::Import", "'%1' has a decimal comma while the file's numbers use a decimal point"), {number}}};
    }
    // Rebuilds the number with a point and digits on both sides: ",5" becomes "0.5" and "12"
    // becomes "12.0".
    const std::string plain = std::string(s.before.empty() ? "0" : s.before) + "." +
                              std::string(s.after.empty() ? "0" : s.after);
    return {parsePlain(plain), {}};
}

NumberReading ReadWhole(std::string_view text) {
    const std::string_view t = trim(text);
    const std::string number(t);
    // The size test keeps a lone "-" out, since allDigits accepts the empty rest.
    if (t.size() > 1 && t.starts_with('-') && allDigits(t.substr(1)))
        return {{}, {KW_TRANSLATABLE("csv::Import", "'%1' is negative"), {number}}};
    if (t.empty() || !allDigits(t)) return {{}, {KW_TRANSLATABLE("csv::Import", "'%1' is not a whole number"), {number}}};
    // Nine digits reach at most 999999999, which fits a 32-bit integer.
    if (t.size() > 9) return {{}, {KW_TRANSLATABLE("csv::Import", "'%1' is too large"), {number}}};
    return {parsePlain(std::string(t)), {}};
}

}  // namespace csv
