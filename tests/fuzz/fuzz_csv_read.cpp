// libFuzzer target for the CSV reader: any input is read or refused with a
// CsvError. What is read imports as a parts list without an exception (every
// item it keeps has a size; title lines above the header dropped), and written back as csvout writes cells, it
// reads again to the same fields.
#include "contract/TaskStore.h"
#include "csv/CsvReader.h"
#include "csv/FormulaGuard.h"
#include "csv/ListExport.h"
#include "csv/ListImport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void importAsParts(csv::CsvTable table)
{
    static const auto task = kw::CoTask::Create();
    csv::DropLinesAboveHeader(table, csv::GuessMapping);
    const csv::ListReading list =
        csv::ReadList(table, csv::GuessMapping(table.records.front().fields), *task, csv::ListKind::Parts);
    for (const csv::ListItem& item : list.items)
        if (item.xSize <= 0 || item.ySize <= 0)
            std::abort();
}

// After a header line, as csvout's files begin.
void writeAndReadBack(const csv::CsvTable& table)
{
    std::string text = csv::CsvLine({"header"});
    for (const csv::CsvRecord& record : table.records)
        text += csv::CsvLine(record.fields);
    const csv::CsvTable again = csv::ReadCsv(text);
    if (again.records.size() != table.records.size() + 1)
        std::abort();
    for (std::size_t r = 0; r < table.records.size(); ++r) {
        std::vector<std::string> fields = again.records[r + 1].fields;
        for (std::string& field : fields)
            field = csv::UnguardFormula(field);
        if (fields != table.records[r].fields)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    csv::CsvTable table;
    try {
        table = csv::ReadCsv(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const csv::CsvError&) {
        return 0;
    }
    for (const csv::CsvRecord& record : table.records)
        if (record.fields.empty() || record.fields.size() != record.lines.size())
            std::abort();
    if (table.records.empty())
        return 0;
    importAsParts(table);
    writeAndReadBack(table);
    return 0;
}
