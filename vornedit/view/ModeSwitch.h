// The edit/print mode switch's states and transitions:
//   0 edit, pointer away            3 print, pointer over the edit half
//   1 edit, pointer over print half 4 print, pointer over the print half
//   2 print, pointer away           5 edit, pointer over the edit half
#pragma once

#include <cstdint>

namespace vornedit {

inline constexpr int kSwitchWidth = 34;
inline constexpr int kSwitchHeight = 17;

// The pointer's area of the switch: 0 < x <= 32, 0 < y <= 15.
bool SwitchContains(int x, int y);

// The state after a pointer move to (x, y) relative to the switch.
uint8_t SwitchMove(uint8_t state, int x, int y);

struct SwitchClick {
    uint8_t state;
    int viewMode;  // the task's new ViewMode: 1 edit, 0 print, -1 unchanged
};
SwitchClick SwitchClicked(uint8_t state);

// The hint over (x, y): "Print Mode" over the right half, else "Edit Mode".
const char* SwitchHint(int x);

}  // namespace vornedit
