#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kw {

// Free physical memory in bytes as the system reports it (MemAvailable of
// /proc/meminfo); a very large value when the system does not say.
std::uint64_t FreePhysicalMemory();

// The memory a computation may fill with its working data, in bytes:
// three quarters of the free physical memory, leaving room for the rest of
// the program and for what an estimate of the data misses. The environment
// variable KERFWISE_MEMORY_LIMIT (a number of bytes) sets it instead, to try
// a small computer's limit.
std::uint64_t WorkingMemoryBudget();

// The MemAvailable amount in bytes of a /proc/meminfo text, if it has one.
std::optional<std::uint64_t> parseMemAvailable(const std::string& meminfo);

}  // namespace kw
