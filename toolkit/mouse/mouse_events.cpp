#include "include/pcscreen/mouse_events.h"

#include "core/mouse/mouse_driver.h"
#include "core/mouse/mouse_position.h"
#include "core/mouse/mouse_state.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen {

namespace {

constexpr ButtonMask buttons[] = {leftButton, rightButton, middleButton};

MouseEvent at(MouseEventKind kind, ButtonMask button, uint16_t x, uint16_t y) {
    recordPosition(x, y);
    return {kind, button, mouseRow(), mouseCol()};
}

void add(MouseTracker& t, const MouseEvent& event) {
    if (t.pendingCount < sizeof t.pending / sizeof t.pending[0]) {
        t.pending[t.pendingCount++] = event;
    }
}

// A release after a press is a click; the second one on the cell within the time a double one.
void addRelease(MouseTracker& t, const MouseEvent& release) {
    add(t, release);
    MouseEvent click = release;
    click.kind = MouseEventKind::click;
    const uint32_t now = readBiosTicks();
    const bool again = t.clickButton == release.button && t.clickRow == release.row &&
                       t.clickColumn == release.column && now - t.clickTicks <= t.doubleClickTicks;
    if (again) {
        click.kind = MouseEventKind::doubleClick;
        t.clickButton = 0;
    } else {
        t.clickButton = release.button;
        t.clickRow = release.row;
        t.clickColumn = release.column;
        t.clickTicks = now;
    }
    add(t, click);
}

struct ButtonData {
    ButtonMask down;  // every button down now
    uint16_t count;   // presses or releases since the last call
    uint16_t x;       // where the last of them happened
    uint16_t y;
};

// Function 5 or 6 for one button; the driver clears the count as it answers.
ButtonData buttonData(uint16_t function, ButtonMask button) {
    platform::Registers r;
    r.ax = function;
    r.bx = driverButton(button);
    platform::callInterrupt(bios::mouseService, r);
    return {r.ax, r.bx, r.cx, r.dx};
}

// The events of one button since the last pass, in the order they happened: presses and
// releases take turns, starting with a release when the button was down at the last pass. The
// driver keeps only the place of the last of each, so every press is put there and every release
// at the last release's place; more than two of each read as two. Returns whether it is down.
bool passOver(MouseTracker& t, ButtonMask button) {
    const ButtonData press = buttonData(bios::int33::pressData, button);
    const ButtonData release = buttonData(bios::int33::releaseData, button);
    uint16_t presses = press.count < 2 ? press.count : 2;
    uint16_t releases = release.count < 2 ? release.count : 2;
    bool down = (t.down & button) != 0;
    while (presses != 0 || releases != 0) {
        if (down && releases != 0) {
            addRelease(t, at(MouseEventKind::release, button, release.x, release.y));
            --releases;
            down = false;
        } else if (!down && presses != 0) {
            add(t, at(MouseEventKind::press, button, press.x, press.y));
            --presses;
            down = true;
        } else {
            // Counts that do not take turns (the driver was reset between): the rest is dropped.
            break;
        }
    }
    return (release.down & button) != 0;
}

// Function 11h, asked once: a driver without the wheel extension leaves AX as it was.
bool driverHasWheel(MouseTracker& t) {
    if (t.wheel < 0) {
        platform::Registers r;
        r.ax = bios::int33::wheelSupport;
        platform::callInterrupt(bios::mouseService, r);
        t.wheel = r.ax == bios::int33::wheelApi && (r.cx & bios::int33::hasWheel) != 0 ? 1 : 0;
    }
    return t.wheel == 1;
}

// The wheel's notches since the driver last answered function 3, where the pointer is now.
void passOverWheel(MouseTracker& t) {
    platform::Registers r;
    r.ax = bios::int33::positionAndButtons;
    platform::callInterrupt(bios::mouseService, r);
    const auto notches = static_cast<int8_t>(r.bh());
    if (notches != 0) {
        MouseEvent turn = at(MouseEventKind::wheel, 0, r.cx, r.dx);
        turn.notches = notches;
        add(t, turn);
    }
}

}  // namespace

MouseEvent nextMouseEvent(MouseTracker& t) {
    if (t.pendingNext < t.pendingCount) {
        return t.pending[t.pendingNext++];
    }
    t.pendingCount = 0;
    t.pendingNext = 0;
    if (mousePresent() == 0) {
        return {};
    }
    ButtonMask down = 0;
    for (const ButtonMask button : buttons) {
        if (passOver(t, button)) {
            down = static_cast<ButtonMask>(down | button);
        }
    }
    t.down = down;
    if (driverHasWheel(t)) {
        passOverWheel(t);
    }
    if (t.pendingCount == 0) {
        return {};
    }
    return t.pending[t.pendingNext++];
}

}  // namespace pcscreen
