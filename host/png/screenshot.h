// A picture of the virtual PC's screen in a PNG file: what --png writes.
#pragma once

#include <string>

#include "host/png/screen_font.h"

namespace pcscreen::vpc {
class VirtualPC;
}

namespace pcscreen::png {

// An empty string on success, else a one-line reason (a missing font names its file).
std::string saveScreenshot(const vpc::VirtualPC& pc, const std::string& path,
                           const std::string& fontPath = defaultFontPath);

}  // namespace pcscreen::png
