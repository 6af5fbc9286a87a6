// The status line a site may put in "Logo.txt".
#pragma once

#include <optional>
#include <string>

namespace vorn {

// The first line of the file when it has more than 10 characters; nullopt
// when it is shorter or the file cannot be read.
std::optional<std::string> logoStatusLine(const std::string& path);

}  // namespace vorn
