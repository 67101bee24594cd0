// The two strip writers of the shadow engine. Both write count cells into text video memory,
// starting at offset; a cell whose character is FFh takes the character already on the screen.
#pragma once

#include <stdint.h>

#include "video/cell.h"

namespace pcscreen {

enum class RowDirection : uint8_t { leftToRight, rightToLeft };

// Along a row: the offset moves 2 bytes right (or left) after each cell.
void writeShadowRow(uint16_t count, Cell cell, uint16_t offset, RowDirection direction);

// Down a column: the offset moves one row down after each cell.
void writeShadowColumn(uint16_t count, Cell cell, uint16_t offset);

}  // namespace pcscreen
