/*
 * Runs the demo as one screen with two states, the main menu and the browse of one table. run
 * loads the lists, registers the callbacks, draws the screen and starts the event loop; onEvent
 * then sends each event to onMenu or onBrowse according to inBrowse_. The menu's choice becomes
 * table_, from which the browse, its rows and the record actions work, and a kept or deleted
 * record is followed at once by a save. A false from those actions travels up as a stop and ends
 * the loop.
 */
#include "demo/app/lettings_demo.h"

#include <pcscreen/toolkit.h>

#include "demo/app/demo_input.h"
#include "demo/app/demo_popups.h"
#include "demo/app/demo_reports.h"
#include "demo/app/lettings_tables.h"
#include "demo/app/list_views.h"
#include "demo/app/record_form.h"
#include "demo/app/sample_records.h"

namespace pcscreen::demo {

namespace {

// The clock first shows after about 3 seconds without keys, then moves on every second.
constexpr uint16_t idleTicks = 55;
constexpr uint16_t clockTicks = 18;
constexpr int16_t clockWidth = 10;  // " hh:mm:ss "

// Indented a column, as the bar is wider than the text.
const char* const menuEntries[] = {" ~Properties", " ~Landlords", " ~Agencies",
                                   " L~ettings",   " ~Reports",   " ~Quit"};
constexpr uint8_t menuCount = 6;
// Quit's place in menuEntries, compared with the menu's choice; moving the entry means changing
// this too.
constexpr uint8_t quitEntry = 5;
static_assert(listCount == 4);  // the entries before Reports

// Box sizes; each box is centred on the screen, whatever its size.
constexpr int16_t menuWidth = 24;
constexpr int16_t browseHeight = 18, browseWidth = 68;
constexpr int16_t shadowAttribute = 0x08;

// The hints leave the status line's last clockWidth columns to the clock on an 80-column screen.
const char* const menuStatus =
    " \x18\x19 Choose  \x11\xD9 Open  Click Open  F1 Help  Esc Quit  Alt-C Abort";
const char* const browseStatus =
    " \x11\xD9 Open  Ins Add  Del Delete  F1 Help  Esc Back  Alt-C Abort";

// Seconds since midnight of a BIOS tick count: ticks x 65536 / 1193182, in steps of 256 so that
// 32-bit arithmetic holds every product (real mode has no 64-bit division).
uint32_t secondsOf(uint32_t ticks) {
    // 19 ticks make 1 second: quotient 0 and remainder 19, then 0 and 4864, then 4864 x 256 /
    // 1193182 = 1. The remainder stays below timerHz, so 256 times it is at most about 305 million
    // and fits.
    constexpr uint32_t timerHz = 1193182;
    uint32_t quotient = ticks / timerHz;
    uint32_t remainder = ticks % timerHz;
    for (int step = 0; step < 2; ++step) {
        quotient = quotient * 256 + remainder * 256 / timerHz;
        remainder = remainder * 256 % timerHz;
    }
    return quotient;
}

// drawCurrent refreshes screen_, from which the browse box, the status line and the clock are
// placed. browse_ is built anew by openBrowse and is not used while inBrowse_ is false.
class LettingsDemo {
public:
    void run(const InputSource* input);
    void drawCurrent();
    StepResult onEvent(const Event& event);
    void showClock();
    void keyArrived();
    void rowOf(uint16_t record, char* row, uint16_t size) const;
    const char* heading() const {
        return editable() ? listViews[table_].heading : reportsTable.header;
    }

private:
    struct Colours {
        int16_t desktop, titleBar, status, clock;
        int16_t menu, menuTitle, menuBar;
        int16_t browse, browseTitle, header, browseBar;
    };

    void loadColours();
    void loadLists();
    void setUpMenu();
    void openBrowse();
    void beginRows(uint16_t record);
    // Text in a field of width cells, padded with spaces.
    static void field(int16_t row, int16_t column, const char* text, int16_t attribute,
                      int16_t width) {
        // The last argument asks for padding, so a short text also wipes what stood in the rest of
        // the field and an empty one blanks it whole. A longer text is cut at width.
        writeField(row, column, text, attribute, width, 0, 1);
    }

