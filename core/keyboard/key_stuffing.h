// Keystrokes put straight into the BIOS keyboard buffer, so that the next reader of the keyboard
// receives them as if typed.
#pragma once

#include <stdint.h>

namespace pcscreen {

// A keystroke as the BIOS buffer holds it: low byte character, high byte scan code.
using BiosKeyWord = uint16_t;

// Appends (scan low byte) x 256 + (character low byte); 1 when stored, 0 when the buffer is full
// or its head and tail words do not point into it.
int16_t stuffKey(int16_t character, int16_t scan);

int16_t stuffWord(BiosKeyWord word);

// Appends each character with scan code 0 until the string ends or the buffer fills; returns
// how many went in. A null text stores nothing.
int16_t stuffString(const char* text);

// The word added last and still waiting, or 0 when the buffer is empty. Changes nothing.
BiosKeyWord newestKeyWord();

// The keystroke word of a script key code: the translation table read backwards.
BiosKeyWord toBiosWord(int16_t code);

// Stuffs the code's word unless it is already the newest one waiting; then returns that word.
int16_t stuffUnlessNewest(int16_t code);

}  // namespace pcscreen
