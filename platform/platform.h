// The narrow layer between the library and the machine. Core modules reach memory, ports,
// interrupt services and the interrupt flag through these primitives only.
//
// Every primitive is declared here, once. Each back end defines them in its own folder: inline
// where a call would cost more than the primitive, in the header "platform_inline.h" that the
// build puts on the include path (platform/virtual_pc/ on the host, platform/realmode/ in real
// mode); out of line in a source file of the back end otherwise. Offsets are 16-bit and wrap
// inside their segment, as the processor's 16-bit addressing does.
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

// Rows of a rectangle of cells: each row its first cell, count copies of the run's cell, and
// its last cell; each row stride bytes after the one before.
struct CellRows {
    uint16_t first;
    uint16_t run;
    uint16_t last;
    uint16_t count;
    uint16_t rows;
    uint16_t stride;
};

constexpr uint16_t makeWord(uint8_t high, uint8_t low) {
    return static_cast<uint16_t>((high << 8) | low);
}

// Memory: a word at offset FFFFh takes its high byte from offset 0 of the same segment.
uint8_t peekByte(uint16_t segment, uint16_t offset);
uint16_t peekWord(uint16_t segment, uint16_t offset);
void pokeByte(uint16_t segment, uint16_t offset, uint8_t value);
void pokeWord(uint16_t segment, uint16_t offset, uint16_t value);

// count words of one value from offset on.
void storeWords(uint16_t segment, uint16_t offset, uint16_t value, uint16_t count);

// count cells copied from cells from offset on, in order. No cell of them may lie past FFFEh.
void storeCells(uint16_t segment, uint16_t offset, const uint16_t* cells, uint16_t count);

// The characters of a zero-terminated text from offset on, one cell each in the attribute, up
// to count cells; returns how many it stored. Reads no byte of the text past its terminating
// zero.
uint16_t storeText(uint16_t segment, uint16_t offset, const uint8_t* text, uint16_t count,
                   uint8_t attribute);

// The attribute byte of count cells, the first at offset, each next one step bytes on: FFFEh
// steps one cell left. The characters stay.
void storeAttributes(uint16_t segment, uint16_t offset, uint16_t step, uint16_t count,
                     uint8_t attribute);

// The rows from offset on, top to bottom, each from its first cell to its last. No cell of them
// may lie past FFFEh: the rows are stored straight, without a wrap inside the segment.
void storeRows(uint16_t segment, uint16_t offset, const CellRows& rows);

uint8_t inPort(Port port);
void outPort(Port port, uint8_t value);

// One service call through int number, for the services the library uses (10h, 11h, 16h, 21h,
// 33h); any other number changes nothing.
void callInterrupt(uint8_t number, Registers& registers);

void disableInterrupts();
void enableInterrupts();

}  // namespace pcscreen::platform

#include "platform_inline.h"
