/*
 * Turns a parsed CSV table into parts, raws or edge bands and adds them to a task. Control runs
 * from header to task: DropLinesAboveHeader makes the header the first record, GuessMapping or
 * RememberedMapping gives each column a meaning, ReadList turns the rows below into items, and
 * AppendToTask writes those items. Refused cells are collected as problems with line and column
 * instead of stopping at the first, and one problem empties the item list, so a list is imported
 * whole or not at all. Warnings travel beside the items and do not block the import. ImportCsvFile
 * runs these steps in order and saves the task file last.
 */
#include "csv/ListImport.h"

#include <algorithm>
#include <cctype>

#include "contract/Lengths.h"
#include "contract/Material.h"
#include "csv/FormulaGuard.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "vorntask/TaskFile.h"

namespace csv {

namespace {

// One meaning a column can have. The key is what settings store and ColumnFromKey reads back, so
// changing one orphans choices already saved. The names are compared with folded headers, so each
// must be written trimmed and in small letters, or it can never match.
struct Synonyms {
    Column column;
    const char* key;
    std::vector<std::string> names;
};

// Built once, on first use. Lookups go through the rows in order and stop at the first hit, so a
// name entered under two columns would count for the upper one only. Ignore has no names but does
// have a key, which lets a user's choice to skip a column be stored like the others.
const std::vector<Synonyms>& synonyms() {
    static const std::vector<Synonyms> table = {
        {Column::Ignore, "ignore", {}},
        {Column::Name, "name", {"name", "part", "part name", "description", "desc", "item",
                                "bezeichnung", "benennung", "teil", "名称", "名字", "零件", "零件名称", "板件",
                                "板件名称", "部件", "描述", "板名",
                                "nom", "désignation", "pièce", "nombre", "descripción", "pieza", "denominación"}},
        {Column::Length, "length", {"length", "len", "l", "länge", "laenge", "长", "长度", "长度(mm)", "length (mm)",
                                    "length(mm)", "länge (mm)", "longueur", "long.", "largo", "longitud"}},
        {Column::Width, "width", {"width", "w", "wide", "breite", "宽", "宽度", "宽度(mm)", "width (mm)", "width(mm)",
                                  "breite (mm)", "largeur", "larg.", "ancho", "anchura"}},
        {Column::Thickness, "thickness", {"thickness", "thick", "t", "depth", "stärke", "staerke", "dicke", "厚",
                                          "厚度", "thickness (mm)", "stärke (mm)", "épaisseur", "ep.", "ép.",
                                          "espesor", "grosor"}},
        {Column::Quantity, "quantity", {"quantity", "qty", "count", "pcs", "pieces", "number", "amount", "stock",
                                        "anzahl", "menge", "stück", "stk", "stk.", "bestand", "数量", "件数",
                                        "块数", "库存", "quantité", "qté", "nombre de pièces", "cantidad",
                                        "cant.", "unidades", "uds.", "existencias"}},
        {Column::Material, "material", {"material", "spec", "werkstoff", "材料", "材质", "规格", "板材", "matériau", "matière", "panneau", "tablero"}},
        {Column::Grain, "grain", {"grain", "grain direction", "maserung", "faserrichtung", "纹理", "纹路", "木纹", "fil", "sens du fil", "veta",
                                  "sentido de la veta"}},
        {Column::Rotate, "rotate", {"rotate", "rotation", "turn", "may turn", "can rotate", "drehen", "drehbar",
                                    "旋转", "可旋转", "rotation autorisée", "pivoter", "girar",
                                    "rotar", "giro"}},
        {Column::Kerf, "kerf", {"kerf", "saw kerf", "kerf (mm)", "cut width", "blade", "blade thickness",
                                "schnittfuge", "schnittbreite", "sägeblattstärke", "锯缝", "锯口", "锯路", "trait de scie",
                                "épaisseur de lame", "voie", "corte de sierra", "grosor de sierra", "ancho de corte"}},
        {Column::UseFirst, "use first", {"use first", "usefirst", "zuerst verwenden", "优先使用", "utiliser d'abord", "usar primero"}},
        {Column::MinCut, "min cut", {"min cut", "minimum cut", "min cut size", "min. cut", "mindestschnitt",
                                     "最小切割", "最小锯切", "coupe minimale", "corte mínimo"}},
        {Column::BandTop, "band top", {"band top", "top band", "edge top", "top edge", "edge band top", "banding top",
                                       "上封边", "封边上", "顶封边", "上边封边", "kante oben", "kantenband oben",
                                       "chant haut", "chant supérieur", "canto superior"}},
        {Column::BandBottom, "band bottom", {"band bottom", "bottom band", "edge bottom", "bottom edge",
                                             "edge band bottom", "banding bottom", "下封边", "封边下", "底封边",
                                             "下边封边", "kante unten", "kantenband unten", "chant bas",
                                             "chant inférieur", "canto inferior"}},
        {Column::BandLeft, "band left", {"band left", "left band", "edge left", "left edge", "edge band left",
                                         "banding left", "左封边", "封边左", "左边封边", "kante links",
                                         "kantenband links", "chant gauche", "canto izquierdo"}},
        {Column::BandRight, "band right", {"band right", "right band", "edge right", "right edge",
                                           "edge band right", "banding right", "右封边", "封边右", "右边封边",
                                           "kante rechts", "kantenband rechts", "chant droit", "canto derecho"}},
        {Column::TrimLeft, "trim left", {"trim left", "left trim", "trim left (mm)", "修边左", "左修边", "左边修边", "besäumung links", "besäumen links",
                                         "délignage gauche", "refilado izquierdo"}},
        {Column::TrimRight, "trim right", {"trim right", "right trim", "trim right (mm)", "修边右", "右修边",
                                           "右边修边", "besäumung rechts", "besäumen rechts", "délignage droit", "refilado derecho"}},
        {Column::TrimTop, "trim top", {"trim top", "top trim", "trim top (mm)", "修边上", "上修边", "上边修边", "besäumung oben", "besäumen oben",
                                       "délignage haut", "refilado superior"}},
        {Column::TrimBottom, "trim bottom", {"trim bottom", "bottom trim", "trim bottom (mm)", "修边下", "下修边",
                                             "下边修边", "besäumung unten", "besäumen unten", "délignage bas", "refilado inferior"}},
        {Column::ExtraLength, "extra length", {"extra length", "extra", "extra length (mm)", "allowance",
                                               "加长", "余量", "加放", "加放长度", "预留长度", "zugabe", "übermaß",
                                               "surlongueur", "longitud extra"}},
    };
    return table;
}

// Lower case for ASCII and for the capitals of Latin-1 in UTF-8 ("LÄNGE",
// "Épaisseur"), the headers' languages being English, German, French and
// Spanish besides Chinese, which has no case.
std::string folded(const std::string& text) {
    // Blanks around the text go first, so " Length " and "length" compare equal.
    std::string t = kw::trimmed(text);
    for (size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c < 0x80) {
            // The cast to unsigned char above is needed here: std::tolower is undefined for
            // negative values other than EOF, and a plain char may be signed.
            t[i] = static_cast<char>(std::tolower(c));
        } else if (c == 0xC3 && i + 1 < t.size()) {
            // U+00C0..U+00DE are capitals, except U+00D7 '×'; their small
            // letters are 0x20 further on.
            const auto next = static_cast<unsigned char>(t[i + 1]);
            // "É" is the bytes C3 89; 89 + 20 gives A9 (all hexadecimal), and C3 A9 is "é". The
            // length of the text does not change, so the conversion can be done in place. The
            // second byte is then stepped over, as it belongs to the letter just handled.
            if (next >= 0x80 && next <= 0x9E && next != 0x97) t[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return t;
}

// Names a column in messages when the header has no text of its own, and in problems about the
// mapping as a whole. These are display words; the stored keys come from the synonyms table.
const char* columnTitle(Column c) {
    switch (c) {
    case Column::Name: return "name";
    case Column::Length: return "length";
    case Column::Width: return "width";
    case Column::Thickness: return "thickness";
    case Column::Quantity: return "quantity";
    case Column::Material: return "material";
    case Column::Grain: return "grain";
    case Column::Rotate: return "rotate";
    case Column::Kerf: return "kerf";
    case Column::MinCut: return "min cut";
    case Column::UseFirst: return "use first";
    case Column::BandTop: return "band top";
    case Column::BandBottom: return "band bottom";
    case Column::BandLeft: return "band left";
    case Column::BandRight: return "band right";
    case Column::TrimLeft: return "trim left";
    case Column::TrimRight: return "trim right";
    case Column::TrimTop: return "trim top";
    case Column::TrimBottom: return "trim bottom";
    case Column::ExtraLength: return "extra length";
    case Column::Ignore: break;
    }
    return "ignored";
}

// Compares the whole folded cell with the words of the headers' languages, so "JA" and " ja " both
// read as yes. Text in neither list gives no value instead of a guess, which lets yesNo report the
// cell.
std::optional<bool> readYesNo(const std::string& text) {
    const std::string t = folded(text);
    for (const char* yes :
         {"yes", "y", "true", "1", "x", "ja", "j", "wahr", "oui", "vrai", "sí", "si", "verdadero", "是", "有", "✓"})
        if (t == yes) return true;
    for (const char* no : {"no", "n", "false", "0", "", "nein", "falsch", "non", "faux", "falso", "否", "无", "-"})
        if (t == no) return false;
    return std::nullopt;
}

// Tested before a cell is read as a number, since these words would otherwise be refused as one.
bool isUnlimited(const std::string& text) {
    const std::string t = folded(text);
    for (const char* unlimited : {"infinite", "unlimited", "unbegrenzt", "illimité", "ilimitado", "∞", "无限"})
        if (t == unlimited) return true;
    return false;
}

// The fields of a record by column, missing ones empty.
std::string fieldAt(const CsvRecord& r, size_t column) {
    // Rows may be shorter than the header, so a column past the row's end reads as an empty cell
    // and then follows the rules for empty ones.
    return column < r.fields.size() ? r.fields[column] : std::string();
}

// Each field has its own line number, so a problem can name the line of its cell even where a
// record spreads over several. A missing cell takes the line of the record's last field; a record
// without lines gives 0.
int lineAt(const CsvRecord& r, size_t column) {
    return column < r.lines.size() ? r.lines[column] : (r.lines.empty() ? 0 : r.lines.back());
}

bool blankFrom(const CsvRecord& r, size_t first) {
    // The start is clamped to the number of fields, as an iterator past the end would be
    // undefined. A row of 3 fields asked from column 5 gives an empty range, which counts as
    // blank.
    return std::all_of(r.fields.begin() + static_cast<long>(std::min(first, r.fields.size())), r.fields.end(),
                       [](const std::string& f) { return kw::trimmed(f).empty(); });
}

bool blank(const CsvRecord& r) { return blankFrom(r, 0); }

// A column of row numbers, which the list's order already gives.
bool isRowNumberHeader(const std::string& header) {
    // Such a header is matched as a whole, so "No." is a row number while "No. of pieces" is not.
    // It only decides whether a warning is given; the column is left out in either case.
    const std::string h = folded(header);
    for (const char* name : {"no.", "no", "#", "pos", "pos.", "nr", "nr.", "n°", "nº", "núm.", "序号", "编号"})
        if (h == name) return true;
    return false;
}

// Whether the items of the kind keep what the column holds: bands are a name
// and three sizes; saw settings, use first and trims belong to raws, grain,
// rotate and bands to parts.
bool isImported(Column c, ListKind kind) {
    // RowReader and notImportedWarning both ask this, so what is read and what is reported as left
    // out cannot drift apart. A new column needs a case here, or it falls through to false and its
    // cells are not read.
    switch (c) {
    case Column::Ignore: return false;
    case Column::Name:
    case Column::Width:
    case Column::Thickness: return true;
    case Column::ExtraLength: return kind == ListKind::Bands;
    case Column::Kerf:
    case Column::MinCut:
    case Column::UseFirst:
    case Column::TrimLeft:
    case Column::TrimRight:
    case Column::TrimTop:
    case Column::TrimBottom: return kind == ListKind::Raws;
    case Column::Grain:
    case Column::Rotate:
    case Column::BandTop:
    case Column::BandBottom:
    case Column::BandLeft:
    case Column::BandRight: return kind == ListKind::Parts;
    case Column::Length:
    case Column::Quantity:
    case Column::Material: return kind != ListKind::Bands;
    }
    return false;
}

// The figures an edge bands export writes beside each band's sizes: the
// layouts' counts, which a bands list read back has no use for.
bool isBandFigureHeader(const std::string& header) {
    const std::string h = folded(header);
    for (const char* name : {"edges", "pieces", "metres"})
        if (h == name) return true;
    return false;
}

// Columns left out without a word: row numbers, and a bands export's figures
// (its "Pieces" reads as a quantity, which bands do not have).
bool isLeftOutSilently(const std::string& header, Column c, ListKind kind) {
    return (c == Column::Ignore && isRowNumberHeader(header)) || (kind == ListKind::Bands && isBandFigureHeader(header));
}

// "columns not imported: Pos (column 1), Notes (column 9)" for the columns
// with a header or content that the items do not keep; empty when none.
std::string notImportedWarning(const CsvTable& table, const std::vector<Column>& mapping, ListKind kind) {
    // The first record is taken without a check; ReadList has already returned for an empty table.
    const std::vector<std::string>& header = table.records.front().fields;
    std::string list;
    for (size_t c = 0; c < mapping.size(); ++c) {
        const std::string title = c < header.size() ? kw::trimmed(header[c]) : std::string();
        if (isImported(mapping[c], kind) || isLeftOutSilently(title, mapping[c], kind)) continue;
        // A column without a title still counts when some row has text in it, so its data does not
        // vanish unmentioned. A column that is empty all the way down, such as one made by a
        // trailing separator, is passed over.
        const bool hasContent = !title.empty() || std::any_of(table.records.begin(), table.records.end(),
                                                              [&](const CsvRecord& r) {
                                                                  return !kw::trimmed(fieldAt(r, c)).empty();
                                                              });
        if (!hasContent) continue;
        if (!list.empty()) list += ", ";
        // Columns are counted from 1 for the user. An untitled fourth column appears as "(column
        // 4)" alone.
        list += (title.empty() ? std::string() : title + " ") + "(column " + std::to_string(c + 1) + ")";
    }
    return list.empty() ? list : "columns not imported: " + list;
}

// For a task that has raws: a warning per material of the parts that no raw
// is of (a thickness column missing in one list, a name spelt another way),
// since the optimiser leaves such parts out. items and lines run in step.
std::vector<std::string> materialsWithoutRaws(const kw::ITask& task, const std::vector<ListItem>& items,
                                              const std::vector<int>& lines) {
    const auto raws = task.Raws();
    // With no raws at all every part would be reported, which says nothing about a mismatch
    // between the lists, so the check is left out.
    if (raws->Count() == 0) return {};
    std::vector<kw::MaterialKey> known;
    for (int32_t i = 0; i < raws->Count(); ++i) known.push_back(kw::MaterialKeyOf(*raws->Item(i)));
    // One entry per unmatched key. It points into the caller's items, which stay unchanged during
    // the call, and keeps the first row met so that the warning can name its line. The kinds are
    // rows of the list, not quantities.
    struct Missing {
        kw::MaterialKey key;
        const ListItem* first;
        int line, kinds;
    };
    std::vector<Missing> missing;
    for (size_t i = 0; i < items.size(); ++i) {
        // Material and thickness together form the key, so a part 18 thick is unmatched when the
        // task holds the same material only at 19.
        const kw::MaterialKey key = kw::MaterialKeyOf(items[i].material, items[i].zSize);
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        const auto m = std::find_if(missing.begin(), missing.end(), [&](const Missing& x) { return x.key == key; });
        if (m == missing.end())
            missing.push_back({key, &items[i], lines[i], 1});
        else
            ++m->kinds;
    }
    std::vector<std::string> warnings;
    for (const Missing& m : missing) {
        const std::string name = m.first->material.empty() ? "no material" : "'" + m.first->material + "'";
        warnings.push_back("no raw in the task is of " + name + ", " +
                           kw::WriteGeneral(task.ToDisplay(m.first->zSize), kw::NumberNotation{}) + " " +
                           task.LengthUnit() + " thick: " + std::to_string(m.kinds) + " part kind" +
                           (m.kinds == 1 ? "" : "s") + " (the first on line " + std::to_string(m.line) +
                           ") cannot be cut until one is added");
    }
    return warnings;
}

// Fields after the header's last column shift the row's cells, unless they
// are all empty (as some spreadsheets write them).
bool hasFieldsPast(const CsvRecord& r, size_t columns) { return !blankFrom(r, columns); }

// Reads the cells of one row into item, adding a problem per refused cell.
class RowReader {
public:
    RowReader(const CsvRecord& record, const std::vector<Column>& mapping, const std::vector<std::string>& header,
              const kw::ITask& task, DecimalMark mark, std::vector<Problem>& problems)
        : record_(record), mapping_(mapping), header_(header), task_(task), mark_(mark), problems_(problems) {}

    ListItem read(ListKind kind) {
        ListItem item;
        // The quantity when the list has no such column or the cell is empty: one piece for a
        // part, and for a raw -1, which means unlimited stock.
        item.number = kind == ListKind::Parts ? 1 : -1;
        for (size_t c = 0; c < mapping_.size(); ++c) {
            // Columns the kind does not keep are passed over before their cells are read, so odd
            // text in them cannot cause a problem.
            if (!isImported(mapping_[c], kind)) continue;
            const std::string text = fieldAt(record_, c);
            switch (mapping_[c]) {
            // Text cells go through UnguardFormula before trimming; cells for sizes, quantities
            // and yes or no go to their own readers as they stand.
            case Column::Name: item.name = kw::trimmed(UnguardFormula(text)); break;
            case Column::Material: item.material = kw::trimmed(UnguardFormula(text)); break;
            case Column::Length: item.xSize = boardSize(c, text, kind); break;
            case Column::Width: item.ySize = boardSize(c, text, kind); break;
            // The thickness may be left empty and is then 0, unlike a board's or part's length and
            // width.
            case Column::Thickness: item.zSize = size(c, text, false); break;
            case Column::Quantity: item.number = quantity(c, text, item.number, kind); break;
            // Grain and rotate fill the same field from opposite sides: a yes to grain means the
            // part may not turn, a yes to rotate means it may. An empty cell leaves the part free
            // to turn in both cases, hence the different defaults.
            case Column::Grain: item.mayTurn = !yesNo(c, text, false); break;
            case Column::Rotate: item.mayTurn = yesNo(c, text, true); break;
            case Column::Kerf: item.cutWidth = sawSize(c, text); break;
            case Column::MinCut: item.minCutSize = sawSize(c, text); break;
            case Column::UseFirst: item.useFirst = yesNo(c, text, false); break;
            case Column::BandTop: item.bandTop = bandName(text); break;
            case Column::BandBottom: item.bandBottom = bandName(text); break;
            case Column::BandLeft: item.bandLeft = bandName(text); break;
            case Column::BandRight: item.bandRight = bandName(text); break;
            case Column::TrimLeft: item.trimLeft = size(c, text, false); break;
            case Column::TrimRight: item.trimRight = size(c, text, false); break;
            case Column::TrimTop: item.trimTop = size(c, text, false); break;
            case Column::TrimBottom: item.trimBottom = size(c, text, false); break;
            case Column::ExtraLength: item.extraLength = size(c, text, false); break;
            case Column::Ignore: break;
            }
        }
        // Checks that need more than one cell wait until the loop is done, because the columns can
        // stand in any order.
        if (kind == ListKind::Raws) checkTrims(item);
        // The column is certain to exist here: ReadList refuses a bands list in which no column
        // holds the name.
        if (kind == ListKind::Bands && item.name.empty()) refuse(columnOf(Column::Name), "the band's name is missing");
        return item;
    }

private:
    static std::string bandName(const std::string& text) { return kw::trimmed(UnguardFormula(text)); }

    // Gives the mapping's size when no column holds c, so callers must compare with that size
    // before using the result as an index.
    size_t columnOf(Column c) const {
        return static_cast<size_t>(std::find(mapping_.begin(), mapping_.end(), c) - mapping_.begin());
    }

    // The trims of both ends of a side together must leave some of the board.
    void checkTrims(const ListItem& item) {
        // A length of 2800 with trims of 1400 and 1400 is refused, as 2800 >= 2800 leaves nothing.
        // Sizes of 0 (already refused) and -1 (unlimited) skip the test. The sum is taken in 64
        // bits, as two large 32-bit trims could overflow.
        if (item.xSize > 0 && int64_t{item.trimLeft} + item.trimRight >= item.xSize)
            refuse(columnOf(Column::TrimLeft) < mapping_.size() ? columnOf(Column::TrimLeft) : columnOf(Column::TrimRight),
                   "the left and right trims leave nothing of the length");
        if (item.ySize > 0 && int64_t{item.trimTop} + item.trimBottom >= item.ySize)
            refuse(columnOf(Column::TrimTop) < mapping_.size() ? columnOf(Column::TrimTop) : columnOf(Column::TrimBottom),
                   "the top and bottom trims leave nothing of the width");
    }

    // The column must be an index into the mapping, since a blank header falls back on the mapped
    // column's title. The message opens with the user's own heading, as in "(Länge) the size is
    // missing", and the stored column counts from 1.
    void refuse(size_t column, const std::string& why) {
        const std::string title = column < header_.size() && !kw::trimmed(header_[column]).empty()
                                      ? kw::trimmed(header_[column])
                                      : columnTitle(mapping_[column]);
        problems_.push_back({lineAt(record_, column), static_cast<int>(column) + 1, "(" + title + ") " + why});
    }

    // A length or width; a raw's may be unlimited ("Infinite", as csvout
    // writes it: a board of unlimited length). A band's width may be left
    // empty; a board's and a part's sizes not.
    int32_t boardSize(size_t column, const std::string& text, ListKind kind) {
        if (!isUnlimited(text)) return size(column, text, kind != ListKind::Bands);
        // -1 is the mark for an unlimited size. Only raws may carry it; for the other kinds the
        // same word becomes a problem.
        if (kind == ListKind::Raws) return -1;
        refuse(column, kind == ListKind::Parts ? "a part's size cannot be unlimited" : "a band's width cannot be unlimited");
        return 0;
    }

    // Reads a cell into the task's units. An empty cell that is not required and a refused one
    // both give 0; the difference shows only in the problems. A required size must also be above
    // 0, while an optional one, such as a trim, may be 0.
    int32_t size(size_t column, const std::string& text, bool required) {
        if (kw::trimmed(text).empty()) {
            if (required) refuse(column, "the size is missing");
            return 0;
        }
        const NumberReading n = readLength(text);
        if (!n.value) {
            refuse(column, n.problem);
            return 0;
        }
        if (required && *n.value <= 0) {
            refuse(column, "the size must be above 0");
            return 0;
        }
        return units(column, text, *n.value);
    }

    // A kerf or minimum cut: 0 or more; empty is the task's default.
    std::optional<int32_t> sawSize(size_t column, const std::string& text) {
        if (kw::trimmed(text).empty()) return std::nullopt;
        const NumberReading n = readLength(text);
        if (!n.value) {
            refuse(column, n.problem);
            return std::nullopt;
        }
        return units(column, text, *n.value);
    }

    // A length >= 0. A task in inches with fractions also reads "23 3/4",
    // "1' 11-3/4\"" and the like, and refuses a length between its fractions.
    NumberReading readLength(const std::string& text) const {
        const kw::LengthStyle style = kw::LengthStyleOf(task_);
        // Without a fraction in the task's length style only plain decimals are read, under the
        // list's decimal mark.
        if (style.fraction <= 0) return ReadDecimal(text, mark_);
        const std::string t = kw::trimmed(text);
        // A slash or a foot or inch sign tells the two notations apart. "23 3/4" goes to
        // ReadLength, while "23.75" goes to ReadDecimal, whose own problem text is passed on when
        // it fails.
        const bool shopNotation = t.find_first_of("/'\"") != std::string::npos;
        if (shopNotation && t.starts_with('-')) return {{}, "'" + t + "' is negative"};
        std::optional<double> value;
        if (shopNotation) {
            const kw::LengthRead read =
                kw::ReadLength(t, style, kw::NumberNotation{mark_ == DecimalMark::Comma ? "," : ".", ""});
            // An inexact reading is accepted at this point so that the fraction test below can
            // refuse it with the two nearest lengths, which tells the user more than "is not a
            // length".
            if (read.ok() || read.problem == kw::LengthRead::Inexact) value = read.value;
        } else {
            NumberReading decimal = ReadDecimal(text, mark_);
            if (!decimal.value) return decimal;
            value = decimal.value;
        }
        if (!value) return {{}, "'" + t + "' is not a length"};
        const kw::NearestLengths near = kw::NearestFractions(*value, style.fraction);
        // The two neighbours are equal only when the value lies on a fraction. With sixteenths,
        // 23.75 is 380/16 and passes; 23.7 is 379.2/16 and is refused, with 23 11/16 and 23 3/4
        // offered in its place.
        if (near.below != near.above) {
            const auto shown = [&](double v) { return kw::WriteLength(v, style, kw::NumberNotation{}); };
            return {{}, "'" + t + "' is no whole number of 1/" + std::to_string(style.fraction) + " inch: write " +
                            shown(near.below) + " or " + shown(near.above)};
        }
        return {*value, {}};
    }

    // Last step for each size: converts from the task's display unit to its whole units. Both ends
    // of the range are reported, as a value too large cannot be stored and a tiny one would turn
    // into 0.
    int32_t units(size_t column, const std::string& text, double display) {
        int32_t units = 0;
        try {
            units = task_.FromDisplay(display);
        } catch (const kw::StoreError&) {
            refuse(column, "'" + kw::trimmed(text) + "' is too large");
            return 0;
        }
        // Rounding a positive length down to 0 would change its meaning, for instance from a thin
        // kerf to none, so it is refused. The message shows one unit in display form as the
        // smallest length. A written 0 passes.
        if (units == 0 && display > 0)
            refuse(column, "'" + kw::trimmed(text) + "' is 0 in the task's units; the smallest length it holds is " +
                               kw::WriteGeneral(task_.ToDisplay(1), kw::NumberNotation{}) + " " + task_.LengthUnit());
        return units;
    }

    // A part's quantity is at least 1; a raw's stock may be 0 (none left).
    int32_t quantity(size_t column, const std::string& text, int32_t empty, ListKind kind) {
        if (kw::trimmed(text).empty()) return empty;
        if (isUnlimited(text)) return -1;
        const NumberReading n = ReadWhole(text);
        if (!n.value) {
            refuse(column, n.problem);
            return empty;
        }
        if (kind == ListKind::Parts && *n.value < 1) {
            refuse(column, "the quantity must be at least 1");
            return empty;
        }
        return static_cast<int32_t>(*n.value);
    }

    // The caller chooses what an empty cell means, so that test comes before readYesNo, which
    // would take an empty text as no. Text that is neither is reported, and the same default
    // stands in for it.
    bool yesNo(size_t column, const std::string& text, bool empty) {
        if (kw::trimmed(text).empty()) return empty;
        const auto v = readYesNo(text);
        if (!v) refuse(column, "'" + kw::trimmed(text) + "' is neither yes nor no");
        return v.value_or(empty);
    }

    // References, not copies: the table, mapping, task and problem list must outlive the reader.
    // The problem list is ReadList's own, so the problems of all rows gather in one place, in row
    // order.
    const CsvRecord& record_;
    const std::vector<Column>& mapping_;
    const std::vector<std::string>& header_;
    const kw::ITask& task_;
    DecimalMark mark_;
    std::vector<Problem>& problems_;
};

// Selects the columns whose cells help find the decimal mark. Quantities are not among them, as
// they are read as whole numbers without a mark. A new column that holds a length belongs here
// too.
bool isLength(Column c) {
    switch (c) {
    case Column::Length: case Column::Width: case Column::Thickness: case Column::Kerf: case Column::MinCut:
    case Column::TrimLeft: case Column::TrimRight: case Column::TrimTop: case Column::TrimBottom:
    case Column::ExtraLength: return true;
    default: return false;
    }
}

// The order of the sides sets the order in which newBands reports names within a row. Sides
// without a band give empty names, which callers must skip.
std::vector<std::string> bandNames(const ListItem& item) {
    return {item.bandTop, item.bandBottom, item.bandLeft, item.bandRight};
}

// The task's band of that name (as materials are matched: blanks around and
// letter case aside), or -1.
int32_t findBand(const kw::ITask& task, const std::string& name) {
    // The index is the band's position in the task, which is what a part stores for each side.
    // Where two bands match, the first one counts.
    const auto bands = task.Bands();
    for (int32_t b = 0; b < bands->Count(); ++b)
        if (kw::SameSpec(bands->Item(b)->Name(), name)) return b;
    return -1;
}

// The band names of the items that the task lacks, each once, in order.
std::vector<std::string> newBands(const kw::ITask& task, const std::vector<ListItem>& items) {
    // Foretells what AppendToTask will add, so the warning can be given before the task changes.
    // It uses the same matching as bandIndex; if the two differed, bands could be added
    // unannounced.
    std::vector<std::string> names;
    for (const ListItem& item : items)
        for (const std::string& name : bandNames(item)) {
            const bool listed = std::any_of(names.begin(), names.end(),
                                            [&](const std::string& n) { return kw::SameSpec(n, name); });
            if (!name.empty() && !listed && findBand(task, name) < 0) names.push_back(name);
        }
    return names;
}

// The band of that name, added to the task when it has none; -1 for no name.
int32_t bandIndex(kw::ITask& task, const std::string& name) {
    // Called for each side of each part. The first use of an unknown name adds a band at the end,
    // and later uses find it again, so a name shared by fifty parts makes one band. Adding at the
    // end leaves the indexes already given to parts valid.
    if (name.empty()) return -1;
    const int32_t found = findBand(task, name);
    if (found >= 0) return found;
    task.Bands()->Add()->setName(name);
    return task.Bands()->Count() - 1;
}

}  // namespace

std::string ColumnKey(Column c) {
    for (const Synonyms& s : synonyms())
        if (s.column == c) return s.key;
    return "ignore";
}

// The match is exact, without folding, because keys are written by ColumnKey and not typed by a
// user. An unknown key gives no value, which differs from the key for ignoring a column.
std::optional<Column> ColumnFromKey(const std::string& key) {
    for (const Synonyms& s : synonyms())
        if (key == s.key) return s.column;
    return std::nullopt;
}

// The whole folded header has to equal a name; parts of it do not count. That is why "nombre" can
// mean the name and "nombre de pièces" the quantity.
Column ColumnFromHeader(const std::string& header) {
    const std::string h = folded(header);
    for (const Synonyms& s : synonyms())
        if (std::find(s.names.begin(), s.names.end(), h) != s.names.end()) return s.column;
    return Column::Ignore;
}

std::vector<Column> GuessMapping(const std::vector<std::string>& header) {
    std::vector<Column> mapping;
    for (const std::string& h : header) {
        const Column c = ColumnFromHeader(h);
        // The leftmost column keeps a meaning and later ones are ignored, as ReadList refuses a
        // mapping that uses one twice. "Length, Len, Width" becomes length, ignored, width.
        const bool taken = std::find(mapping.begin(), mapping.end(), c) != mapping.end();
        mapping.push_back(taken ? Column::Ignore : c);
    }
    return mapping;
}

namespace {

constexpr const char* kMappingSection = "csvin";

// Uses the folded header, so a choice made for "LENGTH" also applies to "length" in the next file.
// Reading and writing must build the name in the same way, which is why both call this.
std::string mappingName(const std::string& header) { return "Column " + folded(header); }

}  // namespace

// Starts from the guess and lets stored choices replace it column by column; a header without a
// usable stored key keeps its guess. The result may give two columns the same meaning when choices
// from different files meet, which ReadList then reports.
std::vector<Column> RememberedMapping(const kw::SettingsStore& settings, const std::vector<std::string>& header) {
    std::vector<Column> mapping = GuessMapping(header);
    for (size_t c = 0; c < header.size(); ++c)
        if (const auto chosen = ColumnFromKey(settings.readString(kMappingSection, mappingName(header[c]), "")))
            mapping[c] = *chosen;
    return mapping;
}

void RememberMapping(kw::SettingsStore& settings, const std::vector<std::string>& header,
                     const std::vector<Column>& mapping) {
    // Stops at the shorter of the two lists. Blank headers are left out, since they would all
    // share one entry and one file's choice would spread to unrelated columns. Ignored columns are
    // stored too, so that a skipped column stays skipped.
    for (size_t c = 0; c < header.size() && c < mapping.size(); ++c)
        if (!kw::trimmed(header[c]).empty())
            settings.writeString(kMappingSection, mappingName(header[c]), ColumnKey(mapping[c]));
    settings.flush();
}

// Removes the records above the header, so that the rest of the code can rely on the header being
// the first record. Returns a sentence for the user when lines with text were dropped, and an
// empty string otherwise.
std::string DropLinesAboveHeader(CsvTable& table, const MappingOf& mappingOf) {
    // Title lines are few; a header further down is not looked for.
    constexpr size_t kMostTitleLines = 20;
    // Whatever the list's kind, so that the preview need not be read again
    // when the user picks another kind.
    const auto isHeader = [&](const CsvRecord& r) {
        const std::vector<Column> m = mappingOf(r.fields);
        const auto holds = [&](Column c) { return std::find(m.begin(), m.end(), c) != m.end(); };
        // Length with width marks a list of parts or raws; a name with a size marks a list of
        // bands. A single known word is not enough, as a title line may well contain one.
        return (holds(Column::Length) && holds(Column::Width)) ||
               (holds(Column::Name) && (holds(Column::Thickness) || holds(Column::Width) || holds(Column::ExtraLength)));
    };
    const auto searched = table.records.begin() + static_cast<long>(std::min(kMostTitleLines, table.records.size()));
    auto header = std::find_if(table.records.begin(), searched, isHeader);
    // When no record looks like a header, the first one that is not blank is taken. The user can
    // then still map its columns by hand, or ReadList reports what is missing. A table of blank
    // records only is left as it is.
    if (header == searched) header = std::find_if(table.records.begin(), table.records.end(), [](const CsvRecord& r) {
        return !blank(r);
    });
    if (header == table.records.end()) return {};
    // The line numbers are gathered before the erase, which removes those records and makes the
    // iterators invalid. Blank records go without mention.
    std::vector<int> lines;
    for (auto r = table.records.begin(); r != header; ++r)
        if (!blank(*r)) lines.push_back(r->lines.front());
    table.records.erase(table.records.begin(), header);
    if (lines.empty()) return {};
    const std::string which = lines.size() == 1 ? "line " + std::to_string(lines.front())
                                                : "lines " + std::to_string(lines.front()) + " to " +
                                                      std::to_string(lines.back());
    return which + " above the header " + (lines.size() == 1 ? "is" : "are") + " not imported";
}

// Expects the header as the first record and a mapping entry for each column. It checks in stages:
// a faulty mapping ends the reading before any row is looked at, as each row would only repeat the
// same problem. The task is only read here, for its units and length style and for the raws and
// bands it already has.
ListReading ReadList(const CsvTable& table, const std::vector<Column>& mapping, const kw::ITask& task,
                     ListKind kind) {
    ListReading out;
    if (table.records.empty()) {
        // Column 0 in a problem means that it concerns the line as a whole and not a single cell.
        out.problems.push_back({1, 0, "the file is empty; the first line names the columns"});
        return out;
    }
    const std::vector<std::string>& header = table.records.front().fields;
    const std::vector<Column> needs =
        kind == ListKind::Bands ? std::vector<Column>{Column::Name} : std::vector<Column>{Column::Length, Column::Width};
    for (Column needed : needs)
        if (std::find(mapping.begin(), mapping.end(), needed) == mapping.end())
            out.problems.push_back({table.records.front().lines.empty() ? 1 : table.records.front().lines[0], 0,
                                    std::string("no column holds the ") + columnTitle(needed)});
    // Looks for the same meaning among the columns to the left; finding none returns the end of
    // that range. Ignored columns may repeat. For length, width, length the third column is
    // reported.
    for (size_t c = 0; c < mapping.size(); ++c)
        if (mapping[c] != Column::Ignore && std::find(mapping.begin(), mapping.begin() + static_cast<long>(c),
                                                      mapping[c]) != mapping.begin() + static_cast<long>(c))
            out.problems.push_back({1, static_cast<int>(c) + 1,
                                    std::string("a second column holds the ") + columnTitle(mapping[c])});
    if (!out.problems.empty()) return out;
    if (kind != ListKind::Bands && std::find(mapping.begin(), mapping.end(), Column::Quantity) == mapping.end())
        out.warnings.push_back(kind == ListKind::Parts ? "no quantity column: every quantity is 1"
                                                       : "no quantity column: every stock is unlimited");
    if (const std::string w = notImportedWarning(table, mapping, kind); !w.empty()) out.warnings.push_back(w);

    // The lengths of all rows are gathered before any is read, so the whole list is read under one
    // decimal mark. Deciding row by row could give the same text two different values within one
    // file.
    std::vector<std::string> numbers;
    for (size_t r = 1; r < table.records.size(); ++r)
        for (size_t c = 0; c < mapping.size(); ++c)
            if (isLength(mapping[c])) numbers.push_back(fieldAt(table.records[r], c));
    out.mark = DetectDecimalMark(numbers);

    std::vector<int> itemLines;
    for (size_t r = 1; r < table.records.size(); ++r) {
        const CsvRecord& record = table.records[r];
        // Blank rows make neither an item nor a problem, so empty lines between groups or at the
        // end do no harm.
        if (blank(record)) continue;
        // In a comma-separated file "600,5,300,18" splits into 4 fields under 3 headers, and 5
        // would be read as the width. The row is reported once and not read, as its shifted cells
        // would only add misleading problems.
        if (hasFieldsPast(record, header.size())) {
            out.problems.push_back({record.lines.front(), 0,
                                    "the row has " + std::to_string(record.fields.size()) +
                                        " fields where the header has " + std::to_string(header.size()) +
                                        ": a separator too many (a decimal comma in a comma-separated file?)"});
            continue;
        }
        RowReader reader(record, mapping, header, task, out.mark, out.problems);
        // The item and its line are added together, because materialsWithoutRaws pairs the two
        // lists by index.
        out.items.push_back(reader.read(kind));
        itemLines.push_back(record.lines.front());
    }
    // Problems from any row discard all items, which keeps a caller from adding half a list. The
    // warnings below then find no items to speak of and add nothing.
    if (!out.problems.empty()) out.items.clear();
    if (kind == ListKind::Parts) {
        for (const std::string& w : materialsWithoutRaws(task, out.items, itemLines)) out.warnings.push_back(w);
        for (const std::string& band : newBands(task, out.items))
            out.warnings.push_back("the task has no band '" + band + "': it is added with thickness 0 "
                                   "(a bands list gives its sizes)");
    }
    return out;
}

// Adds items as they are, without checking them again, so they should come from a reading that had
// no problems. Calling it twice adds parts and raws twice, whereas bands are matched by name.
void AppendToTask(kw::ITask& task, const std::vector<ListItem>& items, ListKind kind) {
    for (const ListItem& item : items) {
        if (kind == ListKind::Bands) {
            // A band the task already has is found and takes the row's sizes; otherwise it is
            // added first. This is how a bands list fills in bands that a parts list created with
            // a name only. If a name occurs twice in the list, the later row's sizes remain.
            const auto band = task.Bands()->Item(bandIndex(task, item.name));
            band->setThickness(item.zSize);
            band->setWidth(item.ySize);
            band->setExtraLength(item.extraLength);
        } else if (kind == ListKind::Parts) {
            const auto p = task.Parts()->Add();
            p->setPartType(kw::kTypeRect);
            p->setName(item.name);
            p->setSpec(item.material);
            p->setXSize(item.xSize);
            p->setYSize(item.ySize);
            p->setZSize(item.zSize);
            p->setPlanNumber(item.number);
            // One direction is always allowed and the second only when the part may turn, so there
            // is no part that fits neither way.
            p->setDirXY(true);
            p->setDirYX(item.mayTurn);
            p->setBandTop(bandIndex(task, item.bandTop));
            p->setBandBottom(bandIndex(task, item.bandBottom));
            p->setBandLeft(bandIndex(task, item.bandLeft));
            p->setBandRight(bandIndex(task, item.bandRight));
        } else {
            const auto r = task.Raws()->Add();
            r->setRawType(kw::kTypeRect);
            r->setName(item.name);
            r->setSpec(item.material);
            r->setXSize(item.xSize);
            r->setYSize(item.ySize);
            r->setZSize(item.zSize);
            r->setStockNumber(item.number);
            // The row's own value wins, even when it is 0; the task's default is used only where
            // the cell was empty or the column absent. The cut length has no column in a list and
            // so always comes from the task.
            r->setCutWidth(item.cutWidth.value_or(task.DefaultCutWidth()));
            r->setCutLength(task.DefaultCutLength());
            r->setMinCutSize(item.minCutSize.value_or(task.DefaultMinCutSize()));
            r->setUseFirst(item.useFirst);
            r->setTrimLeft(item.trimLeft);
            r->setTrimRight(item.trimRight);
            r->setTrimTop(item.trimTop);
            r->setTrimBottom(item.trimBottom);
        }
    }
}

// Runs the whole import without a dialog and returns the warnings. An empty mapping asks for the
// columns to be guessed from the header. Problems in the list are thrown before the task is
// changed or saved, so a refused list leaves the task file as it was.
std::vector<std::string> ImportCsvFile(const std::string& csvPath, const std::string& taskPath, ListKind kind,
                                       const std::vector<Column>& mapping, std::uintmax_t taskReadLimit,
                                       Encoding encoding) {
    std::string text;
    try {
        text = kw::readRegularFile(csvPath);
    } catch (const std::runtime_error& e) {
        // The message is rebuilt with the path, so that the user can tell a failure on the CSV
        // file from one on the task file.
        throw std::runtime_error("Cannot read '" + csvPath + "': " + e.what());
    }
    // Conversion to UTF-8 comes before parsing, because the header names and the yes, no and
    // unlimited words are compared as UTF-8 bytes.
    CsvTable table = ReadCsv(ToUtf8(text, encoding));
    const std::string dropped = DropLinesAboveHeader(table, [&](const std::vector<std::string>& header) {
        return mapping.empty() ? GuessMapping(header) : mapping;
    });
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(taskPath);
    // The header is the first record by now, so the guess is made on it again here. A table
    // without records has no first record to look at; it is passed on with the empty mapping, and
    // ReadList reports the file as empty.
    ListReading list = ReadList(
        table, mapping.empty() && !table.records.empty() ? GuessMapping(table.records.front().fields) : mapping,
        *task, kind);
    if (!list.problems.empty()) throw CsvError(list.problems);
    AppendToTask(*task, list.items, kind);
    kw::store::saveTaskFile(*task, taskPath, taskReadLimit);
    // Put in front of the other warnings, since it concerns the top of the file.
    if (!dropped.empty()) list.warnings.insert(list.warnings.begin(), dropped);
    return list.warnings;
}

}  // namespace csv
