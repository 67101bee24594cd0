// The last mouse position, in text rows and columns.
#pragma once

#include <stdint.h>

namespace pcscreen {

// Records the driver's coordinates as a cell: rows are 8 units high, columns the video state's
// mouse cell width wide.
void recordPosition(uint16_t x, uint16_t y);
// Forgets the position: both read -1.
void clearPosition();

int16_t mouseRow();
int16_t mouseCol();

}  // namespace pcscreen
