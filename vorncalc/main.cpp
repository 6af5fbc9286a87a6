/*
 * Hands a recognised batch command to the console runner, with whether stderr is a terminal, and
 * anything else to the window.
 */
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "vorncalc/Batch.h"
#include "vorncalc/WindowMain.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!vorncalc::IsBatchCommand(args))
        return vorncalc::runCalcWindow(argc, argv);
    return vorncalc::RunBatch(args, std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}
