#pragma once

#include <cstdint>

namespace kw {

// Free physical memory in bytes as the system reports it (MemAvailable of
// /proc/meminfo); a very large value when the system does not say.
std::uint64_t FreePhysicalMemory();

}  // namespace kw
