#pragma once

#include <stdint.h>

namespace pcscreen {

// Writes the text count times in a row from (row, column); a negative count writes -count
// copies backwards, each still reading left to right, the first ending at (row, column).
// Stops at the end of the screen and before the start of the active page. With snowCheck on
// every store waits for retrace, with interrupts left enabled.
void writeRepeated(int16_t row, int16_t column, const char* text, int16_t count, int16_t attribute);

}  // namespace pcscreen
