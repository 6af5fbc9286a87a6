// The command lines of csvin and csvout: the window on a task file, or
// "--batch" without one; --help and --version.
#pragma once

namespace csvui {

// csvin TASK.vnt | csvin --batch IN.csv TASK.vnt [--raws|--bands]
int RunCsvIn(int argc, char** argv);
// csvout TASK.vnt | csvout --batch TASK.vnt OUT.csv|OUT.xlsx [--parts|--raws|--cuts|--layout|--bands|--costs]
//                     [--separator SEP] [--decimal MARK]
int RunCsvOut(int argc, char** argv);

}  // namespace csvui
