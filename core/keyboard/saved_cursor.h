// The cursor position that the key reader puts back after an idle or hot-key handler.
#pragma once

#include <stdint.h>

namespace pcscreen {

struct SavedCursor {
    uint8_t page;
    uint8_t row;
    uint8_t column;
};

// The active display page as the BIOS reports it, and that page's cursor position.
SavedCursor saveCursor();

// Puts the cursor back on the saved page.
void restoreCursor(const SavedCursor& cursor);

}  // namespace pcscreen
