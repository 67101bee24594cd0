#include "core/boxes/shadow_writers.h"

#include "core/video/retrace.h"
#include "core/video/screen_position.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen {

namespace {

// Columns of cells and rows of them from the right: a word store a cell.
void storeCellsStepping(uint16_t count, Cell cell, uint16_t offset, uint16_t step) {
    const uint16_t segment = videoState.videoSegment;
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + step)) {
        platform::pokeWord(segment, offset, cell);
    }
}

bool stripTakesStraightStores(uint16_t count, uint16_t offset, uint16_t step) {
    const int32_t stride = step == static_cast<uint16_t>(-2) ? -2 : step;
    const int32_t last = offset + static_cast<int32_t>(count - 1) * stride;
    return videoState.snowCheck == 0 && insideTextWindow(offset) && last >= 0 &&
           last <= bios::textWindowLastCell;
}

// Also the path of a strip that leaves text video memory, which only BIOS data of a screen
// larger than it produces.
void writeStripCellByCell(uint16_t count, Cell cell, uint16_t offset, uint16_t step) {
    const uint16_t segment = videoState.videoSegment;
    const bool snow = videoState.snowCheck != 0;
    const bool keep = static_cast<uint8_t>(cell) == keepScreenChar;
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + step)) {
        if (!insideTextWindow(offset)) {
            continue;
        }
        Cell stored = cell;
        if (keep) {
            const uint8_t character =
                snow ? readCharInRetrace(segment, offset) : platform::peekByte(segment, offset);
            stored = static_cast<Cell>((cell & 0xFF00) | character);
        }
        if (snow) {
            storeCellInRetrace(segment, offset, stored);
        } else {
            platform::pokeWord(segment, offset, stored);
        }
    }
}

}  // namespace

void storeShadowStrip(uint16_t count, Cell cell, uint16_t offset, uint16_t step) {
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

void writeTestedStrip(uint16_t count, Cell cell, uint16_t offset, uint16_t step) {
    if (stripTakesStraightStores(count, offset, step)) {
        storeShadowStrip(count, cell, offset, step);
    } else {
        writeStripCellByCell(count, cell, offset, step);
    }
}

}  // namespace pcscreen
