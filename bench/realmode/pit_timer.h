// Emulated time in real mode, from channel 0 of the timer chip (1,193,182 counts a second).
// With DOSBox's cycle rate fixed, a count stands for a fixed number of executed instructions.
#pragma once

#include <stdint.h>

namespace pcscreen::realmode_bench {

// Puts channel 0 in mode 2 (rate generator, divisor 65536): the BIOS tick stays at 18.2 a
// second and the counter falls by one a count, where the BIOS's mode 3 falls by two.
void startTimer();

// The counter now; it falls, and wraps every 65536 counts (55 ms).
uint16_t readTimer();

}  // namespace pcscreen::realmode_bench
