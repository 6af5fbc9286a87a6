#include "vorn/PluginRunner.h"

#include "vorn/Document.h"

namespace vorn {

PluginRunner::PluginRunner(Document& document, ProgramLauncher& launcher,
                           std::function<void(const std::string&, const ProgramRun&)> failed)
    : document_(document), launcher_(launcher), failed_(std::move(failed))
{
}

void PluginRunner::runPlugin(const std::string& location)
{
    // The run is one undo step of its own: the states before and after it
    // are recorded, so a later change is not undone together with it.
    document_.history()->Checkpoint();
    handOver(Changes::HandOver);
    start(location);
    document_.reload();
    document_.history()->Checkpoint();
}

void PluginRunner::runHooks(const std::vector<std::string>& locations, Changes changes)
{
    if (locations.empty())
        return;
    handOver(changes);
    for (const std::string& location : locations)
        start(location);
    document_.reload();
}

// An untitled document is written even when unchanged or declined: its
// scratch file may hold an older task, or none at all, and is not the user's.
void PluginRunner::handOver(Changes changes)
{
    if ((changes == Changes::HandOver && document_.modified()) || document_.untitled())
        document_.writeFile();
}

void PluginRunner::start(const std::string& location)
{
    if (const ProgramRun run = launcher_.run(location, document_.fileName()); !run.succeeded())
        failed_(location, run);
}

}  // namespace vorn
