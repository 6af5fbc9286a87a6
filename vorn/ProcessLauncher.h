// Starts plug-in programs with QProcess: the program and the task file are
// separate arguments, so no shell ever parses a file name.
#pragma once

#include "vorn/PluginRunner.h"

namespace vorn {

class ProcessLauncher : public ProgramLauncher {
public:
    // Waits until the program ends. Meanwhile the windows keep painting but
    // take no input, so nothing can change the task during the run.
    ProgramRun run(const std::string& program, const std::string& taskFile) override;
};

}  // namespace vorn
