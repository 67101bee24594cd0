// The last mouse position, in text rows and columns; mouseRow and mouseCol, which read it, are
// declared in the public header.
#pragma once

#include <stdint.h>

#include "include/pcscreen/pcscreen.h"

namespace pcscreen {

// Records the driver's coordinates as a cell: rows are 8 units high, columns the video state's
// mouse cell width wide.
void recordPosition(uint16_t x, uint16_t y);
// Forgets the position: both read -1.
void clearPosition();

}  // namespace pcscreen
