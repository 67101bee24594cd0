// Limit kernels: the plainest loops that do each job of the screen writers, on a buffer of the
// screen's size in ordinary memory. What a writer costs beyond them is the cost of pcscreen.
// The kernels are kept out of line and out of interprocedural optimisation (noipa), so that they
// see their arguments as a library routine does, and the buffer is marked as read afterwards.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "bench/operation.h"
#include "bench/workload.h"

namespace pcscreen::bench {

namespace {

using Cell = uint16_t;

constexpr int columns = 80;
alignas(64) Cell screen[80 * 50];

Cell cellOf(uint8_t character, uint8_t attribute) {
    return static_cast<Cell>(attribute << 8 | character);
}

__attribute__((noipa)) void fillCells(Cell* first, size_t count, Cell cell) {
    std::fill_n(first, count, cell);
}

// A zero-terminated string, one cell per character in one attribute, up to limit cells.
__attribute__((noipa)) void storeText(Cell* first, const char* text, uint8_t attribute,
                                      size_t limit) {
    const Cell high = static_cast<Cell>(attribute << 8);
    for (; limit != 0 && *text != 0; --limit, ++text, ++first) {
        *first = static_cast<Cell>(high | static_cast<uint8_t>(*text));
    }
}

// A shadow that keeps the characters: only the attribute byte of each cell changes.
__attribute__((noipa)) void rewriteAttributes(Cell* first, size_t count, size_t stride,
                                              uint8_t attribute) {
    uint8_t* byte = reinterpret_cast<uint8_t*>(first) + 1;
    for (; count != 0; --count, byte += 2 * stride) {
        *byte = attribute;
    }
}

// A box's cells from a frame of eight characters (clockwise from the top-left corner), and
// its interior when fill is not 0; rows of one cell value are runs of fill_n.
__attribute__((noipa)) void storeBox(Cell* screenStart, int top, int left, int bottom, int right,
                                     const uint8_t* frame, uint8_t fill, uint8_t attribute) {
    const int inner = right - left - 1;
    Cell* row = screenStart + top * columns + left;
    row[0] = cellOf(frame[0], attribute);
    std::fill_n(row + 1, inner, cellOf(frame[1], attribute));
    row[inner + 1] = cellOf(frame[2], attribute);
    const Cell leftEdge = cellOf(frame[7], attribute);
    const Cell rightEdge = cellOf(frame[3], attribute);
    const Cell inside = cellOf(fill, attribute);
    for (int y = top + 1; y < bottom; ++y) {
        row += columns;
        row[0] = leftEdge;
        if (fill != 0) {
            std::fill_n(row + 1, inner, inside);
        }
        row[inner + 1] = rightEdge;
    }
    row += columns;
    row[0] = cellOf(frame[6], attribute);
    std::fill_n(row + 1, inner, cellOf(frame[5], attribute));
    row[inner + 1] = cellOf(frame[4], attribute);
}

// Arguments live in variables the compiler cannot see through.
Cell blankCell = 0x1720;
uint8_t textAttribute = 0x1F;
uint8_t shadowAttribute = 0x08;
const uint8_t* frame = singleFrame;

template <size_t count>
void fill() {
    benchmark::DoNotOptimize(blankCell);
    fillCells(screen, count, blankCell);
    benchmark::DoNotOptimize(screen);
}

void text80() {
    const char* text = text80Characters;
    benchmark::DoNotOptimize(text);
    storeText(screen + 10 * columns, text, textAttribute, 80 * 50 - 10 * columns);
    benchmark::DoNotOptimize(screen);
}

void shadowStrip80() {
    benchmark::DoNotOptimize(shadowAttribute);
    rewriteAttributes(screen + 11 * columns, 80, 1, shadowAttribute);
    benchmark::DoNotOptimize(screen);
}

void boxBorder80x25() {
    benchmark::DoNotOptimize(frame);
    storeBox(screen, 0, 0, 24, 79, frame, 0, textAttribute);
    benchmark::DoNotOptimize(screen);
}

void boxFilled80x25() {
    benchmark::DoNotOptimize(frame);
    storeBox(screen, 0, 0, 24, 79, frame, ' ', textAttribute);
    benchmark::DoNotOptimize(screen);
}

// Box rows 7-16, columns 20-59, and its shadow two columns wide below and to the right.
void box40x10Shadow() {
    benchmark::DoNotOptimize(frame);
    storeBox(screen, box40Top, box40Left, box40Bottom, box40Right, frame, ' ', textAttribute);
    Cell* corner = screen + (box40Top + 1) * columns + box40Right + 1;
    rewriteAttributes(corner, box40Bottom - box40Top + 1, columns, shadowAttribute);
    rewriteAttributes(corner + 1, box40Bottom - box40Top + 1, columns, shadowAttribute);
    rewriteAttributes(screen + (box40Bottom + 1) * columns + box40Left + 2,
                      box40Right - box40Left - 1, 1, shadowAttribute);
    benchmark::DoNotOptimize(screen);
}

const int registered[] = {
    registerOperation({"limit/fill_2000", 2000, fill<2000>}),
    registerOperation({"limit/fill_4000", 4000, fill<4000>}),
    registerOperation({"limit/text_80", 80, text80}),
    registerOperation({"limit/shadow_strip_80", 80, shadowStrip80}),
    registerOperation({"limit/box_border_80x25", box80x25BorderCells, boxBorder80x25}),
    registerOperation({"limit/box_filled_80x25", 80 * 25, boxFilled80x25}),
    registerOperation({"limit/box_40x10_shadow", box40ShadowedCells, box40x10Shadow}),
};

}  // namespace

}  // namespace pcscreen::bench
