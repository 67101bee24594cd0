// The screen as text: the active page of the segment that the equipment word selects, as many
// rows and columns as the library's own geometry finds on the machine, cut to what text video
// memory holds (text_window.h).
#pragma once

#include <stdint.h>

#include <string>

#include "host/screen/text_window.h"

namespace pcscreen::vpc {
class VirtualPC;
}

namespace pcscreen::api {

// Where the screen lies in memory and how large it is.
struct ScreenArea {
    uint16_t segment = 0;
    uint16_t firstCell = 0;   // offset of row 0, column 0: the active page's first cell
    screen::ScreenSize size;  // as the library finds it, before the cut to the text window
};

// The screen of the library's own geometry: VideoState as the script left it, or as
// initVideoState finds it when the script never touched the screen. VideoState itself is left as
// it was.
ScreenArea libraryScreenArea();

// One line a row, each cell as four upper-case hex digits (attribute, then character), cells
// separated by one space.
std::string hexDump(const vpc::VirtualPC& pc, const ScreenArea& screen);
// One line a row, each character as its code page 437 glyph in UTF-8.
std::string textDump(const vpc::VirtualPC& pc, const ScreenArea& screen);

// The same with the library's own geometry.
std::string hexDump(const vpc::VirtualPC& pc);
std::string textDump(const vpc::VirtualPC& pc);

}  // namespace pcscreen::api
