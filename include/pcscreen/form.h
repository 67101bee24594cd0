// A form: fields edited in turn, each with its label, laid out relative to the form's box. Enter,
// Tab and Down go to the next field (from the last one Enter and Tab accept), Shift-Tab and Up to
// the one before, a click to any; PgDn or Ctrl-W accepts, Esc cancels and puts every value back:
// requests through a key map (defaultFormKeys) that an application may replace. Each field's
// checks run as it is left, and a refusal keeps the user in it; accepting checks every field,
// those never visited too, and the first that fails takes the focus and shows its message. A form
// with a box is a layer (<pcscreen/layers.h>): laid out again from the screen's size after a
// resize. A plain struct, stepped or run as <pcscreen/field.h> describes. Freestanding, as
// <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

#include "pcscreen/field.h"
#include "pcscreen/layers.h"

namespace pcscreen {

// What a key that ends a field asks of the form.
enum class FormRequest : uint8_t {
    next,          // the next field; the last one stays
    nextOrAccept,  // the next field; from the last one, accept
    previous,      // the field before; the first one stays
    accept,        // the form is done with its values
    cancel,        // every value put back, and the form is done
};

struct FormKeyBinding {
    int16_t key;
    FormRequest request;
};

inline constexpr FormKeyBinding defaultFormKeys[] = {
    {key::enter, FormRequest::nextOrAccept}, {key::tab, FormRequest::nextOrAccept},
    {key::down, FormRequest::next},          {key::shiftTab, FormRequest::previous},
    {key::up, FormRequest::previous},        {key::pageDown, FormRequest::accept},
    {key::ctrlW, FormRequest::accept},       {key::esc, FormRequest::cancel},
};

struct FormField {
    // Drawn at (labelRow, labelColumn) of the box, as the field's row and column are; null: none.
    const char* label = nullptr;
    int16_t labelRow = 0;
    int16_t labelColumn = 0;
    Field field;  // every field needs its original buffer for Esc to put values back
};

struct Form {
    FormField* fields = nullptr;
    uint8_t count = 0;
    // The box, its border included: height rows by width columns, centred on the screen while top
    // (or left) is negative, else at top (left). A height of 0 draws no box: the labels and fields
    // then stand relative to the screen's top left, in a box the caller draws.
    int16_t top = -1;
    int16_t left = -1;
    int16_t height = 0;
    int16_t width = 0;
    const char* title = nullptr;  // in the box's top border; null: none
    int16_t attribute = -1;       // the box's; negative: the standard attribute
    int16_t labelAttribute = -1;
    // A refusal's message shows on the box's last row inside, in this attribute.
    int16_t messageAttribute = -1;
    // What the keys that end a field do; a key the fields end on that is not here is handed back.
    const FormKeyBinding* keys = defaultFormKeys;
    uint8_t keyCount = sizeof defaultFormKeys / sizeof defaultFormKeys[0];
    uint8_t current = 0;            // the field being edited
    const char* message = nullptr;  // the refusal shown, until the next step that is taken
    int16_t boxTop = 0;             // the box as it was last laid out
    int16_t boxLeft = 0;
};

// Begins every field (their values kept for Esc) and makes the first one current.
void beginForm(Form& form);

// Draws every label and field in the box as drawFormBox last laid it out (at the screen's top
// left for a form without a box), the cursor in the current one.
void drawForm(Form& form);

// A form with a box: lays the box out from the screen's size and draws it with the message on
// its last row inside, then drawForm. The draw of its layer and of editForm's loop.
void drawFormBox(Form& form);

// Every field's checks in turn; the first that refuses becomes current, and its message is
// returned. Null when every field is fine.
const char* checkForm(Form& form);

// One event. Finished with the key that accepted (every field fine) or cancelled (every value
// then put back); refused with the message of a field that failed; the caller draws the form
// again after a step that was not ignored.
StepResult stepForm(Form& form, const Event& event);

// The cells editForm saves under a form with a box.
uint16_t formCells(const Form& form);

// beginForm, then run over the form until it is finished or the program stops; a form with a box
// shows as a layer over the screen, in the caller's buffer of formCells cells (0: refused with
// nothing shown when it is short).
StepResult editForm(Form& form, const InputSource& input, ScreenCell* buffer = nullptr,
                    uint16_t bufferCells = 0);

}  // namespace pcscreen
