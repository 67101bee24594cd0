// PC text cells as ncursesw draws them: the colour pair of each attribute and a row of cells
// as cchar_t, for the scenes that set ncurses beside the presenter.
#pragma once

#define NCURSES_WIDECHAR 1
#include <ncurses.h>

#include <cstdint>

#include "host/screen/cp437.h"

namespace pcscreen::bench {

// PC colour bits are 1 blue, 2 green, 4 red; ANSI ones 1 red, 2 green, 4 blue.
inline short ansiColour(unsigned pc) {
    return static_cast<short>(((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2) | (pc & 8));
}

inline short pairOf(uint8_t attribute) {
    return static_cast<short>(1 + (attribute & 0x0F) * 8 + ((attribute >> 4) & 7));
}

// One pair for each attribute without blink, after start_color.
inline void initAttributePairs() {
    for (unsigned attribute = 0; attribute < 128; ++attribute) {
        init_pair(pairOf(static_cast<uint8_t>(attribute)), ansiColour(attribute & 0x0F),
                  ansiColour((attribute >> 4) & 7));
    }
}

// A row of cells put into stdscr at row, as an application puts a line it has built.
inline void addCells(int row, const uint16_t* cells, int count) {
    cchar_t line[256];
    for (int column = 0; column < count && column < 256; ++column) {
        const uint16_t cell = cells[column];
        const wchar_t glyph[] = {static_cast<wchar_t>(screen::cp437ToUnicode[cell & 0xFF]), 0};
        setcchar(&line[column], glyph, (cell & 0x8000) != 0 ? A_BLINK : A_NORMAL,
                 pairOf(static_cast<uint8_t>(cell >> 8)), nullptr);
    }
    mvwadd_wchnstr(stdscr, row, 0, line, count);
}

}  // namespace pcscreen::bench
