#include "demo/app/lettings_demo.h"

#include <pcscreen/toolkit.h>

#include "demo/app/demo_input.h"
#include "demo/app/demo_popups.h"
#include "demo/app/lettings_tables.h"
#include "demo/app/list_views.h"
#include "demo/app/record_form.h"
#include "demo/app/row_search.h"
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
constexpr int16_t reportsEntry = 4;
static_assert(reportsEntry == listCount);

// Box sizes; each box is centred on the screen, whatever its size.
constexpr int16_t menuHeight = 10, menuWidth = 24;
constexpr int16_t browseHeight = 18, browseWidth = 68;
constexpr int16_t visibleRows = browseHeight - 6;
constexpr int16_t shadowAttribute = 0x08;

// The hints leave the status line's last clockWidth columns to the clock on an 80-column screen.
const char* const menuStatus =
    " \x18\x19 Choose  \x11\xD9 Open  Click Open  F1 Help  Esc Quit  Alt-C Abort";
const char* const browseStatus =
    " \x11\xD9 Open  Ins Add  Del Delete  F1 Help  Esc Back  Alt-C Abort";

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
    void run(const InputSource* input);
    void drawCurrent();
    StepResult onEvent(const Event& event);
    void showClock();
    void keyArrived();

private:
    struct Colours {
        int16_t desktop, titleBar, status, clock;
        int16_t menu, menuTitle, menuBar;
        int16_t browse, browseTitle, header, browseBar;
    };

    void loadColours();
    void loadLists();
    void layOut();
    // Text in a field of width cells, padded with spaces.
    static void field(int16_t row, int16_t column, const char* text, int16_t attribute,
                      int16_t width) {
        writeField(row, column, text, attribute, width, 0, 1);
    }
    static void box(const Place& at, const char* title, int16_t titleAttribute, const char* frame,
                    int16_t attribute);

    void drawDesktop(const char* status);
    void drawMenu();
    void drawMenuEntry(int16_t entry);
    void drawBrowse();
    void drawBrowseRows();
    void drawBrowseRow(int16_t record);
    void drawBrowseFooter();
    void clearClock();

    bool editable() const { return table_ < listCount; }
    int16_t rowCount() const;
    void rowOf(int16_t record, char* row, uint16_t size) const;
    void moveTo(int16_t record);
    void find(char letter);
    void findAgain();

    // False once the person quits.
    bool onMenuKey(int16_t key);
    // False once the platform says stop.
    bool onBrowseKey(int16_t key);
    bool onClick(const MouseEvent& click);
    bool openRecord(int16_t record);
    bool deleteRecord();
    bool save();
    bool tellRefusal(uint8_t list);

    Colours c_{};
    ScreenGeometry screen_{};
    Place menu_{}, browse_{};
    bool mouse_ = false;
    bool inBrowse_ = false;
    int16_t menuChoice_ = 0;
    int16_t table_ = 0;
    int16_t record_ = 0;
    int16_t top_ = 0;  // the record on the browse's first row
    char found_[24] = {};
    uint16_t foundLength_ = 0;
    bool clockShown_ = false;
    LoadOutcome loaded_[listCount] = {};
};

LettingsDemo* activeDemo = nullptr;

void drawScreen(void* demo);
StepResult stepMain(void* demo, const Event& event);

int16_t onIdle() {
    activeDemo->showClock();
    return 1;  // keep the pass's key
}

int16_t onHelpKey(int16_t) {
    showHelp();
    return 0;
}

void onKey() {
    activeDemo->keyArrived();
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
}

void LettingsDemo::loadLists() {
    for (uint8_t list = 0; list < listCount; ++list) {
        loaded_[list] = loadTable(lists[list]);
        if (loaded_[list] == LoadOutcome::noFile) {
            fillFirstRecords(lists[list], list);
        }
    }
}

