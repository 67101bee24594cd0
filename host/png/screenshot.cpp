/*
 * Joins the steps of a screenshot: the font is loaded first, so a bad font ends the call before
 * the screen is captured or the output file opened.
 */
#include "host/png/screenshot.h"

#include "host/png/png_file.h"
#include "host/png/screen_image.h"
#include "host/screen/screen_snapshot.h"

namespace pcscreen::png {

std::string saveScreenshot(const vpc::VirtualPC& pc, const std::string& path,
                           const std::string& fontPath) {
    ScreenFont font;
    if (std::string error = loadScreenFont(fontPath, font); !error.empty()) {
        return error;
    }
    return writePngFile(path, drawScreen(screen::takeSnapshot(pc), font));
}

}  // namespace pcscreen::png
