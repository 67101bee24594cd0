// The strip writers of the shadow engine: each writes count (at least 1) cells into text video
// memory, starting at offset, the offset moving step bytes after each: 2 or 0FFFEh (right to
// left) along a row, the row's bytes down a column. A cell whose character is FFh takes the
// character already on the screen.
#pragma once

#include <stdint.h>

#include "core/boxes/shadow_settings.h"
#include "core/video/cell.h"
#include "core/video/video_state.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen {

// Whether every strip cut to the screen may be stored straight, with no test of its own: snow
// checking is off and every cell of the screen lies inside text video memory, with no 16-bit
// wrap on the way. Needs an initialised videoState.
inline bool screenTakesStraightStrips() {
    if (videoState.snowCheck != 0) {
        return false;
    }
    // In 32 bits, so that a row table wrapping at 16 bits fails the test.
    const uint32_t last =
        videoState.RowOffsetTable[0] +
        static_cast<uint32_t>(static_cast<uint16_t>(videoState.maxRow)) * videoState.rowBytes +
        2u * static_cast<uint16_t>(videoState.maxCol);
    return last <= bios::textWindowLastCell;
}

// A strip on a screen that failed that test: straight stores where the strip itself passes it,
// else cell by cell, each access in a retrace of its own when snow checking is on and no cell
// past text video memory touched. Out of line, so that the strip loop holds no values across
// a call on this path.
void writeTestedStrip(uint16_t count, Cell cell, uint16_t offset, uint16_t step);

// Columns of cells and rows of them from the right: a word store a cell. Out of line, so that
// the strip loop keeps nothing across the observer's call in it.
void storeCellsStepping(uint16_t count, Cell cell, uint16_t offset, uint16_t step);

// Straight stores, inline in the strip loop (and in writeTestedStrip).
[[gnu::always_inline]] inline void storeShadowStrip(uint16_t count, Cell cell, uint16_t offset,
                                                    uint16_t step) {
    const uint16_t segment = videoState.videoSegment;
    if (static_cast<uint8_t>(cell) == keepScreenChar) {
        // The screen's character stays where it is: only the attribute byte is stored, which
        // leaves the same cell as reading the character and storing the whole word.
        platform::storeAttributes(segment, offset, step, count, static_cast<uint8_t>(cell >> 8));
        return;
    }
    if (step == 2) {
        // A row from left to right: one block store.
        platform::storeWords(segment, offset, cell, count);
        return;
    }
    storeCellsStepping(count, cell, offset, step);
}

}  // namespace pcscreen
