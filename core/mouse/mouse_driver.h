// Finding the INT 33h driver, resetting it, and its cursor.
#pragma once

#include <stdint.h>

namespace pcscreen {

// 1 when a mouse driver is installed, else 0. Looks once, at the first call, and keeps the
// answer; initialises the video state first so that positions can be converted.
int16_t mousePresent();

// Resets the driver, which hides its cursor; 1 when it reports itself installed.
int16_t resetMouse();
// The button count of the last reset, -1 before any.
int16_t mouseButtonCount();

// Show and hide call the driver only when the library's flag changes, so that repeated calls
// never pile up in the driver's show/hide counter. 1 with a driver, 0 without.
int16_t showMouseCursor();
int16_t hideMouseCursor();
int16_t mouseCursorVisible();

}  // namespace pcscreen
