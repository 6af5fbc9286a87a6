#pragma once

#include <string>

namespace kw {

// Replaces the contents of the file at path with data so that the file holds
// either the old or the new contents, never a mix, even after a crash or a
// full disk: the data goes to a temporary file in the same folder, is flushed
// to the disk, and the temporary file is then renamed over path. A link at
// path is followed, so the link stays. Throws std::system_error; on failure
// the old file is untouched and no temporary file is left behind.
void writeFileAtomically(const std::string& path, const std::string& data);

}  // namespace kw
