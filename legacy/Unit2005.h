// The Lindar 2005 task file (".cut"): its writer, its reader, and the export
// and import of a task file through them.
#pragma once

#include "contract/TaskStore.h"
#include "legacy/CutLines.h"

#include <string>
#include <string_view>
#include <vector>

namespace legacy {

// The file's lines for task; taskPath goes to the trailer as given and
// exportTime (days since 30 December 1899) to the date line. Throws
// CutFileError for a task without raws and for a cut whose part does not
// exist, kw::StoreError from the store.
std::string WriteCutFile(const kw::ITask& task, std::string_view taskPath, double exportTime);

// Builds the file's raws, parts, jobs, units and saw settings into task,
// which should be new. Returns the names of the trailer's values that the
// file ends before ("the length unit", ...), which keep their defaults.
// Throws CutFileError naming the line at the first problem; task is then
// partly built.
std::vector<std::string> ReadCutFile(std::string_view content, kw::ITask& task);

// The warning for values missing from a file; empty when none are.
std::string MissingValuesWarning(const std::vector<std::string>& missing);

// Writes the task of the task file at taskPath into the .cut file at
// outPath. The output replaces an existing file only once it is complete.
// Returns the warning for what the file could not keep, or empty.
std::string ExportTask(const std::string& taskPath, const std::string& outPath);

// Reads the .cut file at cutPath into a new task and saves that over the
// task file at taskPath; on any failure the task file stays as it was.
// Returns the warning for values the file lacked, or empty.
std::string ImportTask(const std::string& cutPath, const std::string& taskPath);

}  // namespace legacy
