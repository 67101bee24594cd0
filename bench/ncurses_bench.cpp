// ncursesw doing the same jobs in memory: a terminal opened with newterm on /dev/null, a 50x80
// window, and no refresh, so that only the cost of changing ncurses' own screen copy counts.
// These are the calls a user of ncurses would make for the same screens.
#include <ncurses.h>

#include <cstdio>
#include <cstdlib>

#include "bench/operation.h"
#include "bench/workload.h"

namespace pcscreen::bench {

namespace {

constexpr short textPair = 1;    // bright white on blue, as attribute 1Fh
constexpr short shadowPair = 2;  // dark grey on black, as attribute 08h

struct Curses {
    WINDOW* window = nullptr;
    WINDOW* screen25 = nullptr;  // the top 25 rows, for the full-screen box of 80x25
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
        init_pair(textPair, COLOR_WHITE, COLOR_BLUE);
        init_pair(shadowPair, COLOR_BLACK, COLOR_BLACK);
        Curses made;
        made.window = newwin(50, 80, 0, 0);
        made.screen25 = derwin(made.window, 25, 80, 0, 0);
        made.box40 = derwin(made.window, box40Bottom - box40Top + 1, box40Right - box40Left + 1,
                            box40Top, box40Left);
        if (made.window == nullptr || made.screen25 == nullptr || made.box40 == nullptr) {
            std::fprintf(stderr, "pcscreen_bench: ncurses cannot make a 50x80 window\n");
            std::exit(1);
        }
        for (WINDOW* w : {made.window, made.screen25, made.box40}) {
            wbkgdset(w, ' ' | COLOR_PAIR(textPair));
            wattrset(w, A_BOLD | COLOR_PAIR(textPair));
        }
        return made;
    }();
    return c;
}

void open() {
    curses();
}

void eraseWindow() {
    werase(curses().window);
}

void addText80() {
    mvwaddnstr(curses().window, 10, 0, text80Characters, 80);
}

void boxWindow() {
    box(curses().window, 0, 0);
}

void changeAttributes80() {
    mvwchgat(curses().window, 11, 0, 80, A_BOLD, shadowPair, nullptr);
}

void filledBox80x25() {
    werase(curses().screen25);
    box(curses().screen25, 0, 0);
}

void box40x10Shadow() {
    WINDOW* w = curses().window;
    werase(curses().box40);
    box(curses().box40, 0, 0);
    for (int row = box40Top + 1; row <= box40Bottom + 1; ++row) {
        mvwchgat(w, row, box40Right + 1, 2, A_BOLD, shadowPair, nullptr);
    }
    mvwchgat(w, box40Bottom + 1, box40Left + 2, box40Right - box40Left - 1, A_BOLD, shadowPair,
             nullptr);
}

const int registered[] = {
    registerOperation({"ncurses/werase_50x80", 80 * 50, eraseWindow, open}),
    registerOperation({"ncurses/mvwaddnstr_80", 80, addText80, open}),
    registerOperation({"ncurses/box_50x80", 2 * 80 + 2 * 48, boxWindow, open}),
    registerOperation({"ncurses/mvwchgat_80", 80, changeAttributes80, open}),
    registerOperation({"ncurses/box_filled_80x25", 80 * 25, filledBox80x25, open}),
    registerOperation({"ncurses/box_40x10_shadow", box40ShadowedCells, box40x10Shadow, open}),
};

}  // namespace

}  // namespace pcscreen::bench
