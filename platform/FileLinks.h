#pragma once

#include <filesystem>
#include <string>

namespace kw {

// The file that path names once every link on the way is followed, also
// when the last link's file does not exist (yet). Throws std::system_error
// on a loop of links.
std::filesystem::path resolveLinks(const std::string& path);

}  // namespace kw
