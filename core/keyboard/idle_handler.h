// The idle handler, run when no key has been returned for a time-out in BIOS timer ticks;
// setIdleHandler, which installs it, and readBiosTicks are declared in the public header.
#pragma once

#include <stdint.h>

#include "core/keyboard/key_driver_state.h"
#include "include/pcscreen/pcscreen.h"

namespace pcscreen {

// Runs the idle handler when it is due; returns key, or the replacement key when the handler
// ran and did not return 1.
int16_t idleStep(int16_t key);

}  // namespace pcscreen
