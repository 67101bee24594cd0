/*
 * Reads the text cursor's page, row and column through the video BIOS and puts it back there
 * later; its shape is not kept.
 */
#include "keyboard/saved_cursor.h"

#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen {

SavedCursor saveCursor() {
    platform::Registers r;
    r.ax = platform::makeWord(bios::int10::getVideoMode, 0);
    platform::callInterrupt(bios::videoService, r);
    // Kept before r is cleared, since the position is asked for by page.
    const uint8_t page = r.bh();
    r = {};
    r.ax = platform::makeWord(bios::int10::readCursorPosition, 0);
    r.bx = platform::makeWord(page, 0);
    platform::callInterrupt(bios::videoService, r);
    return {page, r.dh(), r.dl()};
}

void restoreCursor(const SavedCursor& cursor) {
    platform::Registers r;
    r.ax = platform::makeWord(bios::int10::setCursorPosition, 0);
    // The page saved, even if another is active by now; this does not switch pages.
    r.bx = platform::makeWord(cursor.page, 0);
    r.dx = platform::makeWord(cursor.row, cursor.column);
    platform::callInterrupt(bios::videoService, r);
}

}  // namespace pcscreen
