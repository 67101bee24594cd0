// The key reader: one pass over the keyboard that never waits.
#pragma once

#include <stdint.h>

namespace pcscreen {

struct KeyReadResult {
    int16_t key;          // script key code; 0 when no keystroke was waiting
    uint16_t shiftState;  // BIOS shift flags as the pass captured them
    int16_t idleRan;      // 1 when the idle handler ran in this pass
};

// Reads the next keystroke that the filter does not swallow and that is no hot key, runs the
// idle handler when it is due, and returns the key or 0. Ends the process on the abort key.
KeyReadResult readKey();

// Reads and translates one keystroke if one waits (0 if none) and applies the abort test.
int16_t pollKey();

}  // namespace pcscreen
