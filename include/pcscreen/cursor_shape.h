// The hardware cursor's shape, set through the video BIOS as DOS programs set it: an editor shows
// insert mode with a block and overwrite with an underline, and a screen without a text cursor
// hides it. The BIOS keeps the shape in its data area, where the terminal presenter and the
// screenshots of a host session read it. Freestanding, as <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

namespace pcscreen {

enum class CursorShape : uint8_t {
    hidden,
    underline,  // the last two scan lines of the cell, as a mode set leaves it
    half,       // the lower half
    block,      // the whole cell
};

// Sets the shape for the adapter's character height (8 scan lines on CGA, VGA and MCGA, whose
// BIOS scales them, 14 on MDA and EGA).
void setCursorShape(CursorShape shape);

// The shape as the BIOS holds it now: one of the four, the nearest for a shape another program
// set (a start line in the upper half of the cell is a block, in the lower quarter an underline).
CursorShape cursorShape();

}  // namespace pcscreen
