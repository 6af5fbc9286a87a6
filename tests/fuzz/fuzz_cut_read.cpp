// Feeds arbitrary bytes to the .cut reader. Besides crashes and sanitizer
// findings it checks that a file the reader accepts writes out and reads
// back to the same file: nothing the format carries is lost or changed.
#include "legacy/Unit2005.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// What the importer does after reading; it also fixes the written left numbers.
void finish(kw::ITask& task)
{
    task.Refresh();
    task.LayoutsChanged();
}

// A task without raws cannot be written; that is no finding.
bool writeOut(const kw::ITask& task, std::string& content)
{
    try {
        content = legacy::WriteCutFile(task, "fuzz.vnt", 0);
        return true;
    } catch (const legacy::CutFileError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto task = kw::CoTask::Create();
    try {
        legacy::ReadCutFile(std::string_view(reinterpret_cast<const char*>(data), size), *task);
    } catch (const legacy::CutFileError&) {
        return 0;
    }
    finish(*task);

    std::string first;
    if (!writeOut(*task, first))
        return 0;
    const auto again = kw::CoTask::Create();
    legacy::ReadCutFile(first, *again);
    finish(*again);
    std::string second;
    if (!writeOut(*again, second) || second != first)
        std::abort();
    return 0;
}
