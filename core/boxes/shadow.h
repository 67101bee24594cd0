// The shadow engine: paints a drop shadow beside a rectangle of the screen, in the direction,
// attribute and characters of shadowSettings.
#pragma once

#include <stdint.h>

namespace pcscreen {

// Coordinates are clamped to the screen and put in order; draws only while shadowEnabled is 1.
void drawShadow(int16_t top, int16_t left, int16_t bottom, int16_t right);

}  // namespace pcscreen
