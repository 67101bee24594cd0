// The installable key filter, which sees every key before the idle step and the hot keys.
#pragma once

#include <stdint.h>

#include "core/keyboard/key_driver_state.h"

namespace pcscreen {

// Installs filter (null removes it); returns the filter installed.
KeyFilter setKeyFilter(KeyFilter filter);

// The filter's verdict on key: non-zero swallows it. 0 when the filter was not called: key 0,
// no filter, or the filter is already running further up the stack.
int16_t runKeyFilter(int16_t key);

}  // namespace pcscreen
