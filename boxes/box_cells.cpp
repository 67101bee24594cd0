#include "boxes/box_cells.h"

#include "boxes/box_settings.h"
#include "platform/platform.h"
#include "video/cell.h"
#include "video/retrace.h"
#include "video/video_state.h"

namespace pcscreen {

namespace {

inline void storeCell(CellCursor& at, Cell cell, bool snow) {
    if (snow) {
        storeCellInRetrace(at.segment, at.offset, cell);
    } else {
        platform::pokeWord(at.segment, at.offset, cell);
    }
    at.skip(1);
}

}  // namespace

void writeCellRun(CellCursor& at, uint16_t count, uint8_t character, uint8_t attribute) {
    const Cell cell = makeCell(character, attribute);
    if (videoState.snowCheck == 0) {
        platform::storeWords(at.segment, at.offset, cell, count);
        at.skip(count);
        return;
    }
    for (; count != 0; --count) {
        storeCell(at, cell, true);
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
