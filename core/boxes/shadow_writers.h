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

// Straight stores, for a strip that lies inside text video memory with snow checking off.
void storeShadowStrip(uint16_t count, Cell cell, uint16_t offset, uint16_t step);

// A strip on a screen that failed that test: straight stores where the strip itself passes it,
// else cell by cell, each access in a retrace of its own when snow checking is on and no cell
// past text video memory touched.
void writeTestedStrip(uint16_t count, Cell cell, uint16_t offset, uint16_t step);

}  // namespace pcscreen