void LettingsDemo::layOut() {
    screen_ = screenGeometry();
    menu_ = centred(screen_, menuHeight, menuWidth);
    browse_ = centred(screen_, browseHeight, browseWidth);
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

int16_t LettingsDemo::rowCount() const {
    return editable() ? static_cast<int16_t>(lists[table_].count) : int16_t{firstRecordCount};
}

void LettingsDemo::rowOf(int16_t record, char* row, uint16_t size) const {
    if (editable()) {
        rowText(static_cast<uint8_t>(table_), static_cast<uint16_t>(record), row, size);
    } else {
        copyText(row, size, reportsTable.rows[record]);
    }
}

void LettingsDemo::drawBrowseRow(int16_t record) {
    const int16_t row = static_cast<int16_t>(browse_.top + 3 + record - top_);
    const bool present = record < rowCount();
    const int16_t attribute = present && record == record_ ? c_.browseBar : c_.browse;
    const int16_t width = browse_.right - browse_.left - 3;
    char text[browseWidth];
    text[0] = 0;
    if (present) {
        rowOf(record, text, sizeof text);
    }
    field(row, static_cast<int16_t>(browse_.left + 2), "", attribute, 1);
    field(row, static_cast<int16_t>(browse_.left + 3), text, attribute,
          static_cast<int16_t>(width - 1));
}

void LettingsDemo::drawBrowseRows() {
    for (int16_t i = 0; i < visibleRows; ++i) {
        drawBrowseRow(static_cast<int16_t>(top_ + i));
    }
}

// The search typed so far on the left, the record's place on the right.
void LettingsDemo::drawBrowseFooter() {
    const int16_t row = static_cast<int16_t>(browse_.bottom - 1);
    char text[40];
    char* p = text;
    if (foundLength_ > 0) {
        p = putText(p, " Find: ");
        p = putText(p, found_);
        p = putText(p, " ");
    }
    *p = 0;
    field(row, static_cast<int16_t>(browse_.left + 2), "", c_.browse, 30);
    writeText(row, static_cast<int16_t>(browse_.left + 2), text, c_.header);
    p = text;
    if (rowCount() == 0) {
        p = putText(p, " No records ");
    } else {
        p = putText(p, " Record ");
        p = putNumber(p, static_cast<unsigned>(record_ + 1), 1);
        p = putText(p, " of ");
        p = putNumber(p, static_cast<unsigned>(rowCount()), 1);
        p = putText(p, " ");
    }
    *p = 0;
    const auto column = static_cast<int16_t>(browse_.right - 18);
    field(row, column, "", c_.browse, 17);
    writeText(row, column, text, c_.header);
}

void LettingsDemo::drawBrowse() {
    drawDesktop(browseStatus);
    const char* title = editable() ? listViews[table_].title : reportsTable.title;
    const char* heading = editable() ? listViews[table_].heading : reportsTable.header;
    box(browse_, title, c_.browseTitle, singleFrameFilled, c_.browse);
    const int16_t column = static_cast<int16_t>(browse_.left + 2);
    const int16_t width = browse_.right - browse_.left - 3;
    const int16_t headerRow = static_cast<int16_t>(browse_.top + 1);
    field(headerRow, column, "", c_.header, 1);
    field(headerRow, static_cast<int16_t>(column + 1), heading, c_.header,
          static_cast<int16_t>(width - 1));
    char line[browseWidth];
    for (int16_t i = 0; i < width; ++i) {
        line[i] = '\xC4';
    }
    line[width] = 0;
    writeText(static_cast<int16_t>(headerRow + 1), column, line, c_.browse);
    drawBrowseRows();
    drawBrowseFooter();
}

void LettingsDemo::drawCurrent() {
    MousePointerHidden hidden;
    layOut();
    if (inBrowse_) {
        drawBrowse();
    } else {
        drawMenu();
    }
    setCursor(screen_.rows, 0);  // parked below the screen
}

void drawScreen(void* demo) {
    static_cast<LettingsDemo*>(demo)->drawCurrent();
}

// A key or a click on the menu or the browse: finished once the person quits, stopped once the
// platform says stop inside a form or a popup.
StepResult stepMain(void* demo, const Event& event) {
    return static_cast<LettingsDemo*>(demo)->onEvent(event);
}

StepResult LettingsDemo::onEvent(const Event& event) {
    bool going = true;
    if (event.kind == EventKind::key && inBrowse_) {
        going = onBrowseKey(event.key);
    } else if (event.kind == EventKind::key) {
        if (!onMenuKey(event.key)) {
            return {StepOutcome::finished, event.key};
        }
    } else if (event.mouse.kind == MouseEventKind::click ||
               event.mouse.kind == MouseEventKind::doubleClick) {
        const bool browsing = inBrowse_;
        going = onClick(event.mouse);
        if (!going && !browsing) {
            return {StepOutcome::finished, 0};
        }
    }
    return {going ? StepOutcome::taken : StepOutcome::stopped, event.key};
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
        top_ = 0;
        foundLength_ = 0;
        found_[0] = 0;
        drawCurrent();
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

// Puts the bar on the record, scrolling the rows to keep it in view.
void LettingsDemo::moveTo(int16_t record) {
    const int16_t count = rowCount();
    if (record >= count) {
        record = static_cast<int16_t>(count - 1);
    }
    if (record < 0) {
        record = 0;
    }
    const int16_t was = record_;
    const int16_t wasTop = top_;
    record_ = record;
    if (record_ < top_) {
        top_ = record_;
    } else if (record_ >= top_ + visibleRows) {
        top_ = static_cast<int16_t>(record_ - visibleRows + 1);
    }
    MousePointerHidden hidden;
    if (top_ != wasTop) {
        drawBrowseRows();
    } else if (record_ != was) {
        drawBrowseRow(was);
        drawBrowseRow(record_);
    }
    drawBrowseFooter();
}

// The bar to the first record that matches the search; a letter that matches none is dropped.
void LettingsDemo::find(char letter) {
    if (foundLength_ + 1u >= sizeof found_) {
        return;
    }
    found_[foundLength_++] = letter;
    found_[foundLength_] = 0;
    char row[browseWidth];
    for (int16_t i = 0; i < rowCount(); ++i) {
        rowOf(i, row, sizeof row);
        if (rowMatches(row, found_)) {
            moveTo(i);
            return;
        }
    }
    found_[--foundLength_] = 0;
}

void LettingsDemo::findAgain() {
    if (foundLength_ == 0) {
        return;
    }
    found_[--foundLength_] = 0;
    if (foundLength_ == 0) {
        MousePointerHidden hidden;
        drawBrowseFooter();
        return;
    }
    const char last = found_[foundLength_ - 1];
    found_[--foundLength_] = 0;
    find(last);
}

// The list's file was refused at start: it is shown empty and never saved over.
bool LettingsDemo::tellRefusal(uint8_t list) {
    char text[160];
    describeRefusal(loaded_[list], lists[list], text, sizeof text);
    return tell(text, " Records ");
}

bool LettingsDemo::save() {
    const SaveOutcome outcome = saveTable(lists[table_]);
    if (outcome == SaveOutcome::saved) {
        return true;
    }
    char text[120];
    uint16_t n = copyText(text, sizeof text, lists[table_].layout->fileName);
    const char* why = " could not be saved: the file on disk is as it was.";
    if (outcome == SaveOutcome::notSwapped) {
        why = " was saved as a new file that could not take its name.";
    } else if (outcome == SaveOutcome::denied) {
        why = " may not be written.";
    }
    copyText(text + n, static_cast<uint16_t>(sizeof text - n), why);
    return tell(text, " Saving ");
}

bool LettingsDemo::openRecord(int16_t record) {
    if (!editable() || (record != newRecord && record >= rowCount())) {
        return true;
    }
    if (lists[table_].readOnly) {
        return tellRefusal(static_cast<uint8_t>(table_));
    }
    if (record == newRecord && lists[table_].count == lists[table_].capacity) {
        return tell("The list is full: delete a record first.", " Add ");
    }
    int16_t index = record;
    const FormEnd end = editRecord(static_cast<uint8_t>(table_), index);
    if (end == FormEnd::stopped) {
        return false;
    }
    if (end == FormEnd::kept) {
        foundLength_ = 0;
        found_[0] = 0;
        moveTo(index);
        {
            MousePointerHidden hidden;
            drawBrowseRows();
        }
        return save();
    }
    return true;
}

bool LettingsDemo::deleteRecord() {
    if (editable() && lists[table_].readOnly) {
        return tellRefusal(static_cast<uint8_t>(table_));
    }
    if (!editable() || rowCount() == 0) {
        return true;
    }
    Table& table = lists[table_];
    char code[16];
    getField(*table.layout, recordAt(table, static_cast<uint16_t>(record_)), 0, code, sizeof code);
    char question[48];
    char* p = putText(question, "Delete ");
    p = putText(p, listViews[table_].noun);
    p = putText(p, " ");
    p = putText(p, code);
    p = putText(p, "?");
    *p = 0;
    const int16_t answer = askYesNo(question, " Delete ");
    if (answer == questionStopped) {
        return false;
    }
    if (answer != 0) {
        return true;
    }
    const uint16_t length = recordLength(*table.layout);
    for (uint16_t i = static_cast<uint16_t>(record_); i + 1 < table.count; ++i) {
        uint8_t* to = recordAt(table, i);
        const uint8_t* from = recordAt(table, static_cast<uint16_t>(i + 1));
        for (uint16_t b = 0; b < length; ++b) {
            to[b] = from[b];
        }
    }
    --table.count;
    if (top_ > 0 && top_ + visibleRows > rowCount()) {
        --top_;
    }
    {
        MousePointerHidden hidden;
        drawBrowseRows();
    }
    moveTo(record_);
    return save();
}

bool LettingsDemo::onBrowseKey(int16_t key) {
    switch (key) {
    case key::up:
        moveTo(static_cast<int16_t>(record_ - 1));
        break;
    case key::down:
        moveTo(static_cast<int16_t>(record_ + 1));
        break;
    case key::pageUp:
        moveTo(static_cast<int16_t>(record_ - visibleRows));
        break;
    case key::pageDown:
        moveTo(static_cast<int16_t>(record_ + visibleRows));
        break;
    case key::home:
        moveTo(0);
        break;
    case key::end:
        moveTo(static_cast<int16_t>(rowCount() - 1));
        break;
    case key::backspace:
        findAgain();
        return true;
    case key::enter:
        return openRecord(record_);
    case key::ins:
        return openRecord(newRecord);
    case key::del:
        return deleteRecord();
    case key::esc:
        inBrowse_ = false;
        drawCurrent();
        return true;
    default:
        if (key > ' ' && key < 256 && key != 127) {
            find(static_cast<char>(key));
        } else if (key == ' ' && foundLength_ > 0) {
            find(' ');
        }
        return true;
    }
    if (foundLength_ > 0) {
        foundLength_ = 0;
        found_[0] = 0;
        MousePointerHidden hidden;
        drawBrowseFooter();
    }
    return true;
}

bool LettingsDemo::onClick(const MouseEvent& click) {
    if (click.button != leftButton) {
        return true;
    }
    if (!inBrowse_) {
        const int16_t entry = static_cast<int16_t>(click.row - (menu_.top + 2));
        if (click.column > menu_.left && click.column < menu_.right && entry >= 0 &&
            entry < menuCount) {
            menuChoice_ = entry;
            return onMenuKey(key::enter);
        }
        return true;
    }
    const int16_t record = static_cast<int16_t>(click.row - (browse_.top + 3) + top_);
    const bool onRow = click.column > browse_.left && click.column < browse_.right &&
                       click.row >= browse_.top + 3 && click.row < browse_.top + 3 + visibleRows &&
                       record < rowCount();
    if (!onRow) {
        return true;
    }
    moveTo(record);
    return click.kind == MouseEventKind::doubleClick ? openRecord(record) : true;
}

void LettingsDemo::run(const InputSource* input) {
    activeDemo = this;
    beginInput(onKey, input);
    loadColours();
    setHotKey(key::f1, onHelpKey);
    setIdleHandler(idleTicks, onIdle, key::esc);
    loadLists();
    resetLayers();
    setScreenDraw(drawScreen, this);
    drawCurrent();
    mouse_ = startMouse();  // only once the screen under it is drawn
    StepResult end{StepOutcome::stopped};
    bool told = true;
    for (uint8_t list = 0; list < listCount && told; ++list) {
        told = !lists[list].readOnly || tellRefusal(list);
    }
    if (told) {
        end = pcscreen::run({this, nullptr, stepMain}, demoInput());
    }
    if (mouse_) {
        hideMouseCursor();
    }
    beginInput(nullptr);
    setScreenDraw(nullptr, nullptr);
    setHotKey(key::f1, nullptr);
    setIdleHandler(0, nullptr, key::esc);
    if (end.outcome == StepOutcome::finished) {
        fillScreen(setStandardAttribute(-1), nullptr);
        setCursor(0, 0);
    }
    activeDemo = nullptr;
}

}  // namespace

void runLettingsDemo(const InputSource* input) {
    LettingsDemo demo;
    demo.run(input);
}

}  // namespace pcscreen::demo
