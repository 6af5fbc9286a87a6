#pragma once

namespace vorncalc {

// The program without --batch: the calculation window on the task file named
// by the first argument. Returns when the window has closed.
int runCalcWindow(int argc, char** argv);

}  // namespace vorncalc
