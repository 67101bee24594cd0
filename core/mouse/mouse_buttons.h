// Button tests that poll the driver once, or once per repeat, and never wait; testButtons and
// anyButtonDown are declared in the public header. testButtons holds only when the buttons down
// equal its mask in as many consecutive polls as the repeat count asks, with no pause between
// them (a debounce), and records the position of the last poll.
#pragma once

#include <stdint.h>

#include "core/mouse/mouse_state.h"
#include "include/pcscreen/pcscreen.h"

namespace pcscreen {

// 1 when no button of mask is down; records the position then.
int16_t buttonsReleased(ButtonMask mask);

// Sets the repeat count of testButtons and waitButtonPress and returns the previous one;
// -2 only reads it. 0 stands for 65536 polls.
int16_t setMouseRepeat(int16_t count);

}  // namespace pcscreen
