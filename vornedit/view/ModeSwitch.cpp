/*
 * Turns pointer moves and clicks into switch states: a move changes only where the pointer is, not
 * the mode, and a click picks the mode of the half under it.
 */
#include "vornedit/view/ModeSwitch.h"

namespace vornedit {

bool SwitchContains(int x, int y) { return x > 0 && x <= 32 && y > 0 && y <= 15; }

uint8_t SwitchMove(uint8_t state, int x, int y) {
    if (!SwitchContains(x, y)) {
        switch (state) {
        case 1: case 5: return 0;
        case 3: case 4: return 2;
        default: return state;
        }
    }
    // Column 17 keeps the half the pointer was on, so the state does not flicker at the middle: 5
    // stays 5 and 1 stays 1.
    switch (state) {
    case 0: return x < 18 ? 5 : 1;
    case 1: return x <= 16 ? 5 : 1;
    case 2: return x > 16 ? 4 : 3;
    case 3: return x > 17 ? 4 : 3;
    case 4: return x <= 16 ? 3 : 4;
    case 5: return x > 17 ? 1 : 5;
    default: return state;
    }
}

SwitchClick SwitchClicked(uint8_t state) {
    switch (state) {
    case 1: case 4: return {2, 0};
    case 3: case 5: return {0, 1};
    default: return {state, -1};
    }
}

const char* SwitchHint(int x) { return x > 16 ? "Print Mode" : "Edit Mode"; }

}  // namespace vornedit
