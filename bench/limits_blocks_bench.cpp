// Limit kernels, block build: each job written with 16-byte stores by hand, as a C library's
// memset is: fills 64 bytes a pass, a box's rows with every block unrolled, their number known
// before the first row, text interleaved with its attribute sixteen characters at a time, the
// attribute bytes of a row blended in eight cells at a time; the last block of a run overlaps
// the one before rather than going cell by cell.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "bench/workload.h"

namespace pcscreen::bench {

namespace {

using Cell = uint16_t;
using Bytes = uint8_t __attribute__((vector_size(16)));
using EightCells = uint16_t __attribute__((vector_size(16)));

constexpr int columns = 80;

Cell cellOf(uint8_t character, uint8_t attribute) {
    return static_cast<Cell>(attribute << 8 | character);
}

__attribute__((noipa)) void fillCells(Cell* first, size_t count, Cell cell) {
    if (count < 8) {
        for (size_t i = 0; i < count; ++i) {
            first[i] = cell;
        }
        return;
    }
    const EightCells eight = EightCells{} + cell;
    uint8_t* bytes = reinterpret_cast<uint8_t*>(first);
    uint8_t* const end = bytes + 2 * count;
    for (size_t blocks = (2 * count - 1) / 64; blocks != 0; --blocks, bytes += 64) {
        memcpy(bytes, &eight, 16);
        memcpy(bytes + 16, &eight, 16);
        memcpy(bytes + 32, &eight, 16);
        memcpy(bytes + 48, &eight, 16);
    }
    const size_t rest = static_cast<size_t>(end - bytes);
    if (rest > 16) {
        memcpy(bytes, &eight, 16);
    }
    if (rest > 32) {
        memcpy(bytes + 16, &eight, 16);
    }
    if (rest > 48) {
        memcpy(bytes + 32, &eight, 16);
    }
    memcpy(end - 16, &eight, 16);
}

__attribute__((noipa)) void storeText(Cell* first, const char* text, uint8_t attribute,
                                      size_t limit) {
    const size_t length = strnlen(text, limit);
    const Bytes attributes = Bytes{} + attribute;
    uint8_t* cells = reinterpret_cast<uint8_t*>(first);
    if (length < 16) {
        for (size_t i = 0; i < length; ++i) {
            first[i] = cellOf(static_cast<uint8_t>(text[i]), attribute);
        }
        return;
    }
    for (size_t i = 0;; i += 16) {
        if (i + 16 > length) {
            i = length - 16;
        }
        Bytes characters;
        memcpy(&characters, text + i, 16);
        const Bytes low = __builtin_shufflevector(characters, attributes, 0, 16, 1, 17, 2, 18, 3,
                                                  19, 4, 20, 5, 21, 6, 22, 7, 23);
        const Bytes high = __builtin_shufflevector(characters, attributes, 8, 24, 9, 25, 10, 26, 11,
                                                   27, 12, 28, 13, 29, 14, 30, 15, 31);
        memcpy(cells + 2 * i, &low, 16);
        memcpy(cells + 2 * i + 16, &high, 16);
        if (i + 16 == length) {
            return;
        }
    }
}

__attribute__((noipa)) void storeField(Cell* first, const char* text, uint8_t attribute,
                                       size_t skip, size_t width) {
    text += strnlen(text, skip);
    const size_t length = strnlen(text, width);
    storeText(first, text, attribute, length);
    fillCells(first + length, width - length, cellOf(' ', attribute));
}

__attribute__((noipa)) void rewriteAttributes(Cell* first, size_t count, size_t stride,
                                              uint8_t attribute) {
    uint8_t* byte = reinterpret_cast<uint8_t*>(first);
    if (stride != 1 || count < 8) {
        for (size_t i = 0; i < count; ++i) {
            byte[2 * stride * i + 1] = attribute;
        }
        return;
    }
    const Bytes keep = {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0};
    const Bytes attributes = (Bytes{} + attribute) & ~keep;
    uint8_t* const lastBlock = byte + 2 * count - 16;
    Bytes bytes;
    for (; byte < lastBlock; byte += 16) {
        memcpy(&bytes, byte, 16);
        bytes = (bytes & keep) | attributes;
        memcpy(byte, &bytes, 16);
    }
    memcpy(&bytes, lastBlock, 16);
    bytes = (bytes & keep) | attributes;
    memcpy(lastBlock, &bytes, 16);
}

// One row of 16 bytes or more filled with its inner cell, then its two ends stored over the
// fill: Blocks 16-byte blocks, then one ending at the row's end, every store unrolled.
template <int Blocks>
inline void boxRow(Cell* row, size_t bytes, Cell first, EightCells inner, Cell last) {
    uint8_t* const block = reinterpret_cast<uint8_t*>(row);
#pragma GCC unroll 16
    for (int b = 0; b < Blocks; ++b) {
        memcpy(block + 16 * b, &inner, 16);
    }
    memcpy(block + bytes - 16, &inner, 16);
    row[0] = first;
    memcpy(block + bytes - 2, &last, 2);
}

// The box's rows, the count of blocks fixed for all of them.
template <int Blocks>
void boxRows(Cell* row, int rows, size_t bytes, const uint8_t* frame, uint8_t fill,
             uint8_t attribute) {
    boxRow<Blocks>(row, bytes, cellOf(frame[0], attribute),
                   EightCells{} + cellOf(frame[1], attribute), cellOf(frame[2], attribute));
    const Cell leftEdge = cellOf(frame[7], attribute);
    const Cell rightEdge = cellOf(frame[3], attribute);
    const EightCells inside = EightCells{} + cellOf(fill, attribute);
    for (int y = 2; y < rows; ++y) {
        row += columns;
        if (fill != 0) {
            boxRow<Blocks>(row, bytes, leftEdge, inside, rightEdge);
        } else {
            row[0] = leftEdge;
            memcpy(reinterpret_cast<uint8_t*>(row) + bytes - 2, &rightEdge, 2);
        }
    }
    row += columns;
    boxRow<Blocks>(row, bytes, cellOf(frame[6], attribute),
                   EightCells{} + cellOf(frame[5], attribute), cellOf(frame[4], attribute));
}

using BoxRows = void (*)(Cell* row, int rows, size_t bytes, const uint8_t* frame, uint8_t fill,
                         uint8_t attribute);
constexpr BoxRows boxRowsOf[] = {boxRows<0>, boxRows<1>, boxRows<2>, boxRows<3>, boxRows<4>,
                                 boxRows<5>, boxRows<6>, boxRows<7>, boxRows<8>, boxRows<9>};

// Rows of 16 to 160 bytes (every box the table draws) in blocks, each row as the fill kernel
// stores it but with the number of blocks known before the first row.
__attribute__((noipa)) void storeBox(Cell* screenStart, int top, int left, int bottom, int right,
                                     const uint8_t* frame, uint8_t fill, uint8_t attribute) {
    Cell* const row = screenStart + top * columns + left;
    const size_t bytes = 2 * static_cast<size_t>(right - left + 1);
    boxRowsOf[(bytes - 1) / 16](row, bottom - top + 1, bytes, frame, fill, attribute);
}

}  // namespace

}  // namespace pcscreen::bench

#include "bench/limit_jobs.h"

namespace pcscreen::bench {

namespace {

const int registered[] = {
    registerOperation({"limit/fill_2000~blocks", 2000, fill<2000>}),
    registerOperation({"limit/fill_4000~blocks", 4000, fill<4000>}),
    registerOperation({"limit/text_80~blocks", 80, text80}),
    registerOperation({"limit/field_80~blocks", fieldWidth, field80}),
    registerOperation({"limit/shadow_strip_80~blocks", 80, shadowStrip80}),
    registerOperation({"limit/box_border_80x25~blocks", box80x25BorderCells, boxBorder80x25}),
    registerOperation({"limit/box_filled_80x25~blocks", 80 * 25, boxFilled80x25}),
    registerOperation({"limit/box_40x10_shadow~blocks", box40ShadowedCells, box40x10Shadow}),
};

}  // namespace

}  // namespace pcscreen::bench
