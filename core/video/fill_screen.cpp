/*
 * Fills the active page with one repeated cell, or with a repeated text of two or more characters
 * through writeRepeated. The single cell goes out as one block store, or cell by cell in retrace
 * when the snow check is on.
 */
#include "core/video/fill_screen.h"

#include "core/video/cell.h"
#include "core/video/repeated_writer.h"
#include "core/video/retrace.h"
#include "core/video/screen_position.h"
#include "core/video/video_state.h"
#include "platform/platform.h"

namespace pcscreen {

void fillScreen(int16_t attribute, const char* text) {
    ensureVideoState();
    const VideoState& v = videoState;
    if (attribute == -2) {
        attribute = v.standardAttribute;
    }
    uint8_t character = static_cast<uint8_t>(v.fillChar);
    if (text != nullptr && text[0] != 0) {
        if (text[1] != 0) {
            // Half the cell count is enough copies even for two characters: 2000 cells take 1000.
            // Longer texts are cut at the screen's end.
            writeRepeated(0, 0, text, static_cast<int16_t>(v.cellCount / 2u), attribute);
            return;
        }
        character = static_cast<uint8_t>(text[0]);
    }

    const Cell cell = makeCell(character, static_cast<uint8_t>(attribute));
    // cellCount cells end at lastCellOffset; the bound only differs when that lies past the
    // text window.
    uint16_t count = cellsUpTo(v.pageOffset, writableEnd());
    if (count > v.cellCount) {
        count = v.cellCount;
    }
    if (v.snowCheck == 0) {
        platform::storeWords(v.videoSegment, v.pageOffset, cell, count);
        return;
    }
    uint16_t offset = v.pageOffset;
    // Each cell takes two bytes.
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + 2)) {
        storeCellInRetrace(v.videoSegment, offset, cell);
    }
}

}  // namespace pcscreen
