#include "core/boxes/box_settings.h"
#include "core/video/video_state.h"
#include "include/pcscreen/cursor_shape.h"
#include "include/pcscreen/pcscreen.h"
#include "include/pcscreen/popups.h"
#include "platform/bios_data.h"
#include "platform/platform.h"
#include "toolkit/regions/screen_cells.h"

namespace pcscreen {

namespace {

// The rectangle a popup saves, in the order saveRegion cuts it.
ScreenRect savedRect(const Popup& p) {
    return {static_cast<int16_t>(p.top - 1), static_cast<int16_t>(p.left - 2),
            static_cast<int16_t>(p.bottom + 1), static_cast<int16_t>(p.right + 2)};
}

void readCursor(Popup& p) {
    platform::Registers r;
    r.ax = platform::makeWord(bios::int10::readCursorPosition, 0);
    r.bx = platform::makeWord(static_cast<uint8_t>(videoState.activePage), 0);
    platform::callInterrupt(bios::videoService, r);
    p.cursorShapeWord = r.cx;
    p.cursorPosition = r.dx;
}

void putCursorBack(const Popup& p) {
    platform::Registers shape;
    shape.ax = platform::makeWord(bios::int10::setCursorShape, 0);
    shape.cx = p.cursorShapeWord;
    platform::callInterrupt(bios::videoService, shape);
    setCursor(static_cast<int16_t>(p.cursorPosition >> 8),
              static_cast<int16_t>(p.cursorPosition & 0xFF));
}

}  // namespace

uint16_t popupCells(int16_t top, int16_t left, int16_t bottom, int16_t right) {
    return regionCells(static_cast<int16_t>(top - 1), static_cast<int16_t>(left - 2),
                       static_cast<int16_t>(bottom + 1), static_cast<int16_t>(right + 2));
}

int16_t openPopup(Popup& p) {
    const ScreenRect s = savedRect(p);
    if (p.open || saveRegion(s.top, s.left, s.bottom, s.right, p.buffer, p.bufferCells) == 0) {
        return 0;
    }
    p.open = true;
    readCursor(p);
    setCursorShape(CursorShape::hidden);
    const MousePointerHidden hidden;
    const BoxSettings before = boxSettings;
    setBoxTitle(p.title != nullptr ? p.title : "", 1, p.attribute);
    drawBox(p.top, p.left, p.bottom, p.right, nullptr, p.attribute);
    boxSettings = before;
    const ScreenRect box = toolkit::cutToScreen(p.top, p.left, p.bottom, p.right);
    if (box.bottom - box.top > 1 && box.right - box.left > 1) {
        scrollRegionUp(static_cast<int16_t>(box.top + 1), static_cast<int16_t>(box.left + 1),
                       static_cast<int16_t>(box.bottom - 1), static_cast<int16_t>(box.right - 1), 0,
                       p.attribute);
    }
    return 1;
}

void closePopup(Popup& p) {
    if (!p.open) {
        return;
    }
    const ScreenRect s = savedRect(p);
    restoreRegion(s.top, s.left, s.bottom, s.right, p.buffer, p.bufferCells);
    putCursorBack(p);
    p.open = false;
}

}  // namespace pcscreen
