// The driver's answers that the button tests and waits poll for.
#pragma once

#include <stdint.h>

#include "core/mouse/mouse_state.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen {

struct MousePoll {
    ButtonMask buttons;  // held down now
    uint16_t x;
    uint16_t y;
};

// Function 3: the buttons down (BL: a driver with a wheel puts its movement in BH) and the
// pointer's position.
inline MousePoll pollMouse() {
    platform::Registers r;
    r.ax = bios::int33::positionAndButtons;
    platform::callInterrupt(bios::mouseService, r);
    return {r.bl(), r.cx, r.dx};
}

// Function 5 or 6 for the button of a mask: the buttons down now and where that button was last
// pressed or released. The driver clears that button's count as it answers.
inline MousePoll pollButtonData(uint16_t function, ButtonMask mask) {
    platform::Registers r;
    r.ax = function;
    r.bx = driverButton(mask);
    platform::callInterrupt(bios::mouseService, r);
    return {r.ax, r.cx, r.dx};
}

}  // namespace pcscreen
