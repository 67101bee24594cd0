// An item's text with its '~' hot-letter mark: the length shown, the hot letter, and the text
// written with the hot letter in its own attribute.
#pragma once

#include <stdint.h>

namespace pcscreen::toolkit {

uint16_t itemLength(const char* text);

// The hot letter, lower case; 0 for an empty text.
uint8_t itemHotLetter(const char* text);

uint8_t lowerLetter(int16_t key);

// The text from the column, padded with spaces to width cells; the hot letter in hotAttribute
// unless that is negative.
void writeMenuText(int16_t row, int16_t column, const char* text, int16_t width, int16_t attribute,
                   int16_t hotAttribute);

}  // namespace pcscreen::toolkit
