// A stock book on the toolkit: a menu bar (File, Items, Help) with pull-downs, a browse of the
// items found by typing their name (a click selects, a double click opens), a dialog of six
// typed fields with a pick list of suppliers on F2, F1 for help over any screen, a status line
// whose labels a click presses. Every screen is drawn from the program's own state, so a resize
// at any moment only lays it out again.
#include "stockbook.h"

#include <pcscreen/toolkit.h>

using namespace pcscreen;

namespace {

// One stock entry in memory. The arrays hold six and twenty characters plus the terminating zero,
// matching the widths of the dialog's fields, and supplier is an index into suppliers.
struct Item {
    char code[7];
    char name[21];
    int16_t quantity;
    int32_t price;  // pence
    Date received;
    uint8_t supplier;
};

// makeItems fills 300 of these places, which leaves 20 for new items. The entries in use are
// always items[0] to items[itemCount - 1].
constexpr uint16_t capacity = 320;
Item items[capacity];
uint16_t itemCount = 0;

// Items store the position in this list, so changing the order changes the supplier of the items
// made below. The count of 6 is repeated in supplierChoices, makeItems and editItem.
const char* const suppliers[] = {"Acme Tools",  "Bolton & Co", "Carr Metals",
                                 "Dale Timber", "Eden Paints", "Ford Fixings"};
const ChoiceList supplierChoices{suppliers, 6};

// 15 by 20 names in order, so that the book starts sorted by name.
void makeItems() {
    const char* const kinds[] = {"Brass",      "Copper", "Oak",    "Pine",   "Steel",
                                 "Galvanised", "Black",  "Chrome", "Nylon",  "Zinc",
                                 "Alloy",      "Cast",   "Plain",  "Square", "Round"};
    // Already in alphabetical order, so only the kinds need sorting for the full names to come out
    // in order.
    const char* const things[] = {"Bolt",  "Bracket", "Clamp",  "Clip", "Dowel",  "Hinge", "Hook",
                                  "Latch", "Nail",    "Nut",    "Pin",  "Plate",  "Rivet", "Rod",
                                  "Screw", "Spring",  "Staple", "Tack", "Washer", "Wire"};
    // An insertion sort on indexes, since the table of kinds is constant: order[0] ends as 6 for
    // "Black"'s predecessor "Alloy" at 10, and order[14] as 9 for "Zinc".
    uint8_t order[15];
    for (uint8_t i = 0; i < 15; ++i) {
        order[i] = i;
    }
    for (uint8_t i = 1; i < 15; ++i) {  // the kinds sorted
        for (uint8_t j = i; j > 0 && compareText(kinds[order[j]], kinds[order[j - 1]]) < 0; --j) {
            const uint8_t t = order[j];
            order[j] = order[j - 1];
            order[j - 1] = t;
        }
    }
    for (uint16_t k = 0; k < 15; ++k) {
        for (uint16_t t = 0; t < 20; ++t) {
            Item& item = items[itemCount];
            const uint16_t n = itemCount++;
            // The longest name, "Galvanised Bracket", has 18 characters and fits the 20 available.
            TextBuilder(item.name, sizeof item.name).add(kinds[order[k]]).add(' ').add(things[t]);
            // The running number keeps the codes distinct and in the form codeCheck expects: the
            // first item, Alloy Bolt, gets AB1000 and the last, Zinc Wire, ZW1299.
            TextBuilder(item.code, sizeof item.code)
                .add(upperCase(kinds[order[k]][0]))
                .add(upperCase(things[t][0]))
                .addNumber(1000 + n, 4, '0');
            // The multipliers spread the values while the remainders keep them within the ranges
            // below: n = 299 gives a quantity of 63 and a price of 3732 pence.
            item.quantity = static_cast<int16_t>((n * 37) % 500);
            item.price = 5 + static_cast<int32_t>((n * 173) % 4000);
            // Days stop at 28 so that the date exists in every month; n = 299 gives 20 December
            // 2026.
            item.received = {2026, static_cast<uint8_t>(1 + n % 12),
                             static_cast<uint8_t>(1 + n % 28)};
            item.supplier = static_cast<uint8_t>(n % 6);
        }
    }
}

const NumberRange quantityRange{{5, 0}, 0, 9999};
// The limits are in pence, like Item::price: 1 is 0.01 and 9999999 is 99999.99.
const NumberRange priceRange{{9, 2}, 1, 9999999};

// The case numbers follow the order of the columns table below. Numbers and money use the same
// formats as the dialog's fields, so both show a value alike.
void cellText(void*, uint16_t index, uint8_t column, char* buffer, uint16_t size) {
    const Item& item = items[index];
    switch (column) {
    case 0:
        copyText(buffer, size, item.name);
        break;
    case 1:
        copyText(buffer, size, item.code);
        break;
    case 2:
        formatDecimal(item.quantity, quantityRange.format, buffer, size);
        break;
    case 3:
        formatMoney(item.price, priceRange.format, buffer, size);
        break;
    case 4:
        formatDate(item.received, buffer, size);
        break;
    default:
        copyText(buffer, size, suppliers[item.supplier]);
        break;
    }
}

const BrowseColumn columns[] = {{"Name", 20},     {"Code", 6},      {"  Qty", 5},
                                {"    Price", 9}, {"Received", 10}, {"Supplier", 12}};

const char* const fileItems[] = {"~New item", "E~xit"};
const char* const itemItems[] = {"~Open", "~Delete"};
const char* const helpItems[] = {"~Keys", "~About"};
// useMenuBar and stepBook rely on the order of these menus and of the entries in them; a change
// here must be made there too.
const PullDown menus[] = {
    {"~File", fileItems, 2}, {"~Items", itemItems, 2}, {"~Help", helpItems, 2}};

const StatusKey statusKeys[] = {{key::f1, "F1 Help"},       {key::f10, "F10 Menu"},
                                {key::enter, "Enter Open"}, {key::ins, "Ins New"},
                                {key::del, "Del Delete"},   {key::esc, "Esc Leave"}};
StatusLine status{statusKeys, 6, -1, 0x70, 0x74};

const char* const helpLines[] = {
    "The stock book",
    "",
    "In the book:",
    "  Up, Down, PgUp, PgDn, Home, End   move the bar",
    "  letters                           find an item by its name",
    "  Enter or a double click           open the item",
    "  Ins                               a new item",
    "  Del                               delete the item",
    "  F10, Alt-F, Alt-I, Alt-H          the menu bar",
    "  Esc                               leave",
    "",
    "In an item:",
    "  Tab, Shift-Tab or a click         the next, the last field",
    "  F2 or a click on the supplier     the list of suppliers",
    "  Enter                             OK: every field is checked",
    "  Esc                               Cancel",
    "",
    "The code is two letters and four digits, the quantity",
    "0 to 9999, the price 0.01 to 99999.99, the date DD/MM/YYYY.",
    "",
    "In help: type to find a text, F3 finds it again, Esc back.",
};

void helpLine(void*, uint16_t index, char* buffer, uint16_t size) {
    copyText(buffer, size, helpLines[index]);
}

// Separate cell buffers, because these layers can be open together: the supplier list opens over
// the dialog, and help can open over either. Sharing one would overwrite cells that another layer
// still needs.
ScreenCell menuCells[200];
ScreenCell dialogRoom[54 * 14];
ScreenCell choiceRoom[640];
ScreenCell helpRoom[20 * 70];
ScreenCell questionRoom[600];

PickList browse;
MenuBar bar;
TextViewer help;
bool helpOpen = false;
StandardInput standard;
StatusInput clicks;  // a click on the status line's labels presses their keys
// The one source that the book's loop and all its dialogs read from, so clicks on the status line
// work in each. runStockbook sets it up before the first loop starts.
InputSource input;

int16_t colour(const char* text) {
    return colourToAttribute(text);
}

// Also called after a resize, so the list's edges are worked out afresh each time. At 80 columns
// it spans 5 to 74; the top row is left to the menu bar and the last to the status line.
void drawScreen(void*) {
    const ScreenGeometry g = screenGeometry();
    const MousePointerHidden hidden;
    fillScreen(colour("W/B"), "\xB0");
    drawMenuBar(bar);
    drawStatusLine(status);
    browse.top = 1;
    browse.left = static_cast<int16_t>(g.columns / 2 - 35);
    browse.bottom = static_cast<int16_t>(g.maxRow - 1);
    browse.right = static_cast<int16_t>(g.columns / 2 + 34);
    setCursorShape(CursorShape::hidden);
    drawList(browse);
}

// Help over whatever is open: a hot key, so that every tool's loop lets it through.
int16_t showHelp(int16_t) {
    // F1 also arrives while help itself is reading input. Without this flag a second viewer would
    // start on the same help object and buffer.
    if (!helpOpen) {
        helpOpen = true;
        help.topLine = 0;
        viewText(help, input);
        helpOpen = false;
    }
    return 0;
}

// True only for the first button, "Yes"; any other result counts as a refusal.
bool ask(const char* question) {
    const char* const buttons[] = {"Yes", "No"};
    return askQuestion(question, " Stock ", buttons, 2, colour("N/W"), colour("W+/B"), questionRoom,
                       sizeof questionRoom / sizeof questionRoom[0], input) == 0;
}

// A field left blank is refused with the message its context holds.
const char* required(const char* value, void* message) {
    // A value made only of spaces is as blank as an empty one. Returning null accepts the value.
    for (; *value != '\0'; ++value) {
        if (*value != ' ') {
            return nullptr;
        }
    }
    return static_cast<const char*>(message);
}

// The dialog's working copy, all as text. The fields edit these buffers and not the Item, so
// Cancel has nothing to undo.
struct Editing {
    int16_t index;  // the item, or -1 for a new one
    char code[7];
    char name[21];
    char quantity[6];
    char price[10];
    char received[11];
    char supplier[13];
};

const char* codeCheck(const char* value, void* context) {
    const Editing& e = *static_cast<const Editing*>(context);
    // The end of the text is tested at each position, so a short code is refused before anything
    // past its end is read.
    for (uint8_t i = 0; i < 6; ++i) {
        if (value[i] == ' ' || value[i] == '\0') {
            return "A code is two letters and four digits.";
        }
    }
    // The item being edited is skipped, or its unchanged code would clash with itself. For a new
    // item the index is -1, which matches no entry, so every stored code is compared.
    for (uint16_t i = 0; i < itemCount; ++i) {
        if (i != e.index && compareText(items[i].code, value) == 0) {
            return "That code is another item's.";
        }
    }
    return nullptr;
}

// The item in a dialog of its six fields: finished with key::enter when OK stored it.
StepResult editItem(Item& item, int16_t index) {
    Editing e{};
    e.index = index;
    copyText(e.code, sizeof e.code, item.code);
    copyText(e.name, sizeof e.name, item.name);
    // A new item keeps these four texts empty instead of showing the zeros of a cleared Item, so
    // the user has to fill them in.
    if (index >= 0) {
        formatDecimal(item.quantity, quantityRange.format, e.quantity, sizeof e.quantity);
        formatMoney(item.price, priceRange.format, e.price, sizeof e.price);
        formatDate(item.received, e.received, sizeof e.received);
        copyText(e.supplier, sizeof e.supplier, suppliers[item.supplier]);
    }
    // One row for each field's original text, as wide as the largest buffer, the name's 21.
    char before[6][21];
    Field fields[6];
    // These three arrays and fields share one order: code, name, quantity, price, received,
    // supplier. The numbered settings below depend on it.
    char* const texts[] = {e.code, e.name, e.quantity, e.price, e.received, e.supplier};
    const uint16_t sizes[] = {sizeof e.code,  sizeof e.name,     sizeof e.quantity,
                              sizeof e.price, sizeof e.received, sizeof e.supplier};
    const uint16_t widths[] = {6, 20, 5, 9, 10, 12};
    for (uint8_t i = 0; i < 6; ++i) {
        fields[i].text = texts[i];
        fields[i].size = sizes[i];
        fields[i].width = widths[i];
        fields[i].original = before[i];
        fields[i].attribute = colour("W+/BG");
    }
    fields[0].picture = "AA9999";
    fields[0].kind = &upperCaseKind;
    fields[0].validator = codeCheck;
    fields[0].context = &e;
    fields[1].validator = required;
    // The context pointer is not const, hence the cast; required only reads the message through
    // it.
    fields[1].context = const_cast<char*>("An item needs a name.");
    fields[2].kind = &numberKind;
    fields[2].range = &quantityRange;
    fields[2].validator = required;
    fields[2].context = const_cast<char*>("The quantity: 0 to 9999.");
    fields[3].kind = &moneyKind;
    fields[3].range = &priceRange;
    fields[3].validator = required;
    fields[3].context = const_cast<char*>("The price: 0.01 to 99999.99.");
    fields[4].kind = &dateKind;
    fields[4].validator = required;
    fields[4].context = const_cast<char*>("The day it came: DD/MM/YYYY.");
    fields[5].kind = &choiceKind;
    fields[5].choices = &supplierChoices;
    fields[5].validator = required;
    fields[5].context = const_cast<char*>("A supplier from the list (F2).");
    // A new item skips this, since its quantity and price are still blank.
    for (uint8_t i = 2; i < 4 && index >= 0; ++i) {
        checkField(fields[i]);  // the number and the money written in the field's own form
    }
    const char* const labels[] = {"Code", "Name", "Quantity", "Price", "Received", "Supplier"};
    // Label and field of row i sit at 2 * i and 2 * i + 1, filling 0 to 11. Then come the note at
    // 12, OK at 13 and Cancel at 14; the test of d.pressed below depends on OK being 13.
    DialogPart parts[15];
    for (uint8_t i = 0; i < 6; ++i) {
        const auto row = static_cast<int16_t>(2 + i);
        parts[2 * i].text = labels[i];
        parts[2 * i].row = row;
        parts[2 * i].column = 3;
        parts[2 * i + 1].kind = PartKind::field;
        parts[2 * i + 1].field = &fields[i];
        parts[2 * i + 1].row = row;
        parts[2 * i + 1].column = 13;
    }
    parts[12].text = "F2 list";
    // The supplier's row, 2 + 5. Its field starts at column 13 and is 12 wide, so column 27 leaves
    // a gap of two.
    parts[12].row = 7;
    parts[12].column = 27;
    parts[13].kind = PartKind::button;
    parts[13].text = "OK";
    parts[13].row = 9;
    parts[13].column = 15;
    parts[13].isDefault = true;
    parts[14].kind = PartKind::button;
    parts[14].text = "Cancel";
    parts[14].row = 9;
    parts[14].column = 24;
    parts[14].isCancel = true;
    Dialog d;
    d.parts = parts;
    d.count = 15;
    d.height = 12;
    d.width = 50;
    d.title = index < 0 ? " New item " : " Item ";
    d.attribute = colour("N/W");
    d.focusAttribute = colour("W+/G");
    d.messageAttribute = colour("R/W");
    d.choiceCells = choiceRoom;
    d.choiceCellCount = sizeof choiceRoom / sizeof choiceRoom[0];
    const StepResult result =
        editDialog(d, input, dialogRoom, sizeof dialogRoom / sizeof dialogRoom[0]);
    // Only OK copies the texts back into the item. Cancel, Esc and a stopped program leave it as
    // it was.
    if (result.outcome == StepOutcome::finished && d.pressed == 13) {
        copyText(item.code, sizeof item.code, e.code);
        copyText(item.name, sizeof item.name, e.name);
        int32_t value = 0;
        parseDecimal(e.quantity, quantityRange.format, value);
        // quantityRange ends at 9999, which fits in 16 bits.
        item.quantity = static_cast<int16_t>(value);
        parseMoney(e.price, priceRange.format, item.price);
        parseDate(e.received, item.received);
        // The dialog holds the supplier's name, so it is turned back into an index by comparing it
        // with the list.
        for (uint8_t s = 0; s < 6; ++s) {
            if (compareText(e.supplier, suppliers[s]) == 0) {
                item.supplier = s;
            }
        }
        return {StepOutcome::finished, key::enter};
    }
    return result;
}

StepResult openItem() {
    // With no items the highlight points at nothing that may be opened.
    if (itemCount == 0) {
        return {StepOutcome::taken};
    }
    const StepResult r = editItem(items[browse.highlight], static_cast<int16_t>(browse.highlight));
    if (r.outcome == StepOutcome::stopped) {
        return r;  // the dialog stays shown as the program ends
    }
    drawList(browse);
    return {StepOutcome::taken};
}

StepResult newItem() {
    if (itemCount == capacity) {
        messageBox("The book is full.", " Stock ", colour("N/W"), questionRoom,
                   sizeof questionRoom / sizeof questionRoom[0], input);
        return {StepOutcome::taken};
    }
    // The first free slot serves as the draft. It is beyond itemCount, so neither the list nor
    // codeCheck sees it; it counts only once OK was pressed, and a cancelled draft is cleared by
    // the next call.
    Item& item = items[itemCount];
    item = Item{};
    const StepResult r = editItem(item, -1);
    if (r.outcome == StepOutcome::stopped) {
        return r;
    }
    if (r.outcome == StepOutcome::finished) {
        ++itemCount;
        beginBrowse(browse, itemCount);
        // Set after beginBrowse, so that the bar ends on the new item, which stands last.
        browse.highlight = static_cast<uint16_t>(itemCount - 1);
    }
    drawList(browse);
    return {StepOutcome::taken};
}

StepResult deleteItem() {
    if (itemCount == 0) {
        return {StepOutcome::taken};
    }
    char question[40];
    // At most 7 + 20 + 1 characters and the terminating zero, which fits in 40.
    TextBuilder(question, sizeof question)
        .add("Delete ")
        .add(items[browse.highlight].name)
        .add('?');
    if (!ask(question)) {
        return {StepOutcome::taken};
    }
    const uint16_t at = browse.highlight;
    // Closes the gap by moving each later item down one place: with five items and at = 2, items 3
    // and 4 go to 2 and 3.
    for (uint16_t i = at; i + 1 < itemCount; ++i) {
        items[i] = items[i + 1];
    }
    --itemCount;
    beginBrowse(browse, itemCount);
    // The bar stays in place, now on the following item. After deleting the last of five, at is 4
    // and itemCount is 4, so it moves to 3; an empty book gets 0.
    browse.highlight =
        at < itemCount ? at : static_cast<uint16_t>(itemCount > 0 ? itemCount - 1 : 0);
    drawList(browse);
    return {StepOutcome::taken};
}

StepResult leaveBook() {
    // A finished result ends the loop in runStockbook, while taken keeps the book open.
    return ask("Leave the stock book?") ? StepResult{StepOutcome::finished, key::esc}
                                        : StepResult{StepOutcome::taken};
}

// The menu bar run until an item is chosen or it is left; the item done.
StepResult useMenuBar() {
    const StepResult r = runMenuBar(bar, input);
    if (r.outcome == StepOutcome::stopped) {
        return r;
    }
    drawMenuBar(bar);
    // Only finished with Enter means that an entry was chosen; leaving the menu any other way
    // returns to the book.
    if (r.outcome != StepOutcome::finished || r.key != key::enter) {
        return {StepOutcome::taken};
    }
    // selected is the position in menus and choice the position within that pull-down.
    const uint8_t choice = bar.pullDown.choice;
    switch (bar.selected) {
    case 0:
        return choice == 0 ? newItem() : leaveBook();
    case 1:
        return choice == 0 ? openItem() : deleteItem();
    default:
        if (choice == 0) {
            showHelp(0);
            return {StepOutcome::taken};
        }
        // A negative answer from the box means that the program is being stopped, and this has to
        // reach the outer loop.
        return {messageBox("The stock book\n300 items on the pcscreen toolkit", " About ",
                           colour("N/W"), questionRoom,
                           sizeof questionRoom / sizeof questionRoom[0], input) < 0
                    ? StepOutcome::stopped
                    : StepOutcome::taken};
    }
}

// Menu clicks and the book's own keys are taken first; whatever remains goes to the list,
// including the letters that find a name.
StepResult stepBook(void*, const Event& event) {
    if (event.kind == EventKind::mouse && event.mouse.row == 0 &&
        event.mouse.kind == MouseEventKind::click) {
        stepMenuBar(bar, event);
        // A pushed layer shows that the click opened a pull-down, which useMenuBar then runs. A
        // click elsewhere on the row makes the bar inactive again.
        if (bar.layer.pushed) {
            return useMenuBar();
        }
        bar.active = false;
        drawMenuBar(bar);
        return {StepOutcome::taken};
    }
    if (event.kind == EventKind::key) {
        // In the order of menus, since i is passed on as the number of the menu to open.
        const int16_t hot[] = {key::altF, key::altI, key::altH};
        for (uint8_t i = 0; i < 3; ++i) {
            if (event.key == hot[i]) {
                pullDownMenu(bar, i);
                return useMenuBar();
            }
        }
        switch (event.key) {
        case key::f10:
            return useMenuBar();
        case key::ins:
            return newItem();
        case key::del:
            return deleteItem();
        default:
            break;
        }
    }
    const StepResult r = stepList(browse, event);
    if (r.outcome == StepOutcome::finished) {
        if (r.key == key::enter) {
            return openItem();
        }
        // Other ways for the list to finish become taken; passed on as they are, they would close
        // the book without the question.
        return r.key == key::esc ? leaveBook() : StepResult{StepOutcome::taken};
    }
    return r;
}

// Redraws what changed in the list between events; drawScreen does the full picture.
void drawBook(void*) {
    drawListChanges(browse);
}

}  // namespace

