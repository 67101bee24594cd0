// Code page 437, the character set of the PC's text modes, as Unicode: what each character code
// looks like on the screen. Codes 01h-1Fh and 7Fh are the glyphs that the video hardware shows
// (smileys, card suits, arrows, the house), not control characters.
#pragma once

#include <stdint.h>

#include <string>

namespace pcscreen::screen {

// Code 00h shows as a blank and is given as a space; FFh is the no-break space.
extern const char32_t cp437ToUnicode[256];

// Appends the glyph of a character code as UTF-8.
void appendCp437AsUtf8(std::string& out, uint8_t code);

}  // namespace pcscreen::screen
