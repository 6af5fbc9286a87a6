// A plug-in for the host's tests: appends a job named "Plugged" on the first
// raw to the task file given as its only argument, holding the lock on the
// file that the suite's plug-ins take, so a lock of the host's own while it
// waits would fail the run. When KW_TEST_PLUGIN_LOG
// names a file, the argument list is appended to it, one argument a line.
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "contract/TaskStore.h"
#include "platform/FileLock.h"

int main(int argc, char** argv)
{
    if (const char* log = std::getenv("KW_TEST_PLUGIN_LOG")) {
        std::ofstream out(log, std::ios::app);
        for (int i = 1; i < argc; ++i)
            out << argv[i] << '\n';
    }
    if (argc != 2)
        return 2;
    try {
        const kw::FileLock lock(argv[1]);
        auto task = kw::CoTask::Create();
        task->LoadFromFile(argv[1]);
        auto job = task->Jobs()->Add();
        job->setName("Plugged");
        job->setRawIndex(task->Raws()->Count() > 0 ? 0 : -1);
        job->setRepeat(1);
        task->LayoutsChanged();
        task->SaveToFile(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
