#include "core/mouse/mouse_waits.h"

#include "core/keyboard/key_reader.h"
#include "core/mouse/driver_poll.h"
#include "core/mouse/mouse_buttons.h"
#include "core/mouse/mouse_driver.h"
#include "core/mouse/mouse_position.h"

namespace pcscreen {

namespace {

// The key pass of the press and release waits: a key ends the wait and leaves no position.
int16_t keyEndingWait() {
    const int16_t key = readKey().key;
    if (key != 0) {
        clearPosition();
    }
    return key;
}

}  // namespace

int16_t waitWhileButtons(ButtonMask mask) {
    if (mousePresent() != 0) {
        while (testButtons(mask) != 0) {
        }
    }
    return 0;
}

int16_t testButtonsThenPoll(ButtonMask mask) {
    const int16_t result = testButtons(mask);
    static_cast<void>(readKey());
    return result;
}

int16_t waitButtonPress(ButtonMask mask) {
    const int16_t present = mousePresent();
    uint16_t remaining = mouseState.repeatCount;
    if (present != 0) {
        // Forget presses made before the wait began.
        static_cast<void>(pollButtonData(bios::int33::pressData, mask));
    }
    for (;;) {
        if (const int16_t key = keyEndingWait(); key != 0) {
            return key;
        }
        if (present == 0) {
            continue;
        }
        // Matching polls run back to back; a miss goes back to the keyboard but keeps the count.
        for (MousePoll poll = pollButtonData(bios::int33::pressData, mask); poll.buttons == mask;
             poll = pollButtonData(bios::int33::pressData, mask)) {
            remaining = static_cast<uint16_t>(remaining - 1);
            if (remaining == 0) {
                recordPosition(poll.x, poll.y);
                return 0;
            }
        }
    }
}

int16_t waitButtonRelease(ButtonMask mask) {
    const int16_t present = mousePresent();
    for (;;) {
        if (const int16_t key = keyEndingWait(); key != 0) {
            return key;
        }
        if (present == 0) {
            continue;
        }
        const MousePoll poll = pollButtonData(bios::int33::releaseData, mask);
        if (poll.buttons == mask) {
            recordPosition(poll.x, poll.y);
            return mouseState.lastRow;
        }
    }
}

}  // namespace pcscreen
