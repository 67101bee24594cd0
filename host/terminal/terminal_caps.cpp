/*
 * Looks up a terminal type in terminfo and copies what the painter and session need into a
 * TerminalCaps. setupterm must succeed first, since the tiget calls read the entry it makes
 * current. Each string loses its padding on the way in, and the parameterised moves other than cup
 * are kept only as learned templates.
 */
#include "host/terminal/terminal_caps.h"

// term.h defines macros named after every capability; it comes last and only here.
#include <cstdlib>
#include <curses.h>
#include <term.h>

namespace pcscreen::terminal {

namespace {

// Terminfo's padding ("$<5>", "$<2*/>") is a delay for tputs to make, not text to send; the
// presenter writes escapes itself, so it leaves the delays out.
std::string withoutPadding(const char* value) {
    std::string out;
    for (const char* p = value; *p != 0; ++p) {
        // In "ab$<5>c" q stops at the ">", p moves there and the loop's own step passes it,
        // leaving "abc". An empty "$<>" or an unclosed "$<5" is copied as text.
        if (p[0] == '$' && p[1] == '<') {
            const char* q = p + 2;
            while ((*q >= '0' && *q <= '9') || *q == '.' || *q == '*' || *q == '/') {
                ++q;
            }
            if (*q == '>' && q > p + 2) {
                p = q;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

std::string capability(const char* name) {
    char* value = tigetstr(name);
    // tigetstr gives null for a capability the entry lacks and -1 for a name that is no string
    // capability; both become empty.
    if (value == nullptr || value == reinterpret_cast<char*>(-1)) {
        return "";
    }
    return withoutPadding(value);
}

EscapeTemplate templateOf(const std::string& escape, int parameters) {
    if (escape.empty()) {
        return EscapeTemplate{};
    }
    return EscapeTemplate::learn(
        [&escape](int first, int second) {
            // tiparm returns storage that its next call may reuse, so the result is copied at
            // once.
            const char* s = tiparm(escape.c_str(), first, second);
            return std::string(s != nullptr ? s : "");
        },
        parameters);
}

}  // namespace

std::string loadCaps(const std::string& name, int fd, TerminalCaps& caps) {
    int error = 0;
    // With a non-null error pointer setupterm returns on failure instead of ending the program.
    if (setupterm(name.empty() ? nullptr : name.c_str(), fd, &error) != OK) {
        const std::string shown = name.empty() ? "named by TERM" : "'" + name + "'";
        return error == 0 ? "the terminal type " + shown + " is not in the terminfo database"
                          : "no terminfo database for the terminal type " + shown;
    }
    // A failed lookup leaves the caller's caps as they were. From here everything is reset,
    // charset included, so a charset chosen earlier is lost.
    caps = TerminalCaps{};
    const int colours = tigetnum("colors");
    // An absent number comes back negative and counts as no colours.
    caps.colours = colours > 0 ? colours : 0;
    // NO_COLOR set and not empty: the user asks every program for no colours.
    if (const char* noColour = std::getenv("NO_COLOR"); noColour != nullptr && *noColour != 0) {
        caps.colours = 0;
    }
    caps.cursorAddress = capability("cup");
    if (caps.cursorAddress.empty()) {
        return "the terminal cannot move its cursor (no cup in terminfo)";
    }
    caps.cursorTo = templateOf(caps.cursorAddress, 2);
    caps.carriageReturn = capability("cr");
    caps.right = templateOf(capability("cuf"), 1);
    caps.left = templateOf(capability("cub"), 1);
    caps.down = templateOf(capability("cud"), 1);
    caps.up = templateOf(capability("cuu"), 1);
    caps.toColumn = templateOf(capability("hpa"), 1);
    caps.toRow = templateOf(capability("vpa"), 1);
    caps.clearScreen = capability("clear");
    if (caps.clearScreen.empty()) {
        caps.clearScreen = "\x1B[H\x1B[2J";
    }
    caps.backColourErase = tigetflag("bce") > 0;
    caps.clearToLineEnd = capability("el");
    caps.eraseCells = templateOf(capability("ech"), 1);
    caps.showCursor = capability("cnorm");
    caps.hideCursor = capability("civis");
    caps.enterFullScreen = capability("smcup");
    caps.exitFullScreen = capability("rmcup");
    caps.keypadOn = capability("smkx");
    caps.keypadOff = capability("rmkx");
    caps.alternateOn = capability("smacs");
    caps.alternateOff = capability("rmacs");
    caps.alternateCharacters = capability("acsc");
    return "";
}

std::string moveCursor(const TerminalCaps& caps, int row, int column) {
    const char* s = tiparm(caps.cursorAddress.c_str(), row, column);
    return s != nullptr ? s : "";
}

}  // namespace pcscreen::terminal
