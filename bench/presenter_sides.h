// The three ways the presenter benchmarks show a screen of PC cells on a terminal of
// xterm-256color: pcscreen's presenter, ncursesw and termbox, each writing to a descriptor (a
// file or a pty; termbox needs a pty). Each is told the cells as a program puts them, then
// presents them: the present is what the benchmarks measure.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/terminal/terminal_caps.h"

namespace pcscreen::bench {

constexpr const char* terminalType = "xterm-256color";

struct ScreenSize {
    int rows;
    int columns;
};

class Side {
public:
    virtual ~Side() = default;
    // The cells (row by row, low byte the character) into the library's screen, where they
    // differ from the last ones put.
    virtual void put(const std::vector<uint16_t>& cells) = 0;
    // The next present paints everything, as onto a terminal that shows nothing yet.
    virtual void forget() = 0;
    // The frame made and written.
    virtual void present() = 0;
};

// The presenter as a session runs it: what changed read from the virtual PC (unobserved), painted
// and written; the cursor parked off the screen, as the peers are told to hide theirs. caps must
// be loaded before ncursesw opens a screen, which takes over the terminfo state.
std::unique_ptr<Side> pcscreenSide(const terminal::TerminalCaps& caps, const ScreenSize& size,
                                   int fd);
// ncursesw: the changed rows put into stdscr with mvwadd_wchnstr and wnoutrefresh; the present
// doupdate. Needs the C.UTF-8 locale. Null when it cannot open its screen.
std::unique_ptr<Side> ncursesSide(const ScreenSize& size, int fd);
// termbox: the changed cells put with tb_change_cell, bright foregrounds bold in its 8 colours;
// the present tb_present. Null when it cannot open fd as its terminal.
std::unique_ptr<Side> termboxSide(const ScreenSize& size, int fd);

}  // namespace pcscreen::bench
