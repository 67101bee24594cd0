// The loops of framed rows without an observer: each row filled whole, then its two ends stored
// over the fill. Each works on a copy of the rows, so that the stores cannot be taken to change
// what the loops read.
#include "platform/platform.h"

namespace pcscreen::platform::host {

namespace {

using EightCells = uint16_t __attribute__((vector_size(16)));

// Blocks 16-byte blocks a row and then one that ends at the row's end, overlapping the one
// before, every store unrolled: rows of up to 80 cells keep no loop of blocks.
template <int Blocks>
void storeFramedRowsUnrolled(uint8_t* row, const FramedRows& rows) {
    const FramedRows r = rows;
    const uint32_t bytes = 2u * (r.count + 2u);
    for (const FramedRows::Part& part : r.parts) {
        const EightCells inner = EightCells{} + part.inner;
        for (uint16_t n = part.rows; n != 0; --n, row += r.stride) {
#pragma GCC unroll 16
            for (int b = 0; b < Blocks; ++b) {
                __builtin_memcpy(row + 16 * b, &inner, 16);
            }
            __builtin_memcpy(row + bytes - 16u, &inner, 16);
            __builtin_memcpy(row, &part.first, 2);
            __builtin_memcpy(row + bytes - 2u, &part.last, 2);
        }
    }
}

// Wider rows: passes of four 16-byte blocks, then Left blocks, then one that ends at the row's
// end; the number of blocks left after the passes is a template argument so that no row tests
// it.
template <int Left>
void storeFramedBlocks(uint8_t* row, const FramedRows& rows, uint32_t passes) {
    const FramedRows r = rows;
    const uint32_t bytes = 2u * (r.count + 2u);
    for (const FramedRows::Part& part : r.parts) {
        const EightCells inner = EightCells{} + part.inner;
        for (uint16_t n = part.rows; n != 0; --n, row += r.stride) {
            uint8_t* block = row;
            for (uint32_t pass = passes; pass != 0; --pass, block += 64) {
                __builtin_memcpy(block, &inner, 16);
                __builtin_memcpy(block + 16, &inner, 16);
                __builtin_memcpy(block + 32, &inner, 16);
                __builtin_memcpy(block + 48, &inner, 16);
            }
            for (int b = 0; b < Left; ++b) {
                __builtin_memcpy(block + 16 * b, &inner, 16);
            }
            __builtin_memcpy(row + bytes - 16u, &inner, 16);
            __builtin_memcpy(row, &part.first, 2);
            __builtin_memcpy(row + bytes - 2u, &part.last, 2);
        }
    }
}

}  // namespace

const FramedRowsStore framedRowsUnrolled[unrolledFramedBlocks] = {
    storeFramedRowsUnrolled<0>, storeFramedRowsUnrolled<1>, storeFramedRowsUnrolled<2>,
    storeFramedRowsUnrolled<3>, storeFramedRowsUnrolled<4>, storeFramedRowsUnrolled<5>,
    storeFramedRowsUnrolled<6>, storeFramedRowsUnrolled<7>, storeFramedRowsUnrolled<8>,
    storeFramedRowsUnrolled<9>,
};

void storeWideFramedRows(uint8_t* row, const FramedRows& r, uint32_t blocks) {
    switch (blocks % 4u) {
    case 0:
        storeFramedBlocks<0>(row, r, blocks / 4u);
        break;
    case 1:
        storeFramedBlocks<1>(row, r, blocks / 4u);
        break;
    case 2:
        storeFramedBlocks<2>(row, r, blocks / 4u);
        break;
    default:
        storeFramedBlocks<3>(row, r, blocks / 4u);
        break;
    }
}

void storeNarrowFramedRows(uint8_t* row, const FramedRows& rows) {
    const FramedRows r = rows;
    const uint32_t lastCell = 2u * (r.count + 1u);
    for (const FramedRows::Part& part : r.parts) {
        for (uint16_t n = part.rows; n != 0; --n, row += r.stride) {
            for (uint32_t cell = 2; cell < lastCell; cell += 2) {
                __builtin_memcpy(row + cell, &part.inner, 2);
            }
            __builtin_memcpy(row, &part.first, 2);
            __builtin_memcpy(row + lastCell, &part.last, 2);
        }
    }
}

}  // namespace pcscreen::platform::host
