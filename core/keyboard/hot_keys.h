// Hot keys: script key codes whose handlers run inside the key reader instead of being returned.
#pragma once

#include <stdint.h>

#include "core/keyboard/key_driver_state.h"

namespace pcscreen {

// Registers handler for key, replacing an earlier one; a null handler removes the key. 1 on
// success, 0 when the key is new and no entry is free.
int16_t setHotKey(int16_t key, HotKeyHandler handler);

// Runs the handler registered for key and puts the cursor back; 1 when a handler ran.
int16_t dispatchHotKey(int16_t key);

}  // namespace pcscreen
