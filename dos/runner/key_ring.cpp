/*
 * Writes the ring's bounds and points head and tail both at its start, which is the state that
 * keyWaiting() in key_feeder.cpp takes as empty; unread keys are dropped.
 */
#include "dos/runner/key_ring.h"

#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen::dos {

void resetKeyRing() {
    const uint16_t d = bios::dataSegment;
    platform::disableInterrupts();
    platform::pokeWord(d, bios::keyBufferStart, bios::defaultKeyRingStart);
    platform::pokeWord(d, bios::keyBufferEnd, bios::defaultKeyRingEnd);
    platform::pokeWord(d, bios::keyBufferHead, bios::defaultKeyRingStart);
    platform::pokeWord(d, bios::keyBufferTail, bios::defaultKeyRingStart);
    platform::enableInterrupts();
}

}  // namespace pcscreen::dos