// Builds the data, then sets up the list, menu bar, help and input before anything is drawn or
// read. The order matters: beginBrowse needs the count from makeItems, and drawScreen uses the
// finished list and bar.
int runStockbook() {
    makeItems();
    browse.columns = columns;
    browse.columnCount = 6;
    browse.cell = cellText;
    browse.title = " Stock ";
    browse.attribute = colour("W+/B");
    browse.barAttribute = colour("N/W");
    browse.typing = listTyping;
    browse.mouse = listMouse;
    browse.scrollBar = listScrollBar;
    beginBrowse(browse, itemCount);
    bar.menus = menus;
    bar.count = 3;
    bar.hotAttribute = colour("R/W");
    bar.buffer = menuCells;
    bar.bufferCells = sizeof menuCells / sizeof menuCells[0];
    help.title = " Help ";
    help.line = helpLine;
    help.lineCount = sizeof helpLines / sizeof helpLines[0];
    help.rows = 18;
    help.columns = 66;
    help.attribute = colour("N/W");
    help.buffer = helpRoom;
    help.bufferCells = sizeof helpRoom / sizeof helpRoom[0];
    clicks.line = &status;
    clicks.inner = standardInput(standard);
    // Wraps the standard input, so that a click on a status label arrives as the key it names.
    input = statusLineInput(clicks);
    setHotKey(key::f1, showHelp);
    mousePresent();
    showMouseCursor();
    setScreenDraw(drawScreen, nullptr);
    // The first drawing is done directly; the registration above serves later redraws.
    drawScreen(nullptr);
    const StepResult end = run({nullptr, drawBook, stepBook}, input);
    hideMouseCursor();
    // The hot key and the screen callback are withdrawn once the loop is over, so that neither can
    // run after the book has ended.
    setHotKey(key::f1, nullptr);
    setScreenDraw(nullptr, nullptr);
    // The screen is cleared only when the user chose to leave. When the program was stopped, the
    // last picture stays.
    if (end.outcome == StepOutcome::finished) {
        fillScreen(setStandardAttribute(-1), nullptr);
        setCursorShape(CursorShape::underline);
        setCursor(0, 0);
    }
    return 0;
}
