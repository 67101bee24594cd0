/*
 * Gives the parsed key steps to the machine one poll at a time. startFeeding() checks the whole
 * step list and rewinds to its start; after that each feedPoll() does at most one small thing,
 * chosen by the state the earlier polls left here. Keys go into the BIOS keyboard ring, modifiers
 * into the BIOS shift flags and waits into the BIOS tick count.
 */
#include "dos/runner/key_feeder.h"

#include <pcscreen/pcscreen.h>

#include "dos/runner/key_steps.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen::dos {

namespace {

bool feeding = false;
uint16_t stepsSegment = 0;
uint16_t stepsOffset = 0;
uint16_t next = 0;
uint8_t modifiers = 0;
// The shift flags for pendingWord are already set; the word itself is stuffed at the next poll
// that finds the ring empty.
bool keyPending = false;
uint16_t pendingWord = 0;
uint32_t waitTicks = 0;
bool settling = false;  // a key was stuffed: one poll before the next step

uint8_t byteAt(uint16_t at) {
    return platform::peekByte(stepsSegment, static_cast<uint16_t>(stepsOffset + at));
}

uint16_t wordAt(uint16_t at) {
    return platform::makeWord(byteAt(static_cast<uint16_t>(at + 1)), byteAt(at));
}

// Low word first: the bytes 2C 01 00 00 give 300. The high word is widened before the shift, as a
// 16-bit int would lose it.
uint32_t doubleWordAt(uint16_t at) {
    return static_cast<uint32_t>(wordAt(at)) | static_cast<uint32_t>(wordAt(at + 2)) << 16;
}

bool keyWaiting() {
    return platform::peekWord(bios::dataSegment, bios::keyBufferHead) !=
           platform::peekWord(bios::dataSegment, bios::keyBufferTail);
}

void setShiftFlags(uint8_t flags) {
    platform::pokeByte(bios::dataSegment, bios::shiftFlags, flags);
}

// Interrupts are off so that nothing they run sees one half of the count new and the other old.
void passTick() {
    const uint32_t ticks = readBiosTicks() + 1;
    platform::disableInterrupts();
    platform::pokeWord(bios::dataSegment, bios::timerTicksLow, static_cast<uint16_t>(ticks));
    platform::pokeWord(bios::dataSegment, bios::timerTicksHigh, static_cast<uint16_t>(ticks >> 16));
    platform::enableInterrupts();
}

bool atEnd() {
    return static_cast<KeyStepKind>(byteAt(next)) == KeyStepKind::end;
}

}  // namespace

// Walks the steps without playing them and accepts them only if an end step opens within size.
// feedPoll() relies on this, as it reads at next without a bounds check.
bool startFeeding(uint16_t segment, uint16_t offset, uint16_t size, uint8_t modifierFlags) {
    stepsSegment = segment;
    stepsOffset = offset;
    for (uint16_t at = 0; at < size;) {
        switch (static_cast<KeyStepKind>(byteAt(at))) {
        case KeyStepKind::end:
            feeding = true;
            next = 0;
            modifiers = modifierFlags;
            return true;
        case KeyStepKind::key:
            at = static_cast<uint16_t>(at + 4);
            break;
        case KeyStepKind::wait:
            at = static_cast<uint16_t>(at + 5);
            break;
        default:
            return false;
        }
    }
    return false;
}

bool feedingFinished() {
    return !feeding || (atEnd() && !keyPending && !settling && waitTicks == 0 && !keyWaiting());
}

void feedPoll() {
    if (!feeding || keyWaiting()) {
        return;
    }
    if (settling) {
        // DOS console input takes an extended key in two calls, the ring empty between them.
        settling = false;
        return;
    }
    if (waitTicks != 0) {
        passTick();
        --waitTicks;
        return;
    }
    if (keyPending) {
        stuffWord(pendingWord);
        keyPending = false;
        settling = true;
        return;
    }
    const uint8_t flags = platform::peekByte(bios::dataSegment, bios::shiftFlags);
    // The last key's modifiers are released before each new step, the end included, while the lock
    // bits stay.
    const auto locks = static_cast<uint8_t>(flags & ~modifiers);
    setShiftFlags(locks);
    if (atEnd()) {
        return;
    }
    switch (static_cast<KeyStepKind>(byteAt(next))) {
    case KeyStepKind::key: {
        const uint16_t word = wordAt(static_cast<uint16_t>(next + 1));
        const uint8_t held = byteAt(static_cast<uint16_t>(next + 3));
        next = static_cast<uint16_t>(next + 4);
        setShiftFlags(static_cast<uint8_t>(locks | held));
        // Compares with the flags as they were before the release. With modifiers 0Fh and flags
        // 42h, a key held with 02h is stuffed at once; one held with 04h sets the flags to 44h and
        // waits a poll.
        if ((flags & modifiers) == held) {
            stuffWord(word);
            settling = true;
        } else {
            keyPending = true;
            pendingWord = word;
        }
        break;
    }
    case KeyStepKind::wait:
        waitTicks = doubleWordAt(static_cast<uint16_t>(next + 1));
        next = static_cast<uint16_t>(next + 5);
        break;
    default:
        break;
    }
}

}  // namespace pcscreen::dos
