// The blocks of memory stored into, marked by every store that reaches memory (the primitives
// with or without an observer, the machine's own setByte/setWord and its services, a reset), so
// that the presenter reads and compares only the cells that may have changed since it last
// looked (VirtualPC::takeStored). A store marks the blocks from its first byte to its last: a
// few instructions for a row; a store of a column marks the rows between. The presenter clears
// the marks. Kept freestanding: the core modules include it through the back end's
// platform_inline.h.
#pragma once

#include <stdint.h>

namespace pcscreen::vpc {

// 256 bytes, 128 cells: a byte each, set to 1 when stored into.
constexpr unsigned storedBlockShift = 8;
constexpr uint32_t storedBlockCount = 0x110000 >> storedBlockShift;
// Eight more: the blocks between a store's ends are marked eight at a time, the last eight
// reaching past its end (marking a block too many is only a little more to read).
extern uint8_t storedBlocks[storedBlockCount + 8];

// Bytes first to last, linear addresses: the stores that stay inside their segment. The ends
// first, as a row is mostly one or two blocks.
inline void markStoredLinear(uint32_t first, uint32_t last) {
    const uint32_t from = first >> storedBlockShift;
    const uint32_t to = last >> storedBlockShift;
    storedBlocks[from] = 1;
    storedBlocks[to] = 1;
    constexpr uint64_t eightMarks = 0x0101010101010101ull;
    for (uint32_t block = from + 1; block < to; block += 8) {
        __builtin_memcpy(&storedBlocks[block], &eightMarks, 8);
    }
}

inline void markStoredByte(uint32_t address) {
    storedBlocks[address >> storedBlockShift] = 1;
}

// bytes from segment:offset on, wrapping inside the segment as the stores do.
[[gnu::noinline, gnu::cold]] void markStoredWrapping(uint16_t segment, uint16_t offset,
                                                     uint32_t bytes);

inline void markStored(uint16_t segment, uint16_t offset, uint32_t bytes) {
    if (bytes == 0) {
        return;
    }
    if (offset + bytes > 0x10000u) {
        markStoredWrapping(segment, offset, bytes);
        return;
    }
    const uint32_t first = (static_cast<uint32_t>(segment) << 4) + offset;
    markStoredLinear(first, first + bytes - 1);
}

// count stores of one byte, step apart (a step of 8000h or more goes down): all that lies
// between the first and the last.
inline void markStoredSteps(uint16_t segment, uint16_t offset, uint16_t step, uint16_t count) {
    if (count == 0) {
        return;
    }
    const auto signedStep = static_cast<int16_t>(step);
    const uint32_t distance = static_cast<uint32_t>(count - 1u) *
                              static_cast<uint32_t>(signedStep < 0 ? -signedStep : signedStep);
    const auto lowest = signedStep < 0 ? static_cast<uint16_t>(offset - distance) : offset;
    markStored(segment, lowest, distance + 1u);
}

}  // namespace pcscreen::vpc
