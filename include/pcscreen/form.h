// A form: fields edited in turn, each with its label. Enter, Tab and Down go to the next field
// (from the last one Enter and Tab accept), Shift-Tab and Up to the one before, a click to any;
// PgDn or Ctrl-W accepts, Esc cancels and puts every value back: requests through a key map
// (defaultFormKeys) that an application may replace. Each field's validator runs as it is left,
// and a refusal keeps the user in it. A plain struct, stepped or run as
// <pcscreen/field.h> describes. Freestanding, as <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

#include "pcscreen/field.h"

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
    const char* label = nullptr;  // drawn at (labelRow, labelColumn); null: none
    int16_t labelRow = 0;
    int16_t labelColumn = 0;
    Field field;  // every field needs its original buffer for Esc to put values back
};

struct Form {
    FormField* fields = nullptr;
    uint8_t count = 0;
    int16_t labelAttribute = -1;
    // What the keys that end a field do; a key the fields end on that is not here is handed back.
    const FormKeyBinding* keys = defaultFormKeys;
    uint8_t keyCount = sizeof defaultFormKeys / sizeof defaultFormKeys[0];
    uint8_t current = 0;  // the field being edited
};

// Begins every field (their values kept for Esc) and makes the first one current.
void beginForm(Form& form);

// Draws every label and field, the cursor in the current one.
void drawForm(const Form& form);

// One key or mouse event. Finished with the key that accepted or cancelled (every value then put
// back); the caller draws the form again after a taken step.
StepResult stepForm(Form& form, const ToolInput& input);

// beginForm, then the loop of draw, readToolInput and step until the form is finished.
StepResult editForm(Form& form, MouseTracker& mouse);

}  // namespace pcscreen
