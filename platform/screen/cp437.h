// Code page 437, the character set of the PC's text modes, as Unicode: the glyphs that a VGA
// shows for each of the 256 character codes, control codes and 7Fh included.
#pragma once

#include <stdint.h>

#include <optional>
#include <string>

namespace pcscreen::screen {

// The Unicode code point of the glyph of a character code. 00h is shown as a space.
char32_t cp437ToUnicode(uint8_t code);

// The character code whose glyph a code point is, for keyboard input of non-ASCII characters.
std::optional<uint8_t> unicodeToCp437(char32_t codePoint);

void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace pcscreen::screen
