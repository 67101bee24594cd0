#include "boxes/shadow_writers.h"

#include "boxes/shadow_settings.h"
#include "platform/bios_data.h"
#include "platform/platform.h"
#include "video/retrace.h"
#include "video/screen_position.h"
#include "video/video_state.h"

namespace pcscreen {

namespace {

// Cell by cell, each access in a retrace of its own when snow checking is on. Also the path of a
// strip that leaves text video memory, which only BIOS data of a screen larger than it produces:
// the cells past it are not touched.
void writeStripCellByCell(uint16_t segment, uint16_t count, Cell cell, uint16_t offset,
                          uint16_t step, bool snow) {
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

// Whether every cell of a strip lies inside text video memory, with no 16-bit wrap on the way.
bool stripInsideTextWindow(uint16_t count, uint16_t offset, uint16_t step) {
    const int32_t stride = step == static_cast<uint16_t>(-2) ? -2 : step;
    const int32_t last = offset + static_cast<int32_t>(count - 1) * stride;
    return insideTextWindow(offset) && last >= 0 && last <= bios::textWindowLastCell;
}

}  // namespace

void writeShadowStrip(uint16_t count, Cell cell, uint16_t offset, uint16_t step) {
    const uint16_t segment = videoState.videoSegment;
    if (videoState.snowCheck != 0 || !stripInsideTextWindow(count, offset, step)) {
        writeStripCellByCell(segment, count, cell, offset, step, videoState.snowCheck != 0);
        return;
    }
    if (static_cast<uint8_t>(cell) == keepScreenChar) {
        // The screen's character stays where it is: only the attribute byte is stored, which
        // leaves the same cell as reading the character and storing the whole word.
        platform::storeAttributes(segment, offset, step, count, static_cast<uint8_t>(cell >> 8));
        return;
    }
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + step)) {
        platform::pokeWord(segment, offset, cell);
    }
}

}  // namespace pcscreen
