// How a dialog's parts look and where they lie: hot letters, drawing each kind of part, and the
// cells a click on a part falls in.
#pragma once

#include <stdint.h>

#include "include/pcscreen/dialog.h"

namespace pcscreen::toolkit {

// The hot letter of a text, in capitals: the character after its '~'; 0 when it has none.
char hotLetter(const char* text);

// The cells a part takes on the screen, laid out in the dialog's box: its row and its first and
// last column (a list's box spans rows too).
struct PartCells {
    int16_t top;
    int16_t left;
    int16_t bottom;
    int16_t right;
};
PartCells partCells(const Dialog& dialog, const DialogPart& part);

// Draws a part other than a field or list, in the focus attribute when it has the focus.
void drawPart(const Dialog& dialog, const DialogPart& part, bool focused);

}  // namespace pcscreen::toolkit
