// Limit kernels through the C library: runs of one cell value as wmemset (two cells a wide
// character), rows of text as memcpy of cells made beforehand: the least that storing those
// cells costs when the library's authors have tuned the loop.
#include <stddef.h>
#include <stdint.h>
#include <string.h>
#include <wchar.h>

namespace pcscreen::bench {

namespace {

// wchar_t is four bytes here: one cell first where the run starts between two, then pairs, then
// the odd last one.
__attribute__((noipa)) void fillCells(uint16_t* first, size_t count, uint16_t cell) {
    static_assert(sizeof(wchar_t) == 4);
    if (count != 0 && (reinterpret_cast<uintptr_t>(first) & 2) != 0) {
        *first++ = cell;
        --count;
    }
    wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(cell * 0x10001u), count / 2);
    if ((count & 1) != 0) {
        first[count - 1] = cell;
    }
}

}  // namespace

}  // namespace pcscreen::bench

// after fillCells, which the other kernels call
#include "bench/limit_run_kernels.h"
// after the kernels, which its jobs call
#include "bench/limit_jobs.h"

namespace pcscreen::bench {

namespace {

uint16_t madeText[80];

__attribute__((noipa)) void copyCells(uint16_t* first, const uint16_t* cells, size_t count) {
    memcpy(first, cells, 2 * count);
}

void copyText80() {
    copyCells(screen + 10 * 80, madeText, 80);
    benchmark::DoNotOptimize(screen);
}

void copyText80x25() {
    for (int row = 0; row < 25; ++row) {
        copyCells(screen + row * 80, madeText, 80);
    }
    benchmark::DoNotOptimize(screen);
}

void startMadeText() {
    startScreen25();
    for (int i = 0; i < 80; ++i) {
        madeText[i] = cellOf(static_cast<uint8_t>(text80Characters[i]), 0x1F);
    }
}

const int registered[] = {
    registerStoringJobs("wmemset"),
    registerLimit("text_80", "memcpy", 80, copyText80, startMadeText),
    registerLimit("text_80x25", "memcpy", 80 * 25, copyText80x25, startMadeText),
};

}  // namespace

}  // namespace pcscreen::bench
