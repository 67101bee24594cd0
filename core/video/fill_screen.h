#pragma once

#include <stdint.h>

namespace pcscreen {

// Fills every cell of the active page. A text of one character fills with that character, a
// longer one is laid down repeatedly from the first cell, a null or empty one fills with
// fillChar. Only -2 stands for standardAttribute on the single-character fill; the repeated
// fill maps any negative attribute to it.
void fillScreen(int16_t attribute, const char* text);

}  // namespace pcscreen
