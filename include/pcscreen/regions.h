// Rectangles of screen cells: saved into a buffer of the caller's and put back, scrolled, read.
// A popup saves what it covers and puts it back when it closes; a list scrolls its rows.
//
// Rectangles are given as the rows and columns of their corners, both inclusive, and are cut to
// the screen as boxes are (see drawBox): each value clamped onto it, then each pair put in
// order. A cell is a word, the character in its low byte and the attribute in its high byte, as
// video memory holds it. Every routine hides the mouse pointer around its reads and writes, so
// that the cell under the pointer is read and written, never the pointer's own; with snow
// checking on (setSnowCheck) each access waits for a retrace. Freestanding, as
// <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

namespace pcscreen {

using ScreenCell = uint16_t;

// The cells the rectangle covers once cut to the screen: the size of buffer that saveRegion
// needs, in cells. A screen holds at most 16,384 cells, so the count always fits.
uint16_t regionCells(int16_t top, int16_t left, int16_t bottom, int16_t right);

// Copies the rectangle's cells, row by row, into buffer, which holds bufferCells cells; returns
// the cells copied, or 0 (and copies nothing) when the buffer is smaller than regionCells.
uint16_t saveRegion(int16_t top, int16_t left, int16_t bottom, int16_t right, ScreenCell* buffer,
                    uint16_t bufferCells);

// Puts back the cells that saveRegion copied from the same rectangle, on a screen of the same
// size; returns the cells written, or 0 (and writes nothing) when the buffer is smaller than
// regionCells.
uint16_t restoreRegion(int16_t top, int16_t left, int16_t bottom, int16_t right,
                       const ScreenCell* buffer, uint16_t bufferCells);

// Moves the rectangle's rows up (scrollRegionUp) or down by rows, filling the rows that come
// free with spaces in attribute (negative: the standard attribute). 0 rows, or more than the
// rectangle is high, clears it, as the video BIOS's scroll does.
void scrollRegionUp(int16_t top, int16_t left, int16_t bottom, int16_t right, uint16_t rows,
                    int16_t attribute);
void scrollRegionDown(int16_t top, int16_t left, int16_t bottom, int16_t right, uint16_t rows,
                      int16_t attribute);

// The cell at (row, column); 0 for a position off the screen.
ScreenCell readCell(int16_t row, int16_t column);

}  // namespace pcscreen
