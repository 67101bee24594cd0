// --dump hex and --dump text: the cells of the screen, one line per row.
#pragma once

#include <string>

#include "cli/screen_geometry.h"
#include "platform/host/virtual_pc.h"

namespace pcscreen::cli {

// Each cell as four upper-case hex digits, attribute then character, one space between cells.
std::string hexDump(const vpc::VirtualPC& pc, const ScreenGeometry& screen);

// Each character as its code page 437 glyph in UTF-8.
std::string textDump(const vpc::VirtualPC& pc, const ScreenGeometry& screen);

}  // namespace pcscreen::cli
