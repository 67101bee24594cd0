// Where the screen lies as the library sees it on the current machine.
#pragma once

#include <stdint.h>

namespace pcscreen::cli {

struct ScreenGeometry {
    uint16_t segment = 0;
    uint16_t firstCell = 0;     // offset of row 0, column 0: the active page's first cell
    unsigned rows = 0;
    unsigned columns = 0;
};

// The library's own geometry: VideoState as the script left it, or as initVideoState finds it
// when the script never touched the screen. VideoState itself is left as it was.
ScreenGeometry libraryScreenGeometry();

}  // namespace pcscreen::cli
