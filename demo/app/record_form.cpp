#include "demo/app/record_form.h"

#include <pcscreen/toolkit.h>

#include "demo/app/demo_input.h"
#include "demo/app/demo_popups.h"
#include "demo/app/list_views.h"
#include "demo/app/record_checks.h"

namespace pcscreen::demo {

namespace {

constexpr uint8_t maxFields = 7;
constexpr uint16_t valueSize = 32;
constexpr int16_t formWidth = 50;
constexpr int16_t labelWidth = 14;
constexpr int16_t pickRows = 10;
constexpr int16_t pickWidth = 36;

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
        return isDate(value);
    case Check::months:
        return isWholeNumber(text, 1, 999);
    case Check::landlord:
    case Check::property:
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
    while (n < 7 && n + 1 < size) {
        buffer[n++] = ' ';
    }
    copyText(buffer + n, static_cast<uint16_t>(size - n), name);
}

// The referred list in a pick list; the chosen record's code into the field's text. False once
// the platform says stop.
bool pickReference(Field& field, Check check) {
    PickContext context{referredList(check)};
    const Table& table = lists[context.list];
    const ScreenGeometry screen = screenGeometry();
    PickList list;
    const int16_t rows = table.count < pickRows ? static_cast<int16_t>(table.count) : pickRows;
    list.top = static_cast<int16_t>((screen.rows - rows - 2) / 2);
    list.left = static_cast<int16_t>((screen.columns - pickWidth) / 2);
    list.bottom = static_cast<int16_t>(list.top + (rows < 1 ? 1 : rows) + 1);
    list.right = static_cast<int16_t>(list.left + pickWidth - 1);
    list.title = context.list == landlords ? " Landlords " : " Properties ";
    list.attribute = colourToAttribute("W+/B");
    list.barAttribute = colourToAttribute("N/BG");
    list.item = pickItem;
    list.context = &context;
    Popup under;
    under.top = list.top;
    under.left = list.left;
    under.bottom = list.bottom;
    under.right = list.right;
    under.attribute = list.attribute;
    if (!openPooled(under)) {
        return true;
    }
    beginList(list, table.count);
    const int16_t current = findCode(context.list, field.text, -1);
    if (current >= 0) {
        list.highlight = static_cast<uint16_t>(current);
    }
    for (;;) {
        drawList(list);
        Event input;
        if (!nextInput(input)) {
            return false;
        }
        Event event;
        event.kind = EventKind::key;
        event.key = input.key;
        const StepResult result = stepList(list, event);
        if (result.outcome == StepOutcome::finished) {
            if (result.key == key::enter && table.count > 0) {
                getField(*table.layout, recordAt(table, list.highlight), 0, field.text, field.size);
                field.cursor = 0;
            }
            closePooled(under);
            return true;
        }
    }
}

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

FormEnd editRecord(uint8_t list, int16_t& index) {
    const ListView& view = listViews[list];
    Table& table = lists[list];
    const TableLayout& layout = *table.layout;
    char values[maxFields][valueSize] = {};
    char originals[maxFields][valueSize] = {};
    FieldContext contexts[maxFields];
    FormField fields[maxFields];

    const ScreenGeometry screen = screenGeometry();
    Popup popup;
    popup.top = static_cast<int16_t>((screen.rows - view.formCount - 5) / 2);
    popup.left = static_cast<int16_t>((screen.columns - formWidth) / 2);
    popup.bottom = static_cast<int16_t>(popup.top + view.formCount + 4);
    popup.right = static_cast<int16_t>(popup.left + formWidth - 1);
    char title[32];
    uint16_t n = copyText(title, sizeof title, index == newRecord ? " New " : " ");
    n = static_cast<uint16_t>(
        n + copyText(title + n, static_cast<uint16_t>(sizeof title - n), view.noun));
    copyText(title + n, static_cast<uint16_t>(sizeof title - n), " ");
    if (index != newRecord) {
        title[1] = static_cast<char>(title[1] - 'a' + 'A');  // " Property "
    }
    popup.title = title;
    popup.attribute = colourToAttribute("W+/B");
    if (!openPooled(popup)) {
        return FormEnd::leftAlone;
    }
    {
        MousePointerHidden hidden;
        writeText(static_cast<int16_t>(popup.bottom - 1), static_cast<int16_t>(popup.left + 3),
                  "PgDn Keep  Esc Leave alone  F2 List  F1 Help", colourToAttribute("BG+/B"));
    }
    for (uint8_t f = 0; f < view.formCount; ++f) {
        const FormFieldView& v = view.form[f];
        if (index != newRecord) {
            getField(layout, recordAt(table, static_cast<uint16_t>(index)), v.field, values[f],
                     valueSize);
            if (v.check == Check::date) {
                char date[11];
                dateFromRecord(values[f], date);
                copyText(values[f], valueSize, date);
            }
        }
        contexts[f] = {list, index, &v};
        FormField& ff = fields[f];
        ff.label = v.label;
        ff.labelRow = static_cast<int16_t>(popup.top + 2 + f);
        ff.labelColumn = static_cast<int16_t>(popup.left + 3);
        ff.field.row = ff.labelRow;
        ff.field.column = static_cast<int16_t>(popup.left + 3 + labelWidth);
        ff.field.width = v.width;
        ff.field.text = values[f];
        ff.field.size = static_cast<uint16_t>(v.width + 1);
        ff.field.original = originals[f];
        ff.field.picture = v.picture;
        ff.field.attribute = colourToAttribute("N/W");
        ff.field.validator = v.check == Check::none ? nullptr : validate;
        ff.field.context = &contexts[f];
    }
    Form form;
    form.fields = fields;
    form.count = view.formCount;
    form.labelAttribute = popup.attribute;
    beginForm(form);
    for (;;) {
        drawForm(form);
        Event input;
        if (!nextInput(input)) {
            return FormEnd::stopped;
        }
        Field& current = fields[form.current].field;
        const Check check = view.form[form.current].check;
        const bool reference = check == Check::landlord || check == Check::property;
        if (input.key == key::f2 && reference) {
            if (!pickReference(current, check)) {
                return FormEnd::stopped;
            }
            continue;
        }
        Event event;
        event.kind = input.key != 0 ? EventKind::key : EventKind::mouse;
        event.key = input.key;
        event.mouse = input.mouse;
        const uint8_t before = form.current;
        const StepResult result = stepForm(form, event);
        bool going = true;
        if (result.outcome == StepOutcome::refused && result.message != nullptr) {
            going = reference && form.current == before ? pickReference(current, check)
                                                        : tell(result.message, " Check ");
        } else if (result.outcome == StepOutcome::finished && result.key == key::esc) {
            closePooled(popup);
            return FormEnd::leftAlone;
        } else if (result.outcome == StepOutcome::finished) {
            break;  // the form checked every field as it accepted
        }
        if (!going) {
            return FormEnd::stopped;
        }
    }
    if (index == newRecord) {
        index = static_cast<int16_t>(table.count++);
        recordAt(table, static_cast<uint16_t>(index))[0] = recordPresent;
    }
    uint8_t* record = recordAt(table, static_cast<uint16_t>(index));
    for (uint8_t f = 0; f < view.formCount; ++f) {
        storeValue(layout, record, view.form[f], values[f]);
    }
    closePooled(popup);
    return FormEnd::kept;
}

}  // namespace pcscreen::demo
