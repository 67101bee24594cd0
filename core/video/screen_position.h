// Where the writers may store: the cell offset of a row and column, the last cell they may
// touch, and the attribute a negative colour stands for.
#pragma once

#include <stdint.h>

#include "core/video/video_state.h"
#include "platform/bios_data.h"

namespace pcscreen {

// Whether a cell lies inside text video memory. Writers that trust clamped coordinates need it
// too: BIOS data can describe a screen larger than video memory.
inline bool insideTextWindow(uint16_t offset) {
    return offset <= bios::textWindowLastCell;
}

// The end-of-screen bound of every writer. lastCellOffset comes from the BIOS data area and can
// lie past text video memory (a 256-row screen counts 0 rows, which puts it at pageOffset - 2,
// FFFEh on page 0), so the bound never goes past the text window.
inline uint16_t writableEnd() {
    const uint16_t last = videoState.lastCellOffset;
    return last < bios::textWindowLastCell ? last : bios::textWindowLastCell;
}

// Cells from offset up to and including end; 0 when offset lies beyond it. The distance is
// halved unsigned: a shift, where the promoted int would take a signed division.
inline uint16_t cellsUpTo(uint16_t offset, uint16_t end) {
    return offset > end ? 0 : static_cast<uint16_t>(static_cast<uint16_t>(end - offset) / 2u + 1u);
}

// Offset of (row, column) in videoSegment for a row the table holds, as a row cut to the screen
// is: one table look-up plus twice the column, wrapping at 16 bits.
inline uint16_t offsetOnScreen(int row, int column) {
    return static_cast<uint16_t>(videoState.RowOffsetTable[row] + 2 * column);
}

// The same for any row: the table has rows 0-255 only; a row outside them has no cell and the
// writers write nothing for it.
inline bool cellOffset(int16_t row, int16_t column, uint16_t& offset) {
    if (row < 0 || row >= static_cast<int16_t>(rowTableSize)) {
        return false;
    }
    offset = offsetOnScreen(row, column);
    return true;
}

// The attribute byte of a colour argument: its low byte, or standardAttribute's when negative.
inline uint8_t attributeOrStandard(int16_t attribute) {
    return static_cast<uint8_t>(attribute >= 0 ? attribute : videoState.standardAttribute);
}

}  // namespace pcscreen
