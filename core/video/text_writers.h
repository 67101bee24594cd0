// The string writers behind PRINT. Both cut at the end of the screen and nowhere else: a
// column past the right edge runs on into the next row, a negative one into the row above.
// A null text writes nothing.
#pragma once

#include <stdint.h>

namespace pcscreen {

// Writes the text once from (row, column); nothing when the start lies beyond the end of the
// screen.
void writeText(int16_t row, int16_t column, const char* text, int16_t attribute);

// Writes the text into a field of width cells after passing over its first skip characters
// (a negative skip counts as 0), then, when pad is non-zero, fills the rest of the field with
// spaces. A width below 1 writes nothing when pad is non-zero; pad 0 means no width limit
// (65535 cells at most) and no spaces.
void writeField(int16_t row, int16_t column, const char* text, int16_t attribute, int16_t width,
                int16_t skip, int16_t pad);

}  // namespace pcscreen
