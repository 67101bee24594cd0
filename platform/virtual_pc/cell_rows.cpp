// The loops of rows without an observer: each row filled whole, then its two ends stored over the
// fill. Each works on a copy of the rows, so that the stores cannot be taken to change what the
// loops read.
#include "platform/platform.h"

namespace pcscreen::vpc {

namespace {

using platform::CellRows;
using EightCells = uint16_t __attribute__((vector_size(16)));

// Blocks 16-byte blocks a row and then one that ends at the row's end, overlapping the one
// before, every store unrolled: rows of up to 80 cells keep no loop of blocks.
template <int Blocks>
void storeRowsUnrolled(uint8_t* row, const CellRows& rows) {
    const CellRows r = rows;
    const uint32_t bytes = 2u * (r.count + 2u);
    const EightCells run = EightCells{} + r.run;
    for (uint16_t n = r.rows; n != 0; --n, row += r.stride) {
#pragma GCC unroll 16
        for (int b = 0; b < Blocks; ++b) {
            __builtin_memcpy(row + 16 * b, &run, 16);
        }
        __builtin_memcpy(row + bytes - 16u, &run, 16);
        __builtin_memcpy(row, &r.first, 2);
        __builtin_memcpy(row + bytes - 2u, &r.last, 2);
    }
}

// Wider rows: passes of four 16-byte blocks, then Left blocks, then one that ends at the row's
// end; the number of blocks left after the passes is a template argument so that no row tests
// it.
template <int Left>
void storeRowBlocks(uint8_t* row, const CellRows& rows, uint32_t passes) {
    const CellRows r = rows;
    const uint32_t bytes = 2u * (r.count + 2u);
    const EightCells run = EightCells{} + r.run;
    for (uint16_t n = r.rows; n != 0; --n, row += r.stride) {
        uint8_t* block = row;
        for (uint32_t pass = passes; pass != 0; --pass, block += 64) {
            __builtin_memcpy(block, &run, 16);
            __builtin_memcpy(block + 16, &run, 16);
            __builtin_memcpy(block + 32, &run, 16);
            __builtin_memcpy(block + 48, &run, 16);
        }
        for (int b = 0; b < Left; ++b) {
            __builtin_memcpy(block + 16 * b, &run, 16);
        }
        __builtin_memcpy(row + bytes - 16u, &run, 16);
        __builtin_memcpy(row, &r.first, 2);
        __builtin_memcpy(row + bytes - 2u, &r.last, 2);
    }
}

}  // namespace

const RowsStore rowsUnrolled[unrolledRowBlocks] = {
    storeRowsUnrolled<0>, storeRowsUnrolled<1>, storeRowsUnrolled<2>, storeRowsUnrolled<3>,
    storeRowsUnrolled<4>, storeRowsUnrolled<5>, storeRowsUnrolled<6>, storeRowsUnrolled<7>,
    storeRowsUnrolled<8>, storeRowsUnrolled<9>,
};

void storeWideRows(uint8_t* row, const CellRows& rows, uint32_t blocks) {
    switch (blocks % 4u) {
    case 0:
        storeRowBlocks<0>(row, rows, blocks / 4u);
        break;
    case 1:
        storeRowBlocks<1>(row, rows, blocks / 4u);
        break;
    case 2:
        storeRowBlocks<2>(row, rows, blocks / 4u);
        break;
    default:
        storeRowBlocks<3>(row, rows, blocks / 4u);
        break;
    }
}

void storeNarrowRows(uint8_t* row, const CellRows& rows) {
    const CellRows r = rows;
    const uint32_t lastCell = 2u * (r.count + 1u);
    for (uint16_t n = r.rows; n != 0; --n, row += r.stride) {
        for (uint32_t cell = 2; cell < lastCell; cell += 2) {
            __builtin_memcpy(row + cell, &r.run, 2);
        }
        __builtin_memcpy(row, &r.first, 2);
        __builtin_memcpy(row + lastCell, &r.last, 2);
    }
}

}  // namespace pcscreen::vpc
