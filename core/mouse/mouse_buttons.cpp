/*
 * Answers button questions from immediate driver polls, made only after mousePresent, which also
 * readies the video state that recordPosition divides by. A successful test leaves its position in
 * mouseState; a failed one with a driver present keeps the older position.
 */
#include "core/mouse/mouse_buttons.h"

#include "core/mouse/driver_poll.h"
#include "core/mouse/mouse_driver.h"
#include "core/mouse/mouse_position.h"

namespace pcscreen {

namespace {

constexpr int16_t queryOnly = -2;

}  // namespace

int16_t testButtons(ButtonMask mask) {
    if (mousePresent() == 0) {
        clearPosition();
        return 0;
    }
    uint16_t remaining = mouseState.repeatCount;
    MousePoll poll;
    do {
        poll = pollMouse();
        // Equality, not overlap: with mask 1, left and right held together read 3 and fail.
        if (poll.buttons != mask) {
            return 0;
        }
        // Decrementing before the test makes a count of 0 wrap to 65535 and run 65536 polls.
        remaining = static_cast<uint16_t>(remaining - 1);
    } while (remaining != 0);
    recordPosition(poll.x, poll.y);
    return 1;
}

int16_t buttonsReleased(ButtonMask mask) {
    if (mousePresent() == 0) {
        return 0;
    }
    const MousePoll poll = pollMouse();
    if ((poll.buttons & mask) != 0) {
        return 0;
    }
    recordPosition(poll.x, poll.y);
    return 1;
}

int16_t anyButtonDown() {
    if (mousePresent() == 0) {
        clearPosition();
        return 0;
    }
    const MousePoll poll = pollMouse();
    if (poll.buttons == 0) {
        return 0;
    }
    recordPosition(poll.x, poll.y);
    return static_cast<int16_t>(poll.buttons);
}

int16_t setMouseRepeat(int16_t count) {
    const uint16_t old = mouseState.repeatCount;
    if (count != queryOnly) {
        mouseState.repeatCount = static_cast<uint16_t>(count);
    }
    return static_cast<int16_t>(old);
}

}  // namespace pcscreen
