#pragma once

#include <stdint.h>

namespace pcscreen {

// Switches the retrace wait before every video-memory store; returns the previous setting.
// A negative value only reads it, and a monochrome adapter (no snow) refuses the switch.
int16_t setSnowCheck(int16_t value);

}  // namespace pcscreen
