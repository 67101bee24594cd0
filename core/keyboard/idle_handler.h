// The idle handler, run when no key has been returned for a time-out in BIOS timer ticks.
#pragma once

#include <stdint.h>

#include "core/keyboard/key_driver_state.h"

namespace pcscreen {

// Installs handler (null removes it) with its time-out and the key that replaces the key of the
// pass when the handler does not return 1. A running idle period keeps its start. Returns the
// handler installed.
IdleHandler setIdleHandler(uint16_t timeoutTicks, IdleHandler handler, int16_t replacementKey);

// Runs the idle handler when it is due; returns key, or the replacement key when the handler
// ran and did not return 1.
int16_t idleStep(int16_t key);

// The BIOS tick count since midnight, both halves from the same moment.
uint32_t readBiosTicks();

}  // namespace pcscreen
