// Whether a keystroke waits, and throwing every waiting one away, through the BIOS.
#pragma once

#include <stdint.h>

namespace pcscreen {

int16_t keyWaiting();

void flushKeyboard();

}  // namespace pcscreen
