// The key letter of an edge band on printed pages and drawings.
#pragma once

#include <cstdint>
#include <string>

namespace vornprint {

// "A" .. "Z", then "AA", "AB", ...; empty for -1.
std::string BandCode(int32_t band);

}  // namespace vornprint
