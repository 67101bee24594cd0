// A measured operation: one call of a screen operation that stores a known number of cells.
// Each one becomes a timed benchmark reporting ns per cell, and a run of the instruction
// counter (bench_main.cpp) that callgrind measures on its own.
#pragma once

#include <cstdint>
#include <vector>

namespace pcscreen::bench {

struct Operation {
    const char* name;              // group/what, e.g. "limit/fill_4000"
    uint32_t cells;                // cells one call stores
    void (*run)();                 // one call; must not be optimised away
    void (*setup)() = nullptr;     // before a series of calls, not measured
    void (*teardown)() = nullptr;  // after it
};

// Registers the operation's benchmark and adds it to the instruction counter's list. Returns a
// value so that a source file can register at static initialisation.
int registerOperation(const Operation& operation);

const std::vector<Operation>& operations();

}  // namespace pcscreen::bench
