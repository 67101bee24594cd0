// An 8-pixel-wide console font in PC Screen Font format 1 (PSF1), as Debian's console-data
// ships it: 256 glyphs in code page 437 order, optionally with the Unicode code points that each
// glyph shows. Files may be gzip-compressed.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace pcscreen::png {

constexpr char defaultFontPath[] = "/usr/share/consolefonts/default8x16.psf.gz";

struct ScreenFont {
    int height = 0;                              // scan lines per glyph
    std::vector<uint8_t> glyphs;                 // 256 x height rows, bit 7 the leftmost pixel
    std::vector<std::vector<char32_t>> unicode;  // per glyph; empty without a Unicode table

    uint8_t row(uint8_t code, int line) const { return glyphs[code * height + line]; }
};

// Reads a font; an empty string on success, else a one-line reason naming the file.
std::string loadScreenFont(const std::string& path, ScreenFont& font);

}  // namespace pcscreen::png
