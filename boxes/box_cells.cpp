#include "boxes/box_cells.h"

#include "boxes/box_settings.h"
#include "platform/platform.h"
#include "video/cell.h"
#include "video/retrace.h"
#include "video/screen_position.h"
#include "video/video_state.h"

namespace pcscreen {

namespace {

// Only BIOS data of a screen larger than video memory puts a clamped cell past it: not stored.
inline void storeCell(CellCursor& at, Cell cell, bool snow) {
    if (insideTextWindow(at.offset)) {
        if (snow) {
            storeCellInRetrace(at.segment, at.offset, cell);
        } else {
            platform::pokeWord(at.segment, at.offset, cell);
        }
    }
    at.skip(1);
}

}  // namespace

void writeCellRun(CellCursor& at, uint16_t count, uint8_t character, uint8_t attribute) {
    const Cell cell = makeCell(character, attribute);
    const bool snow = videoState.snowCheck != 0;
    // One block store when the whole run lies inside video memory, else cell by cell.
    if (!snow && static_cast<uint32_t>(at.offset) + 2u * count <= textWindowLastCell + 2u) {
        platform::storeWords(at.segment, at.offset, cell, count);
        at.skip(count);
        return;
    }
    for (; count != 0; --count) {
        storeCell(at, cell, snow);
    }
}

void writeTitleCells(CellCursor& at, uint16_t count) {
    const bool snow = videoState.snowCheck != 0;
    const uint8_t attribute = boxSettings.titleAttribute;
    for (uint16_t i = 0; i < count; ++i) {
        storeCell(at, makeCell(boxSettings.titleText[i], attribute), snow);
    }
}

}  // namespace pcscreen
