// What the presenter sends for each code page 437 character: its UTF-8 on a UTF-8 terminal;
// elsewhere the byte of the terminal's own character set, a line or block of its alternate
// character set (terminfo's acsc, as ncurses draws lines without UTF-8), or a look-alike.
#pragma once

#include <stdint.h>

#include <string>

#include "host/terminal/terminal_caps.h"

namespace pcscreen::terminal {

std::string glyphFor(uint8_t code, const TerminalCaps& caps);

}  // namespace pcscreen::terminal
