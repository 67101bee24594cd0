// What a freestanding program lacks of the C library for its texts: length, copy, compare, and
// numbers to and from text, so that a DOS program needs no C library. Texts are zero-terminated;
// a null text reads as the empty one. Freestanding, as <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

namespace pcscreen {

// The characters before the terminating zero (at most 65,535 are counted).
uint16_t textLength(const char* text);

// Copies text into buffer, which holds size bytes, cut to size - 1 characters and always
// terminated (nothing is written when size is 0); returns the characters copied.
uint16_t copyText(char* buffer, uint16_t size, const char* text);

// Below 0, 0 or above 0 as left sorts before, equal to or after right, byte by byte unsigned.
int16_t compareText(const char* left, const char* right);

// The number in decimal, a minus sign first when negative, right-aligned in a field of width
// characters padded on the left with pad (a width below its length takes the length: nothing is
// cut). Returns the length written, or 0 with an empty buffer when buffer's size bytes cannot
// hold it and its terminating zero.
uint16_t numberToText(int32_t value, char* buffer, uint16_t size, uint16_t width = 0,
                      char pad = ' ');

// The number a text holds: blanks, an optional sign, at least one digit, blanks. 1 with the
// number in value; 0, with value untouched, for anything else or a number outside int32_t.
int16_t textToNumber(const char* text, int32_t& value);

}  // namespace pcscreen
