// ncursesw doing the same jobs in memory: a terminal opened with newterm on /dev/null, a 50x80
// window, and no refresh, so that only the cost of changing ncurses' own screen copy counts.
// Each job is done with the fastest calls ncurses has for it (a row of cells made as chtype
// and put with mvwaddchnstr, the window cleared with werase, box, mvwchgat for
// attributes), and, where a user is as likely to write it, the plainer call beside it; bench/run
// takes the best and names it. wbkgd is left out: called again with the background it set, it
// changes nothing and returns, so it cannot be measured as a fill. Every job starts from the
// screen a mode set leaves, as pcscreen's.
#include <cstdio>
#include <cstdlib>

#include "bench/curses_cells.h"
#include "bench/operation.h"
#include "bench/workload.h"

namespace pcscreen::bench {

namespace {

struct Curses {
    WINDOW* window = nullptr;    // 50x80
    WINDOW* screen25 = nullptr;  // its top 25 rows
    WINDOW* box40 = nullptr;     // rows 7-16, columns 20-59
};

// Opened once and kept for the life of the process: ncurses gives back little of a screen.
Curses& curses() {
    static Curses c = [] {
        setenv("TERM", "xterm-256color", 1);
        setenv("LINES", "50", 1);
        setenv("COLUMNS", "80", 1);
        FILE* sink = std::fopen("/dev/null", "r+");
        if (sink == nullptr || newterm("xterm-256color", sink, sink) == nullptr) {
            std::fprintf(stderr, "pcscreen_bench: ncurses cannot open xterm-256color\n");
            std::exit(1);
        }
        start_color();
        initAttributePairs();
        Curses made;
        made.window = newwin(50, 80, 0, 0);
        made.screen25 = derwin(made.window, 25, 80, 0, 0);
        made.box40 = derwin(made.window, box40Bottom - box40Top + 1, box40Right - box40Left + 1,
                            box40Top, box40Left);
        if (made.window == nullptr || made.screen25 == nullptr || made.box40 == nullptr) {
            std::fprintf(stderr, "pcscreen_bench: ncurses cannot make a 50x80 window\n");
            std::exit(1);
        }
        return made;
    }();
    return c;
}

chtype attributeOf(uint8_t attribute) {
    return COLOR_PAIR(pairOf(attribute));
}

// Every cell blank in 07h, and the windows drawing in attribute.
void startIn(uint8_t attribute) {
    Curses& c = curses();
    wbkgdset(c.window, ' ' | attributeOf(0x07));
    werase(c.window);
    for (WINDOW* w : {c.window, c.screen25, c.box40}) {
        wbkgdset(w, ' ' | attributeOf(attribute));
        wattrset(w, attributeOf(attribute));
    }
}

void startText() {
    startIn(0x1F);
}

void startFill() {
    startIn(0x17);
}

// The line-drawing characters as ncurses keeps them, in code page 437.
uint8_t cp437Of(chtype cell) {
    if ((cell & A_ALTCHARSET) == 0) {
        return static_cast<uint8_t>(cell & A_CHARTEXT);
    }
    switch (cell & A_CHARTEXT) {
    case 'l':
        return 0xDA;
    case 'q':
        return 0xC4;
    case 'k':
        return 0xBF;
    case 'x':
        return 0xB3;
    case 'j':
        return 0xD9;
    case 'm':
        return 0xC0;
    default:
        return '?';
    }
}

Cells screenOf(int rows) {
    Cells cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 80; ++column) {
            const chtype cell = mvwinch(curses().window, row, column);
            const int pair = PAIR_NUMBER(cell) - 1;
            const auto attribute = static_cast<uint8_t>((pair / 8) | (pair % 8) << 4);
            cells.push_back(static_cast<uint16_t>(attribute << 8 | cp437Of(cell)));
        }
    }
    return cells;
}

Cells screen25() {
    return screenOf(25);
}

Cells screen50() {
    return screenOf(50);
}

void erase25() {
    werase(curses().screen25);
}

void erase50() {
    werase(curses().window);
}

