// What the two converter programs share: the command line with its batch
// mode, around the suite's application that shows an escaping error.
#pragma once

#include <QApplication>

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace legacy {

struct PluginProgram {
    const char* name;
    const char* description;
    // Names of the two files of the batch mode, for the help text.
    const char* batchFrom;
    const char* batchTo;
    // True when the program rewrites the task file: it holds a kw::FileLock
    // on it for the whole run.
    bool rewritesTask;
    // The batch mode's work; throws with a message on failure. Returns a
    // warning for stderr, or empty.
    std::function<std::string(const std::string& from, const std::string& to)> batch;
    // The window, given the task file named on the command line (may be empty).
    std::function<std::unique_ptr<QWidget>(const QString& taskPath)> window;
};

// Runs the program (see kw::CommandLine): "--batch FROM TO" converts without
// a window and returns 0 on success (a warning on stderr), 1 with the error
// on stderr; otherwise
// the one argument is the task file and the window runs until it closes.
int RunPlugin(int argc, char** argv, const PluginProgram& program);

}  // namespace legacy
