// Whole-file reading and atomic writing for the converters.
#pragma once

#include <string>

namespace legacy {

// The bytes of the file; throws CutFileError naming the file when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// Writes content to a new file beside path, flushes it to disk and renames
// it over path (as the task store saves), so path holds either its old
// content or all of content. Content that ReadWholeFile would refuse as too
// large is not written.
// Throws CutFileError naming the file on failure.
void WriteFileAtomically(const std::string& path, const std::string& content);

}  // namespace legacy
