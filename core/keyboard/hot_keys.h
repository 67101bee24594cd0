// Hot keys: script key codes whose handlers run inside the key reader instead of being returned;
// setHotKey, which registers them, is declared in the public header.
#pragma once

#include <stdint.h>

#include "core/keyboard/key_driver_state.h"
#include "include/pcscreen/pcscreen.h"

namespace pcscreen {

// Runs the handler registered for key and puts the cursor back; 1 when a handler ran.
int16_t dispatchHotKey(int16_t key);

}  // namespace pcscreen
