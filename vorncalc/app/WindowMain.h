#pragma once

class QString;

namespace vorncalc {

// The program without --batch: the calculation window on the task file.
// Returns when the window has closed.
int runCalcWindow(int argc, char** argv, const QString& taskFile);

}  // namespace vorncalc
