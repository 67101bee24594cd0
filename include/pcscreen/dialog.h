// A dialog: a box of parts laid out relative to it, described by a table (an array of part
// descriptions, the caller's, as every buffer is): labels, fields, lists, check boxes, radio
// buttons and push buttons. Tab and Shift-Tab move the focus through the parts that take it (in
// the table's order), a click moves it to the part clicked; Alt and a part's hot letter (the one
// after a '~' in its text, a label's going to the part after it) moves the focus there and
// presses a button, and on a check box, radio button or push button the letter alone does too.
// Space toggles a check box, selects a radio button or presses a button; Enter presses the
// button that has the focus, elsewhere the default button; Esc presses the cancel button. A
// button other than the cancel one checks every field first: the first that fails takes the
// focus and its message shows on the box's last row inside. The cancel button puts every field's
// value back. A choice field opens its values in a pick list over the dialog on F2 or a click.
// Read-only parts are drawn but never take the focus.
//
// The dialog is a layer (<pcscreen/layers.h>): laid out from the screen's size each time it is
// drawn, so that it follows a resize. A plain struct, stepped or run as <pcscreen/field.h>
// describes. Freestanding, as <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

#include "pcscreen/field.h"
#include "pcscreen/layers.h"
#include "pcscreen/lists.h"
#include "pcscreen/run.h"

namespace pcscreen {

enum class PartKind : uint8_t { label, field, list, checkBox, radioButton, button };

struct DialogPart {
    PartKind kind = PartKind::label;
    int16_t row = 0;  // in the box, its border row and column 0
    int16_t column = 0;
    const char* text = nullptr;  // a label's, check box's, radio or push button's; '~' marks
                                 // the hot letter
    Field* field = nullptr;      // field: its row and column are the part's
    PickList* list = nullptr;    // list: its box is height rows by width columns at the part
    int16_t height = 0;
    int16_t width = 0;
    bool* checked = nullptr;   // check box
    uint8_t* group = nullptr;  // radio button: the value chosen in its group, and its own value
    uint8_t value = 0;
    bool isDefault = false;  // button: Enter presses it
    bool isCancel = false;   // button: Esc presses it; nothing is checked and values go back
    bool readOnly = false;
};

struct Dialog {
    DialogPart* parts = nullptr;
    uint8_t count = 0;
    // The box, its border included: height rows by width columns, centred on the screen while
    // top (or left) is negative, else at top (left).
    int16_t top = -1;
    int16_t left = -1;
    int16_t height = 10;
    int16_t width = 40;
    const char* title = nullptr;
    int16_t attribute = -1;         // the box, labels and parts; negative: the standard one
    int16_t focusAttribute = 0x70;  // the check box, radio or push button with the focus
    int16_t hotAttribute = -1;      // hot letters; negative: as the part
    int16_t messageAttribute = -1;  // the refusal on the box's last row inside
    // Room for the cells a choice field's pick list covers; without it F2 opens nothing.
    ScreenCell* choiceCells = nullptr;
    uint16_t choiceCellCount = 0;

    // The dialog's state.
    uint8_t focus = 0;              // the part with the focus
    int16_t pressed = -1;           // once finished: the button pressed, -1 for none
    const char* message = nullptr;  // the refusal shown, until the next step that is taken
    Layer layer;                    // the box's, while editDialog shows it
    int16_t boxTop = 0;             // the box as it was last laid out
    int16_t boxLeft = 0;
    PickList choices;  // a choice field's values, while they are open
    Layer choiceLayer;
    uint8_t choosing = 0xFF;  // the field part whose values are open, 0xFF: none
};

// Begins every field (their values kept for the cancel button) and puts the focus on the first
// part that takes it.
void beginDialog(Dialog& dialog);

// Lays the box out from the screen's size and draws it with every part, the message and the
// open pick list; the cursor in the field with the focus, else hidden.
void drawDialog(Dialog& dialog);

// Every field's checks in turn; the first that refuses takes the focus and its message becomes
// the dialog's (returned). Null when every field is fine.
const char* checkDialog(Dialog& dialog);

// One event. Finished when a button is pressed (pressed says which; the key that pressed it, 0
// for a click); refused with the message of a field that failed.
StepResult stepDialog(Dialog& dialog, const Event& event);

// The cells editDialog saves under the box.
uint16_t dialogCells(const Dialog& dialog);

// beginDialog, then run over the dialog shown as a layer in the caller's buffer of dialogCells
// cells, until a button is pressed or the program stops; refused with nothing shown when the
// buffer is short.
StepResult editDialog(Dialog& dialog, const InputSource& input, ScreenCell* buffer,
                      uint16_t bufferCells);

}  // namespace pcscreen
