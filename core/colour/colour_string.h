// Colour strings in the host language's notation: foreground letters, a slash, background
// letters ("W/B", "+GR/BG"), turned into attribute numbers.
#pragma once

#include <stdint.h>

namespace pcscreen {

constexpr int16_t foregroundHalf = 1;
constexpr int16_t backgroundHalf = 2;

// Longest half a colour string may have; the rest of a longer one is not read.
constexpr uint16_t colourHalfCapacity = 63;

// The attribute number, 0-255, of a colour string: the component before the first "/" is the
// foreground, the one between the first and the second the background; the rest is ignored.
// A null text counts as an empty one and gives 0.
int16_t colourToAttribute(const char* text);

// The attribute bits of one half (without its slash). half 1 is the foreground; any other
// value the background, whose colour moves to bits 4-6. Reads at most 65535 characters.
int16_t parseColourHalf(const char* text, int16_t half);

}  // namespace pcscreen
