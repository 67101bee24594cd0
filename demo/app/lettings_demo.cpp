#include "demo/app/lettings_demo.h"

#include <pcscreen/pcscreen.h>

#include "demo/app/demo_platform.h"
#include "demo/app/sample_records.h"

namespace pcscreen::demo {

namespace {

// The clock first shows after about 3 seconds without keys, then moves on every second.
constexpr uint16_t idleTicks = 55;
constexpr uint16_t clockTicks = 18;
constexpr int16_t clockWidth = 10;  // " hh:mm:ss "

const char* const menuEntries[] = {"Properties", "Landlords", "Agencies",
                                   "Lettings",   "Reports",   "Quit"};
constexpr int16_t menuCount = 6;
constexpr int16_t quitEntry = 5;
static_assert(quitEntry == tableCount);

// Box sizes; each box is centred on the screen, whatever its size.
constexpr int16_t menuHeight = 10, menuWidth = 24;
constexpr int16_t browseHeight = 18, browseWidth = 68;
constexpr int16_t helpHeight = 14, helpWidth = 54;
constexpr int16_t shadowAttribute = 0x08;

// The hints leave the status line's last clockWidth columns to the clock on an 80-column screen.
const char* const menuStatus =
    " \x18\x19 Choose  \x11\xD9 Open  Click Open  F1 Help  Esc Quit  Alt-C Abort";
const char* const browseStatus =
    " \x18\x19 Move  PgUp PgDn  Click Select  F1 Help  Esc Back  Alt-C Abort";

const char* const helpLines[] = {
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

// Where a box stands: its corners.
struct Place {
    int16_t top, left, bottom, right;
};

Place centred(const ScreenGeometry& screen, int16_t height, int16_t width) {
    const auto top = static_cast<int16_t>((screen.rows - height) / 2);
    const auto left = static_cast<int16_t>((screen.columns - width) / 2);
    return {top, left, static_cast<int16_t>(top + height - 1),
            static_cast<int16_t>(left + width - 1)};
}

// Writes the number's decimal digits, at least width of them, from p on; gives the end.
char* putNumber(char* p, unsigned value, int width) {
    char digits[10];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n < width) {
        digits[n++] = '0';
    }
    while (n > 0) {
        *p++ = digits[--n];
    }
    return p;
}

// Seconds since midnight of a BIOS tick count: ticks x 65536 / 1193182, in steps of 256 so that
// 32-bit arithmetic holds every product (real mode has no 64-bit division).
uint32_t secondsOf(uint32_t ticks) {
    constexpr uint32_t timerHz = 1193182;
    uint32_t quotient = ticks / timerHz;
    uint32_t remainder = ticks % timerHz;
    for (int step = 0; step < 2; ++step) {
        quotient = quotient * 256 + remainder * 256 / timerHz;
        remainder = remainder * 256 % timerHz;
    }
    return quotient;
}

char* putText(char* p, const char* text) {
    while (*text != 0) {
        *p++ = *text++;
    }
    return p;
}

class LettingsDemo {
public:
    void run();
    void showClock();
    void showHelp();

private:
    struct Colours {
        int16_t desktop, titleBar, status, clock;
        int16_t menu, menuTitle, menuBar;
        int16_t browse, browseTitle, header, browseBar;
        int16_t help, helpTitle;
    };

    void loadColours();
    void layOut();
    // Text in a field of width cells, padded with spaces.
    static void field(int16_t row, int16_t column, const char* text, int16_t attribute,
                      int16_t width) {
        writeField(row, column, text, attribute, width, 0, 1);
    }
    static void box(const Place& at, const char* title, int16_t titleAttribute, const char* frame,
                    int16_t attribute);

    void drawCurrent();
    void drawDesktop(const char* status);
    void drawMenu();
    void drawMenuEntry(int16_t entry);
    void drawBrowse();
    void drawBrowseRow(int16_t record);
    void drawBrowseCount();
    void clearClock();

