#include "boxes/shadow_writers.h"

#include "boxes/shadow_settings.h"
#include "platform/platform.h"
#include "video/retrace.h"
#include "video/video_state.h"

namespace pcscreen {

namespace {

// With snow checking the read and the store of a cell each get their own retrace.
void writeStripInRetrace(uint16_t segment, uint16_t count, Cell cell, uint16_t offset,
                         uint16_t step) {
    const bool keep = static_cast<uint8_t>(cell) == keepScreenChar;
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + step)) {
        Cell stored = cell;
        if (keep) {
            stored = static_cast<Cell>((cell & 0xFF00) | readCharInRetrace(segment, offset));
        }
        storeCellInRetrace(segment, offset, stored);
    }
}

void writeStrip(uint16_t count, Cell cell, uint16_t offset, uint16_t step) {
    const uint16_t segment = videoState.videoSegment;
    if (videoState.snowCheck != 0) {
        writeStripInRetrace(segment, count, cell, offset, step);
        return;
    }
    if (static_cast<uint8_t>(cell) == keepScreenChar) {
        // The screen's character stays where it is: only the attribute byte is stored, which
        // leaves the same cell as reading the character and storing the whole word.
        const uint8_t attribute = static_cast<uint8_t>(cell >> 8);
        offset = static_cast<uint16_t>(offset + 1);
        // Four stores a pass share the count and the loop's branch; a build for size keeps the
        // plain loop.
#pragma GCC unroll 4
        for (; count != 0; --count, offset = static_cast<uint16_t>(offset + step)) {
            platform::pokeByte(segment, offset, attribute);
        }
        return;
    }
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + step)) {
        platform::pokeWord(segment, offset, cell);
    }
}

}  // namespace

void writeShadowRow(uint16_t count, Cell cell, uint16_t offset, RowDirection direction) {
    writeStrip(count, cell, offset,
               direction == RowDirection::leftToRight ? uint16_t{2} : static_cast<uint16_t>(-2));
}

void writeShadowColumn(uint16_t count, Cell cell, uint16_t offset) {
    writeStrip(count, cell, offset, videoState.rowBytes);
}

}  // namespace pcscreen
