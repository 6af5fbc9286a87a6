/*
 * Turns typed or pasted text into task values, and grid cells into clipboard text. StoreRawCell
 * and StorePartCell put the text in a CellValues, choose reader and setter by column kind, and run
 * them inside committedStore. Readers and range checks fail by throwing small local types, which
 * committedStore converts to a CellStore result for the caller to show. The remaining functions
 * seed empty lists, append follow-up items and walk tab-separated text, where WalkPasteText leaves
 * the meaning of each field to its callback.
 */
#include "vornedit/view/GridEdit.h"

#include <cctype>

#include "contract/Lengths.h"

namespace vornedit {

namespace {

std::string upper(std::string s) {
    // The cast is required: std::toupper is undefined for a negative char, which a byte outside
    // ASCII can be. Such bytes are handled one at a time, which is enough for comparing with ASCII
    // words.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Thrown inside a cell store when the text is not a number.
struct NotANumber {
    kw::NumberRead::Problem problem;
};

// Thrown inside a cell store when a length is finer than the task measures.
struct InexactLength {};

// Thrown inside a cell store when the value cannot be stored, with why.
struct Unstorable {
    CellStore result;
};

// Reads one cell's text as whichever type the column needs, throwing when it cannot. It holds
// references only, so it must not outlive the store call that made it.
class CellValues {
public:
    CellValues(const kw::ITask& task, const std::string& text, const NumberReader& numbers)
        : task_(task), text_(text), numbers_(numbers) {}
    int32_t length() const {
        const kw::LengthRead read = kw::ReadLength(text_, kw::LengthStyleOf(task_), numbers_.notation);
        // Tested before ok(), because the mapping below would report an inexact length as not a
        // number.
        if (read.problem == kw::LengthRead::Inexact) throw InexactLength{};
        // Lengths have their own set of problems; translating them lets committedStore treat
        // numbers and lengths in one handler. Anything but Ambiguous counts as not a number.
        if (!read.ok())
            throw NotANumber{read.problem == kw::LengthRead::Ambiguous ? kw::NumberRead::Ambiguous
                                                                       : kw::NumberRead::NotANumber};
        return task_.FromDisplay(read.value);
    }
    int32_t integer() const { return static_cast<int32_t>(read(numbers_.integer(text_))); }
    int32_t type() const { return ParseType(text_); }
    bool flag() const { return ParseYesNo(text_); }
    double price() const {
        const double v = read(numbers_.decimal(text_));
        // A negative price gets the same result as an exception out of a setter.
        if (v < 0) throw Unstorable{CellStore::Refused};
        return v;
    }
    int32_t band() const {
        if (text_.empty() || text_ == kNoBandText) return -1;
        const auto bands = task_.Bands();
        // Names must match exactly, letter case included, and the first of equal names wins: with
        // bands Oak, Ash, Ash the text "Ash" gives 1, while "ash" ends in UnknownBand.
        for (int32_t i = 0; i < bands->Count(); ++i)
            if (bands->Item(i)->Name() == text_) return i;
        throw Unstorable{CellStore::UnknownBand};
    }
    const std::string& text() const { return text_; }

private:
    static double read(const kw::NumberRead& number) {
        if (!number.ok()) throw NotANumber{number.problem};
        return number.value;
    }

    const kw::ITask& task_;
    const std::string& text_;
    const NumberReader& numbers_;
};

// Runs store between Committed false and true.
template <class Item, class Store>
CellStore committedStore(Item& item, Store store) {
    item.setCommitted(false);
    CellStore result = CellStore::Stored;
    try {
        // The reader runs as the setter's argument, so a parse or range failure throws before the
        // setter is reached and the old value stays.
        store();
    } catch (const NotANumber& e) {
        result = e.problem == kw::NumberRead::Ambiguous ? CellStore::Ambiguous : CellStore::NotANumber;
    } catch (const InexactLength&) {
        result = CellStore::Inexact;
    } catch (const Unstorable& e) {
        result = e.result;
    } catch (const std::exception&) {
        // What the item's own setters throw lands here, for example a new size while the used
        // number is not 0.
        result = CellStore::Refused;
    }
    // Reached after the handled failures too, so a rejected text does not leave the item
    // uncommitted.
    item.setCommitted(true);
    return result;
}

// StorePartCell passes parts kinds here as well, so Spec and Name must keep the same kind values
// in both grids.
bool isTextKind(int kind) { return kind == kRawSpec || kind == kRawName; }

// A trim of value beside the trim other across a size (negative: unlimited).
int32_t checkedTrim(int32_t value, int32_t other, int32_t size) {
    // Added in 64 bits so that two large trims cannot wrap. With the other trim 15 and size 25, a
    // trim of 9 fits, but 10 is refused because nothing would remain.
    if (value < 0 || (size >= 0 && int64_t{value} + other >= size)) throw Unstorable{CellStore::BadTrim};
    return value;
}

// A limited size of value must leave some of the board inside the trims
// across it, as a task file must.
int32_t checkedSize(int32_t value, int32_t trim1, int32_t trim2) {
    const int64_t trims = int64_t{trim1} + trim2;
    // Trims of 10 and 15 refuse size 25 and accept 26; a negative size is unlimited and passes.
    // Without trims a size of 0 passes as well, as on a freshly appended raw.
    if (trims > 0 && value >= 0 && value <= trims) throw Unstorable{CellStore::InsideTrims};
    return value;
}

}  // namespace

// This has no failure result: an unrecognised word becomes Rect, so a type column never reports an
// error for its text.
int32_t ParseType(const std::string& text) {
    const std::string u = upper(text);
    if (u == "LINE") return kw::kTypeLine;
    if (u == "CUBE") return kw::kTypeCube;
    return kw::kTypeRect;
}

bool ParseYesNo(const std::string& text) {
    return (!text.empty() && std::toupper(static_cast<unsigned char>(text[0])) == 'Y') || text == "1";
}

CellStore StoreRawCell(kw::ITask& task, int32_t index, int kind, const std::string& text,
                       const NumberReader& numbers) {
    // Returns before the raw is fetched, so an empty text does not touch Committed either. From
    // here on index must name an existing raw; it is not checked as in RawCellText.
    if (text.empty() && !isTextKind(kind)) return CellStore::Stored;
    const auto raw = task.Raws()->Item(index);
    const CellValues v(task, text, numbers);
    return committedStore(*raw, [&] {
        switch (kind) {
        case kRawType: raw->setRawType(v.type()); break;
        case kRawSpec: raw->setSpec(v.text()); break;
        case kRawName: raw->setName(v.text()); break;
        // X is checked against left and right, Y against top and bottom. To shrink a board from
        // 100 to 15 with trims of 10 and 10, the trims have to be lowered first.
        case kRawXSize: raw->setXSize(checkedSize(v.length(), raw->TrimLeft(), raw->TrimRight())); break;
        case kRawYSize: raw->setYSize(checkedSize(v.length(), raw->TrimTop(), raw->TrimBottom())); break;
        case kRawZSize: raw->setZSize(v.length()); break;
        case kRawStockNumber: raw->setStockNumber(v.integer()); break;
        case kRawUsedNumber: raw->setUsedNumber(v.integer()); break;
        case kRawCutWidth: raw->setCutWidth(v.length()); break;
        case kRawCutLength: raw->setCutLength(v.length()); break;
        case kRawMinCutSize: raw->setMinCutSize(v.length()); break;
        case kRawUseFirst: raw->setUseFirst(v.flag()); break;
        // Each trim is checked against the opposite one as currently stored, so when both change,
        // the order of the two edits can decide whether they pass.
        case kRawTrimLeft: raw->setTrimLeft(checkedTrim(v.length(), raw->TrimRight(), raw->XSize())); break;
        case kRawTrimRight: raw->setTrimRight(checkedTrim(v.length(), raw->TrimLeft(), raw->XSize())); break;
        case kRawTrimTop: raw->setTrimTop(checkedTrim(v.length(), raw->TrimBottom(), raw->YSize())); break;
        case kRawTrimBottom: raw->setTrimBottom(checkedTrim(v.length(), raw->TrimTop(), raw->YSize())); break;
        case kRawPrice: raw->setPrice(v.price()); break;
        // Kinds with no setter here, such as kRawNo and kRawLeftNumber, change nothing and still
        // report Stored.
        default: break;
        }
    });
}

CellStore StorePartCell(kw::ITask& task, int32_t index, int kind, const std::string& text,
                        const NumberReader& numbers) {
    // Band columns go on with an empty text because it clears the edge; a "-" there is looked up
    // as a band name.
    if ((text.empty() || text == "-") && !isTextKind(kind) && !IsPartBandColumn(kind)) return CellStore::Stored;
    const auto part = task.Parts()->Item(index);
    const CellValues v(task, text, numbers);
    return committedStore(*part, [&] {
        switch (kind) {
        case kPartType: part->setPartType(v.type()); break;
        case kPartSpec: part->setSpec(v.text()); break;
        case kPartName: part->setName(v.text()); break;
        // Unlike a raw's X and Y sizes, part sizes are not checked against other fields; only the
        // setter itself can refuse them.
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
        case kPartBandTop: case kPartBandBottom: case kPartBandLeft: case kPartBandRight:
            // An unknown name throws while the argument is evaluated, so the edge keeps its band.
            SetPartBand(*part, kind, v.band());
            break;
        // The used number falls in here too: it is shown for parts but cannot be typed, whereas
        // raws accept it.
        default: break;
        }
    });
}

bool StoresNothing(int kind, const std::string& text) {
    return (text.empty() || text == "-") && !isTextKind(kind);
}

void AddFirstRaw(kw::ITask& task) {
    const auto raws = task.Raws();
    // Makes repeated calls harmless: once the list has an item, nothing is added.
    if (raws->Count() > 0) return;
    const auto r = raws->Add();
    r->setRawType(task.DefaultType());
    r->setCutWidth(task.DefaultCutWidth());
    r->setCutLength(task.DefaultCutLength());
    r->setMinCutSize(task.DefaultMinCutSize());
}

void AddFirstPart(kw::ITask& task) {
    if (task.Parts()->Count() == 0) task.Parts()->Add();
}

// Other kinds give -1, the value for no band, and SetPartBand ignores them; a new edge needs a
// case in both.
int32_t PartBand(const kw::IPart& part, int kind) {
    switch (kind) {
    case kPartBandTop: return part.BandTop();
    case kPartBandBottom: return part.BandBottom();
    case kPartBandLeft: return part.BandLeft();
    case kPartBandRight: return part.BandRight();
    default: return -1;
    }
}

void SetPartBand(kw::IPart& part, int kind, int32_t band) {
    switch (kind) {
    case kPartBandTop: part.setBandTop(band); break;
    case kPartBandBottom: part.setBandBottom(band); break;
    case kPartBandLeft: part.setBandLeft(band); break;
    case kPartBandRight: part.setBandRight(band); break;
    default: break;
    }
}

void AppendRawCopy(kw::ITask& task) {
    const auto raws = task.Raws();
    // Taken before Add, after which the last item would be the new one. The list must not be
    // empty, or the index would be -1.
    const auto last = raws->Item(raws->Count() - 1);
    const auto raw = raws->Add();
    // Copies first and clears afterwards; in the other order Assign would bring the old values
    // back.
    raw->Assign(*last);
    raw->setUsedNumber(0);
    raw->setName("");
    raw->setXSize(0);
    raw->setYSize(0);
    raw->setZSize(0);
    // No trim fits a board of size 0; a raw keeping them could not be saved.
    raw->setTrimLeft(0);
    raw->setTrimRight(0);
    raw->setTrimTop(0);
    raw->setTrimBottom(0);
    // A new board is no item of the stock library.
    raw->setStockId("");
}

void AppendPartCopy(kw::ITask& task) {
    const auto parts = task.Parts();
    // The same precondition as for raws: at least one part must exist.
    const auto last = parts->Item(parts->Count() - 1);
    const auto part = parts->Add();
    part->Assign(*last);
    part->setUsedNumber(0);
    part->setName("");
    part->setXSize(0);
    part->setYSize(0);
    part->setZSize(0);
}

// With captions No and Name and one item, the result is "No\tName\r\n1\tOak\r\n". The break after
// the last line matters when pasting, since WalkPasteText applies a field only at a separator.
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
    for (int32_t i = 0; i < itemCount; ++i) line([&](int c) { return cell(i, c); });
    return out;
}

// Starting at column 2, row 5, "a\tb\r\nc\r\n" puts a at (2, 5) and b at (3, 5), returns to column
// 2 on row 6 at the CR, skips the LF and puts c at (2, 6).
void WalkPasteText(const std::string& text, int startColumn, int startRow,
                   const std::function<void(int, int, const std::string&)>& apply) {
    int column = startColumn, row = startRow;
    std::string field;
    char previous = 0;
    for (const char ch : text) {
        const bool lineFeedOfCrLf = ch == '\n' && previous == '\r';
        // Updated after the test above but before either continue, so that the next character
        // always compares with its direct neighbour.
        previous = ch;
        if (ch != '\t' && ch != '\r' && ch != '\n') {
            field += ch;
            continue;
        }
        // CR LF ends one line: its LF would otherwise apply an empty field to
        // the next row, clearing a name there or appending an empty item.
        if (lineFeedOfCrLf) continue;
        // Applied before the position moves, and with empty fields too: two tabs in a row pass an
        // empty text for the cell between them. Columns and rows are not bounded here, so apply
        // must cope with positions past the grid.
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
