// The spans of memory stored into, marked by every store that reaches memory (the primitives with
// or without an observer, the machine's own setByte/setWord and its services, a reset), so that
// the presenter reads and compares only the cells that may have changed since it last looked
// (VirtualPC::takeStored). A mark is one byte store per span reached; the presenter clears them.
// Kept freestanding, because the core modules include it through the host back end.
#pragma once

#include <stdint.h>

namespace pcscreen::platform::host {

// 64 bytes, 32 cells: a row of 80 columns reaches three spans.
constexpr unsigned storedSpanShift = 6;
constexpr uint32_t storedSpanBytes = 1u << storedSpanShift;
constexpr uint32_t storedSpanCount = 0x110000 >> storedSpanShift;
extern uint8_t storedSpans[storedSpanCount];

// Bytes first to last, linear addresses.
inline void markStoredLinear(uint32_t first, uint32_t last) {
    for (uint32_t span = first >> storedSpanShift; span <= last >> storedSpanShift; ++span) {
        storedSpans[span] = 1;
    }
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

// count stores of one byte, step apart: a row when step is one cell either way, else each.
inline void markStoredSteps(uint16_t segment, uint16_t offset, uint16_t step, uint16_t count) {
    if (count == 0) {
        return;
    }
    const uint32_t reach = 2u * (count - 1u) + 1u;
    if (step == 2) {
        markStored(segment, offset, reach);
        return;
    }
    if (step == 0xFFFE) {
        markStored(segment, static_cast<uint16_t>(offset - (reach - 1u)), reach);
        return;
    }
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + step)) {
        markStored(segment, offset, 1);
    }
}

// count rows of bytes each, stride apart: framed rows that stay inside the segment.
inline void markStoredRows(uint16_t segment, uint16_t offset, uint16_t stride, uint32_t count,
                           uint32_t bytes) {
    uint32_t first = (static_cast<uint32_t>(segment) << 4) + offset;
    for (; count != 0; --count, first += stride) {
        markStoredLinear(first, first + bytes - 1);
    }
}

}  // namespace pcscreen::platform::host
