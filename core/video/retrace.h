// The snow-avoiding wait of adapters that show snow when video memory is touched outside
// retrace: let a retrace in progress end, then wait for the next one to begin.
#pragma once

#include <stdint.h>

#include "platform/platform.h"
#include "platform/ports.h"

namespace pcscreen {

inline void retraceWait() {
    while ((platform::inPort(ports::colourStatus) & ports::statusRetrace) != 0) {
    }
    while ((platform::inPort(ports::colourStatus) & ports::statusRetrace) == 0) {
    }
}

// One store inside one retrace, with interrupts held off from the first status read to the
// store so that an interrupt cannot push the store out of the retrace.
inline void storeCellInRetrace(uint16_t segment, uint16_t offset, uint16_t cell) {
    platform::disableInterrupts();
    retraceWait();
    platform::pokeWord(segment, offset, cell);
    platform::enableInterrupts();
}

// The same for reading the character byte of a cell.
inline uint8_t readCharInRetrace(uint16_t segment, uint16_t offset) {
    platform::disableInterrupts();
    retraceWait();
    const uint8_t character = platform::peekByte(segment, offset);
    platform::enableInterrupts();
    return character;
}

}  // namespace pcscreen
