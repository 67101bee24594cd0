// The screen as a VGA draws it: 9x16-pixel cells from an 8x16 font, the ninth column repeating
// the eighth for the line-drawing characters C0h-DFh and blank otherwise, the 16-colour palette,
// blinking text in its visible phase, the hardware cursor in its shape over the character in the
// cell's foreground colour. A monochrome screen is drawn with the MDA's looks in grey.
#pragma once

#include <stdint.h>

#include <vector>

#include "host/png/screen_font.h"
#include "host/png/vga_palette.h"
#include "host/screen/screen_snapshot.h"

namespace pcscreen::png {

constexpr int cellWidth = 9;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // row by row

    Rgb at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Image drawScreen(const screen::ScreenSnapshot& screen, const ScreenFont& font);

}  // namespace pcscreen::png
