#pragma once

#include <cstdint>
#include <string>

namespace kw {

// Far above any real task or exchange file.
inline constexpr std::uintmax_t kMaxFileSize = std::uintmax_t{256} << 20;

// The bytes of the regular file at path. Throws std::runtime_error with the
// reason a user can act on ("No such file or directory", "it is a folder",
// "it is not a regular file", "it is larger than 256 MiB"); a device or a pipe
// is never opened for reading, so nothing blocks or grows without bound.
std::string readRegularFile(const std::string& path, std::uintmax_t limit = kMaxFileSize);

// A file size as a user reads it: "900 bytes", "12.5 KiB", "256 MiB". A
// fraction is rounded up, so a size just over a limit never reads as the
// limit itself.
std::string describeSize(std::uintmax_t bytes);

}  // namespace kw
