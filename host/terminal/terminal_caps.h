// What the presenter needs to know about a terminal, from its terminfo entry: how many colours
// it has and the escapes for the cursor and the alternate screen. Colour changes are not taken
// from terminfo's setaf/setab, which give one sequence per change: the screen painter composes a
// single ECMA-48 SGR sequence, which every terminal with colours understands.
#pragma once

#include <string>

#include "host/terminal/escape_template.h"
#include "host/terminal/terminal_charset.h"

namespace pcscreen::terminal {

struct TerminalCaps {
    int colours = 0;  // terminfo "colors": 0 for a monochrome terminal, or when NO_COLOR is set
    std::string cursorAddress;  // "cup", filled in by moveCursor
    EscapeTemplate cursorTo;    // "cup" taken apart, when it has the usual shape
    // Shorter moves, each usable only where terminfo has it in the usual shape.
    std::string carriageReturn;    // "cr"
    EscapeTemplate right;          // "cuf": n columns right
    EscapeTemplate left;           // "cub"
    EscapeTemplate down;           // "cud": n rows down
    EscapeTemplate up;             // "cuu"
    EscapeTemplate toColumn;       // "hpa": to a column of the same row
    EscapeTemplate toRow;          // "vpa": to a row, same column
    std::string clearScreen;       // "clear": also homes the cursor
    bool backColourErase = false;  // "bce": erased cells take the pen's background colour
    std::string clearToLineEnd;    // "el"
    EscapeTemplate eraseCells;     // "ech": n cells from the cursor on, which stays
    std::string showCursor;        // "cnorm"
    std::string hideCursor;        // "civis"
    std::string enterFullScreen;   // "smcup": the alternate screen
    std::string exitFullScreen;    // "rmcup"
    std::string keypadOn;          // "smkx"
    std::string keypadOff;         // "rmkx"
    // Lines and blocks where the character set lacks them: the alternate set's on and off and
    // its characters, VT100 ones paired with the terminal's own.
    std::string alternateOn;          // "smacs"
    std::string alternateOff;         // "rmacs"
    std::string alternateCharacters;  // "acsc"
    // The bytes' character set: UTF-8 unless the terminal session takes the locale's.
    TerminalCharset charset;

    bool brightColours() const { return colours >= 16; }
};

// Loads the entry of a terminal type (the TERM variable's when name is empty) for the terminal on
// file descriptor fd. An empty error on success, else a one-line reason.
std::string loadCaps(const std::string& name, int fd, TerminalCaps& caps);

// The escape that puts the cursor at a zero-based row and column.
std::string moveCursor(const TerminalCaps& caps, int row, int column);

}  // namespace pcscreen::terminal
