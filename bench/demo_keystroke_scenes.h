// Scene (e) of the presenter table: one keystroke in the demo, end to end. The demo runs on a
// virtual PC as `pcscreen demo` runs it (the machine observed); each measured keystroke goes
// into the BIOS keyboard ring while the demo waits for a key, and the count stops when the demo
// waits again and the presenter has written the frame that shows the change: (e1) Down in the main
// menu, (e2) PgDn in a browse screen (the one Enter opens after that Down). ncursesw beside it
// redraws the same change: the rows that the keystroke changed, put into stdscr, then doupdate.
//
// The demo is reached through its entry point (runLettingsDemo) and its platform seam
// (demoSignal, which this file answers in place of the host's), here and nowhere else in the
// benchmarks.
#pragma once

#include <cstdio>

#include "bench/presenter_sides.h"
#include "host/terminal/terminal_caps.h"

namespace pcscreen::bench {

// Runs the demo and measures its side; keeps the screens before and after each keystroke for
// ncursesKeystrokes. One line per keystroke on standard output: scene, "pcscreen", bytes.
int pcscreenKeystrokes(const terminal::TerminalCaps& caps);

// On ncurses, writing to out at 80x25: each keystroke's screen before it drawn and sent
// unmeasured, then its change put and sent, measured. One line each: scene, "ncurses", bytes.
int ncursesKeystrokes(Side& ncurses, FILE* out);

}  // namespace pcscreen::bench
