// Fill colours of the part kinds on printed layouts: light, print-safe
// colours, distinct for 20 kinds and light enough in greyscale for black
// text on them.
#pragma once

#include <cstdint>
#include <vector>

namespace vornprint {

struct Rgb {
    uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Rgb&) const = default;
};

inline constexpr int kKindColours = 20;

// The colour of the kind'th part kind of a job (kinds counted from 0 in the
// order they first appear); after 20 kinds the colours repeat.
Rgb KindColour(int kind);

// Relative luminance 0..1 (Rec. 709), what a greyscale print shows.
double Luminance(const Rgb& c);

}  // namespace vornprint
