// The field editor: a caller's text buffer edited in a field of a given width at a row and
// column of its box. Typing inserts or overwrites (Ins toggles; the cursor is a half block while
// inserting and an underline while overwriting), Left, Right, Home, End, Ctrl-Left and Ctrl-Right
// by word, Backspace, Del, Ctrl-Y clears, Esc puts back the value the field came in with; a text
// longer than the field scrolls inside it. A template of letters (picture) restricts each
// position, and typing past its end is refused, never overwrites. A key that does not edit
// (Enter, Tab, Shift-Tab, Up, Down, PgUp, PgDn, Ctrl-W, Esc, a click outside the field) ends the
// field and is handed back, once its checks agree; a click inside moves the cursor there.
//
// A field knows its kind: text, upper case, a number with decimals and a range, money, a date
// that the calendar has, or one of a list of values (which a dialog opens on F2 or a
// click). Its check answers the message to show, or null when the value is fine.
//
// Keys reach the editor as requests, through a key map that an application may replace (see
// defaultFieldKeys). The field is a plain struct: set its first members, call beginField, then
// drawField and stepField, or editField (run over them). Nothing is allocated: every buffer is
// the caller's. Freestanding, as <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

#include "pcscreen/key_codes.h"
#include "pcscreen/run.h"
#include "pcscreen/values.h"

namespace pcscreen {

enum class EditRequest : uint8_t {
    left,
    right,
    home,
    end,
    wordLeft,
    wordRight,
    deleteBefore,
    deleteAt,
    clear,         // empties the field (a template's positions become spaces)
    toggleInsert,  // insert or overwrite
    restore,       // the value the field came in with, and the field ends
    leave,         // the field ends with its value, when the validator agrees
};

struct KeyBinding {
    int16_t key;
    EditRequest request;
};

inline constexpr KeyBinding defaultFieldKeys[] = {
    {key::left, EditRequest::left},
    {key::right, EditRequest::right},
    {key::home, EditRequest::home},
    {key::end, EditRequest::end},
    {key::ctrlLeft, EditRequest::wordLeft},
    {key::ctrlRight, EditRequest::wordRight},
    {key::backspace, EditRequest::deleteBefore},
    {key::del, EditRequest::deleteAt},
    {key::ctrlY, EditRequest::clear},
    {key::ins, EditRequest::toggleInsert},
    {key::esc, EditRequest::restore},
    {key::enter, EditRequest::leave},
    {key::tab, EditRequest::leave},
    {key::shiftTab, EditRequest::leave},
    {key::up, EditRequest::leave},
    {key::down, EditRequest::leave},
    {key::pageUp, EditRequest::leave},
    {key::pageDown, EditRequest::leave},
    {key::ctrlW, EditRequest::leave},
};

// The message that refuses the value and keeps the user in the field; null accepts it.
using FieldValidator = const char* (*)(const char* value, void* context);

struct Field;

// A number's or money's format and range, in units of its last decimal (pence for money).
struct NumberRange {
    NumberFormat format;
    int32_t minimum = -2147483647 - 1;
    int32_t maximum = 2147483647;
};

// The values a choice field may take.
struct ChoiceList {
    const char* const* values = nullptr;
    uint8_t count = 0;
};

// What a kind of field takes as typed and what value it accepts as it is left. A field without
// a kind takes any characters (or what its template lets through). A program links only the
// kinds it names.
struct FieldKind {
    // The character as typed into the field, or 0 when the kind refuses it.
    uint8_t (*typed)(const Field& field, uint8_t character);
    // The message refusing the value, or null; it may write the value anew in its own form.
    // Every kind accepts a value left blank (a validator may refuse it).
    const char* (*check)(Field& field);
    const char* picture = nullptr;  // the template of a field that has none
};

extern const FieldKind upperCaseKind;  // letters typed in capitals
extern const FieldKind numberKind;     // a decimal in its range (a NumberRange)
extern const FieldKind moneyKind;      // pounds and pence in its range (two decimals always)
extern const FieldKind dateKind;       // DD/MM/YYYY, a day that the calendar has
extern const FieldKind choiceKind;     // one of choices, compared without regard to case; a
                                       // dialog opens them in a pick list on F2 or a click

struct Field {
    int16_t row = 0;  // in the box the field is laid out in: originRow, originColumn
    int16_t column = 0;
    int16_t originRow = 0;  // the box's top left, which a form or dialog sets as it lays out
    int16_t originColumn = 0;
    uint16_t width = 10;   // cells on the screen; with a template, the template's length
    char* text = nullptr;  // the value, zero-terminated
    uint16_t size = 0;     // the bytes text holds: the value is at most size - 1 characters
    // size bytes for the value as the field came in with it, which Esc puts back; null: Esc
    // leaves the field without putting anything back.
    char* original = nullptr;
    // The template, one letter a position: 9 a digit, A a letter, ! any character upper-cased,
    // X any character; anything else is fixed punctuation that the cursor passes over
    // ("999-9999"). The value then has the template's length; typing overwrites. Null: none.
    const char* picture = nullptr;
    int16_t attribute = -1;           // negative: the standard attribute
    const FieldKind* kind = nullptr;  // null: text
    // number and money: the format and range; null, ten characters without decimals.
    const NumberRange* range = nullptr;
    const ChoiceList* choices = nullptr;  // choice: the values it may take
    FieldValidator validator = nullptr;   // after the kind's own check
    void* context = nullptr;              // handed to the validator
    const KeyBinding* keys = defaultFieldKeys;
    uint8_t keyCount = sizeof defaultFieldKeys / sizeof defaultFieldKeys[0];
    bool insert = true;

    // The editor's state.
    uint16_t cursor = 0;  // the character position in text
    uint16_t scroll = 0;  // the first character shown
    bool full = false;    // the template's last position was typed: more typing is refused
};

// Keeps the value as it comes in (for Esc), lays a template's fixed characters into it and puts
// the cursor at its first position.
void beginField(Field& field);

// Draws the value, moves the hardware cursor to the field's cursor and sets its shape.
void drawField(const Field& field);

// The field's check: its kind's (a number, money or a choice written anew in its own form, as
// 012345.67 becomes 12345.67), then its validator's. The message to show, or null when the value
// is fine; a message lasts until the next check.
const char* checkField(Field& field);

// One event: refused (a character the template or the room does not take, or a check's
// message), taken, ignored or finished with the key that ended the field.
StepResult stepField(Field& field, const Event& event);

// beginField, then run over the field until it is finished or the program stops.
StepResult editField(Field& field, const InputSource& input);

}  // namespace pcscreen
