// The box engine: a frame of corners and edges from boxSettings' frame string, an optional fill
// and title, and last the shadow while shadows are on.
#pragma once

#include <stdint.h>

#include "core/boxes/box_cells.h"
#include "include/pcscreen/pcscreen.h"

namespace pcscreen {

// The inner cells of a border row: the title, cut to width and centred for placements 1 and
// -1, padded with the edge character in the box attribute.
void drawTitleBorder(CellCursor& at, uint16_t width, uint8_t edge, uint8_t attribute);

}  // namespace pcscreen
