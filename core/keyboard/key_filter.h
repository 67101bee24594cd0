// The installable key filter, which sees every key before the idle step and the hot keys;
// setKeyFilter, which installs it, is declared in the public header.
#pragma once

#include <stdint.h>

#include "core/keyboard/key_driver_state.h"
#include "include/pcscreen/pcscreen.h"

namespace pcscreen {

// The filter's verdict on key: non-zero swallows it. 0 when the filter was not called: key 0,
// no filter, or the filter is already running further up the stack.
int16_t runKeyFilter(int16_t key);

}  // namespace pcscreen
