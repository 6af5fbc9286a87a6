/*
 * Builds the possible paths of a file that belongs to the suite and picks the first that is a
 * regular file.
 */
#include "vorn/SuiteFiles.h"

#include <filesystem>

namespace vorn {

std::vector<std::string> suiteCandidates(const std::string& programFolder, SuiteRoom room, const std::string& name)
{
    namespace fs = std::filesystem;
    // For "/opt/k/bin/" and Libraries this becomes "/opt/k/lib/kerfwise/<name>" once normalised.
    const fs::path installed = fs::path(programFolder) / ".." / (room == SuiteRoom::Libraries ? "lib" : "share") /
                               "kerfwise" / name;
    return {programFolder + name, installed.lexically_normal().string()};
}

std::optional<std::string> findSuiteFile(const std::string& programFolder, SuiteRoom room, const std::string& name)
{
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code error;
    for (const std::string& candidate : suiteCandidates(programFolder, room, name))
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    return std::nullopt;
}

}  // namespace vorn
