// A contacts book on the toolkit: a browse of names and phone numbers (found by typing, a click
// selects, a double click edits), a form in a box to edit one, F1 for help, a status line whose
// labels a click presses, Esc and a question to leave. Every screen is drawn from the program's
// own state, so a resize only lays it out again.
#include "contacts.h"

#include <pcscreen/toolkit.h>

using namespace pcscreen;

namespace {

struct Contact {
    char name[21];
    char phone[9];
};

Contact book[16] = {{"Ada Lovelace", "555-0101"},      {"Alan Turing", "555-0102"},
                    {"Grace Hopper", "555-0103"},      {"John von Neumann", "555-0104"},
                    {"Katherine Johnson", "555-0105"}, {"Margaret Hamilton", "555-0106"}};
uint16_t contacts = 6;

const BrowseColumn columns[] = {{"Name", 20}, {"Phone", 8}};

void cellText(void*, uint16_t index, uint8_t column, char* buffer, uint16_t size) {
    copyText(buffer, size, column == 0 ? book[index].name : book[index].phone);
}

// Room for the largest popup below, its shadow included.
ScreenCell saved[40 * 12];
PickList browse;
const StatusKey statusKeys[] = {
    {key::f1, "F1 Help"}, {key::enter, "Enter Edit"}, {key::esc, "Esc Leave"}};
StatusLine status{statusKeys, sizeof statusKeys / sizeof statusKeys[0], -1, 0x70, -1};
StandardInput standard;
StatusInput clicks;  // a click on the status line's labels presses their keys
InputSource input;

int16_t colour(const char* text) {
    return colourToAttribute(text);
}

// The whole screen from the program's state, laid out for the screen's size.
void drawScreen(void*) {
    const ScreenGeometry g = screenGeometry();
    const MousePointerHidden hidden;
    fillScreen(colour("W/B"), "\xB0");
    writeField(0, 0, " Contacts", colour("N/W"), g.columns, 0, 1);
    drawStatusLine(status);
    browse.top = 2;
    browse.left = static_cast<int16_t>(g.columns / 2 - 16);
    browse.bottom = static_cast<int16_t>(g.maxRow - 2);
    browse.right = static_cast<int16_t>(g.columns / 2 + 15);
    setCursorShape(CursorShape::hidden);
    drawList(browse);
}

// The book's browse, with F1 for help over it.
StepResult stepBook(void*, const Event& event) {
    if (event.kind == EventKind::key && event.key == key::f1) {
        const int16_t shown = messageBox(
            "Up, Down, PgUp, PgDn, letters: find\nEnter or a double "
            "click: edit\nEsc: leave",
            " Help ", colour("N/W"), saved, 480, input);
        return {shown < 0 ? StepOutcome::stopped : StepOutcome::taken, 0};
    }
    return stepList(browse, event);
}

void drawBook(void*) {
    drawListChanges(browse);
}

// The contact under the bar, edited in a form in a box over the book.
void edit(Contact& contact) {
    char nameBefore[sizeof contact.name];
    char phoneBefore[sizeof contact.phone];
    FormField fields[2];
    const char* labels[] = {"Name ", "Phone"};
    char* texts[] = {contact.name, contact.phone};
    char* befores[] = {nameBefore, phoneBefore};
    const uint16_t sizes[] = {sizeof contact.name, sizeof contact.phone};
    for (int i = 0; i < 2; ++i) {
        fields[i].label = labels[i];
        fields[i].labelRow = static_cast<int16_t>(2 + i);
        fields[i].labelColumn = 3;
        Field& f = fields[i].field;
        f.row = fields[i].labelRow;
        f.column = 10;
        f.width = 22;
        f.text = texts[i];
        f.size = sizes[i];
        f.original = befores[i];
        f.attribute = colour("N/W");
    }
    fields[1].field.picture = "999-9999";
    Form form;
    form.fields = fields;
    form.count = 2;
    form.height = 6;
    form.width = 37;
    form.title = " Edit ";
    form.attribute = form.labelAttribute = colour("W+/RB");
    editForm(form, input, saved, sizeof saved / sizeof saved[0]);
}

bool leave() {
    const char* const buttons[] = {"Yes", "No"};
    return askQuestion("Leave the contacts book?", " Contacts ", buttons, 2, colour("N/W"),
                       colour("W+/B"), saved, sizeof saved / sizeof saved[0], input) == 0;
}

}  // namespace

int runContacts() {
    browse.columns = columns;
    browse.columnCount = 2;
    browse.cell = cellText;
    browse.title = " Book ";
    browse.attribute = colour("W+/B");
    browse.barAttribute = colour("N/W");
    browse.typing = listTyping;
    browse.mouse = listMouse;
    browse.scrollBar = listScrollBar;
    beginBrowse(browse, contacts);
    clicks.line = &status;
    clicks.inner = standardInput(standard);
    input = statusLineInput(clicks);
    mousePresent();
    showMouseCursor();
    setScreenDraw(drawScreen, nullptr);
    drawScreen(nullptr);
    for (;;) {
        const StepResult result = run({nullptr, drawBook, stepBook}, input);
        if (result.key == key::enter) {
            edit(book[browse.highlight]);
            drawList(browse);
        } else if (result.outcome == StepOutcome::stopped || (result.key == key::esc && leave())) {
            hideMouseCursor();
            setCursorShape(CursorShape::underline);
            setCursor(screenGeometry().maxRow, 0);
            return 0;
        }
    }
}
