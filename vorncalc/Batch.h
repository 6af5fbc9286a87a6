// The headless mode: vorncalc --batch TASK.vnt [--range N] [--small-raw]
// [--good-order] [--allow-offcut] [--fast]. Runs the same search as the
// window's Start, writes the result into the task file and prints a summary.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vorncalc {

// Exit statuses of the batch mode.
enum BatchStatus : int { kBatchOk = 0, kBatchFailed = 1, kBatchBadArguments = 2 };

// True when the arguments (without the program name) ask for batch mode.
bool IsBatchCommand(const std::vector<std::string>& args);

// Runs the batch mode. The summary goes to out, errors to err; with
// progress set, pieces placed of wanted are shown on err as the search runs.
int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             bool progress);

// The command-line help.
std::string BatchUsage();

}  // namespace vorncalc
