/*
 * Turns the extension of an export file into the command line that writes it, without running
 * anything. One table serves both the lookup and the list of extensions, so a format added there
 * appears in both.
 */
#include "vorn/ExportCommand.h"

#include <algorithm>
#include <cctype>

namespace vorn {

namespace {

struct Format {
    const char* extension;
    const char* program;
    const char* option;  // before the files; none for vornprint's report
    bool forTheSaw;
};

constexpr Format kFormats[] = {
    {"xlsx", "csvout", "--layout", false},
    {"csv", "csvout", "--layout", false},
    {"pdf", "vornprint", nullptr, true},
    {"dxf", "vornprint", nullptr, true},
    {"svg", "vornprint", nullptr, true},
};

std::string lowerExtension(const std::string& file) {
    const size_t dot = file.find_last_of('.');
    const size_t slash = file.find_last_of('/');
    // A dot before the last slash belongs to a folder: "/work.v2/plan" has no extension, while
    // "/work.v2/Plan.PDF" gives "pdf".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string extension = file.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

std::optional<ExportCall> ExportCallFor(const std::string& taskFile, const std::string& outFile, bool allowFaults) {
    const std::string extension = lowerExtension(outFile);
    const auto format = std::find_if(std::begin(kFormats), std::end(kFormats),
                                     [&](const Format& f) { return extension == f.extension; });
    if (format == std::end(kFormats)) return std::nullopt;
    // With faults allowed, plan.pdf gets --batch --allow-faults -- and the two files; plan.csv
    // gets --batch --layout -- and the files, since allowFaults counts only for formats meant for
    // the saw.
    ExportCall call{format->program, {"--batch"}, format->forTheSaw};
    if (format->option) call.arguments.emplace_back(format->option);
    if (format->forTheSaw && allowFaults) call.arguments.emplace_back("--allow-faults");
    // The -- follows the last option, so that by the usual convention a file name starting with a
    // dash is not read as one.
    call.arguments.insert(call.arguments.end(), {"--", taskFile, outFile});
    return call;
}

std::vector<std::string> ExportExtensions() {
    std::vector<std::string> extensions;
    for (const Format& f : kFormats) extensions.emplace_back(f.extension);
    return extensions;
}

}  // namespace vorn