// A row of cells as a program makes it for mvwaddchnstr: each character with its attribute.
void putTextRow(WINDOW* w, int row, const char* text, int count) {
    chtype cells[80];
    const chtype attribute = attributeOf(0x1F);
    for (int i = 0; i < count; ++i) {
        cells[i] = static_cast<unsigned char>(text[i]) | attribute;
    }
    mvwaddchnstr(w, row, 0, cells, count);
}

void cellsText80() {
    putTextRow(curses().window, 10, text80Characters, 80);
}

void stringText80() {
    mvwaddnstr(curses().window, 10, 0, text80Characters, 80);
}

void cellsText80x25() {
    for (int row = 0; row < 25; ++row) {
        putTextRow(curses().screen25, row, text80Characters, 80);
    }
}

void stringText80x25() {
    for (int row = 0; row < 25; ++row) {
        mvwaddnstr(curses().screen25, row, 0, text80Characters, 80);
    }
}

// The field's 50 characters after the skipped 10, then 30 spaces.
void cellsField80() {
    chtype cells[fieldWidth];
    const chtype attribute = attributeOf(0x1F);
    const char* text = fieldText + fieldSkip;
    int i = 0;
    for (; i < fieldWidth && text[i] != 0; ++i) {
        cells[i] = static_cast<unsigned char>(text[i]) | attribute;
    }
    for (; i < fieldWidth; ++i) {
        cells[i] = ' ' | attribute;
    }
    mvwaddchnstr(curses().window, 10, 0, cells, fieldWidth);
}

void stringField80() {
    WINDOW* w = curses().window;
    mvwaddnstr(w, 10, 0, fieldText + fieldSkip, fieldWidth);
    int row = 0;
    int column = 0;
    getyx(w, row, column);
    mvwhline(w, row, column, ' ' | attributeOf(0x1F), fieldWidth - column);
}

void filledBox80x25() {
    werase(curses().screen25);
    box(curses().screen25, 0, 0);
}

void shadowColumns() {
    WINDOW* w = curses().window;
    for (int row = box40Top + 1; row <= box40Bottom + 1; ++row) {
        mvwchgat(w, row, box40Right + 1, 2, A_NORMAL, pairOf(0x08), nullptr);
    }
    mvwchgat(w, box40Bottom + 1, box40Left + 2, box40Right - box40Left - 1, A_NORMAL, pairOf(0x08),
             nullptr);
}

void box40x10Shadow() {
    werase(curses().box40);
    box(curses().box40, 0, 0);
    shadowColumns();
}

void shadowStrip80() {
    mvwchgat(curses().window, 11, 0, 80, A_NORMAL, pairOf(0x08), nullptr);
}

const int registered[] = {
    registerOperation({"ncurses/fill_2000~werase", 80 * 25, erase25, startFill, nullptr, screen25}),
    registerOperation({"ncurses/fill_4000~werase", 80 * 50, erase50, startFill, nullptr, screen50}),
    registerOperation(
        {"ncurses/text_80~mvwaddchnstr", 80, cellsText80, startText, nullptr, screen25}),
    registerOperation(
        {"ncurses/text_80~mvwaddnstr", 80, stringText80, startText, nullptr, screen25}),
    registerOperation(
        {"ncurses/text_80x25~mvwaddchnstr", 80 * 25, cellsText80x25, startText, nullptr, screen25}),
    registerOperation(
        {"ncurses/text_80x25~mvwaddnstr", 80 * 25, stringText80x25, startText, nullptr, screen25}),
    registerOperation(
        {"ncurses/field_80~mvwaddchnstr", fieldWidth, cellsField80, startText, nullptr, screen25}),
    registerOperation({"ncurses/field_80~mvwaddnstr+mvwhline", fieldWidth, stringField80, startText,
                       nullptr, screen25}),
    registerOperation({"ncurses/box_filled_80x25~werase+box", 80 * 25, filledBox80x25, startText,
                       nullptr, screen25}),
    registerOperation({"ncurses/box_40x10_shadow~werase+box+mvwchgat", box40ShadowedCells,
                       box40x10Shadow, startText, nullptr, screen25}),
    registerOperation(
        {"ncurses/shadow_strip_80~mvwchgat", 80, shadowStrip80, startText, nullptr, screen25}),
};

}  // namespace

}  // namespace pcscreen::bench
