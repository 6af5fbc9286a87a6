#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kw {

// Free physical memory in bytes as the system reports it (MemAvailable of
// /proc/meminfo); a very large value when the system does not say.
std::uint64_t FreePhysicalMemory();

// The MemAvailable amount in bytes of a /proc/meminfo text, if it has one.
std::optional<std::uint64_t> parseMemAvailable(const std::string& meminfo);

}  // namespace kw
