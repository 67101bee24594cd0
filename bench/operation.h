// A measured operation: one call of a screen operation that stores a known number of cells.
// Each one becomes a timed benchmark reporting ns per cell, and a run of the instruction
// counter (bench_main.cpp) that callgrind measures on its own.
//
// Names are "SIDE/JOB" or "SIDE/JOB~WAY": the side (api, pcscreen, binding, limit, ncurses,
// termbox), the job, whose cells every side stores alike, and for a side that does the job more
// than one way, the way (a limit's build, a peer's call); bench/run takes the best way of each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pcscreen::bench {

// A screen as PC text cells, row by row: low byte the character (code page 437), high byte the
// attribute.
using Cells = std::vector<uint16_t>;

struct Operation {
    const char* name;              // e.g. "limit/fill_4000~libc"
    uint32_t cells;                // cells one call stores
    void (*run)();                 // one call; must not be optimised away
    void (*setup)() = nullptr;     // before a series of calls, not measured
    void (*teardown)() = nullptr;  // after it
    // The screen after the calls, for the check that every side stores the same cells; null
    // where a side keeps none to compare.
    Cells (*screen)() = nullptr;
};

// Registers the operation's benchmark and adds it to the instruction counter's list. Returns a
// value so that a source file can register at static initialisation.
int registerOperation(const Operation& operation);

const std::vector<Operation>& operations();

// "JOB" of "SIDE/JOB~WAY".
std::string jobOf(const std::string& name);

// Runs each operation that keeps a screen once after its set-up and compares its screen with
// the public API's for the same job (every side starts from the screen a mode set leaves,
// every cell 0720h); prints each difference and returns 1 when there is one.
int verifyOperations();

}  // namespace pcscreen::bench
