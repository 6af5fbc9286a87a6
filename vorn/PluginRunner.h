// Runs plug-in programs on the document's file: save, start, wait, reload.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vorn {

class Document;

// Starts a program with the task file as its only argument and waits until
// it ends. Returns false when the program could not be started.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    virtual bool run(const std::string& program, const std::string& taskFile) = 0;
};

class PluginRunner {
public:
    // startFailed is told of every program that could not be started; the
    // runner carries on after it.
    PluginRunner(Document& document, ProgramLauncher& launcher,
                 std::function<void(const std::string& program)> startFailed);

    // Records an undo step, hands the plug-in the current task and takes
    // back what it wrote.
    void runPlugin(const std::string& location);
    // Starts each location in turn on the file, then takes the file back.
    void runHooks(const std::vector<std::string>& locations);

private:
    void handOver();
    void start(const std::string& location);

    Document& document_;
    ProgramLauncher& launcher_;
    std::function<void(const std::string&)> startFailed_;
};

}  // namespace vorn
