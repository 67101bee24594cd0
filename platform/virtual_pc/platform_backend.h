// Host back end of the platform primitives: the memory and devices of the virtual PC.
// Kept freestanding, because the core modules include it.
//
// Memory is 1 MiB + 64 KiB so that every segment:offset pair, FFFF:FFFF included, lands inside
// it. An observer, when installed, sees every access before it happens: the virtual PC uses it
// for its store log, its guard and its keyboard interrupt injection. Without one, a store is a
// plain store.
#pragma once

#include <stdint.h>

#include "platform/virtual_pc/stored_blocks.h"

namespace pcscreen::platform {

enum class Access : uint8_t {
    readByte,
    readWord,
    writeByte,
    writeWord,
    portIn,
    portOut,
    interrupt,
    disableInterrupts,
    enableInterrupts,
};

namespace host {

constexpr uint32_t memorySize = 0x110000;
extern uint8_t memory[memorySize];

class Observer {
public:
    // address: segment:offset for memory, the port for port accesses, the interrupt number
    // (in offset) for service calls; value: what a write stores.
    virtual void access(Access kind, uint16_t segment, uint16_t offset, uint16_t value) = 0;
    // A block store of count words of one value, from offset on and wrapping inside the
    // segment: the observer stores them, seeing each word as access would; by default one
    // access and one store a word.
    virtual void storeWords(uint16_t segment, uint16_t offset, uint16_t value, uint16_t count);

protected:
    ~Observer() = default;
};

extern Observer* observer;
extern bool interruptFlag;

uint8_t portIn(uint16_t port);
void portOut(uint16_t port, uint8_t value);
void interruptService(uint8_t number, Registers& registers);

inline uint32_t linear(uint16_t segment, uint16_t offset) {
    return (static_cast<uint32_t>(segment) << 4) + offset;
}

// The byte at segment:offset. The segment's base is formed apart from the offset, so that a
// loop over one segment keeps the base in a register and adds only the offset per access.
inline uint8_t* byteAt(uint16_t segment, uint16_t offset) {
    return &memory[static_cast<uint32_t>(segment) << 4] + offset;
}

// Out of line, so that the writers' loops keep only a test of the observer pointer and not
// the registers of a call.
[[gnu::noinline, gnu::cold]] void notifyObserver(Access kind, uint16_t segment, uint16_t offset,
                                                 uint16_t value);

// Word and block stores seen by the observer: each word notified first, then stored. Out of
// line, so that a lone store without an observer (a box's edge cell) keeps no registers for
// the call. Byte stores keep the inline test: their loops come out shorter that way.
[[gnu::noinline, gnu::cold]] void pokeWordObserved(uint16_t segment, uint16_t offset,
                                                   uint16_t value);
[[gnu::noinline, gnu::cold]] void storeWordsObserved(uint16_t segment, uint16_t offset,
                                                     uint16_t value, uint16_t count);
// The same for runs of text and of attribute bytes: each store notified, in order, then made.
[[gnu::noinline, gnu::cold]] uint16_t storeTextObserved(uint16_t segment, uint16_t offset,
                                                        const uint8_t* text, uint16_t count,
                                                        uint8_t attribute);
// Framed rows with an observer, or near the end of the segment: a word store a cell, in order.
[[gnu::noinline, gnu::cold]] void storeFramedRowsCellByCell(uint16_t segment, uint16_t offset,
                                                            const FramedRows& rows);
[[gnu::noinline, gnu::cold]] void storeAttributesObserved(uint16_t segment, uint16_t offset,
                                                          uint16_t step, uint16_t count,
                                                          uint8_t attribute);
[[gnu::noinline, gnu::cold]] void storeAttributeColumnsObserved(uint16_t segment, uint16_t offset,
                                                                uint16_t step, uint16_t count,
                                                                bool rightFirst, uint8_t attribute);

inline void notify(Access kind, uint16_t segment, uint16_t offset, uint16_t value = 0) {
    if (__builtin_expect(observer != nullptr, 0)) {
        notifyObserver(kind, segment, offset, value);
    }
}

// A word at offset FFFFh takes its high byte from offset 0 of the same segment. Any other word
// is one little-endian access, as on the PC.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the host back end stores words as the PC does");
inline uint16_t loadWord(uint16_t segment, uint16_t offset) {
    if (offset != 0xFFFF) {
        uint16_t word;
        __builtin_memcpy(&word, byteAt(segment, offset), 2);
        return word;
    }
    return makeWord(*byteAt(segment, 0), *byteAt(segment, offset));
}

inline void storeWord(uint16_t segment, uint16_t offset, uint16_t value) {
    if (offset != 0xFFFF) {
        __builtin_memcpy(byteAt(segment, offset), &value, 2);
        return;
    }
    *byteAt(segment, offset) = static_cast<uint8_t>(value);
    *byteAt(segment, 0) = static_cast<uint8_t>(value >> 8);
}

inline void Observer::storeWords(uint16_t segment, uint16_t offset, uint16_t value,
                                 uint16_t count) {
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + 2)) {
        access(Access::writeWord, segment, offset, value);
        storeWord(segment, offset, value);
    }
}

}  // namespace host

