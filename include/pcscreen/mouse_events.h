// Mouse events, worked out from the driver's button state pass by pass: a press, a release, a
// click (a release after a press of the same button) and a double click (a second click of the
// button on the same cell within the double-click time, by the BIOS tick count), each with the
// cell it happened on. A press and release that both fell between two passes still give their
// press, release and click, from the driver's press and release counts (INT 33h functions 5 and
// 6). Where the driver has the wheel extension of INT 33h (function 11h says so; DOSBox's has
// none) a turn of the wheel is an event too, with its notches and the pointer's cell. Lists,
// fields and popups take these events; an application's loop asks for them between two passes
// of readKeyPass. Freestanding, as <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

#include "pcscreen/pcscreen.h"

namespace pcscreen {

enum class MouseEventKind : uint8_t { none, press, release, click, doubleClick, wheel };

struct MouseEvent {
    MouseEventKind kind = MouseEventKind::none;
    ButtonMask button = 0;  // the one button it is of: leftButton, rightButton or middleButton
    int16_t row = -1;       // the cell, zero-based
    int16_t column = -1;
    int16_t notches = 0;  // of a wheel event: positive toward the user (down a list), else away
};

// The tracker's state: the caller keeps one for the program's life (or a screen's). Plain data,
// with the double-click time its one setting.
struct MouseTracker {
    uint16_t doubleClickTicks = 9;  // about half a second at 18.2 ticks a second
    ButtonMask down = 0;            // the buttons down as the last pass found them
    // The last click, for telling a double click.
    ButtonMask clickButton = 0;
    int16_t clickRow = -1;
    int16_t clickColumn = -1;
    uint32_t clickTicks = 0;
    int8_t wheel = -1;  // whether the driver has a wheel: -1 until it is asked, then 0 or 1
    // Events of the last pass not yet handed out, oldest first.
    MouseEvent pending[16] = {};
    uint8_t pendingCount = 0;
    uint8_t pendingNext = 0;
};

// The next event: one from the last pass over the driver while any is left, else from a new
// pass; kind none when nothing happened, or without a driver. A pass reads the wheel through
// function 3, whose movement another caller of it (the core's button tests) takes instead.
MouseEvent nextMouseEvent(MouseTracker& tracker);

}  // namespace pcscreen
