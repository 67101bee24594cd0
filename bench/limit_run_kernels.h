// The limit kernels around a run of one cell value: a file that includes it defines fillCells
// first (the C library's wmemset, rep stosw), and this gives the other kernels of
// limit_kernels.h on top of it. The text and the attribute bytes, which no such routine builds,
// are plain loops here.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

namespace pcscreen::bench {

namespace {

uint16_t cellOf(uint8_t character, uint8_t attribute) {
    return static_cast<uint16_t>(attribute << 8 | character);
}

__attribute__((noipa)) void storeText(uint16_t* first, const char* text, uint8_t attribute,
                                      size_t limit) {
    const size_t length = strnlen(text, limit);
    for (size_t i = 0; i < length; ++i) {
        first[i] = cellOf(static_cast<uint8_t>(text[i]), attribute);
    }
}

__attribute__((noipa)) void storeField(uint16_t* first, const char* text, uint8_t attribute,
                                       size_t skip, size_t width) {
    text += strnlen(text, skip);
    const size_t length = strnlen(text, width);
    storeText(first, text, attribute, length);
    fillCells(first + length, width - length, cellOf(' ', attribute));
}

__attribute__((noipa)) void rewriteAttributes(uint16_t* first, size_t count, size_t stride,
                                              uint8_t attribute) {
    uint8_t* byte = reinterpret_cast<uint8_t*>(first) + 1;
    for (size_t i = 0; i < count; ++i) {
        byte[2 * stride * i] = attribute;
    }
}

// Each row of the box a run of its inner cell between its two ends.
__attribute__((noipa)) void storeBox(uint16_t* screenStart, int top, int left, int bottom,
                                     int right, const uint8_t* frame, uint8_t fill,
                                     uint8_t attribute) {
    const int inner = right - left - 1;
    uint16_t* row = screenStart + top * 80 + left;
    row[0] = cellOf(frame[0], attribute);
    fillCells(row + 1, inner, cellOf(frame[1], attribute));
    row[inner + 1] = cellOf(frame[2], attribute);
    for (int y = top + 1; y < bottom; ++y) {
        row += 80;
        row[0] = cellOf(frame[7], attribute);
        if (fill != 0) {
            fillCells(row + 1, inner, cellOf(fill, attribute));
        }
        row[inner + 1] = cellOf(frame[3], attribute);
    }
    row += 80;
    row[0] = cellOf(frame[6], attribute);
    fillCells(row + 1, inner, cellOf(frame[5], attribute));
    row[inner + 1] = cellOf(frame[4], attribute);
}

}  // namespace

}  // namespace pcscreen::bench
