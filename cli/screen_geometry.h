// Where the screen lies as the library sees it on the current machine.
#pragma once

#include <stdint.h>

#include "platform/host/virtual_pc.h"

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

// What the library's first look at a machine set up from config finds: its rows and columns,
// and whether it counts the adapter as EGA-class, the only kind whose BIOS rows byte it reads.
// Builds a machine of its own, so no other VirtualPC may be alive; VideoState is left as it was.
struct FirstReading {
    unsigned rows = 0;
    unsigned columns = 0;
    bool readsRowsByte = false;
};
FirstReading firstReading(const vpc::Config& config);

}  // namespace pcscreen::cli
