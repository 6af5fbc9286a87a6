#include "csv/ListImport.h"

#include <algorithm>
#include <cctype>

#include "contract/Material.h"
#include "csv/FormulaGuard.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "vorntask/TaskFile.h"

namespace csv {

namespace {

struct Synonyms {
    Column column;
    const char* key;
    std::vector<std::string> names;
};

const std::vector<Synonyms>& synonyms() {
    static const std::vector<Synonyms> table = {
        {Column::Ignore, "ignore", {}},
        {Column::Name, "name", {"name", "part", "part name", "description", "desc", "item",
                                "名称", "名字", "零件", "零件名称", "板件", "板件名称", "部件", "描述", "板名"}},
        {Column::Length, "length", {"length", "len", "l", "长", "长度", "长度(mm)", "length (mm)", "length(mm)"}},
        {Column::Width, "width", {"width", "w", "wide", "宽", "宽度", "宽度(mm)", "width (mm)", "width(mm)"}},
        {Column::Thickness, "thickness", {"thickness", "thick", "t", "depth", "厚", "厚度", "thickness (mm)"}},
        {Column::Quantity, "quantity", {"quantity", "qty", "count", "pcs", "pieces", "number", "amount",
                                        "stock", "数量", "件数", "块数", "库存"}},
        {Column::Material, "material", {"material", "spec", "材料", "材质", "规格", "板材"}},
        {Column::Grain, "grain", {"grain", "grain direction", "纹理", "纹路", "木纹"}},
        {Column::Rotate, "rotate", {"rotate", "rotation", "turn", "may turn", "can rotate", "旋转", "可旋转"}},
        {Column::BandTop, "band top", {"band top", "top band", "edge top", "top edge", "edge band top", "banding top",
                                       "上封边", "封边上", "顶封边", "上边封边"}},
        {Column::BandBottom, "band bottom", {"band bottom", "bottom band", "edge bottom", "bottom edge",
                                             "edge band bottom", "banding bottom", "下封边", "封边下", "底封边",
                                             "下边封边"}},
        {Column::BandLeft, "band left", {"band left", "left band", "edge left", "left edge", "edge band left",
                                         "banding left", "左封边", "封边左", "左边封边"}},
        {Column::BandRight, "band right", {"band right", "right band", "edge right", "right edge",
                                           "edge band right", "banding right", "右封边", "封边右", "右边封边"}},
        {Column::TrimLeft, "trim left", {"trim left", "left trim", "trim left (mm)", "修边左", "左修边", "左边修边"}},
        {Column::TrimRight, "trim right", {"trim right", "right trim", "trim right (mm)", "修边右", "右修边",
                                           "右边修边"}},
        {Column::TrimTop, "trim top", {"trim top", "top trim", "trim top (mm)", "修边上", "上修边", "上边修边"}},
        {Column::TrimBottom, "trim bottom", {"trim bottom", "bottom trim", "trim bottom (mm)", "修边下", "下修边",
                                             "下边修边"}},
        {Column::ExtraLength, "extra length", {"extra length", "extra", "extra length (mm)", "allowance",
                                               "加长", "余量", "加放", "加放长度", "预留长度"}},
    };
    return table;
}

std::string folded(const std::string& text) {
    std::string t = kw::trimmed(text);
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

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

std::optional<bool> readYesNo(const std::string& text) {
    const std::string t = folded(text);
    for (const char* yes : {"yes", "y", "true", "1", "x", "是", "有", "✓"})
        if (t == yes) return true;
    for (const char* no : {"no", "n", "false", "0", "", "否", "无", "-"})
        if (t == no) return false;
    return std::nullopt;
}

bool isUnlimited(const std::string& text) {
    const std::string t = folded(text);
    return t == "infinite" || t == "unlimited" || t == "∞" || t == "无限";
}

// The fields of a record by column, missing ones empty.
std::string fieldAt(const CsvRecord& r, size_t column) {
    return column < r.fields.size() ? r.fields[column] : std::string();
}

int lineAt(const CsvRecord& r, size_t column) {
    return column < r.lines.size() ? r.lines[column] : (r.lines.empty() ? 0 : r.lines.back());
}

bool blankFrom(const CsvRecord& r, size_t first) {
    return std::all_of(r.fields.begin() + static_cast<long>(std::min(first, r.fields.size())), r.fields.end(),
                       [](const std::string& f) { return kw::trimmed(f).empty(); });
}

bool blank(const CsvRecord& r) { return blankFrom(r, 0); }

// Fields after the header's last column shift the row's cells, unless they
// are all empty (as some spreadsheets write them).
bool hasFieldsPast(const CsvRecord& r, size_t columns) { return !blankFrom(r, columns); }

// Whether a list of the kind takes what the column holds: bands are a name
// and three sizes; a part has no trims and a raw no bands; neither has the
// extra length of a band.
bool belongsTo(Column c, ListKind kind) {
    switch (c) {
    case Column::Name: case Column::Width: case Column::Thickness: return true;
    case Column::ExtraLength: return kind == ListKind::Bands;
    case Column::BandTop: case Column::BandBottom: case Column::BandLeft: case Column::BandRight:
        return kind == ListKind::Parts;
    case Column::TrimLeft: case Column::TrimRight: case Column::TrimTop: case Column::TrimBottom:
        return kind == ListKind::Raws;
    default: return kind != ListKind::Bands;
    }
}

// Reads the cells of one row into item, adding a problem per refused cell.
class RowReader {
public:
    RowReader(const CsvRecord& record, const std::vector<Column>& mapping, const std::vector<std::string>& header,
              const kw::ITask& task, DecimalMark mark, std::vector<Problem>& problems)
        : record_(record), mapping_(mapping), header_(header), task_(task), mark_(mark), problems_(problems) {}

    ListItem read(ListKind kind) {
        ListItem item;
        item.number = kind == ListKind::Parts ? 1 : -1;
        // A band's width may be left empty; a board's and a part's sizes not.
        const bool sizesRequired = kind != ListKind::Bands;
        for (size_t c = 0; c < mapping_.size(); ++c) {
            if (!belongsTo(mapping_[c], kind)) continue;
            const std::string text = fieldAt(record_, c);
            switch (mapping_[c]) {
            case Column::Name: item.name = kw::trimmed(UnguardFormula(text)); break;
            case Column::Material: item.material = kw::trimmed(UnguardFormula(text)); break;
            case Column::Length: item.xSize = size(c, text, sizesRequired); break;
            case Column::Width: item.ySize = size(c, text, sizesRequired); break;
            case Column::Thickness: item.zSize = size(c, text, false); break;
            case Column::Quantity: item.number = quantity(c, text, item.number); break;
            case Column::Grain: item.mayTurn = !yesNo(c, text, false); break;
            case Column::Rotate: item.mayTurn = yesNo(c, text, true); break;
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
        if (kind == ListKind::Raws) checkTrims(item);
        if (kind == ListKind::Bands && item.name.empty()) refuse(columnOf(Column::Name), "the band's name is missing");
        return item;
    }

private:
    static std::string bandName(const std::string& text) { return kw::trimmed(UnguardFormula(text)); }

    size_t columnOf(Column c) const {
        return static_cast<size_t>(std::find(mapping_.begin(), mapping_.end(), c) - mapping_.begin());
    }

    // The trims of both ends of a side together must leave some of the board.
    void checkTrims(const ListItem& item) {
        if (item.xSize > 0 && int64_t{item.trimLeft} + item.trimRight >= item.xSize)
            refuse(columnOf(Column::TrimLeft) < mapping_.size() ? columnOf(Column::TrimLeft) : columnOf(Column::TrimRight),
                   "the left and right trims leave nothing of the length");
        if (item.ySize > 0 && int64_t{item.trimTop} + item.trimBottom >= item.ySize)
            refuse(columnOf(Column::TrimTop) < mapping_.size() ? columnOf(Column::TrimTop) : columnOf(Column::TrimBottom),
                   "the top and bottom trims leave nothing of the width");
    }

    void refuse(size_t column, const std::string& why) {
        const std::string title = column < header_.size() && !kw::trimmed(header_[column]).empty()
                                      ? kw::trimmed(header_[column])
                                      : columnTitle(mapping_[column]);
        problems_.push_back({lineAt(record_, column), static_cast<int>(column) + 1, "(" + title + ") " + why});
    }

    int32_t size(size_t column, const std::string& text, bool required) {
        if (kw::trimmed(text).empty()) {
            if (required) refuse(column, "the size is missing");
            return 0;
        }
        const NumberReading n = ReadDecimal(text, mark_);
        if (!n.value) {
            refuse(column, n.problem);
            return 0;
        }
        if (required && *n.value <= 0) {
            refuse(column, "the size must be above 0");
            return 0;
        }
        int32_t units = 0;
        try {
            units = task_.FromDisplay(*n.value);
        } catch (const kw::StoreError&) {
            refuse(column, "'" + kw::trimmed(text) + "' is too large");
            return 0;
        }
        if (units == 0 && *n.value > 0)
            refuse(column, "'" + kw::trimmed(text) + "' is 0 in the task's units; the smallest length it holds is " +
                               kw::WriteGeneral(task_.ToDisplay(1), kw::NumberNotation{}) + " " + task_.LengthUnit());
        return units;
    }

    int32_t quantity(size_t column, const std::string& text, int32_t empty) {
        if (kw::trimmed(text).empty()) return empty;
        if (isUnlimited(text)) return -1;
        const NumberReading n = ReadWhole(text);
        if (!n.value) {
            refuse(column, n.problem);
            return empty;
        }
        if (*n.value < 1) {
            refuse(column, "the quantity must be at least 1");
            return empty;
        }
        return static_cast<int32_t>(*n.value);
    }

    bool yesNo(size_t column, const std::string& text, bool empty) {
        if (kw::trimmed(text).empty()) return empty;
        const auto v = readYesNo(text);
        if (!v) refuse(column, "'" + kw::trimmed(text) + "' is neither yes nor no");
        return v.value_or(empty);
    }

    const CsvRecord& record_;
    const std::vector<Column>& mapping_;
    const std::vector<std::string>& header_;
    const kw::ITask& task_;
    DecimalMark mark_;
    std::vector<Problem>& problems_;
};

bool isLength(Column c) {
    switch (c) {
    case Column::Length: case Column::Width: case Column::Thickness: case Column::TrimLeft: case Column::TrimRight:
    case Column::TrimTop: case Column::TrimBottom: case Column::ExtraLength: return true;
    default: return false;
    }
}

std::vector<std::string> bandNames(const ListItem& item) {
    return {item.bandTop, item.bandBottom, item.bandLeft, item.bandRight};
}

// The task's band of that name (as materials are matched: blanks around and
// letter case aside), or -1.
int32_t findBand(const kw::ITask& task, const std::string& name) {
    const auto bands = task.Bands();
    for (int32_t b = 0; b < bands->Count(); ++b)
        if (kw::SameSpec(bands->Item(b)->Name(), name)) return b;
    return -1;
}

// The band names of the items that the task lacks, each once, in order.
std::vector<std::string> newBands(const kw::ITask& task, const std::vector<ListItem>& items) {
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

std::optional<Column> ColumnFromKey(const std::string& key) {
    for (const Synonyms& s : synonyms())
        if (key == s.key) return s.column;
    return std::nullopt;
}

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
        const bool taken = std::find(mapping.begin(), mapping.end(), c) != mapping.end();
        mapping.push_back(taken ? Column::Ignore : c);
    }
    return mapping;
}

namespace {

constexpr const char* kMappingSection = "csvin";

std::string mappingName(const std::string& header) { return "Column " + folded(header); }

}  // namespace

std::vector<Column> RememberedMapping(const kw::SettingsStore& settings, const std::vector<std::string>& header) {
    std::vector<Column> mapping = GuessMapping(header);
    for (size_t c = 0; c < header.size(); ++c)
        if (const auto chosen = ColumnFromKey(settings.readString(kMappingSection, mappingName(header[c]), "")))
            mapping[c] = *chosen;
    return mapping;
}

void RememberMapping(kw::SettingsStore& settings, const std::vector<std::string>& header,
                     const std::vector<Column>& mapping) {
    for (size_t c = 0; c < header.size() && c < mapping.size(); ++c)
        if (!kw::trimmed(header[c]).empty())
            settings.writeString(kMappingSection, mappingName(header[c]), ColumnKey(mapping[c]));
    settings.flush();
}

ListReading ReadList(const CsvTable& table, const std::vector<Column>& mapping, const kw::ITask& task,
                     ListKind kind) {
    ListReading out;
    if (table.records.empty()) {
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
    for (size_t c = 0; c < mapping.size(); ++c)
        if (mapping[c] != Column::Ignore && std::find(mapping.begin(), mapping.begin() + static_cast<long>(c),
                                                      mapping[c]) != mapping.begin() + static_cast<long>(c))
            out.problems.push_back({1, static_cast<int>(c) + 1,
                                    std::string("a second column holds the ") + columnTitle(mapping[c])});
    if (!out.problems.empty()) return out;
    if (kind != ListKind::Bands && std::find(mapping.begin(), mapping.end(), Column::Quantity) == mapping.end())
        out.warnings.push_back(kind == ListKind::Parts ? "no quantity column: every quantity is 1"
                                                       : "no quantity column: every stock is unlimited");

    std::vector<std::string> numbers;
    for (size_t r = 1; r < table.records.size(); ++r)
        for (size_t c = 0; c < mapping.size(); ++c)
            if (isLength(mapping[c])) numbers.push_back(fieldAt(table.records[r], c));
    out.mark = DetectDecimalMark(numbers);

    for (size_t r = 1; r < table.records.size(); ++r) {
        const CsvRecord& record = table.records[r];
        if (blank(record)) continue;
        if (hasFieldsPast(record, header.size())) {
            out.problems.push_back({record.lines.front(), 0,
                                    "the row has " + std::to_string(record.fields.size()) +
                                        " fields where the header has " + std::to_string(header.size()) +
                                        ": a separator too many (a decimal comma in a comma-separated file?)"});
            continue;
        }
        RowReader reader(record, mapping, header, task, out.mark, out.problems);
        out.items.push_back(reader.read(kind));
    }
    if (!out.problems.empty()) out.items.clear();
    if (kind == ListKind::Parts)
        for (const std::string& band : newBands(task, out.items))
            out.warnings.push_back("the task has no band '" + band + "': it is added with thickness 0 "
                                   "(a bands list gives its sizes)");
    return out;
}

void AppendToTask(kw::ITask& task, const std::vector<ListItem>& items, ListKind kind) {
    for (const ListItem& item : items) {
        if (kind == ListKind::Bands) {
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
            r->setCutWidth(task.DefaultCutWidth());
            r->setCutLength(task.DefaultCutLength());
            r->setMinCutSize(task.DefaultMinCutSize());
            r->setTrimLeft(item.trimLeft);
            r->setTrimRight(item.trimRight);
            r->setTrimTop(item.trimTop);
            r->setTrimBottom(item.trimBottom);
        }
    }
}

std::vector<std::string> ImportCsvFile(const std::string& csvPath, const std::string& taskPath, ListKind kind,
                                       const std::vector<Column>& mapping, std::uintmax_t taskReadLimit) {
    std::string text;
    try {
        text = kw::readRegularFile(csvPath);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("Cannot read '" + csvPath + "': " + e.what());
    }
    const CsvTable table = ReadCsv(text);
    const auto task = kw::CoTask::Create();
    task->LoadFromFile(taskPath);
    const ListReading list = ReadList(
        table, mapping.empty() && !table.records.empty() ? GuessMapping(table.records.front().fields) : mapping,
        *task, kind);
    if (!list.problems.empty()) throw CsvError(list.problems);
    AppendToTask(*task, list.items, kind);
    kw::store::saveTaskFile(*task, taskPath, taskReadLimit);
    return list.warnings;
}

}  // namespace csv
