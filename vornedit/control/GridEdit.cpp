/*
 * Turns cell text into stored values of raws and parts, and cell values into clipboard text,
 * working on the task alone and on no widget. A store call wraps the text in CellValues, whose
 * number readers throw NotANumber when it does not parse; committedStore catches that, or a
 * refusal by the store, and answers false. Pasting only works out which field belongs to which
 * cell and leaves the storing to its callback. Nothing is remembered between calls.
 */
#include "vornedit/control/GridEdit.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace vornedit {

namespace {

std::string trimmed(const std::string& s) {
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    // For blank text the forward search stops at the end and the backward one at the beginning, so
    // b is not before e and the result is empty.
    auto b = std::find_if_not(s.begin(), s.end(), space);
    auto e = std::find_if_not(s.rbegin(), s.rend(), space).base();
    return b < e ? std::string(b, e) : std::string();
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Drops a leading '+', which from_chars does not take; a sign after it is
// not a number.
bool stripPlus(std::string& s) {
    // "+5" becomes "5", while "+-5" is refused here because from_chars would accept the remaining
    // "-5". A lone "+" leaves an empty string, which the callers test for themselves.
    if (s.empty() || s[0] != '+') return true;
    s.erase(0, 1);
    return s.empty() || (s[0] != '+' && s[0] != '-');
}

// Thrown inside a cell store when the text is not a number.
struct NotANumber {};

// Converts the text only when a reader is called, so a name is never parsed as a number. It holds
// references: task, text and reader must outlive it.
class CellValues {
public:
    CellValues(const kw::ITask& task, const std::string& text, const NumberReader& numbers)
        : task_(task), text_(text), numbers_(numbers) {}
    int32_t length() const {
        const auto d = numbers_.decimal(text_);
        if (!d) throw NotANumber{};
        // The typed length is in display form; the task turns it into the integer that the items
        // store.
        return task_.FromDisplay(*d);
    }
    int32_t integer() const {
        const auto i = numbers_.integer(text_);
        if (!i) throw NotANumber{};
        return *i;
    }
    int32_t type() const { return ParseType(text_); }
    bool flag() const { return ParseYesNo(text_); }
    const std::string& text() const { return text_; }

private:
    const kw::ITask& task_;
    const std::string& text_;
    const NumberReader& numbers_;
};

// Runs store between Committed false and true; false when it failed.
template <class Item, class Store>
bool committedStore(Item& item, Store store) {
    // Both handlers swallow their exception so that Committed is set back to true after a failed
    // store as well. NotANumber has no base class and needs its own handler.
    item.setCommitted(false);
    bool ok = true;
    try {
        store();
    } catch (const NotANumber&) {
        ok = false;
    } catch (const std::exception&) {
        ok = false;
    }
    item.setCommitted(true);
    return ok;
}

// Asked for part kinds too, so it relies on the Spec and Name columns having the same numbers in
// both sets.
bool isTextKind(int kind) { return kind == kRawSpec || kind == kRawName; }

}  // namespace

std::optional<double> NumberReader::decimal(const std::string& text) const {
    std::string s = trimmed(text);
    if (!stripPlus(s) || s.empty()) return std::nullopt;
    // With ',' as separator "1,5" becomes "1.5". "1,234,5" becomes "1.234.5", where parsing stops
    // at the second point and the end test below refuses it.
    std::replace(s.begin(), s.end(), decimalPoint, '.');
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end test refuses trailing text such as "12mm"; isfinite is needed because from_chars
    // also reads "inf" and "nan".
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int32_t> NumberReader::integer(const std::string& text) const {
    std::string s = trimmed(text);
    if (!stripPlus(s) || s.empty()) return std::nullopt;
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // "1.5" stops at the point and is refused rather than cut to 1; 3000000000 does not fit 32
    // bits and comes back as an error.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

int32_t ParseType(const std::string& text) {
    // There is no failure result: a half-typed "li" gives the rectangle type until the word is
    // complete.
    const std::string u = upper(text);
    if (u == "LINE") return kw::kTypeLine;
    if (u == "CUBE") return kw::kTypeCube;
    return kw::kTypeRect;
}

bool ParseYesNo(const std::string& text) {
    return (!text.empty() && std::toupper(static_cast<unsigned char>(text[0])) == 'Y') || text == "1";
}

bool StoreRawCell(kw::ITask& task, int32_t index, int kind, const std::string& text,
                  const NumberReader& numbers) {
    // Counts as success without touching the item or its Committed state.
    if (text.empty() && !isTextKind(kind)) return true;
    const auto raw = task.Raws()->Item(index);
    const CellValues v(task, text, numbers);
    // The value is read before the setter is entered, so text that does not parse never reaches
    // the item. A kind without a case stores nothing and still gives true.
    return committedStore(*raw, [&] {
        switch (kind) {
        case kRawType: raw->setRawType(v.type()); break;
        case kRawSpec: raw->setSpec(v.text()); break;
        case kRawName: raw->setName(v.text()); break;
        case kRawXSize: raw->setXSize(v.length()); break;
        case kRawYSize: raw->setYSize(v.length()); break;
        case kRawZSize: raw->setZSize(v.length()); break;
        case kRawStockNumber: raw->setStockNumber(v.integer()); break;
        case kRawUsedNumber: raw->setUsedNumber(v.integer()); break;
        case kRawCutWidth: raw->setCutWidth(v.length()); break;
        case kRawCutLength: raw->setCutLength(v.length()); break;
        case kRawMinCutSize: raw->setMinCutSize(v.length()); break;
        case kRawUseFirst: raw->setUseFirst(v.flag()); break;
        default: break;
        }
    });
}

bool StorePartCell(kw::ITask& task, int32_t index, int kind, const std::string& text,
                   const NumberReader& numbers) {
    // This covers the direction flags too: an empty field leaves a flag as it is, although
    // ParseYesNo would read it as false.
    if ((text.empty() || text == "-") && !isTextKind(kind)) return true;
    const auto part = task.Parts()->Item(index);
    const CellValues v(task, text, numbers);
    return committedStore(*part, [&] {
        switch (kind) {
        case kPartType: part->setPartType(v.type()); break;
        case kPartSpec: part->setSpec(v.text()); break;
        case kPartName: part->setName(v.text()); break;
        case kPartXSize: part->setXSize(v.length()); break;
        case kPartYSize: part->setYSize(v.length()); break;
        case kPartZSize: part->setZSize(v.length()); break;
        case kPartDirXY: part->setDirXY(v.flag()); break;
        case kPartDirYX: part->setDirYX(v.flag()); break;
        case kPartDirXZ: part->setDirXZ(v.flag()); break;
        case kPartDirZX: part->setDirZX(v.flag()); break;
        case kPartDirYZ: part->setDirYZ(v.flag()); break;
        case kPartDirZY: part->setDirZY(v.flag()); break;
        case kPartDirID: part->setDirID(v.integer()); break;
        case kPartPlanNumber: part->setPlanNumber(v.integer()); break;
        default: break;
        }
    });
}

void AppendRawCopy(kw::ITask& task) {
    const auto raws = task.Raws();
    // Needs at least one raw. The last one is fetched before Add, after which Count() - 1 would
    // mean the new raw.
    const auto last = raws->Item(raws->Count() - 1);
    const auto raw = raws->Add();
    raw->Assign(*last);
    raw->setUsedNumber(0);
    raw->setName("");
    raw->setXSize(0);
    raw->setYSize(0);
    raw->setZSize(0);
}

void AppendPartCopy(kw::ITask& task) {
    const auto parts = task.Parts();
    // Same order and same need for an existing item as in AppendRawCopy.
    const auto last = parts->Item(parts->Count() - 1);
    const auto part = parts->Add();
    part->Assign(*last);
    part->setUsedNumber(0);
    part->setName("");
    part->setXSize(0);
    part->setYSize(0);
    part->setZSize(0);
}

std::string GridClipboardText(const std::vector<std::string>& captions, int32_t itemCount,
                              const std::function<std::string(int32_t, int)>& cell) {
    std::string out;
    const auto line = [&](const std::function<std::string(int)>& field) {
        for (size_t c = 0; c < captions.size(); ++c) {
            if (c > 0) out += '\t';
            out += field(static_cast<int>(c));
        }
        out += "\r\n";
    };
    line([&](int c) { return captions[static_cast<size_t>(c)]; });
    // The column handed to cell is the position in captions, so both must follow the same order.
    // Without items only the header line is written.
    for (int32_t i = 0; i < itemCount; ++i) line([&](int c) { return cell(i, c); });
    return out;
}

// From column 2, row 1, the text "a\tb\r\nc\r\n" applies a at (2,1), b at (3,1) and c at (2,2).
void WalkPasteText(const std::string& text, int startColumn, int startRow,
                   const std::function<void(int, int, const std::string&)>& apply) {
    int column = startColumn, row = startRow;
    std::string field;
    char previous = 0;
    for (const char ch : text) {
        const bool lineFeedOfCrLf = ch == '\n' && previous == '\r';
        // Updated for ordinary characters too: in "\rx\n" the LF follows x, not the CR, so x is
        // still applied.
        previous = ch;
        if (ch != '\t' && ch != '\r' && ch != '\n') {
            field += ch;
            continue;
        }
        // CR LF ends one line: its LF would otherwise apply an empty field to
        // the next row, clearing a name there or appending an empty item.
        if (lineFeedOfCrLf) continue;
        // Empty fields are applied as well; what they do to a cell is up to the callback.
        apply(column, row, field);
        field.clear();
        if (ch == '\t') {
            ++column;
        } else if (ch == '\r') {
            column = startColumn;
            ++row;
        }
    }
}

}  // namespace vornedit
