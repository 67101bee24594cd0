// Finding the INT 33h driver, resetting it, and its cursor. mousePresent (which initialises the
// video state first, so that positions can be converted) and the cursor's show, hide and state
// are declared in the public header.
#pragma once

#include <stdint.h>

#include "include/pcscreen/pcscreen.h"

namespace pcscreen {

// Resets the driver, which hides its cursor; 1 when it reports itself installed.
int16_t resetMouse();
// The button count of the last reset, -1 before any.
int16_t mouseButtonCount();

}  // namespace pcscreen
