// A program on an 80x25 xterm-256color pty, as a person at the terminal meets it: the CPU time
// it uses a second while nothing is typed (after its first screen has settled, its clock
// running), then the time from writing a key (Down, then Up, by turns) to the first byte the
// program sends back, each key after the screen has been quiet for a while. Run on the demo
// and on the ncursesw program of the same screen (bench/curses_peer/), in one run.
//
// One line: "latency", side, median µs from key to first byte, the slowest tenth's µs (90th
// percentile), idle CPU µs a second.
#pragma once

namespace pcscreen::bench {

// command: the program and its arguments, null-terminated.
int runKeyLatency(const char* side, int keys, int idleSeconds, char* const* command);

}  // namespace pcscreen::bench
