// termbox (Debian's libtermbox 1.1.2) doing the same jobs in memory: opened on a pseudo-terminal
// of the job's size, and no tb_present, so that only the cost of changing its back buffer
// counts. Its fastest way is the one it documents for bulk work: the cells written straight
// into tb_cell_buffer(); tb_clear fills. Every job starts from the screen a mode set leaves.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termbox.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "bench/operation.h"
#include "bench/workload.h"
#include "host/screen/cp437.h"

namespace pcscreen::bench {

namespace {

int openRows = 0;
int master = -1;

// termbox takes its size from the terminal: a pseudo-terminal of 80 columns and the rows asked.
void openTermbox(int rows) {
    if (openRows == rows) {
        return;
    }
    if (openRows != 0) {
        tb_shutdown();
    }
    if (master < 0) {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
            std::fprintf(stderr, "pcscreen_bench: no pseudo-terminal for termbox\n");
            std::exit(1);
        }
    }
    // tb_shutdown closes the terminal it was given.
    const int terminalFd = open(ptsname(master), O_RDWR | O_NOCTTY);
    const winsize size{static_cast<unsigned short>(rows), 80, 0, 0};
    setenv("TERM", "xterm-256color", 1);
    if (terminalFd < 0 || ioctl(terminalFd, TIOCSWINSZ, &size) != 0 || tb_init_fd(terminalFd) < 0) {
        std::fprintf(stderr, "pcscreen_bench: termbox cannot open a pseudo-terminal\n");
        std::exit(1);
    }
    openRows = rows;
}

// PC colour bits are 1 blue, 2 green, 4 red; termbox's colours are 1 + the ANSI number.
uint16_t colourOf(unsigned pc) {
    return static_cast<uint16_t>(1 + (((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2)));
}

unsigned pcColourOf(uint16_t colour) {
    const unsigned ansi = (colour & 0xFFu) - 1;
    return ((ansi & 1) << 2) | (ansi & 2) | ((ansi & 4) >> 2);
}

tb_cell cellOf(uint32_t character, uint8_t attribute) {
    const uint16_t bold = (attribute & 0x08) != 0 ? TB_BOLD : 0;
    return {character, static_cast<uint16_t>(colourOf(attribute & 7) | bold),
            colourOf((attribute >> 4) & 7)};
}

void startIn(int rows, uint8_t attribute) {
    openTermbox(rows);
    tb_set_clear_attributes(cellOf(' ', 0x07).fg, cellOf(' ', 0x07).bg);
    tb_clear();
    tb_set_clear_attributes(cellOf(' ', attribute).fg, cellOf(' ', attribute).bg);
}

void startFill25() {
    startIn(25, 0x17);
}

void startFill50() {
    startIn(50, 0x17);
}

void startText() {
    startIn(25, 0x1F);
}

Cells screenCells() {
    Cells cells;
    const tb_cell* buffer = tb_cell_buffer();
    for (int i = 0; i < tb_width() * tb_height(); ++i) {
        // Printable ASCII is itself in code page 437; the rest is looked up.
        const uint32_t ch = buffer[i].ch;
        uint8_t character = ch >= 0x20 && ch < 0x7F ? static_cast<uint8_t>(ch) : '?';
        for (unsigned c = 0x80; c < 256 && character == '?'; ++c) {
            if (screen::cp437ToUnicode[c] == ch) {
                character = static_cast<uint8_t>(c);
            }
        }
        const unsigned attribute = pcColourOf(buffer[i].fg) |
                                   ((buffer[i].fg & TB_BOLD) != 0 ? 0x08u : 0u) |
                                   pcColourOf(buffer[i].bg) << 4;
        cells.push_back(static_cast<uint16_t>(attribute << 8 | character));
    }
    return cells;
}

void fill() {
    tb_clear();
}

void putText(tb_cell* row, const char* text, int count) {
    for (int i = 0; i < count && text[i] != 0; ++i) {
        row[i] = cellOf(static_cast<unsigned char>(text[i]), 0x1F);
    }
}

void text80() {
    putText(tb_cell_buffer() + 10 * 80, text80Characters, 80);
}

void text80x25() {
    tb_cell* const buffer = tb_cell_buffer();
    for (int row = 0; row < 25; ++row) {
        putText(buffer + row * 80, text80Characters, 80);
    }
}

void field80() {
    tb_cell* const row = tb_cell_buffer() + 10 * 80;
    const char* text = fieldText + fieldSkip;
    int i = 0;
    for (; i < fieldWidth && text[i] != 0; ++i) {
        row[i] = cellOf(static_cast<unsigned char>(text[i]), 0x1F);
    }
    for (; i < fieldWidth; ++i) {
        row[i] = cellOf(' ', 0x1F);
    }
}

// A single-line box with a blank inside, rows top to bottom, columns left to right.
void putBox(int top, int left, int bottom, int right) {
    tb_cell* const buffer = tb_cell_buffer();
    const tb_cell blank = cellOf(' ', 0x1F);
    for (int row = top; row <= bottom; ++row) {
        tb_cell* const cells = buffer + row * 80;
        const bool edge = row == top || row == bottom;
        const tb_cell inner = edge ? cellOf(0x2500, 0x1F) : blank;
        for (int column = left + 1; column < right; ++column) {
            cells[column] = inner;
        }
        cells[left] = cellOf(row == top ? 0x250C : row == bottom ? 0x2514 : 0x2502, 0x1F);
        cells[right] = cellOf(row == top ? 0x2510 : row == bottom ? 0x2518 : 0x2502, 0x1F);
    }
}

void boxFilled80x25() {
    putBox(0, 0, 24, 79);
}

// The shadow's colours over the characters already there.
void shade(tb_cell* cell) {
    const tb_cell shadow = cellOf(' ', 0x08);
    cell->fg = shadow.fg;
    cell->bg = shadow.bg;
}

void box40x10Shadow() {
    putBox(box40Top, box40Left, box40Bottom, box40Right);
    tb_cell* const buffer = tb_cell_buffer();
    for (int row = box40Top + 1; row <= box40Bottom + 1; ++row) {
        shade(buffer + row * 80 + box40Right + 1);
        shade(buffer + row * 80 + box40Right + 2);
    }
    for (int column = box40Left + 2; column <= box40Right; ++column) {
        shade(buffer + (box40Bottom + 1) * 80 + column);
    }
}

void shadowStrip80() {
    tb_cell* const row = tb_cell_buffer() + 11 * 80;
    for (int column = 0; column < 80; ++column) {
        shade(row + column);
    }
}

const int registered[] = {
    registerOperation(
        {"termbox/fill_2000~tb_clear", 80 * 25, fill, startFill25, nullptr, screenCells}),
    registerOperation(
        {"termbox/fill_4000~tb_clear", 80 * 50, fill, startFill50, nullptr, screenCells}),
    registerOperation(
        {"termbox/text_80~tb_cell_buffer", 80, text80, startText, nullptr, screenCells}),
    registerOperation(
        {"termbox/text_80x25~tb_cell_buffer", 80 * 25, text80x25, startText, nullptr, screenCells}),
    registerOperation(
        {"termbox/field_80~tb_cell_buffer", fieldWidth, field80, startText, nullptr, screenCells}),
    registerOperation({"termbox/box_filled_80x25~tb_cell_buffer", 80 * 25, boxFilled80x25,
                       startText, nullptr, screenCells}),
    registerOperation({"termbox/box_40x10_shadow~tb_cell_buffer", box40ShadowedCells,
                       box40x10Shadow, startText, nullptr, screenCells}),
    registerOperation({"termbox/shadow_strip_80~tb_cell_buffer", 80, shadowStrip80, startText,
                       nullptr, screenCells}),
};

}  // namespace

}  // namespace pcscreen::bench