inline uint8_t peekByte(uint16_t segment, uint16_t offset) {
    host::notify(Access::readByte, segment, offset);
    return *host::byteAt(segment, offset);
}

inline uint16_t peekWord(uint16_t segment, uint16_t offset) {
    host::notify(Access::readWord, segment, offset);
    return host::loadWord(segment, offset);
}

inline void pokeByte(uint16_t segment, uint16_t offset, uint8_t value) {
    host::notify(Access::writeByte, segment, offset, value);
    host::markStoredByte(host::linear(segment, offset));
    *host::byteAt(segment, offset) = value;
}

inline void pokeWord(uint16_t segment, uint16_t offset, uint16_t value) {
    if (__builtin_expect(host::observer != nullptr, 0)) {
        host::pokeWordObserved(segment, offset, value);
        return;
    }
    // A word at offset FFFFh has its high byte at offset 0.
    host::markStoredByte(host::linear(segment, offset));
    host::markStoredByte(host::linear(segment, static_cast<uint16_t>(offset + 1)));
    host::storeWord(segment, offset, value);
}

namespace host {

// count copies of one cell from cell on, with no wrap to mind: 64 bytes a pass as a string
// store would; the last stores may overlap the ones before, as every cell is the same.
inline void fillCells(uint8_t* cell, uint32_t count, uint16_t value) {
    uint8_t* const end = cell + 2u * count;
    if (count < 8) {
        for (; cell != end; cell += 2) {
            __builtin_memcpy(cell, &value, 2);
        }
        return;
    }
    using EightCells = uint16_t __attribute__((vector_size(16)));
    const EightCells eight = EightCells{} + value;
    // Leaves 1 to 64 bytes for the last stores.
    for (uint32_t blocks = (2u * count - 1) / 64; blocks != 0; --blocks, cell += 64) {
        __builtin_memcpy(cell, &eight, 16);
        __builtin_memcpy(cell + 16, &eight, 16);
        __builtin_memcpy(cell + 32, &eight, 16);
        __builtin_memcpy(cell + 48, &eight, 16);
    }
    const uint32_t rest = static_cast<uint32_t>(end - cell);
    if (rest > 16) {
        __builtin_memcpy(cell, &eight, 16);
    }
    if (rest > 32) {
        __builtin_memcpy(cell + 16, &eight, 16);
    }
    if (rest > 48) {
        __builtin_memcpy(cell + 32, &eight, 16);
    }
    __builtin_memcpy(end - 16, &eight, 16);
}

// The framed rows of r from row on, each row at least 16 bytes, by the number of 16-byte
// blocks before its last: out of line, each with its own loop (host/framed_rows.cpp).
using FramedRowsStore = void (*)(uint8_t* row, const FramedRows& r);
constexpr uint32_t unrolledFramedBlocks = 10;
extern const FramedRowsStore framedRowsUnrolled[unrolledFramedBlocks];
[[gnu::noinline]] void storeWideFramedRows(uint8_t* row, const FramedRows& r, uint32_t blocks);
[[gnu::noinline]] void storeNarrowFramedRows(uint8_t* row, const FramedRows& r);

// Sixteen characters interleaved with sixteen attribute bytes: sixteen cells.
using SixteenBytes = uint8_t __attribute__((vector_size(16)));
inline void storeSixteen(uint8_t* cell, const uint8_t* text, SixteenBytes attributes) {
    SixteenBytes characters;
    __builtin_memcpy(&characters, text, 16);
    const SixteenBytes low = __builtin_shufflevector(characters, attributes, 0, 16, 1, 17, 2, 18, 3,
                                                     19, 4, 20, 5, 21, 6, 22, 7, 23);
    const SixteenBytes high = __builtin_shufflevector(characters, attributes, 8, 24, 9, 25, 10, 26,
                                                      11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
    __builtin_memcpy(cell, &low, 16);
    __builtin_memcpy(cell + 16, &high, 16);
}

}  // namespace host

inline void storeWords(uint16_t segment, uint16_t offset, uint16_t value, uint16_t count) {
    if (__builtin_expect(host::observer != nullptr, 0)) {
        host::storeWordsObserved(segment, offset, value, count);
        return;
    }
    if (static_cast<uint32_t>(offset) + 2u * count <= 0x10000u) {
        if (count != 0) {
            host::markStoredLinear(host::linear(segment, offset),
                                   host::linear(segment, offset) + 2u * count - 1u);
        }
        host::fillCells(host::byteAt(segment, offset), count, value);
        return;
    }
    host::markStored(segment, offset, 2u * count);
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + 2)) {
        host::storeWord(segment, offset, value);
    }
}

