#include "core/keyboard/idle_handler.h"

#include "core/keyboard/saved_cursor.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen {

IdleHandler setIdleHandler(uint16_t timeoutTicks, IdleHandler handler, int16_t replacementKey) {
    KeyDriverState& s = keyDriverState;
    s.idleKey = replacementKey;
    s.idleTimeout = timeoutTicks;
    s.idleHandler = handler;
    s.idleEnabled = handler != nullptr ? 1 : 0;
    return handler;
}

// The timer interrupt may carry into the high word between the two reads: take the low word
// only while the high word reads the same before and after it. No interrupt masking needed.
uint32_t readBiosTicks() {
    for (;;) {
        const uint16_t high = platform::peekWord(bios::dataSegment, bios::timerTicksHigh);
        const uint16_t low = platform::peekWord(bios::dataSegment, bios::timerTicksLow);
        if (platform::peekWord(bios::dataSegment, bios::timerTicksHigh) == high) {
            return (static_cast<uint32_t>(high) << 16) | low;
        }
    }
}

namespace {

// Across the midnight reset a later count is the smaller one.
uint32_t ticksSince(uint32_t start, uint32_t now) {
    return now >= start ? now - start : now + (bios::timerTicksPerDay - start);
}

}  // namespace

int16_t idleStep(int16_t key) {
    KeyDriverState& s = keyDriverState;
    if (s.idleEnabled == 0 || s.idleHandler == nullptr) {
        s.idleRan = 0;
        return key;
    }
    if (s.idleTimeout != 0) {
        if (s.idleTimerStarted == 0) {
            s.idleStart = readBiosTicks();
            s.idleTimerStarted = 1;
        }
        if (ticksSince(s.idleStart, readBiosTicks()) < s.idleTimeout) {
            s.idleRan = 0;
            return key;
        }
    }
    const int16_t wasEnabled = s.idleEnabled;
    s.idleEnabled = 0;  // a readKey inside the handler must not run it again
    s.idleTimerStarted = 0;
    const SavedCursor cursor = saveCursor();
    const int16_t verdict = s.idleHandler();
    restoreCursor(cursor);
    s.idleEnabled = wasEnabled;
    s.idleRan = 1;
    return verdict == 1 ? key : s.idleKey;
}

}  // namespace pcscreen
