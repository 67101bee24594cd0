// How the host back end of the platform primitives reaches the virtual PC: its memory, the
// observer that sees every access, and the devices behind the ports and the interrupt services.
// Kept freestanding, because the core modules include it: platform/platform.h includes it, through
// platform_inline.h, after the declarations and types that it uses.
//
// Memory is 1 MiB + 64 KiB so that every segment:offset pair, FFFF:FFFF included, lands inside
// it. An observer, when installed, sees every access before it happens: the virtual PC uses it
// for its store log, its guard and its keyboard interrupt injection. Without one, a store is a
// plain store.
#pragma once

#include <stdint.h>

namespace pcscreen::vpc {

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
void interruptService(uint8_t number, platform::Registers& registers);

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
// The same for runs of text, of attribute bytes and of rows: each store notified, in order,
// then made.
[[gnu::noinline, gnu::cold]] uint16_t storeTextObserved(uint16_t segment, uint16_t offset,
                                                        const uint8_t* text, uint16_t count,
                                                        uint8_t attribute);
[[gnu::noinline, gnu::cold]] void storeAttributesObserved(uint16_t segment, uint16_t offset,
                                                          uint16_t step, uint16_t count,
                                                          uint8_t attribute);
// Cells with an observer, or near the end of the segment: a word store a cell, in order.
[[gnu::noinline, gnu::cold]] void storeCellsOneByOne(uint16_t segment, uint16_t offset,
                                                     const uint16_t* cells, uint16_t count);
// Rows with an observer, or near the end of the segment: a word store a cell, in order.
[[gnu::noinline, gnu::cold]] void storeRowsCellByCell(uint16_t segment, uint16_t offset,
                                                      const platform::CellRows& rows);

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
    return platform::makeWord(*byteAt(segment, 0), *byteAt(segment, offset));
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

// The rows from row on, each row at least 16 bytes, by the number of 16-byte blocks before its
// last: out of line, each with its own loop (cell_rows.cpp).
using RowsStore = void (*)(uint8_t* row, const platform::CellRows& rows);
constexpr uint32_t unrolledRowBlocks = 10;
extern const RowsStore rowsUnrolled[unrolledRowBlocks];
[[gnu::noinline]] void storeWideRows(uint8_t* row, const platform::CellRows& rows, uint32_t blocks);
[[gnu::noinline]] void storeNarrowRows(uint8_t* row, const platform::CellRows& rows);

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

}  // namespace pcscreen::vpc
