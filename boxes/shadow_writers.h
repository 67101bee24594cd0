// The strip writer of the shadow engine: it writes count cells into text video memory,
// starting at offset; a cell whose character is FFh takes the character already on the screen.
#pragma once

#include <stdint.h>

#include "video/cell.h"

namespace pcscreen {

// count (at least 1) cells, the offset moving step bytes after each: 2 or 0FFFEh (right to left)
// along a row, the row's bytes down a column.
void writeShadowStrip(uint16_t count, Cell cell, uint16_t offset, uint16_t step);

}  // namespace pcscreen
