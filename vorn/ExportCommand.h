// Which program writes the task into an export file, chosen by the file's
// extension: a spreadsheet (.csv, .xlsx) of the layout through csvout, the
// report (.pdf) or the drawings (.dxf, .svg) through vornprint.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorn {

struct ExportCall {
    std::string program;  // its location, relative to the host's folder
    std::vector<std::string> arguments;
    // The file draws the layouts for the saw: a task that fails the check
    // goes there only when the user says so.
    bool forTheSaw = false;
};

// The call that writes taskFile into outFile (its extension in any case);
// none for an extension no program writes. allowFaults lets the drawings
// through with their faults marked.
std::optional<ExportCall> ExportCallFor(const std::string& taskFile, const std::string& outFile, bool allowFaults);

// The extensions ExportCallFor knows, in the order a dialog offers them.
std::vector<std::string> ExportExtensions();

}  // namespace vorn
