/*
 * Spells the letters from the last backwards: 27 gives B, then A.
 */
#include "vornprint/BandCode.h"

namespace vornprint {

std::string BandCode(int32_t band) {
    std::string code;
    for (int64_t n = band; n >= 0; n = n / 26 - 1) code.insert(code.begin(), static_cast<char>('A' + n % 26));
    return code;
}

}  // namespace vornprint
