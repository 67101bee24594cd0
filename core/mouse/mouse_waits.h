// Waits on the mouse buttons. The press and release waits read the keyboard on every pass, so a
// key ends them and the abort key, the key filter, the idle handler and hot keys stay live.
#pragma once

#include <stdint.h>

#include "core/mouse/mouse_state.h"

namespace pcscreen {

// Waits as long as testButtons(mask) holds, without reading the keyboard; returns 0. With a
// driver whose state never changes it does not return.
int16_t waitWhileButtons(ButtonMask mask);

// testButtons(mask), then one pass of the key reader whose key is dropped; the test's result.
int16_t testButtonsThenPoll(ButtonMask mask);

// Waits for a key or for the buttons down to equal mask in repeatCount matching polls in all;
// the key, or 0 when the mouse ended the wait (the position of the button's last press is
// recorded). Without a driver only a key ends it.
int16_t waitButtonPress(ButtonMask mask);

// Waits for a key or for the buttons down to equal mask; the key, or the row of the last release
// of the mask's button, which is recorded. Without a driver only a key ends it.
int16_t waitButtonRelease(ButtonMask mask);

}  // namespace pcscreen
