// Where the host finds the files that come with it.
//
// A build tree keeps everything in one folder beside the programs. An
// install puts the programs in <prefix>/bin, the editor library, the private
// libraries and the default plug-in list in <prefix>/lib/kerfwise, and the
// sample tasks and the manual in <prefix>/share/kerfwise. A file is looked
// for in this order:
//   1. beside the host, so that a build tree runs its own files even where
//      the suite is installed too;
//   2. in the install's folder for its kind, found from the host's folder
//      (<host folder>/../lib/kerfwise or ../share/kerfwise), so that an
//      install into any prefix, or a moved one, finds its own files.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorn {

enum class SuiteRoom {
    Libraries,  // the editor library, private libraries, the default plug-in list
    Data,       // the sample tasks and the manual
};

// The places to look for name, in search order; programFolder ends with a
// separator.
std::vector<std::string> suiteCandidates(const std::string& programFolder, SuiteRoom room, const std::string& name);
// The first of the candidates that exists.
std::optional<std::string> findSuiteFile(const std::string& programFolder, SuiteRoom room, const std::string& name);

}  // namespace vorn
