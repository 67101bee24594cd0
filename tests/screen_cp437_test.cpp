/*
 * Checks the code page 437 table in two ways: chosen codes by the UTF-8 text they produce, and all
 * 256 entries for duplicates and control characters.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/screen/cp437.h"

namespace {

using pcscreen::screen::appendCp437AsUtf8;
using pcscreen::screen::cp437ToUnicode;

std::string glyph(uint8_t code) {
    std::string out;
    appendCp437AsUtf8(out, code);
    return out;
}

TEST(Cp437, GlyphsAsUtf8) {
    struct Case {
        uint8_t code;
        const char* utf8;
    };
    const Case cases[] = {
        {0x00, " "}, {0x01, "☺"}, {0x03, "♥"}, {0x0D, "♪"},      {0x1F, "▼"}, {0x20, " "},
        {0x41, "A"}, {0x7E, "~"}, {0x7F, "⌂"}, {0x80, "Ç"},      {0x9E, "₧"}, {0xB0, "░"},
        {0xB3, "│"}, {0xC9, "╔"}, {0xCD, "═"}, {0xDB, "█"},      {0xE0, "α"}, {0xE6, "µ"},
        {0xF9, "∙"}, {0xFA, "·"}, {0xFE, "■"}, {0xFF, "\u00A0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(glyph(c.code), c.utf8) << "code " << int(c.code);
    }
}

TEST(Cp437, EveryCodeHasItsOwnGlyphBesidesTheBlankOfZero) {
    const std::set<char32_t> distinct(std::begin(cp437ToUnicode), std::end(cp437ToUnicode));
    // Codes 0x00 and 0x20 both show a space, so 256 codes give 255 different characters.
    EXPECT_EQ(distinct.size(), 255u);
    for (unsigned code = 0; code < 256; ++code) {
        // Even the low codes need a visible glyph: 0x0D is a note, not a carriage return.
        EXPECT_TRUE(code == 0 || cp437ToUnicode[code] >= 0x20) << code;
    }
}

}  // namespace
