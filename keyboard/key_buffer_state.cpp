/*
 * Works out the keyboard ring's capacity from its bounds and marks it ready, so that
 * ensureKeyBuffer does this once.
 */
#include "keyboard/key_buffer_state.h"

#include "platform/bios_data.h"
#include "platform/platform.h"

namespace pcscreen {

KeyBufferState keyBufferState;

void initKeyBuffer() {
    const uint16_t start = platform::peekWord(bios::dataSegment, bios::keyBufferStart);
    const uint16_t end = platform::peekWord(bios::dataSegment, bios::keyBufferEnd);
    keyBufferState.bufferReady = 1;
    // Start 30 and end 62 give 16 slots, hence 15 keystrokes.
    keyBufferState.bufferCapacity =
        static_cast<uint16_t>((static_cast<uint16_t>(end - start) >> 1) - 1);
}

}  // namespace pcscreen
