// The box engine: a frame of corners and edges from boxSettings' frame string, an optional fill
// and title, and last the shadow while shadows are on.
#pragma once

#include <stdint.h>

#include "core/boxes/box_cells.h"

namespace pcscreen {

// Coordinates are clamped to the screen and put in order. A frame string (may be null) replaces
// the leading frame characters for good; a negative attribute means the standard attribute.
void drawBox(int16_t top, int16_t left, int16_t bottom, int16_t right, const char* frame,
             int16_t attribute);

// The inner cells of a border row: the title, cut to width and centred for placements 1 and
// -1, padded with the edge character in the box attribute.
void drawTitleBorder(CellCursor& at, uint16_t width, uint8_t edge, uint8_t attribute);

}  // namespace pcscreen
