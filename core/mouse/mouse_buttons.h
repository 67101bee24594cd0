// Button tests that poll the driver once, or once per repeat, and never wait.
#pragma once

#include <stdint.h>

#include "core/mouse/mouse_state.h"

namespace pcscreen {

// 1 when the buttons held down equal mask in repeatCount consecutive polls, with no pause
// between them (a debounce); records the position of the last poll. Without a driver the
// position is forgotten.
int16_t testButtons(ButtonMask mask);

// 1 when no button of mask is down; records the position then.
int16_t buttonsReleased(ButtonMask mask);

// The buttons held down, recording the position, or 0 when none is. Without a driver the
// position is forgotten.
int16_t anyButtonDown();

// Sets the repeat count of testButtons and waitButtonPress and returns the previous one;
// -2 only reads it. 0 stands for 65536 polls.
int16_t setMouseRepeat(int16_t count);

}  // namespace pcscreen
