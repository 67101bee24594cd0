#include "core/boxes/box_cells.h"

#include "core/boxes/box_settings.h"
#include "core/video/cell.h"
#include "core/video/retrace.h"
#include "core/video/screen_position.h"
#include "core/video/video_state.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen {

namespace {

// count cells, each stored in a retrace of its own. Only BIOS data of a screen larger than video
// memory puts a clamped cell past it; such a cell is not stored.
void storeInRetrace(uint16_t segment, uint16_t offset, Cell cell, uint16_t count) {
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + 2)) {
        if (insideTextWindow(offset)) {
            storeCellInRetrace(segment, offset, cell);
        }
    }
}

}  // namespace

void writeCell(CellCursor& at, uint8_t character, uint8_t attribute) {
    const Cell cell = makeCell(character, attribute);
    const uint16_t offset = at.offset;
    at.skip(1);
    if (videoState.snowCheck != 0) {
        storeInRetrace(at.segment, offset, cell, 1);
        return;
    }
    if (insideTextWindow(offset)) {
        platform::pokeWord(at.segment, offset, cell);
    }
}

void writeCellRun(CellCursor& at, uint16_t count, uint8_t character, uint8_t attribute) {
    const Cell cell = makeCell(character, attribute);
    const uint16_t offset = at.offset;
    at.skip(count);
    if (videoState.snowCheck != 0) {
        storeInRetrace(at.segment, offset, cell, count);
        return;
    }
    // One block store when the whole run lies inside video memory, else cell by cell.
    if (static_cast<uint32_t>(offset) + 2u * count <= bios::textWindowLastCell + 2u) {
        platform::storeWords(at.segment, offset, cell, count);
        return;
    }
    CellCursor cells{at.segment, offset};
    for (; count != 0; --count) {
        writeCell(cells, character, attribute);
    }
}

void writeTitleCells(CellCursor& at, const uint8_t* text, uint16_t count, uint8_t attribute) {
    for (uint16_t i = 0; i < count; ++i) {
        writeCell(at, text[i], attribute);
    }
}

}  // namespace pcscreen
