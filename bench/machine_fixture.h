// The virtual PC that pcscreen's core routines draw on in the benchmarks: one fresh machine at a
// time, its video memory reached without the access observer, as real video memory is.
#pragma once

#include <cstdint>

#include "bench/operation.h"

namespace pcscreen::bench {

// A fresh 80-column VGA machine of the given rows, the library's records at their initial
// values and the screen detected.
void startMachine(uint16_t rows);
void stopMachine();

void startMachine25();
void startMachine50();

// The current machine's screen (the fixture's or a session's), as many rows as its BIOS gives.
Cells currentScreen();

}  // namespace pcscreen::bench
