// A status line of key labels ("F1 Help", "Esc Leave") across a row of the screen, the key's name
// in its own attribute; a click on a label presses its key: statusLineInput hands it in as if it
// were typed, in its place among the other events. Freestanding, as <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

#include "pcscreen/events.h"

namespace pcscreen {

struct StatusKey {
    int16_t key;        // the code readKeyPass gives for it (key::f1, key::esc, ...)
    const char* label;  // its name, a space, what it does: "F1 Help"
};

struct StatusLine {
    const StatusKey* keys = nullptr;
    uint8_t count = 0;
    int16_t row = -1;           // negative: from the bottom (-1 the last row)
    int16_t attribute = 0x70;   // the line
    int16_t keyAttribute = -1;  // the name before the label's first space; negative: as the line
};

// The line across the row: each label after a space, two spaces between them.
void drawStatusLine(const StatusLine& line);

// The key of the label a click (or double click) lands on, or 0.
int16_t statusLineKey(const StatusLine& line, const MouseEvent& event);

// A source over another one: a click on a label becomes a key event of its key (or, for a hot key,
// runs its handler as the key typed does, and comes in as nothing); the rest passes as it came. The
// state must stay where it is while the source is read.
struct StatusInput {
    const StatusLine* line = nullptr;
    InputSource inner;
};

InputSource statusLineInput(StatusInput& state);

}  // namespace pcscreen
