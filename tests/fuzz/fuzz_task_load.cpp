// libFuzzer target for the task file reader: any input either loads or is
// refused with a StoreError, and whatever loads saves and loads back the same.
#include "contract/TaskStore.h"
#include "vorntask/TaskFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto task = kw::CoTask::Create();
    try {
        kw::store::readTaskText(text, "fuzz.vnt", *task);
    } catch (const kw::StoreError&) {
        return 0;
    }
    auto again = kw::CoTask::Create();
    kw::store::readTaskText(kw::store::writeTaskText(*task, "fuzz.vnt"), "fuzz.vnt", *again);
    if (kw::store::taskToJson(*again) != kw::store::taskToJson(*task))
        std::abort();
    return 0;
}
