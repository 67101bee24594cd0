// The cell stores of the box engine. Each stores from a current position in video memory and
// advances it by one cell per store; with snow checking every store waits for a retrace.
#pragma once

#include <stdint.h>

namespace pcscreen {

struct CellCursor {
    uint16_t segment;
    uint16_t offset;

    void skip(uint16_t cells) { offset = static_cast<uint16_t>(offset + 2 * cells); }
};

// One cell: a single word store, cheaper than setting up a block store for a frame's corner or
// edge cell.
void writeCell(CellCursor& at, uint8_t character, uint8_t attribute);

// count copies of one cell; one block store when snowCheck is off.
void writeCellRun(CellCursor& at, uint16_t count, uint8_t character, uint8_t attribute);

// The first count characters of a title, each in the attribute.
void writeTitleCells(CellCursor& at, const uint8_t* text, uint16_t count, uint8_t attribute);

}  // namespace pcscreen
