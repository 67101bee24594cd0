#include "core/mouse/mouse_driver.h"

#include "core/mouse/mouse_state.h"
#include "core/video/video_state.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen {

namespace {

// Shows (visible 1) or hides (0) the driver's cursor through function, unless the library's
// view says it is so already; 0 without a driver.
int16_t setCursorVisible(int16_t visible, uint16_t function) {
    if (mousePresent() == 0) {
        return 0;
    }
    if (mouseState.cursorVisible != visible) {
        platform::Registers r;
        r.ax = function;
        platform::callInterrupt(bios::mouseService, r);
        mouseState.cursorVisible = visible;
    }
    return 1;
}

}  // namespace

MouseState mouseState;

int16_t mousePresent() {
    ensureVideoState();
    MouseState& m = mouseState;
    if (m.tested != -1) {
        return m.present;
    }
    m.tested = 0;
    const uint16_t offset = platform::peekWord(bios::vectorSegment, bios::mouseVectorOffset);
    const uint16_t segment = platform::peekWord(bios::vectorSegment, bios::mouseVectorSegment);
    if (segment == 0 && offset == 0) {
        m.present = 0;
    } else {
        // DOS points unused vectors at an IRET: such a vector leads to no driver.
        m.present = platform::peekByte(segment, offset) == bios::iretOpcode ? 0 : 1;
    }
    return m.present;
}

int16_t resetMouse() {
    if (mousePresent() == 0) {
        return 0;
    }
    platform::Registers r;
    r.ax = bios::int33::reset;
    platform::callInterrupt(bios::mouseService, r);
    mouseState.buttonCount = static_cast<int16_t>(r.bx);
    mouseState.cursorVisible = 0;
    return r.ax == bios::int33::driverInstalled ? 1 : 0;
}

int16_t mouseButtonCount() {
    return mouseState.buttonCount;
}

int16_t showMouseCursor() {
    return setCursorVisible(1, bios::int33::showCursor);
}

int16_t hideMouseCursor() {
    return setCursorVisible(0, bios::int33::hideCursor);
}

int16_t mouseCursorVisible() {
    return mouseState.cursorVisible;
}

}  // namespace pcscreen
