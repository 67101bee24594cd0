// The field editor: a caller's text buffer edited in a field of a given width at a row and
// column. Typing inserts or overwrites (Ins toggles; the cursor is a half block while inserting
// and an underline while overwriting), Left, Right, Home, End, Ctrl-Left and Ctrl-Right by word,
// Backspace, Del, Ctrl-Y clears, Esc puts back the value the field came in with; a text longer
// than the field scrolls inside it. A template of letters (picture) restricts each position. A
// key that does not edit (Enter, Tab, Shift-Tab, Up, Down, PgUp, PgDn, Ctrl-W, Esc, a click
// outside the field) ends the field and is handed back, once its validator agrees; a click
// inside moves the cursor there.
//
// Keys reach the editor as requests, through a key map that an application may replace (see
// defaultFieldKeys). The field is a plain struct: set its first members, call beginField, then
// drawField and stepField from the application's loop (<pcscreen/tool_input.h>), or editField for
// that loop written once. Nothing is allocated: every buffer is the caller's. Freestanding, as
// <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

#include "pcscreen/key_codes.h"
#include "pcscreen/tool_input.h"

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

// Non-zero accepts the value; 0 keeps the user in the field.
using FieldValidator = int16_t (*)(const char* value, void* context);

struct Field {
    int16_t row = 0;
    int16_t column = 0;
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
    int16_t attribute = -1;  // negative: the standard attribute
    FieldValidator validator = nullptr;
    void* context = nullptr;  // handed to the validator
    const KeyBinding* keys = defaultFieldKeys;
    uint8_t keyCount = sizeof defaultFieldKeys / sizeof defaultFieldKeys[0];
    bool insert = true;

    // The editor's state.
    uint16_t cursor = 0;  // the character position in text
    uint16_t scroll = 0;  // the first character shown
};

// Keeps the value as it comes in (for Esc), lays a template's fixed characters into it and puts
// the cursor at its first position.
void beginField(Field& field);

// Draws the value, moves the hardware cursor to the field's cursor and sets its shape.
void drawField(const Field& field);

// One key or mouse event; the caller draws the field again after a taken one.
StepResult stepField(Field& field, const ToolInput& input);

// beginField, then the loop of draw, readToolInput and step until the field is finished;
// the result of the last step. The field is drawn again after a resize of the screen.
StepResult editField(Field& field, MouseTracker& mouse);

}  // namespace pcscreen
