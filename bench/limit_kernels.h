// The limit kernels' plain loops, included by limits_loops_o3_bench.cpp (-O3, the default
// target) and limits_loops_v3_bench.cpp (-O3 -march=x86-64-v3): the same source, so that the
// two builds differ only in what the compiler makes of it. Everything here has internal linkage,
// one copy for each build. The kernels are kept out of line and out of interprocedural
// optimisation (noipa), so that they see their arguments as a library routine does.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "bench/workload.h"

namespace pcscreen::bench {

namespace {

using Cell = uint16_t;

constexpr int columns = 80;

Cell cellOf(uint8_t character, uint8_t attribute) {
    return static_cast<Cell>(attribute << 8 | character);
}

__attribute__((noipa)) void fillCells(Cell* __restrict first, size_t count, Cell cell) {
    for (size_t i = 0; i < count; ++i) {
        first[i] = cell;
    }
}

// A zero-terminated string, one cell per character in one attribute, up to limit cells: the
// end found first (the C library's strnlen), then a counted loop that the compiler can
// vectorise.
__attribute__((noipa)) void storeText(Cell* __restrict first, const char* __restrict text,
                                      uint8_t attribute, size_t limit) {
    const Cell high = static_cast<Cell>(attribute << 8);
    const size_t length = strnlen(text, limit);
    for (size_t i = 0; i < length; ++i) {
        first[i] = static_cast<Cell>(high | static_cast<uint8_t>(text[i]));
    }
}

// A field of width cells: skip characters passed over (never past the end), the text, then
// spaces to the width.
__attribute__((noipa)) void storeField(Cell* __restrict first, const char* __restrict text,
                                       uint8_t attribute, size_t skip, size_t width) {
    const Cell high = static_cast<Cell>(attribute << 8);
    text += strnlen(text, skip);
    const size_t length = strnlen(text, width);
    for (size_t i = 0; i < length; ++i) {
        first[i] = static_cast<Cell>(high | static_cast<uint8_t>(text[i]));
    }
    for (size_t i = length; i < width; ++i) {
        first[i] = static_cast<Cell>(high | ' ');
    }
}

// A shadow that keeps the characters: only the attribute byte of each cell changes.
__attribute__((noipa)) void rewriteAttributes(Cell* __restrict first, size_t count, size_t stride,
                                              uint8_t attribute) {
    uint8_t* byte = reinterpret_cast<uint8_t*>(first) + 1;
    for (size_t i = 0; i < count; ++i) {
        byte[2 * stride * i] = attribute;
    }
}

// A box's cells from a frame of eight characters (clockwise from the top-left corner), and
// its interior when fill is not 0; rows of one cell value are runs of fillCells.
__attribute__((noipa)) void storeBox(Cell* __restrict screenStart, int top, int left, int bottom,
                                     int right, const uint8_t* __restrict frame, uint8_t fill,
                                     uint8_t attribute) {
    const int inner = right - left - 1;
    Cell* row = screenStart + top * columns + left;
    row[0] = cellOf(frame[0], attribute);
    fillCells(row + 1, inner, cellOf(frame[1], attribute));
    row[inner + 1] = cellOf(frame[2], attribute);
    const Cell leftEdge = cellOf(frame[7], attribute);
    const Cell rightEdge = cellOf(frame[3], attribute);
    const Cell inside = cellOf(fill, attribute);
    for (int y = top + 1; y < bottom; ++y) {
        row += columns;
        row[0] = leftEdge;
        if (fill != 0) {
            fillCells(row + 1, inner, inside);
        }
        row[inner + 1] = rightEdge;
    }
    row += columns;
    row[0] = cellOf(frame[6], attribute);
    fillCells(row + 1, inner, cellOf(frame[5], attribute));
    row[inner + 1] = cellOf(frame[4], attribute);
}

}  // namespace

}  // namespace pcscreen::bench
