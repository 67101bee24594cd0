#include "boxes/shadow_writers.h"

#include "boxes/shadow_settings.h"
#include "platform/platform.h"
#include "video/retrace.h"
#include "video/screen_position.h"
#include "video/video_state.h"

namespace pcscreen {

namespace {

// One shadow cell; with snow checking the read and the store each get their own retrace.
inline void writeShadowCell(uint16_t segment, uint16_t offset, Cell cell, bool snow) {
    // Only BIOS data of a screen larger than video memory puts a clamped cell past it.
    if (!insideTextWindow(offset)) {
        return;
    }
    if (static_cast<uint8_t>(cell) == keepScreenChar) {
        const uint8_t onScreen = snow ? readCharInRetrace(segment, offset)
                                      : platform::peekByte(segment, offset);
        cell = static_cast<Cell>((cell & 0xFF00) | onScreen);
    }
    if (snow) {
        storeCellInRetrace(segment, offset, cell);
    } else {
        platform::pokeWord(segment, offset, cell);
    }
}

void writeStrip(uint16_t count, Cell cell, uint16_t offset, uint16_t step) {
    const uint16_t segment = videoState.videoSegment;
    const bool snow = videoState.snowCheck != 0;
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + step)) {
        writeShadowCell(segment, offset, cell, snow);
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
