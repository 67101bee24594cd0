// Cells of video memory read or written at a row and column of a rectangle already cut to the
// screen, with the retrace wait when snow checking is on.
#pragma once

#include <stdint.h>

#include "core/boxes/screen_rect.h"

namespace pcscreen::toolkit {

// The word of the cell; 0 for a cell that BIOS data place past text video memory.
uint16_t peekScreenCell(int16_t row, int16_t column);

// Stores the word through the box engine's cell store.
void pokeScreenCell(int16_t row, int16_t column, uint16_t cell);

// count cells of a row from left on: one store where snow checking is off and every cell lies in
// the text window, else each as writeCell stores it (in the retrace, or not past the window).
void pokeScreenRow(int16_t row, int16_t left, const uint16_t* cells, uint16_t count);

// The rectangle cut to the screen, and its cell count.
ScreenRect cutToScreen(int16_t top, int16_t left, int16_t bottom, int16_t right);
uint16_t cellsOf(const ScreenRect& rect);

}  // namespace pcscreen::toolkit
