// Where an index into an ordered list points after the list changed, for
// code that keeps references to its items by index.
#pragma once

#include <cstdint>

namespace kw {

// The new index of the item at index after the item at from moved to to.
constexpr int32_t IndexAfterMove(int32_t index, int32_t from, int32_t to)
{
    if (index == from)
        return to;
    if (from < to && index > from && index <= to)
        return index - 1;
    if (from > to && index >= to && index < from)
        return index + 1;
    return index;
}

}  // namespace kw
