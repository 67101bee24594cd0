// The character set of the terminal's bytes, as the locale names it (LC_ALL, LC_CTYPE, LANG):
// UTF-8, or a set of one byte a character (ISO-8859-1, KOI8-R, CP850, ASCII in the C locale, ...)
// whose bytes 80h-FFh are looked up in a table. A character the set lacks is shown another way:
// a line or block through the terminal's alternate character set, else a look-alike.
#pragma once

#include <stdint.h>

#include <array>
#include <optional>
#include <string>

namespace pcscreen::terminal {

struct TerminalCharset {
    std::string name = "UTF-8";  // as the locale gives it
    bool utf8 = true;
    // Of a set of one byte a character: what bytes 80h-FFh are in Unicode; 0: no character alone
    // (the rest of a set of several bytes a character, which is taken as ASCII only).
    std::array<char32_t, 128> upper{};

    // The byte that is the character in this set (ASCII, or an upper byte); none in UTF-8.
    std::optional<uint8_t> byteOf(char32_t c) const;
};

// The set of that name, as iconv knows it; a name iconv does not know is taken as ASCII.
TerminalCharset charsetNamed(const std::string& codeset);

// The set of the locale that the environment names, without changing the program's own locale.
TerminalCharset localeCharset();

}  // namespace pcscreen::terminal
