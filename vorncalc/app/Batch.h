// The command line of vorncalc and its headless mode:
//   vorncalc [TASK.vnt]                       the calculation window
//   vorncalc --batch [--range N] [--small-raw] [--good-order] [--allow-offcut]
//            [--fast] [--progress]
//            [--best [--time-limit S] [--threads N] [--work-limit N] [--stages N]
//                    [--on-signal finish|stop]]
//            [--] TASK.vnt
// The batch mode runs the same search as the window's Start, writes the result
// into the task file and prints a summary. SIGTERM or SIGINT stops the search
// and leaves the file as it was (exit status 128 + the signal's number); with
// --best --on-signal finish it ends the best search as "Finish Now" does.
#pragma once

#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

#include "vorncalc/best/BestCalc.h"
#include "vorncalc/app/CalcSession.h"

namespace vorncalc {

// Exit statuses of the batch mode.
enum BatchStatus : int { kBatchOk = 0, kBatchFailed = 1, kBatchBadArguments = 2, kBatchSignalled = 128 };

struct CalcCommand {
    bool Batch = false;
    // Generation, best rate and time on the error stream once a second.
    bool Progress = false;
    std::string TaskFile;  // may be empty for the window
    CalcOptions Options;
    // The best-layout search instead of the plain one (batch mode), with its
    // limits; its own start is the search Options describe.
    bool Best = false;
    TBestParams BestParams;
    // SIGTERM or SIGINT during --best writes the best layout so far.
    bool FinishOnSignal = false;
};

// Reads the arguments (without the program name): the command, or the exit
// status when the program ends here: after --help or --version (text on
// out) or a bad command line (message on err).
std::variant<CalcCommand, int> ReadCommand(const std::vector<std::string>& args, std::ostream& out,
                                           std::ostream& err);

// Runs the batch mode. The summary goes to out, errors and progress to err.
int RunBatch(const CalcCommand& command, std::ostream& out, std::ostream& err);
// ReadCommand, then RunBatch when it is the batch mode.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The command-line help of the batch mode.
std::string BatchUsage();

}  // namespace vorncalc
