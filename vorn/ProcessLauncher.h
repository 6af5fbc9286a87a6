// Starts plug-in programs with QProcess: the program and the task file are
// separate arguments, so no shell ever parses a file name.
#pragma once

#include "vorn/PluginRunner.h"

namespace vorn {

class ProcessLauncher : public ProgramLauncher {
public:
    // Blocks until the program ends, without running the host's event loop,
    // so the window cannot change the task meanwhile.
    bool run(const std::string& program, const std::string& taskFile) override;
};

}  // namespace vorn
