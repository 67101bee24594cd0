/*
 * Runs a menu and browse application on a fixed 80 x 25 layout, drawing through library functions
 * that it calls by name with numbers as doubles. run first checks that the names it needs exist,
 * then loops: a pending redraw, keepRunning_, a key pass, and a look at the mouse when no key
 * came. The idle and hot-key callbacks are plain functions and find the object through activeDemo,
 * which therefore has to be set for as long as they are installed.
 */
#include "demo/lettings_demo.h"

#include <cstdio>
#include <vector>

#include "demo/sample_records.h"
#include "demo/script_calls.h"
#include "keyboard/hot_keys.h"
#include "keyboard/idle_handler.h"
#include "video/cursor.h"

namespace pcscreen::demo {

namespace {

using runtime::Value;

// Script key codes that KEYPASS returns.
constexpr int16_t keyHome = 1;
constexpr int16_t keyPageDown = 3;
constexpr int16_t keyUp = 5;
constexpr int16_t keyEnd = 6;
constexpr int16_t keyEnter = 13;
constexpr int16_t keyPageUp = 18;
constexpr int16_t keyDown = 24;
constexpr int16_t keyEsc = 27;
constexpr int16_t keyF1 = 28;

// The clock first shows after about 3 seconds without keys, then moves on every second.
constexpr uint16_t idleTicks = 55;
constexpr uint16_t clockTicks = 18;

constexpr int screenColumns = 80;
constexpr int statusRow = 24;
// The clock's ten characters fill columns 70 to 79, the end of the status line.
constexpr int clockColumn = 70;

// The entries before Quit stand in the order of sampleTables, because openBrowse gets the entry's
// index as its table.
const char* const menuEntries[] = {"Properties", "Landlords", "Agencies",
                                   "Lettings",   "Reports",   "Quit"};
constexpr int menuCount = 6;
constexpr int quitEntry = 5;

// Frames: the eight border characters clockwise from the top-left corner, then the fill.
const std::string doubleFrame = "\xC9\xCD\xBB\xBA\xBC\xCD\xC8\xBA ";
const std::string singleFrame = "\xDA\xC4\xBF\xB3\xD9\xC4\xC0\xB3 ";
constexpr int shadowBelowRight = 3;
constexpr int shadowAttribute = 0x08;

// Where things stand on the 80x25 screen.
constexpr int menuTop = 7, menuLeft = 28, menuBottom = 16, menuRight = 51;
// Leaves row 8 empty under the frame; the six entries take rows 9 to 14.
constexpr int menuFirstRow = menuTop + 2;
constexpr int browseTop = 3, browseLeft = 6, browseBottom = 20, browseRight = 73;
constexpr int browseHeaderRow = browseTop + 1;
// Below the header in row 4 and its rule in row 5; the twelve records take rows 6 to 17.
constexpr int browseFirstRow = browseTop + 3;
constexpr int browseColumn = browseLeft + 2;
// 73 - 6 - 3 = 64 cells, columns 8 to 71, with one blank cell inside each side of the frame.
constexpr int browseWidth = browseRight - browseLeft - 3;

const char* const menuStatus =
    " \x18\x19 Choose  \x11\xD9 Open  Click Open  F1 Help  Esc Quit  Alt-C Abort";
const char* const browseStatus =
    " \x18\x19 Move  PgUp PgDn Home End  Click Select  F1 Help  Esc Back  Alt-C Abort";

class LettingsDemo;
// Stands in for the object argument that the callbacks lack; null except while run is at work.
LettingsDemo* activeDemo = nullptr;

class LettingsDemo {
public:
    explicit LettingsDemo(const std::function<bool()>& keepRunning) : keepRunning_(keepRunning) {}

    std::string run();

    void showClock();
    void showHelp();

private:
    struct Colours {
        int16_t desktop, titleBar, status, statusKey, clock;
        int16_t menu, menuTitle, menuBar;
        int16_t browse, browseTitle, header, browseBar;
        int16_t help, helpTitle;
    };

    void loadColours();
    // Calls the library at run time, so it may be used only after run has checked the names.
    int16_t colour(const char* text) const { return lib_.number("ATOATTR", {text}); }
    void print(int row, int column, const std::string& text, int16_t attribute, int width) const;
    void box(int top, int left, int bottom, int right, const std::string& title,
             int16_t titleAttribute, const std::string& frame, int16_t attribute) const;

