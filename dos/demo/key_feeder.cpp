/*
 * Types a key script into the BIOS keyboard buffer, one small step at each poll that finds the
 * buffer empty. startFeeding checks the records and keeps a pointer to them, so the caller's bytes
 * must outlive the run. feedKeyboardPoll then works through them with the static state below,
 * finishing a settling poll, a wait or a pending key before it reads the next record.
 */
#include "dos/demo/key_feeder.h"

#include <pcscreen/pcscreen.h>

#include "dos/runner/key_steps.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen::dos {

namespace {

const uint8_t* stepBytes = nullptr;
uint16_t next = 0;
uint8_t modifiers = 0;
bool keyPending = false;
uint16_t pendingWord = 0;
uint32_t waitTicks = 0;
bool settling = false;  // a key was stuffed: one poll before the next step

// Low byte first: bytes 34 12 give 0x1234.
uint16_t wordAt(uint16_t at) {
    return platform::makeWord(stepBytes[at + 1], stepBytes[at]);
}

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

// Writes both halves with interrupts off, so that no interrupt handler sees a new low word beside
// an old high one, as when 0x0000FFFF becomes 0x00010000.
void passTick() {
    const uint32_t ticks = readBiosTicks() + 1;
    platform::disableInterrupts();
    platform::pokeWord(bios::dataSegment, bios::timerTicksLow, static_cast<uint16_t>(ticks));
    platform::pokeWord(bios::dataSegment, bios::timerTicksHigh, static_cast<uint16_t>(ticks >> 16));
    platform::enableInterrupts();
}

bool atEnd() {
    return static_cast<KeyStepKind>(stepBytes[next]) == KeyStepKind::end;
}

}  // namespace

// Walks whole records, 4 bytes for a key and 5 for a wait, and accepts only if an end record
// starts within size; the poll code reads on without checking bounds. On false the feeder's state
// is unchanged.
bool startFeeding(const uint8_t* steps, uint16_t size, uint8_t modifierFlags) {
    for (uint16_t at = 0; at < size;) {
        switch (static_cast<KeyStepKind>(steps[at])) {
        case KeyStepKind::end:
            stepBytes = steps;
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
    return stepBytes == nullptr ||
           (atEnd() && !keyPending && !settling && waitTicks == 0 && !keyWaiting());
}

}  // namespace pcscreen::dos

using namespace pcscreen::dos;

extern "C" void feedKeyboardPoll() {
    if (stepBytes == nullptr || keyWaiting()) {
        return;
    }
    if (settling) {
        // DOS console input takes an extended key in two calls, the ring empty between them.
        settling = false;
        return;
    }
    // The poll that reads a wait passes no tick itself: a wait of 3 takes that poll and three
    // more.
    if (waitTicks != 0) {
        passTick();
        --waitTicks;
        return;
    }
    if (keyPending) {
        pcscreen::stuffWord(pendingWord);
        keyPending = false;
        settling = true;
        return;
    }
    const uint8_t flags =
        pcscreen::platform::peekByte(pcscreen::bios::dataSegment, pcscreen::bios::shiftFlags);
    // Releases the modifiers of the step before, also at the end of the script, but leaves the
    // flag bits outside the mask alone.
    const auto locks = static_cast<uint8_t>(flags & ~modifiers);
    setShiftFlags(locks);
    if (atEnd()) {
        return;
    }
    switch (static_cast<KeyStepKind>(stepBytes[next])) {
    case KeyStepKind::key: {
        const uint16_t word = wordAt(static_cast<uint16_t>(next + 1));
        const uint8_t held = stepBytes[next + 3];
        next = static_cast<uint16_t>(next + 4);
        setShiftFlags(static_cast<uint8_t>(locks | held));
        // flags was read before the release, so a run of keys with the same modifiers needs no
        // extra poll for each.
        if ((flags & modifiers) == held) {
            pcscreen::stuffWord(word);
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
