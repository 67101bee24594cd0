// The jobs of the limit kernels, each on a buffer of the screen's size in ordinary memory,
// starting from the cells a mode set leaves (0720h) and storing the cells that pcscreen's
// operation stores. A file that includes it defines the kernels first (fillCells, storeText,
// storeField, rewriteAttributes, storeBox, with the signatures of limit_kernels.h), and
// registers the jobs as "limit/JOB~WAY"; bench/run takes the best way of each as its limit.
// The ways were chosen once, before any tuning of the library, and stay: a limit that follows
// the library's changes no longer says how far the library is from the plain ways.
#pragma once

#include <benchmark/benchmark.h>

#include <deque>
#include <string>

#include "bench/operation.h"
#include "bench/workload.h"

namespace pcscreen::bench {

namespace {

alignas(64) uint16_t screen[80 * 50];
unsigned screenRows = 25;

// Arguments live in variables the compiler cannot see through.
uint16_t blankCell = 0x1720;
uint8_t textAttribute = 0x1F;
uint8_t shadowAttribute = 0x08;
const uint8_t* frame = singleFrame;

void startScreen(unsigned rows) {
    screenRows = rows;
    for (uint16_t& cell : screen) {
        cell = 0x0720;
    }
}

void startScreen25() {
    startScreen(25);
}

void startScreen50() {
    startScreen(50);
}

Cells screenCells() {
    return Cells(screen, screen + 80 * screenRows);
}

template <size_t count>
void fill() {
    benchmark::DoNotOptimize(blankCell);
    fillCells(screen, count, blankCell);
    benchmark::DoNotOptimize(screen);
}

void text80() {
    const char* text = text80Characters;
    benchmark::DoNotOptimize(text);
    storeText(screen + 10 * 80, text, textAttribute, 80 * 25 - 10 * 80);
    benchmark::DoNotOptimize(screen);
}

void text80x25() {
    const char* text = text80Characters;
    benchmark::DoNotOptimize(text);
    for (size_t row = 0; row < 25; ++row) {
        storeText(screen + row * 80, text, textAttribute, 80 * 25 - row * 80);
    }
    benchmark::DoNotOptimize(screen);
}

void field80() {
    const char* text = fieldText;
    benchmark::DoNotOptimize(text);
    storeField(screen + 10 * 80, text, textAttribute, fieldSkip, fieldWidth);
    benchmark::DoNotOptimize(screen);
}

void shadowStrip80() {
    benchmark::DoNotOptimize(shadowAttribute);
    rewriteAttributes(screen + 11 * 80, 80, 1, shadowAttribute);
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
    uint16_t* corner = screen + (box40Top + 1) * 80 + box40Right + 1;
    rewriteAttributes(corner, box40Bottom - box40Top + 1, 80, shadowAttribute);
    rewriteAttributes(corner + 1, box40Bottom - box40Top + 1, 80, shadowAttribute);
    rewriteAttributes(screen + (box40Bottom + 1) * 80 + box40Left + 2, box40Right - box40Left - 1,
                      1, shadowAttribute);
    benchmark::DoNotOptimize(screen);
}

// A job done by this file's kernels, registered as "limit/JOB~WAY".
int registerLimit(const char* job, const char* way, uint32_t cells, void (*run)(),
                  void (*start)()) {
    static std::deque<std::string> names;  // an operation keeps a pointer to its name
    names.push_back(std::string("limit/") + job + "~" + way);
    return registerOperation({names.back().c_str(), cells, run, start, nullptr, screenCells});
}

// The jobs that every way does: fills, boxes and the field.
int registerStoringJobs(const char* way) {
    registerLimit("fill_2000", way, 2000, fill<2000>, startScreen25);
    registerLimit("fill_4000", way, 4000, fill<4000>, startScreen50);
    registerLimit("field_80", way, fieldWidth, field80, startScreen25);
    registerLimit("box_filled_80x25", way, 80 * 25, boxFilled80x25, startScreen25);
    return registerLimit("box_40x10_shadow", way, box40ShadowedCells, box40x10Shadow,
                         startScreen25);
}

// The jobs of the kernels that build cells from text or rewrite attribute bytes.
[[maybe_unused]] int registerCellJobs(const char* way) {
    registerLimit("text_80", way, 80, text80, startScreen25);
    registerLimit("text_80x25", way, 80 * 25, text80x25, startScreen25);
    return registerLimit("shadow_strip_80", way, 80, shadowStrip80, startScreen25);
}

}  // namespace

}  // namespace pcscreen::bench