    // False once the person quits.
    bool onMenuKey(int16_t key);
    void onBrowseKey(int16_t key);
    bool onClick(int16_t row, int16_t column);
    bool clicked();
    void keyArrived();

    Colours c_{};
    ScreenGeometry screen_{};
    Place menu_{}, browse_{}, help_{};
    bool mouse_ = false;
    bool buttonHeld_ = false;
    bool inBrowse_ = false;
    int16_t menuChoice_ = 0;
    int16_t table_ = 0;
    int16_t record_ = 0;
    bool helpOpen_ = false;
    bool redraw_ = false;
    bool clockShown_ = false;
    bool stopped_ = false;
};

LettingsDemo* activeDemo = nullptr;

int16_t onIdle() {
    activeDemo->showClock();
    return 1;  // keep the pass's key
}

int16_t onHelpKey(int16_t) {
    activeDemo->showHelp();
    return 0;
}

void LettingsDemo::loadColours() {
    c_.desktop = colourToAttribute("BG/B");
    c_.titleBar = colourToAttribute("N/BG");
    c_.status = colourToAttribute("N/W");
    c_.clock = colourToAttribute("W+/R");
    c_.menu = colourToAttribute("W+/B");
    c_.menuTitle = colourToAttribute("GR+/B");
    c_.menuBar = colourToAttribute("N/BG");
    c_.browse = colourToAttribute("W/B");
    c_.browseTitle = colourToAttribute("GR+/B");
    c_.header = colourToAttribute("BG+/B");
    c_.browseBar = colourToAttribute("N/BG");
    c_.help = colourToAttribute("N/W");
    c_.helpTitle = colourToAttribute("W+/R");
}

void LettingsDemo::layOut() {
    screen_ = screenGeometry();
    menu_ = centred(screen_, menuHeight, menuWidth);
    browse_ = centred(screen_, browseHeight, browseWidth);
    help_ = centred(screen_, helpHeight, helpWidth);
}

void LettingsDemo::box(const Place& at, const char* title, int16_t titleAttribute,
                       const char* frame, int16_t attribute) {
    setBoxTitle(title, 1, titleAttribute);
    setShadowType(shadow::belowRight, shadowAttribute, keepCharacters);
    drawBox(at.top, at.left, at.bottom, at.right, frame, attribute);
}

void LettingsDemo::drawDesktop(const char* status) {
    fillScreen(c_.desktop, "\xB0");
    field(0, 0, "  Lettings Office  \xB3  pcscreen demo", c_.titleBar, screen_.columns);
    field(screen_.maxRow, 0, status, c_.status, screen_.columns);
    clockShown_ = false;
}

void LettingsDemo::drawMenuEntry(int16_t entry) {
    const int16_t row = static_cast<int16_t>(menu_.top + 2 + entry);
    const int16_t attribute = entry == menuChoice_ ? c_.menuBar : c_.menu;
    const int16_t width = menu_.right - menu_.left - 3;
    field(row, static_cast<int16_t>(menu_.left + 2), "", attribute, 2);
    field(row, static_cast<int16_t>(menu_.left + 4), menuEntries[entry], attribute,
          static_cast<int16_t>(width - 2));
}

void LettingsDemo::drawMenu() {
    drawDesktop(menuStatus);
    box(menu_, " Main Menu ", c_.menuTitle, doubleFrameFilled, c_.menu);
    for (int16_t i = 0; i < menuCount; ++i) {
        drawMenuEntry(i);
    }
}

void LettingsDemo::drawBrowseRow(int16_t record) {
    const int16_t row = static_cast<int16_t>(browse_.top + 3 + record);
    const int16_t attribute = record == record_ ? c_.browseBar : c_.browse;
    const int16_t width = browse_.right - browse_.left - 3;
    field(row, static_cast<int16_t>(browse_.left + 2), "", attribute, 1);
    field(row, static_cast<int16_t>(browse_.left + 3), sampleTables[table_].rows[record], attribute,
          static_cast<int16_t>(width - 1));
}

void LettingsDemo::drawBrowseCount() {
    char count[32];
    char* p = putText(count, " Record ");
    p = putNumber(p, static_cast<unsigned>(record_ + 1), 1);
    p = putText(p, " of ");
    p = putNumber(p, recordsPerTable, 1);
    p = putText(p, " ");
    *p = 0;
    writeText(static_cast<int16_t>(browse_.bottom - 1), static_cast<int16_t>(browse_.right - 18),
              count, c_.header);
}

void LettingsDemo::drawBrowse() {
    drawDesktop(browseStatus);
    const SampleTable& t = sampleTables[table_];
    box(browse_, t.title, c_.browseTitle, singleFrameFilled, c_.browse);
    const int16_t column = static_cast<int16_t>(browse_.left + 2);
    const int16_t width = browse_.right - browse_.left - 3;
    const int16_t headerRow = static_cast<int16_t>(browse_.top + 1);
    field(headerRow, column, "", c_.header, 1);
    field(headerRow, static_cast<int16_t>(column + 1), t.header, c_.header,
          static_cast<int16_t>(width - 1));
    char line[browseWidth];
    for (int16_t i = 0; i < width; ++i) {
        line[i] = '\xC4';
    }
    line[width] = 0;
    writeText(static_cast<int16_t>(headerRow + 1), column, line, c_.browse);
    for (int16_t i = 0; i < recordsPerTable; ++i) {
        drawBrowseRow(i);
    }
    drawBrowseCount();
}

void LettingsDemo::drawCurrent() {
    MousePointerHidden hidden;
    layOut();
    if (inBrowse_) {
        drawBrowse();
    } else {
        drawMenu();
    }
}

void LettingsDemo::showClock() {
    const uint32_t seconds = secondsOf(readBiosTicks());
    char text[clockWidth + 1];
    char* p = putText(text, " ");
    p = putNumber(p, seconds / 3600 % 24, 2);
    *p++ = ':';
    p = putNumber(p, seconds / 60 % 60, 2);
    *p++ = ':';
    p = putNumber(p, seconds % 60, 2);
    p = putText(p, " ");
    *p = 0;
    {
        MousePointerHidden hidden;
        writeText(screen_.maxRow, static_cast<int16_t>(screen_.columns - clockWidth), text,
                  c_.clock);
    }
    clockShown_ = true;
    setIdleHandler(clockTicks, onIdle, key::esc);
}

void LettingsDemo::clearClock() {
    if (!clockShown_) {
        return;
    }
    MousePointerHidden hidden;
    field(screen_.maxRow, static_cast<int16_t>(screen_.columns - clockWidth), "", c_.status,
          clockWidth);
    clockShown_ = false;
}

void LettingsDemo::showHelp() {
    if (helpOpen_) {
        return;
    }
    helpOpen_ = true;
    {
        MousePointerHidden hidden;
        box(help_, " Help ", c_.helpTitle, singleFrameFilled, c_.help);
        int16_t row = static_cast<int16_t>(help_.top + 2);
        for (const char* line : helpLines) {
            writeText(row++, static_cast<int16_t>(help_.left + 2), line, c_.help);
        }
    }
    for (;;) {
        const DemoSignal signal = demoSignal();
        if (signal == DemoSignal::stop) {
            stopped_ = true;  // leaving the help on the screen
            break;
        }
        if (signal == DemoSignal::redraw || readKeyPass().key != 0 || clicked()) {
            redraw_ = true;  // the help goes; what was under it comes back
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
    const bool down = testButtons(leftButton) != 0;
    const bool press = down && !buttonHeld_;
    buttonHeld_ = down;
    return press;
}

void LettingsDemo::keyArrived() {
    clearClock();
    setIdleHandler(idleTicks, onIdle, key::esc);
}

bool LettingsDemo::onMenuKey(int16_t key) {
    const int16_t was = menuChoice_;
    switch (key) {
    case key::up:
        menuChoice_ = static_cast<int16_t>((menuChoice_ + menuCount - 1) % menuCount);
        break;
    case key::down:
        menuChoice_ = static_cast<int16_t>((menuChoice_ + 1) % menuCount);
        break;
    case key::home:
        menuChoice_ = 0;
        break;
    case key::end:
        menuChoice_ = menuCount - 1;
        break;
    case key::enter:
        if (menuChoice_ == quitEntry) {
            return false;
        }
        inBrowse_ = true;
        table_ = menuChoice_;
        record_ = 0;
        redraw_ = true;
        return true;
    case key::esc:
        return false;
    default:
        return true;
    }
    MousePointerHidden hidden;
    drawMenuEntry(was);
    drawMenuEntry(menuChoice_);
    return true;
}

void LettingsDemo::onBrowseKey(int16_t key) {
    const int16_t was = record_;
    switch (key) {
    case key::up:
        record_ = record_ > 0 ? static_cast<int16_t>(record_ - 1) : int16_t{0};
        break;
    case key::down:
        record_ = record_ < recordsPerTable - 1 ? static_cast<int16_t>(record_ + 1) : record_;
        break;
    case key::home:
    case key::pageUp:
        record_ = 0;
        break;
    case key::end:
    case key::pageDown:
        record_ = recordsPerTable - 1;
        break;
    case key::esc:
        inBrowse_ = false;
        redraw_ = true;
        return;
    default:
        return;
    }
    if (record_ != was) {
        MousePointerHidden hidden;
        drawBrowseRow(was);
        drawBrowseRow(record_);
        drawBrowseCount();
    }
}

bool LettingsDemo::onClick(int16_t row, int16_t column) {
    if (!inBrowse_) {
        const int16_t entry = static_cast<int16_t>(row - (menu_.top + 2));
        if (column > menu_.left && column < menu_.right && entry >= 0 && entry < menuCount) {
            menuChoice_ = entry;
            return onMenuKey(key::enter);
        }
        return true;
    }
    const int16_t record = static_cast<int16_t>(row - (browse_.top + 3));
    if (column > browse_.left && column < browse_.right && record >= 0 &&
        record < recordsPerTable && record != record_) {
        const int16_t was = record_;
        record_ = record;
        MousePointerHidden hidden;
        drawBrowseRow(was);
        drawBrowseRow(record_);
        drawBrowseCount();
    }
    return true;
}

void LettingsDemo::run() {
    activeDemo = this;
    loadColours();
    setHotKey(key::f1, onHelpKey);
    setIdleHandler(idleTicks, onIdle, key::esc);
    mouse_ = mousePresent() != 0;
    setCursor(static_cast<int16_t>(screenGeometry().rows), 0);  // parked below the screen
    drawCurrent();
    if (mouse_) {
        showMouseCursor();  // only once the screen under it is drawn
    }
    bool going = true;
    while (going && !stopped_) {
        if (redraw_) {
            redraw_ = false;
            drawCurrent();
        }
        const DemoSignal signal = demoSignal();
        if (signal == DemoSignal::stop) {
            break;
        }
        if (signal == DemoSignal::redraw) {
            drawCurrent();
            setCursor(screen_.rows, 0);
        }
        const int16_t key = readKeyPass().key;
        if (key != 0) {
            keyArrived();
            if (inBrowse_) {
                onBrowseKey(key);
            } else {
                going = onMenuKey(key);
            }
        } else if (clicked()) {
            going = onClick(mouseRow(), mouseCol());
        }
    }
    if (mouse_) {
        hideMouseCursor();
    }
    setHotKey(key::f1, nullptr);
    setIdleHandler(0, nullptr, key::esc);
    if (!going) {
        fillScreen(setStandardAttribute(-1), nullptr);
        setCursor(0, 0);
    }
    activeDemo = nullptr;
}

}  // namespace

void runLettingsDemo() {
    LettingsDemo demo;
    demo.run();
}

}  // namespace pcscreen::demo
