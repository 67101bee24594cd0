// The jobs of the limit kernels, each on a buffer of the screen's size in ordinary memory and
// storing the cells that pcscreen's operation stores. A file that includes it defines the
// kernels of limit_kernels.h (or its own of the same names) first, and registers the jobs as
// "limit/JOB~BUILD"; bench/run takes the best build of each job as its limit.
#pragma once

#include <benchmark/benchmark.h>

#include "bench/operation.h"
#include "bench/workload.h"

namespace pcscreen::bench {

namespace {

alignas(64) Cell screen[80 * 50];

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

void field80() {
    const char* text = fieldText;
    benchmark::DoNotOptimize(text);
    storeField(screen + 10 * columns, text, textAttribute, fieldSkip, fieldWidth);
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

}  // namespace

}  // namespace pcscreen::bench
