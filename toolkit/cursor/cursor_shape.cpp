/*
 * Sets the text cursor through the video BIOS and reads its shape back from the BIOS data area,
 * both by start and end scan line. The reader sorts whatever lines it finds into four shapes, so a
 * cursor set elsewhere still gets the nearest one.
 */
#include "include/pcscreen/cursor_shape.h"

#include "core/video/video_state.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen {

namespace {

// MDA and EGA draw in their own 14 lines; the VGA and MCGA BIOSes scale CGA shapes of 8.
uint8_t scanLines() {
    const int16_t a = videoState.adapterType;
    return a == adapter::mda || a == adapter::ega ? 14 : 8;
}

}  // namespace

void setCursorShape(CursorShape shape) {
    ensureVideoState();
    // With 14 lines the last is 13, so underline is 12 to 13 and half 7 to 13; with 8 they are 6
    // to 7 and 4 to 7.
    const uint8_t last = static_cast<uint8_t>(scanLines() - 1);
    uint8_t start = 0;
    switch (shape) {
    case CursorShape::hidden:
        start = bios::cursorHiddenBit;
        break;
    case CursorShape::underline:
        start = static_cast<uint8_t>(last - 1);
        break;
    case CursorShape::half:
        start = static_cast<uint8_t>(scanLines() / 2);
        break;
    case CursorShape::block:
        start = 0;
        break;
    }
    platform::Registers r;
    r.ax = platform::makeWord(bios::int10::setCursorShape, 0);
    r.cx = platform::makeWord(start, last);
    platform::callInterrupt(bios::videoService, r);
}

CursorShape cursorShape() {
    ensureVideoState();
    const uint16_t word = platform::peekWord(bios::dataSegment, bios::cursorShape);
    const uint8_t start = static_cast<uint8_t>(word >> 8);
    const uint8_t end = static_cast<uint8_t>(word & 0x1F);
    if ((start & bios::cursorHiddenBit) != 0 || (start & 0x1F) > end) {
        return CursorShape::hidden;
    }
    // An end line below 8 means an 8-line shape even on a 14-line adapter: 6 to 7 gives 24 >= 24,
    // an underline.
    const uint8_t lines = end < 8 ? 8 : scanLines();
    const uint8_t top = static_cast<uint8_t>(start & 0x1F);
    if (top * 4 >= lines * 3) {
        return CursorShape::underline;
    }
    if (top * 4 >= lines) {
        return CursorShape::half;
    }
    return CursorShape::block;
}

}  // namespace pcscreen
