// Runs plug-in programs on the document's file: save, start, wait, reload.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vorn {

class Document;

// How a started program ended.
struct ProgramRun {
    enum Outcome { NotStarted, Finished, Crashed };
    Outcome outcome = NotStarted;
    int exitCode = 0;  // when Finished
    std::string errors;  // what it wrote to stderr, where that was kept

    bool succeeded() const { return outcome == Finished && exitCode == 0; }
};

// Starts a program and waits until it ends.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // A plug-in, with the task file as its only argument.
    virtual ProgramRun run(const std::string& program, const std::string& taskFile) = 0;
    // A program that writes a file, with its arguments; what it writes to
    // stderr is kept in the run, for the user to read when it fails.
    virtual ProgramRun runWriter(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

class PluginRunner {
public:
    // failed is told of every program that could not be started, crashed or
    // ended with a non-zero exit status; the runner carries on after it.
    PluginRunner(Document& document, ProgramLauncher& launcher,
                 std::function<void(const std::string& program, const ProgramRun& run)> failed);

    // Records an undo step, hands the plug-in the current task and takes
    // back what it wrote.
    void runPlugin(const std::string& location);
    // What a hook run does with changes the user's file does not hold.
    enum class Changes {
        HandOver,  // written to the file first, so the hooks work on them
        Declined,  // the user chose not to save them: the file stays as it is
    };
    // Starts each location in turn on the file, then takes the file back.
    void runHooks(const std::vector<std::string>& locations, Changes changes = Changes::HandOver);
    ProgramLauncher& launcher() const { return launcher_; }

private:
    void handOver(Changes changes);
    void start(const std::string& location);

    Document& document_;
    ProgramLauncher& launcher_;
    std::function<void(const std::string&, const ProgramRun&)> failed_;
};

}  // namespace vorn
