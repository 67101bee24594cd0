/*
 * Edits one record of a list in a form in a popup, and writes to the table only when the form is
 * kept. editRecord copies the fields into text buffers, lays the form out from the list's
 * ListView, pushes it as a layer and hands the draw and step functions to the toolkit's run loop.
 * Each field's validator reaches its check through a FieldContext, and stepRecordForm opens the
 * referred list over a landlord or property field. When the platform stops the program, the layers
 * stay on the screen and nothing is stored.
 */
#include "demo/app/record_form.h"

#include <pcscreen/toolkit.h>

#include "demo/app/demo_input.h"
#include "demo/app/demo_popups.h"
#include "demo/app/list_views.h"
#include "demo/app/record_checks.h"

namespace pcscreen::demo {

namespace {

// Must cover the longest form, the property form with its seven fields, as it sizes the arrays in
// editRecord.
constexpr uint8_t maxFields = 7;
constexpr uint16_t valueSize = 32;
constexpr int16_t formWidth = 50;
constexpr int16_t labelWidth = 14;
constexpr int16_t pickRows = 10;
constexpr int16_t pickWidth = 36;
// The largest form's box with the room its shadow may take.
constexpr uint16_t formRoomCells = (maxFields + 5 + 2) * (formWidth + 4);
// 14 rows by 54 columns, 756 cells. The form has a room of its own because a pick list over it
// uses popupRoom at the same time.
ScreenCell formRoom[formRoomCells];

// What a validator needs beyond the text: the list, the record being edited, which the search for
// duplicates must pass over, and the field's view.
struct FieldContext {
    uint8_t list;
    int16_t editing;
    const FormFieldView* view;
};

// The text without blanks at either end, into out.
void trimmedCopy(const char* text, char* out, uint16_t size) {
    while (*text == ' ') {
        ++text;
    }
    uint16_t n = copyText(out, size, text);
    while (n > 0 && out[n - 1] == ' ') {
        out[--n] = 0;
    }
}

// The record, other than `skip`, whose first field is the code; -1 when none.
int16_t findCode(uint8_t list, const char* code, int16_t skip) {
    const Table& table = lists[list];
    char wanted[valueSize];
    trimmedCopy(code, wanted, sizeof wanted);
    char key[valueSize];
    for (uint16_t i = 0; i < table.count; ++i) {
        getField(*table.layout, recordAt(table, i), 0, key, sizeof key);
        if (static_cast<int16_t>(i) != skip && compareText(key, wanted) == 0) {
            return static_cast<int16_t>(i);
        }
    }
    return -1;
}

bool passes(const FieldContext& c, const char* value) {
    char text[valueSize];
    trimmedCopy(value, text, sizeof text);
    switch (c.view->check) {
    case Check::none:
        return true;
    case Check::required:
        return text[0] != 0;
    case Check::code:
        // The record being edited is left out of the search, or keeping its own code would be
        // refused as a duplicate.
        return text[0] != 0 && findCode(c.list, text, c.editing) < 0;
    case Check::postcode:
        return isPostcode(text);
    case Check::beds:
        return isWholeNumber(text, 0, 20);
    case Check::rent:
        return isPoundsAndPence(text);
    case Check::commission:
        return isTenths(text, 99);
    case Check::date:
        // The date goes in untrimmed, just as storeValue gives it to dateToRecord, which reads
        // fixed positions.
        return isDate(value);
    case Check::months:
        return isWholeNumber(text, 1, 999);
    case Check::landlord:
    case Check::property:
        // The code must exist in the other list, where the edited record's index means nothing, so
        // no record is skipped.
        return text[0] != 0 && findCode(referredList(c.view->check), text, -1) >= 0;
    }
    return false;
}

const char* whatIsWanted(Check check) {
    switch (check) {
    case Check::code:
        return "A code that no other record of the list has.";
    case Check::postcode:
        return "A postcode such as BS6 5AB.";
    case Check::beds:
        return "Bedrooms: a number from 0 to 20.";
    case Check::rent:
        return "The rent in pounds and pence, such as 950.00.";
    case Check::commission:
        return "Commission in per cent, from 0 to 99.9.";
    case Check::date:
        return "A date as DD/MM/YYYY.";
    case Check::months:
        return "Months: a number from 1 to 999.";
    // Also the answer for a landlord or property code that names no record; stepRecordForm clears
    // it when it opens the list instead.
    default:
        return "This field must be filled in.";
    }
}

const char* validate(const char* value, void* context) {
    const FieldContext& c = *static_cast<const FieldContext*>(context);
    return passes(c, value) ? nullptr : whatIsWanted(c.view->check);
}

struct PickContext {
    uint8_t list;
};

void pickItem(void* context, uint16_t index, char* buffer, uint16_t size) {
    const Table& table = lists[static_cast<PickContext*>(context)->list];
    char code[valueSize];
    char name[valueSize];
    getField(*table.layout, recordAt(table, index), 0, code, sizeof code);
    getField(*table.layout, recordAt(table, index), 1, name, sizeof name);
    uint16_t n = copyText(buffer, size, code);
    // The code is padded to 7 cells, then comes field 1: the name of a landlord or the address of
    // a property.
    while (n < 7 && n + 1 < size) {
        buffer[n++] = ' ';
    }
    copyText(buffer + n, static_cast<uint16_t>(size - n), name);
}

// The referred list in a pick list over the form; the chosen record's code into the field's
// text. Taken, or stopped with the list left on the screen.
StepResult pickReference(Field& field, Check check) {
    PickContext context{referredList(check)};
    const Table& table = lists[context.list];
    ListLayer layer;
    layer.rows = pickRows;
    layer.width = pickWidth;
    layer.layer.buffer = popupRoom;
    layer.layer.bufferCells = popupRoomCells;
    PickList& list = layer.list;
    list.title = context.list == landlords ? " Landlords " : " Properties ";
    list.attribute = colourToAttribute("W+/B");
    list.barAttribute = colourToAttribute("N/BG");
    list.item = pickItem;
    list.context = &context;
    beginList(list, table.count);
    const int16_t current = findCode(context.list, field.text, -1);
    if (current >= 0) {
        list.highlight = static_cast<uint16_t>(current);
    }
    // When the layer can't open, the field keeps its text and F2 counts as taken.
    if (openListLayer(layer) == 0) {
        return {StepOutcome::taken, key::f2};
    }
    const StepResult result = pickFromList(list, demoInput());
    if (result.outcome == StepOutcome::stopped) {
        return result;
    }
    closeListLayer(layer);
    // An empty list has no record under its bar to read, and a key other than Enter leaves the
    // field's text as it was.
    if (result.key == key::enter && table.count > 0) {
        getField(*table.layout, recordAt(table, list.highlight), 0, field.text, field.size);
        field.cursor = 0;
    }
    // Reports F2 whichever key closed the list, so that an Esc there is not taken for an Esc from
    // the form.
    return {StepOutcome::taken, key::f2};
}

// The form in its box as a layer, with the keys it takes on its last row while no check's
// message stands there.
struct RecordForm {
    const ListView* view;
    Form form;
    Layer layer;
};

void placeLayer(RecordForm& f) {
    const ScreenGeometry screen = screenGeometry();
    // On 24 rows the 12-row property form gives top 5 and bottom 18; on 80 columns, left 13 and
    // right 66. Both ends counted, that is 14 rows and 54 columns, the size of formRoom. The
    // form's height and width must be set first.
    f.layer.top = static_cast<int16_t>((screen.rows - f.form.height) / 2 - 1);
    f.layer.left = static_cast<int16_t>((screen.columns - f.form.width) / 2 - 2);
    f.layer.bottom = static_cast<int16_t>(f.layer.top + f.form.height + 1);
    f.layer.right = static_cast<int16_t>(f.layer.left + f.form.width + 3);
}

void drawRecordForm(void* state) {
    RecordForm& f = *static_cast<RecordForm*>(state);
    // Placed again on each draw, so that the layer follows the screen's current geometry.
    placeLayer(f);
    drawFormBox(f.form);
    if (f.form.message == nullptr) {
        MousePointerHidden hidden;
        writeText(static_cast<int16_t>(f.form.boxTop + f.form.height - 2),
                  static_cast<int16_t>(f.form.boxLeft + 3),
                  "PgDn Keep  Esc Leave alone  F2 List  F1 Help", colourToAttribute("BG+/B"));
        drawField(f.form.fields[f.form.current].field);  // the cursor back in its field
    }
}

// F2 in a reference field, or a code there that names none, opens its list.
StepResult stepRecordForm(void* state, const Event& event) {
    RecordForm& f = *static_cast<RecordForm*>(state);
    const uint8_t before = f.form.current;
    Field& field = f.form.fields[before].field;
    const Check check = f.view->form[before].check;
    const bool reference = check == Check::landlord || check == Check::property;
    if (reference && event.kind == EventKind::key && event.key == key::f2) {
        return pickReference(field, check);
    }
    const StepResult result = stepForm(f.form, event);
    // A refusal that stays in the reference field opens its list in place of the message; one that
    // has moved the form to another field leaves its message standing.
    if (result.outcome == StepOutcome::refused && reference && f.form.current == before) {
        f.form.message = nullptr;
        return pickReference(field, check);
    }
    return result;
}

// Brings the text to the shape the record holds: 29/02/2000 is stored as 20000229, a rent of 950
// as 950.00, and the rest without outer blanks.
void storeValue(const TableLayout& layout, uint8_t* record, const FormFieldView& view,
                const char* value) {
    char text[valueSize];
    trimmedCopy(value, text, sizeof text);
    char stored[valueSize];
    if (view.check == Check::date) {
        dateToRecord(value, stored);
    } else if (view.check == Check::rent) {
        poundsToRecord(text, stored, sizeof stored);
    } else {
        copyText(stored, sizeof stored, text);
    }
    putField(layout, record, view.field, stored);
}

}  // namespace

// index is newRecord for a new record, and receives that record's place when it is kept. A new
// record needs the table's count below its capacity on entry.
FormEnd editRecord(uint8_t list, int16_t& index) {
    const ListView& view = listViews[list];
    Table& table = lists[list];
    const TableLayout& layout = *table.layout;
    // Kept off the stack, which the layers over the form need (one form is open at a time).
    static char values[maxFields][valueSize];
    static char originals[maxFields][valueSize];
    FieldContext contexts[maxFields];
    FormField fields[maxFields];
    char title[32];
    uint16_t n = copyText(title, sizeof title, index == newRecord ? " New " : " ");
    n = static_cast<uint16_t>(
        n + copyText(title + n, static_cast<uint16_t>(sizeof title - n), view.noun));
    copyText(title + n, static_cast<uint16_t>(sizeof title - n), " ");
    if (index != newRecord) {
        // Makes the noun's first letter a capital, which needs a noun that begins with a small
        // letter.
        title[1] = static_cast<char>(title[1] - 'a' + 'A');  // " Property "
    }
    const int16_t attribute = colourToAttribute("W+/B");
    for (uint8_t f = 0; f < view.formCount; ++f) {
        const FormFieldView& v = view.form[f];
        values[f][0] = 0;
        if (index != newRecord) {
            getField(layout, recordAt(table, static_cast<uint16_t>(index)), v.field, values[f],
                     valueSize);
            // Converted through a second buffer, as dateFromRecord can't work in place.
            if (v.check == Check::date) {
                char date[11];
                dateFromRecord(values[f], date);
                copyText(values[f], valueSize, date);
            }
        }
        contexts[f] = {list, index, &v};
        FormField& ff = fields[f];
        ff.label = v.label;
        ff.labelRow = static_cast<int16_t>(2 + f);
        ff.labelColumn = 3;
        ff.field.row = ff.labelRow;
        ff.field.column = 3 + labelWidth;
        ff.field.width = v.width;
        ff.field.text = values[f];
        // One byte over the width for the terminator; the widest field, 25, needs 26 of
        // valueSize's 32.
        ff.field.size = static_cast<uint16_t>(v.width + 1);
        ff.field.original = originals[f];
        ff.field.picture = v.picture;
        ff.field.attribute = colourToAttribute("N/W");
        ff.field.validator = v.check == Check::none ? nullptr : validate;
        ff.field.context = &contexts[f];
    }
    RecordForm form{&view, {}, {}};
    form.form.fields = fields;
    form.form.count = view.formCount;
    // Labels start at row 2, so the seven of the property form end at row 8 of its 12, which
    // leaves row 10 for the line of keys.
    form.form.height = static_cast<int16_t>(view.formCount + 5);
    form.form.width = formWidth;
    form.form.title = title;
    form.form.attribute = attribute;
    form.form.labelAttribute = attribute;
    form.form.messageAttribute = attribute;
    beginForm(form.form);
    placeLayer(form);
    form.layer.draw = drawRecordForm;
    form.layer.context = &form;
    form.layer.buffer = formRoom;
    form.layer.bufferCells = formRoomCells;
    if (pushLayer(form.layer) == 0) {
        return FormEnd::leftAlone;
    }
    const StepResult result = run({&form, drawRecordForm, stepRecordForm}, demoInput());
    // Leaves without popLayer, since a stop keeps the screen as it is; the table is untouched.
    if (result.outcome == StepOutcome::stopped) {
        return FormEnd::stopped;
    }
    popLayer(form.layer);
    if (result.key == key::esc) {
        return FormEnd::leftAlone;
    }
    if (index == newRecord) {
        // The old count is the new record's index: with 3 records it takes index 3 and the count
        // becomes 4. Adding it only here keeps an abandoned form from leaving an empty record
        // behind.
        index = static_cast<int16_t>(table.count++);
        recordAt(table, static_cast<uint16_t>(index))[0] = recordPresent;
    }
    uint8_t* record = recordAt(table, static_cast<uint16_t>(index));
    // Stores each of the form's fields, changed or not, in memory only; no file is written here.
    for (uint8_t f = 0; f < view.formCount; ++f) {
        storeValue(layout, record, view.form[f], values[f]);
    }
    return FormEnd::kept;
}

}  // namespace pcscreen::demo