    void drawDesktop(const char* status);
    void drawBrowse();
    void drawBrowseFooter();
    void clearClock();

    // Tables 0 to 3 are the editable lists; 4 is the fixed table of reports, which has no entry in
    // loaded_. Test this before indexing by table_.
    bool editable() const { return table_ < listCount; }
    uint16_t rowCount() const;

    StepResult onMenu(const Event& event);
    // False once the platform says stop.
    bool onBrowse(const Event& event);
    // In this and the next three, false means the platform's stop, as in onBrowse, and not that
    // the action failed: a refusal or a failed save still returns true once its message is closed.
    bool openRecord(int16_t record);
    bool deleteRecord();
    bool save();
    bool tellRefusal(uint8_t list);

    Colours c_{};
    ScreenGeometry screen_{};
    Menu menu_;
    PickList browse_;
    bool mouse_ = false;
    bool inBrowse_ = false;
    uint8_t table_ = 0;
    bool clockShown_ = false;
    LoadOutcome loaded_[listCount] = {};
};

// The idle and key callbacks are given no context, so they find the demo here, without a null
// test. run sets it before registering them and clears it after taking them away.
LettingsDemo* activeDemo = nullptr;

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

void drawScreen(void* demo) {
    static_cast<LettingsDemo*>(demo)->drawCurrent();
}

// A key or a click on the menu or the browse: finished once the person quits, stopped once the
// platform says stop inside a form or a popup.
StepResult stepMain(void* demo, const Event& event) {
    return static_cast<LettingsDemo*>(demo)->onEvent(event);
}

// The browse's row: its columns a cell in from the bar's edge.
void browseRow(PickList& list, uint16_t index, bool heading, char* buffer, uint16_t size) {
    // openBrowse stores the demo as the list's context.
    const LettingsDemo& demo = *static_cast<const LettingsDemo*>(list.context);
    if (size < 2) {  // room for no text: the list only asks whether the row is there
        if (size == 1) {
            buffer[0] = 0;
        }
        return;
    }
    // The blank uses one byte of the buffer, so the text gets size - 1: of 60 bytes, 59 are left,
    // the closing zero included.
    buffer[0] = ' ';
    if (heading) {
        copyText(buffer + 1, static_cast<uint16_t>(size - 1), demo.heading());
    } else {
        demo.rowOf(index, buffer + 1, static_cast<uint16_t>(size - 1));
    }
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
        // Sample records stand in for a missing file only; any other outcome is kept in loaded_,
        // where tellRefusal finds the reason for a refusal.
        if (loaded_[list] == LoadOutcome::noFile) {
            fillFirstRecords(lists[list], list);
        }
    }
}

void LettingsDemo::setUpMenu() {
    menu_.title = " Main Menu ";
    menu_.items = menuEntries;
    menu_.count = menuCount;
    menu_.attribute = c_.menu;
    menu_.barAttribute = c_.menuBar;
    menu_.titleAttribute = c_.menuTitle;
    menu_.margin = 1;
    menu_.width = menuWidth;
}

// The browse of the list chosen on the menu, its bar on the first record.
void LettingsDemo::openBrowse() {
    // Starting from a fresh PickList drops the search, bar and position left by the list browsed
    // before.
    browse_ = PickList{};
    browse_.title = editable() ? listViews[table_].title : reportsTable.title;
    browse_.attribute = c_.browse;
    browse_.barAttribute = c_.browseBar;
    browse_.titleAttribute = c_.browseTitle;
    browse_.headingAttribute = c_.header;
    browse_.headingRule = true;
    browse_.margin = 1;
    browse_.footRows = 2;
    browse_.searchWords = true;
    browse_.typing = listTyping;
    browse_.mouse = listMouse;
    browse_.rowText = browseRow;
    browse_.context = this;
    beginRows(0);
    inBrowse_ = true;
}

// The rows begun again after a change, the bar on the record and in the row it stood in.
void LettingsDemo::beginRows(uint16_t record) {
    // The row is read before beginList starts the list again and put back afterwards, so the bar
    // need not jump on the screen.
    const int16_t row = browse_.barRow;
    beginList(browse_, rowCount());
    const uint16_t count = rowCount();
    // After the last of 5 records (index 4) is deleted, count is 4 and the bar goes to 3; an empty
    // list gets 0, where count - 1 would wrap.
    browse_.highlight = record < count ? record : static_cast<uint16_t>(count > 0 ? count - 1 : 0);
    browse_.barRow = row;
}

void LettingsDemo::drawDesktop(const char* status) {
    fillScreen(c_.desktop, "\xB0");
    field(0, 0, "  Lettings Office  \xB3  pcscreen demo", c_.titleBar, screen_.columns);
    field(screen_.maxRow, 0, status, c_.status, screen_.columns);
    // The status line has just been painted over, clock included, so clearClock has nothing left
    // to wipe.
    clockShown_ = false;
}

uint16_t LettingsDemo::rowCount() const {
    return editable() ? lists[table_].count : uint16_t{firstRecordCount};
}

void LettingsDemo::rowOf(uint16_t record, char* row, uint16_t size) const {
    if (editable()) {
        rowText(table_, record, row, size);
    } else {
        copyText(row, size, reportsTable.rows[record]);
    }
}

// The search typed so far on the left, the record's place on the right.
void LettingsDemo::drawBrowseFooter() {
    // The line above the bottom frame, one of the two that footRows keeps free of records.
    const int16_t row = static_cast<int16_t>(browse_.bottom - 1);
    const int16_t left = static_cast<int16_t>(browse_.left + 2);
    const int16_t right = static_cast<int16_t>(browse_.right - 18);
    char text[40] = "";
    if (browse_.search[0] != 0) {
        TextBuilder(text, sizeof text).add(" Find: ").add(browse_.search).add(' ');
    }
    MousePointerHidden hidden;
    // The whole field is blanked in the browse's colour first, since writeText pads nothing and a
    // shorter search would leave the end of the longer one showing.
    field(row, left, "", c_.browse, 30);
    writeText(row, left, text, c_.header);
    TextBuilder(text, sizeof text)
        .add(" Record ")
        .addNumber(browse_.highlight + 1)
        .add(" of ")
        .addNumber(rowCount())
        .add(' ');
    field(row, right, "", c_.browse, 17);
    writeText(row, right, rowCount() == 0 ? " No records " : text, c_.header);
}

void LettingsDemo::drawBrowse() {
    drawDesktop(browseStatus);
    // On a screen of 25 rows and 80 columns the box runs from row 3 to 20 and from column 6 to 73.
    // The corners are worked out at each full draw, before drawList and the footer use them.
    browse_.top = static_cast<int16_t>((screen_.rows - browseHeight) / 2);
    browse_.left = static_cast<int16_t>((screen_.columns - browseWidth) / 2);
    browse_.bottom = static_cast<int16_t>(browse_.top + browseHeight - 1);
    browse_.right = static_cast<int16_t>(browse_.left + browseWidth - 1);
    setBoxFrame(singleFrameFilled);
    drawList(browse_);
    drawBrowseFooter();
}

void LettingsDemo::drawCurrent() {
    MousePointerHidden hidden;
    // Read again at each full draw, so that the boxes and the status line follow a change of
    // screen size.
    screen_ = screenGeometry();
    setShadowType(shadow::belowRight, shadowAttribute, keepCharacters);
    if (inBrowse_) {
        drawBrowse();
    } else {
        drawDesktop(menuStatus);
        // Each state sets its own frame before drawing, as the browse leaves the single one set.
        setBoxFrame(doubleFrameFilled);
        drawMenu(menu_);
    }
    setCursor(screen_.rows, 0);  // parked below the screen
}

// Draws the time at the right end of the status line, columns 70 to 79 of 80, then sets the idle
// handler to the shorter clockTicks so that the next call comes about a second later. This goes on
// until keyArrived puts the longer wait back.
void LettingsDemo::showClock() {
    const uint32_t seconds = secondsOf(readBiosTicks());
    char text[clockWidth + 1];
    TextBuilder(text, sizeof text)
        .add(' ')
        .addNumber(static_cast<int32_t>(seconds / 3600 % 24), 2, '0')
        .add(':')
        .addNumber(static_cast<int32_t>(seconds / 60 % 60), 2, '0')
        .add(':')
        .addNumber(static_cast<int32_t>(seconds % 60), 2, '0')
        .add(' ');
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

// Runs from the input source before the key's event is handled, so the clock is gone before the
// key can change the screen. The wait starts over at idleTicks with each key.
void LettingsDemo::keyArrived() {
    clearClock();
    setIdleHandler(idleTicks, onIdle, key::esc);
}

// The list's file was refused at start: it is shown empty and never saved over.
bool LettingsDemo::tellRefusal(uint8_t list) {
    char text[160];
    describeRefusal(loaded_[list], lists[list], text, sizeof text);
    return tell(text, " Records ");
}

// Saves the current list and explains any failure in a message. The change stays in memory when
// saving fails, and the result says only whether the program goes on.
bool LettingsDemo::save() {
    const SaveOutcome outcome = saveTable(lists[table_]);
    if (outcome == SaveOutcome::saved) {
        return true;
    }
    const char* why = " could not be saved: the file on disk is as it was.";
    if (outcome == SaveOutcome::notSwapped) {
        why = " was saved as a new file that could not take its name.";
    } else if (outcome == SaveOutcome::denied) {
        why = " may not be written.";
    }
    char text[120];
    return tell(TextBuilder(text, sizeof text).add(lists[table_].layout->fileName).add(why).text(),
                " Saving ");
}

bool LettingsDemo::openRecord(int16_t record) {
    if (!editable()) {
        return true;
    }
    // This stands before anything that could change the list, so a refused file never reaches save
    // from here.
    if (lists[table_].readOnly) {
        return tellRefusal(table_);
    }
    // Only adding needs a free place; an existing record of a full list can still be edited.
    if (record == newRecord && lists[table_].count == lists[table_].capacity) {
        return tell("The list is full: delete a record first.", " Add ");
    }
    // The bar goes to the place index holds after editRecord, so the form works on this variable
    // and not on the parameter.
    int16_t index = record;
    const FormEnd end = editRecord(table_, index);
    if (end == FormEnd::stopped) {
        return false;
    }
    if (end == FormEnd::kept) {
        // The list is drawn with its change before saving, so a message about a failed save opens
        // over the current rows.
        beginRows(static_cast<uint16_t>(index));
        drawList(browse_);
        drawBrowseFooter();
        return save();
    }
    return true;
}

bool LettingsDemo::deleteRecord() {
    // Tested before the row count: a refused list is shown empty, and the other order would return
    // without telling the person why nothing can be deleted.
    if (editable() && lists[table_].readOnly) {
        return tellRefusal(table_);
    }
    if (!editable() || rowCount() == 0) {
        return true;
    }
    Table& table = lists[table_];
    const uint16_t record = browse_.highlight;
    char code[16];
    // Field 0 names the record in the question, so the person sees which one is about to go.
    getField(*table.layout, recordAt(table, record), 0, code, sizeof code);
    char question[48];
    TextBuilder(question, sizeof question)
        .add("Delete ")
        .add(listViews[table_].noun)
        .add(' ')
        .add(code)
        .add('?');
    const int16_t answer = askYesNo(question, " Delete ");
    if (answer == questionStopped) {
        return false;
    }
    // No (1) and Esc (-1) both leave the record alone; the stop, -2, has been dealt with above.
    if (answer != 0) {
        return true;
    }
    const uint16_t length = recordLength(*table.layout);
    // Closes the gap by moving each later record down one place, front to back so that none is
    // overwritten before it is copied. Deleting 2 of 5 copies 3 to 2 and 4 to 3; deleting the last
    // copies nothing.
    for (uint16_t i = record; i + 1 < table.count; ++i) {
        uint8_t* to = recordAt(table, i);
        const uint8_t* from = recordAt(table, static_cast<uint16_t>(i + 1));
        for (uint16_t b = 0; b < length; ++b) {
            to[b] = from[b];
        }
    }
    --table.count;
    // The same index now holds the record that followed, so the bar stays where it was unless the
    // last one went.
    beginRows(record);
    drawList(browse_);
    drawBrowseFooter();
    return save();
}

StepResult LettingsDemo::onMenu(const Event& event) {
    const StepResult r = stepMenu(menu_, event);
    if (r.outcome == StepOutcome::taken) {
        MousePointerHidden hidden;
        drawMenu(menu_);
    }
    if (r.outcome != StepOutcome::finished || r.key == 0) {
        return {StepOutcome::taken, r.key};  // a click beside the menu is nothing
    }
    // Passing the finished result on is what ends the main loop; the other paths of the menu
    // return taken or stopped.
    if (r.key == key::esc || menu_.choice == quitEntry) {
        return r;
    }
    // Reports comes right after the lists, so its place equals listCount. When the build has no
    // reports' screen, control falls through and table_ becomes 4, which opens the fixed table in
    // the browse.
    if (menu_.choice == listCount) {
        const ReportsShown reports = showDemoReports(demoInput());
        if (reports == ReportsShown::stopped) {
            return {StepOutcome::stopped, r.key};
        }
        if (reports == ReportsShown::shown) {
            drawCurrent();
            return {StepOutcome::taken, r.key};
        }
    }
    table_ = menu_.choice;
    openBrowse();
    drawCurrent();
    return {StepOutcome::taken, r.key};
}

bool LettingsDemo::onBrowse(const Event& event) {
    const StepResult r = stepList(browse_, event);
    // Back to the menu, which still has its own state, as the browse works on a separate object.
    if (r.outcome == StepOutcome::finished && r.key == key::esc) {
        inBrowse_ = false;
        drawCurrent();
        return true;
    }
    if (r.outcome == StepOutcome::finished && r.key == key::enter) {
        return openRecord(static_cast<int16_t>(browse_.highlight));
    }
    // Ins and Del are acted on only when the list had no use for the key itself.
    if (r.outcome == StepOutcome::ignored && event.kind == EventKind::key) {
        if (event.key == key::ins) {
            return openRecord(newRecord);
        }
        if (event.key == key::del) {
            return deleteRecord();
        }
    }
    if (r.outcome == StepOutcome::taken) {
        MousePointerHidden hidden;
        drawListChanges(browse_);
        drawBrowseFooter();
    }
    return true;
}

StepResult LettingsDemo::onEvent(const Event& event) {
    if (!inBrowse_) {
        return onMenu(event);
    }
    // The browse never reports finished: Esc there leads to the menu, and quitting happens from
    // the menu.
    return {onBrowse(event) ? StepOutcome::taken : StepOutcome::stopped, event.key};
}

void LettingsDemo::run(const InputSource* input) {
    activeDemo = this;
    beginInput(onKey, input);
    loadColours();
    setUpMenu();
    setHotKey(key::f1, onHelpKey);
    setIdleHandler(idleTicks, onIdle, key::esc);
    loadLists();
    resetLayers();
    setScreenDraw(drawScreen, this);
    drawCurrent();
    mouse_ = startMouse();  // only once the screen under it is drawn
    // Stopped is the starting value, so a stop during the refusal messages skips the main loop and
    // is treated below like a stop inside it.
    StepResult end{StepOutcome::stopped};
    bool told = true;
    for (uint8_t list = 0; list < listCount && told; ++list) {
        // Lists that can be written pass without a message; the first message ended by a stop also
        // ends the round.
        told = !lists[list].readOnly || tellRefusal(list);
    }
    if (told) {
        // The qualified name is needed because the member run hides the toolkit's. There is no
        // draw function here, as drawScreen was registered with setScreenDraw.
        end = pcscreen::run({this, nullptr, stepMain}, demoInput());
    }
    if (mouse_) {
        hideMouseCursor();
    }
    // The callbacks are taken away before activeDemo is cleared, since one called after that would
    // go through a null pointer.
    beginInput(nullptr);
    setScreenDraw(nullptr, nullptr);
    setHotKey(key::f1, nullptr);
    setIdleHandler(0, nullptr, key::esc);
    // The screen is cleared when the person quit; after a stop it is left as it stands.
    if (end.outcome == StepOutcome::finished) {
        fillScreen(setStandardAttribute(-1), nullptr);
        setCursor(0, 0);
    }
    activeDemo = nullptr;
}

}  // namespace

void runLettingsDemo(const InputSource* input) {
    // The demo lives on this stack frame, while activeDemo and the screen draw point to it, so run
    // has to undo both before it returns.
    LettingsDemo demo;
    demo.run(input);
}

}  // namespace pcscreen::demo
