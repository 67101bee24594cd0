// Keystrokes put straight into the BIOS keyboard buffer, so that the next reader of the keyboard
// receives them as if typed. stuffKey, stuffWord, stuffString and toBiosWord, and the keystroke
// word BiosKeyWord, are declared in the public header; toBiosWord reads the translation table
// backwards.
#pragma once

#include <stdint.h>

#include "include/pcscreen/pcscreen.h"

namespace pcscreen {

// The word added last and still waiting, or 0 when the buffer is empty. Changes nothing.
BiosKeyWord newestKeyWord();

// Stuffs the code's word unless it is already the newest one waiting; then returns that word.
int16_t stuffUnlessNewest(int16_t code);

}  // namespace pcscreen