// Inline: what is left here is the choice of a loop.
inline void storeFramedRows(uint16_t segment, uint16_t offset, const FramedRows& rows) {
    const uint32_t count = rows.parts[0].rows + rows.parts[1].rows + rows.parts[2].rows;
    const uint32_t bytes = 2u * (rows.count + 2u);
    if (__builtin_expect(host::observer != nullptr, 0) || count == 0 ||
        offset + (count - 1u) * rows.stride + bytes > 0x10000u) {
        host::storeFramedRowsCellByCell(segment, offset, rows);
        return;
    }
    host::markStoredLinear(host::linear(segment, offset),
                           host::linear(segment, offset) + (count - 1u) * rows.stride + bytes - 1u);
    uint8_t* const row = host::byteAt(segment, offset);
    if (bytes < 16u) {
        host::storeNarrowFramedRows(row, rows);
        return;
    }
    const uint32_t blocks = (bytes - 1u) / 16u;
    if (blocks < host::unrolledFramedBlocks) {
        host::framedRowsUnrolled[blocks](row, rows);
        return;
    }
    host::storeWideFramedRows(row, rows, blocks);
}

[[gnu::always_inline]] inline uint16_t storeText(uint16_t segment, uint16_t offset,
                                                 const uint8_t* text, uint16_t count,
                                                 uint8_t attribute) {
    if (__builtin_expect(host::observer != nullptr, 0)) {
        return host::storeTextObserved(segment, offset, text, count, attribute);
    }
    // The C library's memchr finds the end as a string routine does, a block at a time, and
    // never reads past the zero it finds.
    const void* zero = __builtin_memchr(text, 0, count);
    const uint16_t cells =
        zero != nullptr ? static_cast<uint16_t>(static_cast<const uint8_t*>(zero) - text) : count;
    if (static_cast<uint32_t>(offset) + 2u * cells > 0x10000u) {
        host::markStored(segment, offset, 2u * cells);
        for (uint16_t i = 0; i < cells; ++i, offset = static_cast<uint16_t>(offset + 2)) {
            host::storeWord(segment, offset, makeWord(attribute, text[i]));
        }
        return cells;
    }
    if (cells != 0) {
        host::markStoredLinear(host::linear(segment, offset),
                               host::linear(segment, offset) + 2u * cells - 1u);
    }
    // Sixteen characters a pass; the last pass may overlap the one before, storing the same
    // cells again.
    const host::SixteenBytes attributes = host::SixteenBytes{} + attribute;
    uint8_t* cell = host::byteAt(segment, offset);
    if (cells >= 16) {
        const uint8_t* const lastBlock = text + cells - 16;
        uint8_t* const lastCells = cell + 2u * (cells - 16u);
        for (; text < lastBlock; text += 16, cell += 32) {
            host::storeSixteen(cell, text, attributes);
        }
        host::storeSixteen(lastCells, lastBlock, attributes);
        return cells;
    }
    for (uint16_t i = 0; i < cells; ++i) {
        cell[2 * i] = text[i];
        cell[2 * i + 1] = attribute;
    }
    return cells;
}