    void drawCurrent();
    void drawDesktop(const char* status);
    void drawMenu();
    void drawMenuEntry(int entry);
    void drawBrowse();
    void drawBrowseRow(int row);

    // False once the person quits.
    bool onMenuKey(int16_t key);
    void onBrowseKey(int16_t key);
    bool onClick(int row, int column);
    bool clicked();
    void keyArrived();
    void openBrowse(int table);
    void backToMenu();

    ScriptCalls lib_;
    // A reference, not a copy: the caller's function has to outlive this object.
    const std::function<bool()>& keepRunning_;
    Colours c_{};
    bool mouse_ = false;
    // The button's state at the last look, which lets clicked tell a new press from a held one.
    bool buttonHeld_ = false;
    bool inBrowse_ = false;
    int menuChoice_ = 0;
    int table_ = 0;
    int record_ = 0;
    // Stops F1 from nesting a second help, as the help's own key pass can fire the hot key again.
    bool helpOpen_ = false;
    // Set when the help closes; run then draws the current screen over it.
    bool redraw_ = false;
    bool clockShown_ = false;
};

int16_t onIdle() {
    activeDemo->showClock();
    return 1;   // keep the pass's key
}

int16_t onHelpKey(int16_t) {
    activeDemo->showHelp();
    return 0;
}

void LettingsDemo::loadColours() {
    c_.desktop = colour("BG/B");
    c_.titleBar = colour("N/BG");
    c_.status = colour("N/W");
    c_.statusKey = colour("R/W");
    c_.clock = colour("W+/R");
    c_.menu = colour("W+/B");
    c_.menuTitle = colour("GR+/B");
    c_.menuBar = colour("N/BG");
    c_.browse = colour("W/B");
    c_.browseTitle = colour("GR+/B");
    c_.header = colour("BG+/B");
    c_.browseBar = colour("N/BG");
    c_.help = colour("N/W");
    c_.helpTitle = colour("W+/R");
}

void LettingsDemo::print(int row, int column, const std::string& text, int16_t attribute,
                         int width) const {
    // Width 0 leaves the last argument out altogether, for text that is to be written without a
    // field width.
    if (width > 0) {
        lib_.call("PRINT", {double(row), double(column), text, double(attribute), double(width)});
    } else {
        lib_.call("PRINT", {double(row), double(column), text, double(attribute)});
    }
}

void LettingsDemo::box(int top, int left, int bottom, int right, const std::string& title,
                       int16_t titleAttribute, const std::string& frame, int16_t attribute) const {
    // The title goes in through a call of its own before BOX, whose arguments have no place for
    // it.
    lib_.call("BOXTITLE", {title, 1.0, double(titleAttribute)});
    lib_.call("BOX", {double(top), double(left), double(bottom), double(right), frame,
                      double(attribute), double(shadowBelowRight), double(shadowAttribute)});
}

void LettingsDemo::drawDesktop(const char* status) {
    lib_.call("CLS", {double(c_.desktop), "\xB0"});
    print(0, 0, "  Lettings Office  \xB3  pcscreen demo", c_.titleBar, screenColumns);
    print(statusRow, 0, status, c_.status, screenColumns);
    // The full-width status line has just overwritten the clock.
    clockShown_ = false;
}

void LettingsDemo::drawMenuEntry(int entry) {
    const bool chosen = entry == menuChoice_;
    // The bar is 51 - 28 - 3 = 20 cells wide, columns 30 to 49, so it stays clear of the frame by
    // one cell on each side.
    print(menuFirstRow + entry, menuLeft + 2, std::string("  ") + menuEntries[entry],
          chosen ? c_.menuBar : c_.menu, menuRight - menuLeft - 3);
}

void LettingsDemo::drawMenu() {
    drawDesktop(menuStatus);
    box(menuTop, menuLeft, menuBottom, menuRight, " Main Menu ", c_.menuTitle, doubleFrame,
        c_.menu);
    for (int i = 0; i < menuCount; ++i) {
        drawMenuEntry(i);
    }
}

void LettingsDemo::drawBrowseRow(int row) {
    const bool chosen = row == record_;
    print(browseFirstRow + row, browseColumn, std::string(" ") + sampleTables[table_].rows[row],
          chosen ? c_.browseBar : c_.browse, browseWidth);
}

void LettingsDemo::drawBrowse() {
    drawDesktop(browseStatus);
    const SampleTable& t = sampleTables[table_];
    box(browseTop, browseLeft, browseBottom, browseRight, t.title, c_.browseTitle, singleFrame,
        c_.browse);
    print(browseHeaderRow, browseColumn, std::string(" ") + t.header, c_.header, browseWidth);
    print(browseHeaderRow + 1, browseColumn, std::string(browseWidth, '\xC4'), c_.browse, 0);
    for (int i = 0; i < recordsPerTable; ++i) {
        drawBrowseRow(i);
    }
    char count[40];
    std::snprintf(count, sizeof count, " Record %d of %d ", record_ + 1, recordsPerTable);
    // Starts in column 55; the longest text, 17 characters, ends in column 71, the last one of the
    // record rows.
    print(browseBottom - 1, browseRight - 18, count, c_.header, 0);
}

void LettingsDemo::drawCurrent() {
    if (inBrowse_) {
        drawBrowse();
    } else {
        drawMenu();
    }
}

void LettingsDemo::showClock() {
    // Widened before the multiplication, because from 65536 ticks on, about an hour, the product
    // no longer fits 32 bits. 1093 ticks give 71630848 / 1193182 = 60 seconds.
    const uint32_t seconds = static_cast<uint32_t>(uint64_t{readBiosTicks()} * 65536u / 1193182u);
    char text[16];
    std::snprintf(text, sizeof text, " %02u:%02u:%02u ", seconds / 3600 % 24, seconds / 60 % 60,
                  seconds % 60);
    print(statusRow, clockColumn, text, c_.clock, 0);
    clockShown_ = true;
    // From now on the handler is due after the short period, which keeps the clock moving until a
    // key arrives.
    setIdleHandler(clockTicks, onIdle, keyEsc);
}

void LettingsDemo::showHelp() {
    if (helpOpen_) {
        return;
    }
    helpOpen_ = true;
    box(5, 13, 18, 66, " Help ", c_.helpTitle, singleFrame, c_.help);
    const char* const lines[] = {
        "Up and Down move the bar; Enter opens the entry.",
        "A click with the left button opens it too.",
        "",
        "Each entry shows a dozen records in a browse",
        "screen: Up, Down, PgUp, PgDn, Home and End move",
        "through them; Esc goes back to the main menu.",
        "",
        "After a few seconds without keys the time shows",
        "on the status line. Alt-C abandons the program.",
        "",
        "              Press any key to go on",
    };
    // The eleven lines take rows 7 to 17, the last one directly above the bottom frame in row 18.
    int row = 7;
    for (const char* line : lines) {
        print(row++, 15, line, c_.help, 0);
    }
    // When keepRunning_ says no, the loop ends without setting redraw_, and the help stays on the
    // screen.
    while (keepRunning_()) {
        // The key is tested and dropped, so closing the help does nothing else; clicked is not
        // asked when a key came.
        if (lib_.number("KEYPASS") != 0 || clicked()) {
            redraw_ = true;   // the help goes; what was under it comes back
            break;
        }
    }
    helpOpen_ = false;
}

// A press of the left button that was not down at the last look.
bool LettingsDemo::clicked() {
    if (!mouse_) {
        return false;
    }
    const bool down = lib_.logical("_ISBUTTON", {1.0});
    const bool press = down && !buttonHeld_;
    // Stored on each look, so the button must be seen up before another press counts.
    buttonHeld_ = down;
    return press;
}

void LettingsDemo::keyArrived() {
    if (clockShown_) {
        print(statusRow, clockColumn, std::string(screenColumns - clockColumn, ' '), c_.status, 0);
        clockShown_ = false;
    }
    // Restarts the long wait even if no clock was showing, so the period counts from this key.
    setIdleHandler(idleTicks, onIdle, keyEsc);
}

// Starts at the first record each time and draws at once, without going through redraw_.
void LettingsDemo::openBrowse(int table) {
    inBrowse_ = true;
    table_ = table;
    record_ = 0;
    drawBrowse();
}

void LettingsDemo::backToMenu() {
    // menuChoice_ keeps its value, so the bar returns to the table that was open.
    inBrowse_ = false;
    drawMenu();
}

bool LettingsDemo::onMenuKey(int16_t key) {
    const int was = menuChoice_;
    switch (key) {
    case keyUp:
        // menuCount is added so that going up from 0 gives 5 and not a negative remainder.
        menuChoice_ = (menuChoice_ + menuCount - 1) % menuCount;
        break;
    case keyDown:
        menuChoice_ = (menuChoice_ + 1) % menuCount;
        break;
    case keyHome:
        menuChoice_ = 0;
        break;
    case keyEnd:
        menuChoice_ = menuCount - 1;
        break;
    case keyEnter:
        if (menuChoice_ == quitEntry) {
            return false;
        }
        openBrowse(menuChoice_);
        return true;
    case keyEsc:
        return false;
    default:
        return true;
    }
    // Both calls compare with the new menuChoice_: the first takes the bar off the old entry, the
    // second puts it on the new one.
    drawMenuEntry(was);
    drawMenuEntry(menuChoice_);
    return true;
}

void LettingsDemo::onBrowseKey(int16_t key) {
    const int was = record_;
    switch (key) {
    case keyUp:
        record_ = record_ > 0 ? record_ - 1 : 0;
        break;
    case keyDown:
        record_ = record_ < recordsPerTable - 1 ? record_ + 1 : record_;
        break;
    // The whole table is visible at once, so paging goes straight to its ends.
    case keyHome:
    case keyPageUp:
        record_ = 0;
        break;
    case keyEnd:
    case keyPageDown:
        record_ = recordsPerTable - 1;
        break;
    case keyEsc:
        backToMenu();
        return;
    default:
        return;
    }
    // Skips the drawing when the bar is already at the end. Otherwise the whole browse is drawn
    // again, which also brings the record count up to date.
    if (record_ != was) {
        drawBrowse();
    }
}

bool LettingsDemo::onClick(int row, int column) {
    if (!inBrowse_) {
        // Row 9 gives entry 0; the test below rejects rows outside the entries and the two frame
        // columns.
        const int entry = row - menuFirstRow;
        if (column > menuLeft && column < menuRight && entry >= 0 && entry < menuCount) {
            menuChoice_ = entry;
            // Handled as Enter, so that a click on Quit returns false and ends the loop.
            return onMenuKey(keyEnter);
        }
        return true;
    }
    const int record = row - browseFirstRow;
    if (column > browseLeft && column < browseRight && record >= 0 && record < recordsPerTable) {
        record_ = record;
        drawBrowse();
    }
    return true;
}

std::string LettingsDemo::run() {
    const std::vector<std::string> missing =
        lib_.unknown({"ATOATTR", "BOX", "BOXTITLE", "CLS", "PRINT", "KEYPASS", "ISMOUSE",
                      "M_CSRON", "M_CSROFF", "_ISBUTTON", "M_INROW", "M_INCOL", "STANDARD"});
    // Nothing has been drawn or installed at this point, so leaving needs no tidying up. The
    // message names the first function missing.
    if (!missing.empty()) {
        return "the run time has no function " + missing.front();
    }
    // Has to come before the handlers are installed, since they use the pointer without testing
    // it.
    activeDemo = this;
    loadColours();
    setHotKey(keyF1, onHelpKey);
    setIdleHandler(idleTicks, onIdle, keyEsc);
    mouse_ = lib_.logical("ISMOUSE");
    if (mouse_) {
        lib_.call("M_CSRON");
    }
    setCursor(statusRow + 1, 0);   // parked below the screen: no cursor
    drawMenu();
    // Becomes false only through Quit or Esc on the menu; the clearing after the loop depends on
    // it.
    bool going = true;
    while (going) {
        if (redraw_) {
            // Reset before the drawing, so that one request gives one redraw.
            redraw_ = false;
            drawCurrent();
        }
        // Leaves with going still true, which keeps the last screen as it stands.
        if (!keepRunning_()) {
            break;
        }
        const int16_t key = lib_.number("KEYPASS");
        if (key != 0) {
            keyArrived();
            if (inBrowse_) {
                onBrowseKey(key);
            } else {
                going = onMenuKey(key);
            }
        } else if (clicked()) {
            going = onClick(lib_.number("M_INROW"), lib_.number("M_INCOL"));
        }
    }
    if (mouse_) {
        lib_.call("M_CSROFF");
    }
    // The callbacks go before activeDemo is cleared and the object ends.
    setHotKey(keyF1, nullptr);
    setIdleHandler(0, nullptr, keyEsc);
    if (!going) {
        lib_.call("CLS", {double(lib_.number("STANDARD"))});
        setCursor(0, 0);
    }
    activeDemo = nullptr;
    return "";
}

}  // namespace

// The demo is a local object, so its reference to keepRunning lasts no longer than the call.
std::string runLettingsDemo(const std::function<bool()>& keepRunning) {
    LettingsDemo demo(keepRunning);
    return demo.run();
}

}  // namespace pcscreen::demo
