/*
 * Places the cursor through the BIOS on the active page, which ensureVideoState must have set up
 * first.
 */
#include "core/video/cursor.h"

#include "core/video/video_state.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen {

void setCursor(int16_t row, int16_t column) {
    ensureVideoState();
    platform::Registers r;
    r.ax = platform::makeWord(bios::int10::setCursorPosition, 0);
    r.bx = static_cast<uint16_t>(static_cast<uint8_t>(videoState.activePage) << 8);
    // Row and column are cut to their low bytes: 256 becomes 0.
    r.dx = platform::makeWord(static_cast<uint8_t>(row), static_cast<uint8_t>(column));
    platform::callInterrupt(bios::videoService, r);
}

}  // namespace pcscreen
