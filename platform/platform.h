// The narrow layer between the library and the machine. Core modules reach memory, ports,
// interrupt services and the interrupt flag through these primitives only.
//
// Every primitive is declared here and provided by the back end that the build puts on the
// include path as "platform_backend.h": the virtual PC on the host, inline assembly in real
// mode (where a primitive too big to repeat at every call is defined once in a source file of
// the back end). Both provide the same functions with the same signatures.
#pragma once

#include <stdint.h>

namespace pcscreen::platform {

using Port = uint16_t;

// Register set of an interrupt service call: what the caller loads, and what the service
// leaves. Only the zero flag of the returned flags is of interest to the library.
struct Registers {
    uint16_t ax = 0;
    uint16_t bx = 0;
    uint16_t cx = 0;
    uint16_t dx = 0;
    bool zeroFlag = false;

    uint8_t al() const { return static_cast<uint8_t>(ax); }
    uint8_t ah() const { return static_cast<uint8_t>(ax >> 8); }
    uint8_t bl() const { return static_cast<uint8_t>(bx); }
    uint8_t bh() const { return static_cast<uint8_t>(bx >> 8); }
    uint8_t dl() const { return static_cast<uint8_t>(dx); }
    uint8_t dh() const { return static_cast<uint8_t>(dx >> 8); }
};

// A box's rows, stored top to bottom from one offset: each of its three parts (the top row, the
// rows between, the bottom row) is rows rows of first, then count words of inner, then last;
// each row stride bytes after the one before. A part of no rows is passed over.
struct FramedRows {
    struct Part {
        uint16_t first;
        uint16_t inner;
        uint16_t last;
        uint16_t rows;
    };
    Part parts[3];
    uint16_t count;
    uint16_t stride;
};

constexpr uint16_t makeWord(uint8_t high, uint8_t low) {
    return static_cast<uint16_t>((high << 8) | low);
}

}  // namespace pcscreen::platform

// Declared by every back end, in namespace pcscreen::platform:
//   uint8_t  peekByte(uint16_t segment, uint16_t offset);
//   uint16_t peekWord(uint16_t segment, uint16_t offset);
//   void     pokeByte(uint16_t segment, uint16_t offset, uint8_t value);
//   void     pokeWord(uint16_t segment, uint16_t offset, uint16_t value);
//   void     storeWords(uint16_t segment, uint16_t offset, uint16_t value, uint16_t count);
//            (count words from offset on, the offset wrapping inside the segment)
//   uint16_t storeText(uint16_t segment, uint16_t offset, const uint8_t* text, uint16_t count,
//                      uint8_t attribute);
//            (the characters of a zero-terminated text from offset on, one cell each in the
//            attribute, up to count cells; returns how many it stored. Reads no byte of the
//            text past its terminating zero. Offsets wrap inside the segment.)
//   void     storeAttributes(uint16_t segment, uint16_t offset, uint16_t step, uint16_t count,
//                            uint8_t attribute);
//            (the attribute byte of count cells, the first at offset, each next one step bytes
//            on, wrapping inside the segment: FFFEh steps one cell left; characters stay)
//   void     storeAttributeColumns(uint16_t segment, uint16_t offset, uint16_t step,
//                                  uint16_t count, bool rightFirst, uint8_t attribute);
//            (the same for two neighbouring columns of count cells, the left one's first cell
//            at offset; an observer sees one column's stores, then the other's, the right one
//            first when rightFirst is set)
//   void     storeFramedRows(uint16_t segment, uint16_t offset, const FramedRows& rows);
//            (the parts' rows from offset on, in order; no cell of them may lie past FFFEh, as
//            the real-mode string loop stores each row straight)
//   uint8_t  inPort(Port port);
//   void     outPort(Port port, uint8_t value);
//   void     callInterrupt(uint8_t number, Registers& registers);
//   void     disableInterrupts();
//   void     enableInterrupts();
#include "platform_backend.h"
