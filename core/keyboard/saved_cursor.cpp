/*
 * Saves and restores the cursor position together with its display page, through BIOS video calls.
 */
#include "core/keyboard/saved_cursor.h"

#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen {

SavedCursor saveCursor() {
    platform::Registers mode;
    mode.ax = platform::makeWord(bios::int10::getVideoMode, 0);
    platform::callInterrupt(bios::videoService, mode);
    platform::Registers position;
    position.ax = platform::makeWord(bios::int10::readCursorPosition, 0);
    // The mode call has to come first: its BH names the active page whose cursor is read here.
    position.bx = platform::makeWord(mode.bh(), 0);
    platform::callInterrupt(bios::videoService, position);
    return {mode.bh(), position.dh(), position.dl()};
}

void restoreCursor(const SavedCursor& cursor) {
    platform::Registers r;
    r.ax = platform::makeWord(bios::int10::setCursorPosition, 0);
    // Uses the saved page even if another has become active since.
    r.bx = platform::makeWord(cursor.page, 0);
    r.dx = platform::makeWord(cursor.row, cursor.column);
    platform::callInterrupt(bios::videoService, r);
}

}  // namespace pcscreen
