// The host back end's definitions of the platform primitives (platform/platform.h): the memory
// and devices of the virtual PC (machine_access.h), every access shown to its observer when one
// is installed, and block stores of 16 bytes where none is, each marking the 256-byte blocks it
// stores into (stored_blocks.h) so that the presenter reads only those.
#pragma once

#include <stdint.h>

#include "platform/virtual_pc/machine_access.h"
#include "platform/virtual_pc/stored_blocks.h"

namespace pcscreen::platform {

inline uint8_t peekByte(uint16_t segment, uint16_t offset) {
    vpc::notify(vpc::Access::readByte, segment, offset);
    return *vpc::byteAt(segment, offset);
}

inline uint16_t peekWord(uint16_t segment, uint16_t offset) {
    vpc::notify(vpc::Access::readWord, segment, offset);
    return vpc::loadWord(segment, offset);
}

inline void pokeByte(uint16_t segment, uint16_t offset, uint8_t value) {
    vpc::notify(vpc::Access::writeByte, segment, offset, value);
    vpc::markStoredByte(vpc::linear(segment, offset));
    *vpc::byteAt(segment, offset) = value;
}

inline void pokeWord(uint16_t segment, uint16_t offset, uint16_t value) {
    if (__builtin_expect(vpc::observer != nullptr, 0)) {
        vpc::pokeWordObserved(segment, offset, value);
        return;
    }
    // A word at offset FFFFh has its high byte at offset 0.
    vpc::markStoredByte(vpc::linear(segment, offset));
    vpc::markStoredByte(vpc::linear(segment, static_cast<uint16_t>(offset + 1)));
    vpc::storeWord(segment, offset, value);
}

inline void storeWords(uint16_t segment, uint16_t offset, uint16_t value, uint16_t count) {
    if (__builtin_expect(vpc::observer != nullptr, 0)) {
        vpc::storeWordsObserved(segment, offset, value, count);
        return;
    }
    if (static_cast<uint32_t>(offset) + 2u * count <= 0x10000u) {
        if (count != 0) {
            vpc::markStoredLinear(vpc::linear(segment, offset),
                                  vpc::linear(segment, offset) + 2u * count - 1u);
        }
        vpc::fillCells(vpc::byteAt(segment, offset), count, value);
        return;
    }
    vpc::markStored(segment, offset, 2u * count);
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + 2)) {
        vpc::storeWord(segment, offset, value);
    }
}

inline void storeCells(uint16_t segment, uint16_t offset, const uint16_t* cells, uint16_t count) {
    if (__builtin_expect(vpc::observer != nullptr, 0) ||
        static_cast<uint32_t>(offset) + 2u * count > 0x10000u) {
        vpc::storeCellsOneByOne(segment, offset, cells, count);
        return;
    }
    if (count != 0) {
        vpc::markStoredLinear(vpc::linear(segment, offset),
                              vpc::linear(segment, offset) + 2u * count - 1u);
        __builtin_memcpy(vpc::byteAt(segment, offset), cells, 2u * count);
    }
}

// Inline: what is left here is the choice of a loop.
inline void storeRows(uint16_t segment, uint16_t offset, const CellRows& rows) {
    const uint32_t bytes = 2u * (rows.count + 2u);
    if (__builtin_expect(vpc::observer != nullptr, 0) || rows.rows == 0 ||
        offset + (rows.rows - 1u) * rows.stride + bytes > 0x10000u) {
        vpc::storeRowsCellByCell(segment, offset, rows);
        return;
    }
    vpc::markStoredLinear(
        vpc::linear(segment, offset),
        vpc::linear(segment, offset) + (rows.rows - 1u) * rows.stride + bytes - 1u);
    uint8_t* const row = vpc::byteAt(segment, offset);
    if (bytes < 16u) {
        vpc::storeNarrowRows(row, rows);
        return;
    }
    const uint32_t blocks = (bytes - 1u) / 16u;
    if (blocks < vpc::unrolledRowBlocks) {
        vpc::rowsUnrolled[blocks](row, rows);
        return;
    }
    vpc::storeWideRows(row, rows, blocks);
}

[[gnu::always_inline]] inline uint16_t storeText(uint16_t segment, uint16_t offset,
                                                 const uint8_t* text, uint16_t count,
                                                 uint8_t attribute) {
    if (__builtin_expect(vpc::observer != nullptr, 0)) {
        return vpc::storeTextObserved(segment, offset, text, count, attribute);
    }
    // The C library's memchr finds the end as a string routine does, a block at a time, and
    // never reads past the zero it finds.
    const void* zero = __builtin_memchr(text, 0, count);
    const uint16_t cells =
        zero != nullptr ? static_cast<uint16_t>(static_cast<const uint8_t*>(zero) - text) : count;
    if (static_cast<uint32_t>(offset) + 2u * cells > 0x10000u) {
        vpc::markStored(segment, offset, 2u * cells);
        for (uint16_t i = 0; i < cells; ++i, offset = static_cast<uint16_t>(offset + 2)) {
            vpc::storeWord(segment, offset, makeWord(attribute, text[i]));
        }
        return cells;
    }
    if (cells != 0) {
        vpc::markStoredLinear(vpc::linear(segment, offset),
                              vpc::linear(segment, offset) + 2u * cells - 1u);
    }
    // Sixteen characters a pass; the last pass may overlap the one before, storing the same
    // cells again.
    const vpc::SixteenBytes attributes = vpc::SixteenBytes{} + attribute;
    uint8_t* cell = vpc::byteAt(segment, offset);
    if (cells >= 16) {
        const uint8_t* const lastBlock = text + cells - 16;
        uint8_t* const lastCells = cell + 2u * (cells - 16u);
        for (; text < lastBlock; text += 16, cell += 32) {
            vpc::storeSixteen(cell, text, attributes);
        }
        vpc::storeSixteen(lastCells, lastBlock, attributes);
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
    if (__builtin_expect(vpc::observer != nullptr, 0)) {
        vpc::storeAttributesObserved(segment, offset, step, count, attribute);
        return;
    }
    uint8_t* const base = vpc::byteAt(segment, 0);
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
            vpc::markStoredLinear(vpc::linear(segment, 0) + first,
                                  vpc::linear(segment, 0) + first + 2u * count - 1u);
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
        vpc::markStoredLinear(vpc::linear(segment, offset) + 1u, vpc::linear(segment, 0) + last);
        return;
    }
    vpc::markStoredSteps(segment, static_cast<uint16_t>(offset + 1), step, count);
    offset = static_cast<uint16_t>(offset + 1);
    for (; count != 0; --count, offset = static_cast<uint16_t>(offset + step)) {
        *vpc::byteAt(segment, offset) = attribute;
    }
}

inline uint8_t inPort(Port port) {
    vpc::notify(vpc::Access::portIn, 0, port);
    return vpc::portIn(port);
}

inline void outPort(Port port, uint8_t value) {
    vpc::notify(vpc::Access::portOut, 0, port, value);
    vpc::portOut(port, value);
}

inline void callInterrupt(uint8_t number, Registers& registers) {
    vpc::notify(vpc::Access::interrupt, 0, number, registers.ax);
    vpc::interruptService(number, registers);
}

inline void disableInterrupts() {
    vpc::notify(vpc::Access::disableInterrupts, 0, 0);
    vpc::interruptFlag = false;
}

inline void enableInterrupts() {
    vpc::notify(vpc::Access::enableInterrupts, 0, 0);
    vpc::interruptFlag = true;
}

}  // namespace pcscreen::platform
