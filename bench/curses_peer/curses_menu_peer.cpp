// The demo's main menu written with ncursesw and its menu and panel libraries, as a program of
// that family would: the title bar, the shaded desktop, the menu in a double-lined box with its
// shadow, the status line's hints, and the time on it after three seconds without keys, moving
// on every second. Up and Down move the bar; Esc ends it. bench/run measures it on a pty beside
// the demo (pcscreen_bench --latency).
#include <curses.h>
#include <menu.h>
#include <panel.h>

#include <clocale>
#include <ctime>

namespace {

constexpr const char* entries[] = {"Properties", "Landlords", "Agencies",
                                   "Lettings",   "Reports",   "Quit"};
constexpr int entryCount = sizeof entries / sizeof entries[0];
constexpr int boxRows = 10;
constexpr int boxColumns = 24;
constexpr int idleSecondsBeforeClock = 3;

enum Pair : short { desktop = 1, titleBar, boxPair, bar, status, clockPair, shadow };

void drawDesktop() {
    attrset(COLOR_PAIR(titleBar));
    mvhline(0, 0, ' ', COLS);
    mvaddstr(0, 2, "Lettings Office  \u2502  ncursesw peer");
    attrset(COLOR_PAIR(desktop));
    for (int row = 1; row < LINES - 1; ++row) {
        mvhline_set(row, 0, WACS_CKBOARD, COLS);
    }
    attrset(COLOR_PAIR(status));
    mvhline(LINES - 1, 0, ' ', COLS);
    mvaddstr(LINES - 1, 1,
             "\u2191\u2193 Choose  \u25C4\u2518 Open  Click Open  F1 Help  Esc Quit  Alt-C Abort");
}

void showClock(bool shown) {
    attrset(COLOR_PAIR(shown ? clockPair : status));
    if (!shown) {
        mvhline(LINES - 1, COLS - 10, ' ', 10);
        return;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    mvprintw(LINES - 1, COLS - 10, " %02d:%02d:%02d ", local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

int main() {
    std::setlocale(LC_ALL, "");
    initscr();
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    curs_set(0);
    set_escdelay(25);
    start_color();
    init_pair(desktop, COLOR_BLUE, COLOR_CYAN);
    init_pair(titleBar, COLOR_WHITE, COLOR_BLUE);
    init_pair(boxPair, COLOR_WHITE, COLOR_BLUE);
    init_pair(bar, COLOR_BLUE, COLOR_WHITE);
    init_pair(status, COLOR_BLACK, COLOR_CYAN);
    init_pair(clockPair, COLOR_WHITE, COLOR_RED);
    init_pair(shadow, COLOR_BLACK, COLOR_BLACK);
    drawDesktop();

    const int top = (LINES - boxRows) / 2;
    const int left = (COLS - boxColumns) / 2;
    WINDOW* shade = newwin(boxRows, boxColumns, top + 1, left + 2);
    wbkgd(shade, COLOR_PAIR(shadow));
    WINDOW* frame = newwin(boxRows, boxColumns, top, left);
    wbkgd(frame, COLOR_PAIR(boxPair));
    wborder_set(frame, WACS_D_VLINE, WACS_D_VLINE, WACS_D_HLINE, WACS_D_HLINE, WACS_D_ULCORNER,
                WACS_D_URCORNER, WACS_D_LLCORNER, WACS_D_LRCORNER);
    mvwaddstr(frame, 0, 6, " Main Menu ");
    PANEL* panels[] = {new_panel(shade), new_panel(frame)};

    ITEM* items[entryCount + 1] = {};
    for (int i = 0; i < entryCount; ++i) {
        items[i] = new_item(entries[i], "");
    }
    MENU* menu = new_menu(items);
    set_menu_win(menu, frame);
    set_menu_sub(menu, derwin(frame, entryCount, boxColumns - 6, 2, 3));
    set_menu_mark(menu, "");
    set_menu_fore(menu, COLOR_PAIR(bar));
    set_menu_back(menu, COLOR_PAIR(boxPair));
    post_menu(menu);
    update_panels();
    doupdate();

    // The wait for a key ends at the next second while the clock shows or is about to.
    std::time_t lastKey = std::time(nullptr);
    bool clockShown = false;
    for (;;) {
        const std::time_t now = std::time(nullptr);
        timeout(now - lastKey >= idleSecondsBeforeClock - 1 ? 1000 : 1000 * idleSecondsBeforeClock);
        const int key = getch();
        if (key == 27) {
            break;
        }
        if (key == ERR) {
            clockShown = std::time(nullptr) - lastKey >= idleSecondsBeforeClock;
            showClock(clockShown);
        } else {
            lastKey = std::time(nullptr);
            if (clockShown) {
                clockShown = false;
                showClock(false);
            }
            menu_driver(menu, key == KEY_UP ? REQ_UP_ITEM : REQ_DOWN_ITEM);
        }
        update_panels();
        doupdate();
    }
    unpost_menu(menu);
    free_menu(menu);
    for (ITEM* item : items) {
        if (item != nullptr) {
            free_item(item);
        }
    }
    for (PANEL* panel : panels) {
        del_panel(panel);
    }
    endwin();
    return 0;
}