[[gnu::always_inline]] inline void storeAttributes(uint16_t segment, uint16_t offset, uint16_t step,
                                                   uint16_t count, uint8_t attribute) {
    if (__builtin_expect(host::observer != nullptr, 0)) {
        host::storeAttributesObserved(segment, offset, step, count, attribute);
        return;
    }
    uint8_t* const base = host::byteAt(segment, 0);
    // A row, either way, that stays inside the segment: with no observer the order of the
    // stores does not show, so it is blended from its left end into every other byte, 32 cells
    // a pass, then eight at a time, the last eight overlapping the ones before.
    if (count >= 8) {
        uint32_t first = offset;
        bool row = step == 2 && first + 2u * count <= 0x10000u;
        if (step == 0xFFFEu) {
            first -= 2u * (count - 1u);
            row = first <= offset;
        }
        if (row) {
            using Bytes = uint8_t __attribute__((vector_size(16)));
            const Bytes keep = {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0,
                                0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0};
            const Bytes attributes = (Bytes{} + attribute) & ~keep;
            const auto blend = [&](uint8_t* block) {
                Bytes bytes;
                __builtin_memcpy(&bytes, block, 16);
                bytes = (bytes & keep) | attributes;
                __builtin_memcpy(block, &bytes, 16);
            };
            uint8_t* cells = base + first;
            uint8_t* const end = cells + 2u * count;
            // Leaves 1 to 64 bytes for the last blends.
            for (uint32_t passes = (2u * count - 1) / 64; passes != 0; --passes, cells += 64) {
                blend(cells);
                blend(cells + 16);
                blend(cells + 32);
                blend(cells + 48);
            }
            const uint32_t rest = static_cast<uint32_t>(end - cells);
            if (rest > 16) {
                blend(cells);
            }
            if (rest > 32) {
                blend(cells + 16);
            }
            if (rest > 48) {
                blend(cells + 32);
            }
            blend(end - 16);
            host::markStoredLinear(host::linear(segment, 0) + first,
                                   host::linear(segment, 0) + first + 2u * count - 1u);
            return;
        }
    }
    // Columns and short rows: a byte a cell. Where the last stays inside the segment a pointer
    // steps through them, two stores a pass after the odd one.
    const uint32_t last = offset + 1u + static_cast<uint32_t>(count - 1u) * step;
    if (count != 0 && last <= 0xFFFFu) {
        uint8_t* cell = base + offset + 1u;
        if ((count & 1u) != 0) {
            *cell = attribute;
            cell += step;
        }
        for (uint32_t pairs = count / 2u; pairs != 0; --pairs, cell += 2u * step) {
            cell[0] = attribute;
            cell[step] = attribute;
        }
        host::markStoredLinear(host::linear(segment, offset) + 1u, host::linear(segment, 0) + last);
        return;
    }
    host::markStoredSteps(segment, static_cast<uint16_t>(offset + 1), step, count);
    offset = static_cast<uint16_t>(offset + 1);
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + step)) {
        *host::byteAt(segment, offset) = attribute;
    }
}

// Two rows a pass at fixed displacements where the last stays inside the segment.
[[gnu::always_inline]] inline void storeAttributeColumns(uint16_t segment, uint16_t offset,
                                                         uint16_t step, uint16_t count,
                                                         bool rightFirst, uint8_t attribute) {
    if (__builtin_expect(host::observer != nullptr, 0)) {
        host::storeAttributeColumnsObserved(segment, offset, step, count, rightFirst, attribute);
        return;
    }
    const uint32_t last = offset + 3u + static_cast<uint32_t>(count - 1u) * step;
    if (count != 0 && last <= 0xFFFFu) {
        uint8_t* cell = host::byteAt(segment, offset) + 1u;
        if ((count & 1u) != 0) {
            cell[0] = attribute;
            cell[2] = attribute;
            cell += step;
        }
        for (uint32_t pairs = count / 2u; pairs != 0; --pairs, cell += 2u * step) {
            cell[0] = attribute;
            cell[2] = attribute;
            cell[step] = attribute;
            cell[step + 2u] = attribute;
        }
        host::markStoredLinear(host::linear(segment, offset) + 1u, host::linear(segment, 0) + last);
        return;
    }
    host::markStoredSteps(segment, static_cast<uint16_t>(offset + 1), step, count);
    host::markStoredSteps(segment, static_cast<uint16_t>(offset + 3), step, count);
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + step)) {
        *host::byteAt(segment, static_cast<uint16_t>(offset + 1)) = attribute;
        *host::byteAt(segment, static_cast<uint16_t>(offset + 3)) = attribute;
    }
}

inline uint8_t inPort(Port port) {
    host::notify(Access::portIn, 0, port);
    return host::portIn(port);
}

inline void outPort(Port port, uint8_t value) {
    host::notify(Access::portOut, 0, port, value);
    host::portOut(port, value);
}

inline void callInterrupt(uint8_t number, Registers& registers) {
    host::notify(Access::interrupt, 0, number, registers.ax);
    host::interruptService(number, registers);
}

inline void disableInterrupts() {
    host::notify(Access::disableInterrupts, 0, 0);
    host::interruptFlag = false;
}

inline void enableInterrupts() {
    host::notify(Access::enableInterrupts, 0, 0);
    host::interruptFlag = true;
}

}  // namespace pcscreen::platform
