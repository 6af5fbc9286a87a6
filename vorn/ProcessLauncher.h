// Starts plug-in programs with QProcess: the program and the task file are
// separate arguments, so no shell ever parses a file name.
#pragma once

#include <QStringList>

#include "vorn/PluginRunner.h"

namespace vorn {

class ProcessLauncher : public ProgramLauncher {
public:
    // Waits until the program ends. Meanwhile the windows keep painting but
    // take no input, so nothing can change the task during the run.
    ProgramRun run(const std::string& program, const std::string& taskFile) override;
    ProgramRun runWriter(const std::string& program, const std::vector<std::string>& arguments) override;

private:
    // A plug-in's output goes where the host's goes; a writer's errors are kept.
    ProgramRun start(const std::string& program, const QStringList& arguments, bool keepErrors);
};

}  // namespace vorn
