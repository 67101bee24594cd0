// Colour strings in the host language's notation: foreground letters, a slash, background
// letters ("W/B", "+GR/BG"), turned into attribute numbers by colourToAttribute, which the public
// header declares.
#pragma once

#include <stdint.h>

#include "include/pcscreen/pcscreen.h"

namespace pcscreen {

constexpr int16_t foregroundHalf = 1;
constexpr int16_t backgroundHalf = 2;

// Longest half a colour string may have; the rest of a longer one is not read.
constexpr uint16_t colourHalfCapacity = 63;

// The attribute bits of one half (without its slash). half 1 is the foreground; any other
// value the background, whose colour moves to bits 4-6. Reads at most 65535 characters.
int16_t parseColourHalf(const char* text, int16_t half);

}  // namespace pcscreen
