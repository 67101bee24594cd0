#include "host/terminal/terminal_glyphs.h"

#include "host/screen/cp437.h"

namespace pcscreen::terminal {

namespace {

// A character of the PC's lines, blocks and symbols, the VT100 alternate character it is drawn
// as, and the plain character it looks like where the terminal has neither.
struct Stand {
    char32_t unicode;
    char alternate;
    char lookAlike;
};

// Double and mixed lines are drawn single, as the VT100's set has only those.
constexpr Stand stands[] = {
    {0x2500, 'q', '-'}, {0x2502, 'x', '|'}, {0x250C, 'l', '+'}, {0x2510, 'k', '+'},
    {0x2514, 'm', '+'}, {0x2518, 'j', '+'}, {0x251C, 't', '+'}, {0x2524, 'u', '+'},
    {0x252C, 'w', '+'}, {0x2534, 'v', '+'}, {0x253C, 'n', '+'}, {0x2550, 'q', '='},
    {0x2551, 'x', '|'}, {0x2552, 'l', '+'}, {0x2553, 'l', '+'}, {0x2554, 'l', '+'},
    {0x2555, 'k', '+'}, {0x2556, 'k', '+'}, {0x2557, 'k', '+'}, {0x2558, 'm', '+'},
    {0x2559, 'm', '+'}, {0x255A, 'm', '+'}, {0x255B, 'j', '+'}, {0x255C, 'j', '+'},
    {0x255D, 'j', '+'}, {0x255E, 't', '+'}, {0x255F, 't', '+'}, {0x2560, 't', '+'},
    {0x2561, 'u', '+'}, {0x2562, 'u', '+'}, {0x2563, 'u', '+'}, {0x2564, 'w', '+'},
    {0x2565, 'w', '+'}, {0x2566, 'w', '+'}, {0x2567, 'v', '+'}, {0x2568, 'v', '+'},
    {0x2569, 'v', '+'}, {0x256A, 'n', '+'}, {0x256B, 'n', '+'}, {0x256C, 'n', '+'},
    {0x2591, 'a', '#'}, {0x2592, 'a', '#'}, {0x2593, 'a', '#'}, {0x2588, '0', '#'},
    {0x2584, '0', '#'}, {0x2580, '0', '#'}, {0x258C, '0', '#'}, {0x2590, '0', '#'},
    {0x25A0, '0', '#'}, {0x00B7, '~', '.'}, {0x2219, '~', '.'}, {0x00B0, 'f', 'o'},
    {0x00B1, 'g', '#'}, {0x2264, 'y', '<'}, {0x2265, 'z', '>'}, {0x03C0, '{', '*'},
    {0x00A3, '}', '#'}, {0x2191, '-', '^'}, {0x2193, '.', 'v'}, {0x2190, ',', '<'},
    {0x2192, '+', '>'}, {0x25B2, '-', '^'}, {0x25BC, '.', 'v'}, {0x25C4, ',', '<'},
    {0x25BA, '+', '>'}, {0x00A0, ' ', ' '},
};

// The terminal's own character for a VT100 alternate one, from acsc's pairs; 0 when it has none.
char alternateOf(char vt100, const std::string& pairs) {
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] == vt100) {
            return pairs[i + 1];
        }
    }
    return 0;
}

}  // namespace

std::string glyphFor(uint8_t code, const TerminalCaps& caps) {
    std::string out;
    if (caps.charset.utf8) {
        screen::appendCp437AsUtf8(out, code);
        return out;
    }
    const char32_t c = screen::cp437ToUnicode[code];
    if (const std::optional<uint8_t> byte = caps.charset.byteOf(c)) {
        return std::string(1, static_cast<char>(*byte));
    }
    for (const Stand& stand : stands) {
        if (stand.unicode != c) {
            continue;
        }
        const char alternate = alternateOf(stand.alternate, caps.alternateCharacters);
        if (alternate != 0 && !caps.alternateOn.empty() && !caps.alternateOff.empty()) {
            return caps.alternateOn + alternate + caps.alternateOff;
        }
        return std::string(1, stand.lookAlike);
    }
    return "?";
}

}  // namespace pcscreen::terminal
