// The terminal side of the presenter on arbitrary bytes, in one of three ways that the first byte
// chooses: odd, frames; even with bit 3 set, a burst; else input decoding.
//
// Input decoding: the bytes come in chunks at times that the input chooses, as a terminal sends
// them. Every key decoded is a keystroke word that the keyboard BIOS could store, with only
// shift-flag modifiers; every mouse report has buttons 0-7 and turns the wheel a notch at most;
// and once time has passed beyond every time-out (twice: a sequence that times out may end in a
// key whose modifiers are then held), nothing is left waiting.
//
// A burst: the rest of the input repeated, as a paste sends it, decoded in one go and again in
// reads of sizes that the input chooses, all at one moment: both give the same events, every one
// sound, and the decoder never holds back more than a sequence can be long. Now and then the
// burst is a few megabytes, decoded in one go: a decoder that is not linear in its input runs
// into the fuzzer's time-out there. A run with a large -max_len feeds whole inputs of that size.
//
// Frames: random video memory (whole screens, or a few cells changed) through the screen painter
// of a terminal type that the input chooses, into libvterm: after every frame that fits, the
// terminal shows what video memory holds, cell by cell, and the cursor where the BIOS has it. Now
// and then a frame is sent to a terminal too small for it, after which the next one must repaint.
// A second painter, told only the cells changed, sends the same bytes as the one that compares
// every cell.
#include <stddef.h>
#include <stdint.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_bytes.h"
#include "host/screen/cp437.h"
#include "host/screen/screen_snapshot.h"
#include "host/terminal/input_decoder.h"
#include "host/terminal/screen_painter.h"
#include "host/terminal/terminal_caps.h"
#include "require.h"
#include "vterm_terminal.h"

namespace pcscreen::fuzz {
namespace {

using terminal::InputEvent;
using testing::DecodedCell;
using testing::expectedCell;

// The scan codes of a PC keyboard's keystroke words run up to A5h (Alt-Tab); a word of scan code
// 0 is a character 1-255 typed on the numeric keypad with Alt.
bool isBiosKeystroke(uint16_t word) {
    const uint8_t scan = static_cast<uint8_t>(word >> 8);
    const uint8_t character = static_cast<uint8_t>(word);
    return scan == 0 ? character != 0 : scan <= 0xA5;
}

void requireSoundEvents(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) {
        switch (e.kind) {
        case InputEvent::Kind::key:
            require(isBiosKeystroke(e.key.word), "every key decoded is a BIOS keystroke word");
            require((e.key.modifiers & ~terminal::modifierFlags) == 0,
                    "a key's modifiers are shift-flag bits");
            break;
        case InputEvent::Kind::mouse:
            require(e.buttons <= 7, "a mouse report has the three buttons only");
            require(e.wheel >= -1 && e.wheel <= 1, "a report turns the wheel a notch at most");
            break;
        case InputEvent::Kind::modifiersReleased:
            break;
        }
    }
}

void decodeInput(FuzzBytes& in) {
    terminal::InputDecoder decoder;
    std::vector<InputEvent> events;
    uint64_t now = 0;
    while (!in.empty()) {
        const uint8_t length = in.byte() % 24;
        now += in.byte() < 200 ? in.byte() % 8 : in.word();
        if (length == 0) {
            decoder.expire(now, events);
        } else {
            decoder.feed(in.bytes(length), now, events);
        }
        requireSoundEvents(events);
        events.clear();
    }
    // The first expiry may end a sequence in a key whose modifiers are then held for a while.
    decoder.expire(now + 1000000, events);
    decoder.expire(now + 2000000, events);
    requireSoundEvents(events);
    require(!decoder.deadline(), "nothing waits once every time-out has passed");
}

constexpr size_t mostHeld = terminal::InputDecoder::longestParameters + 2;
constexpr size_t largestBurst = 4u << 20;

// Everything that the bytes give at one moment, fed whole or in reads of the given sizes.
std::vector<InputEvent> decodeAtOnce(const std::string& bytes, uint32_t readSizes) {
    terminal::InputDecoder decoder;
    std::vector<InputEvent> events;
    if (readSizes == 0) {
        decoder.feed(bytes, 0, events);
        require(decoder.pendingBytes() <= mostHeld, "a burst leaves at most a sequence held back");
    }
    for (size_t at = 0; readSizes != 0 && at < bytes.size();) {
        readSizes = readSizes * 1103515245u + 12345u;
        const size_t length = 1 + (readSizes >> 8) % 65536;
        decoder.feed(std::string_view(bytes).substr(at, length), 0, events);
        require(decoder.pendingBytes() <= mostHeld, "a read leaves at most a sequence held back");
        at += length;
    }
    decoder.expire(1000000, events);
    decoder.expire(2000000, events);
    require(!decoder.deadline(), "nothing waits once every time-out has passed");
    return events;
}

void decodeBurst(FuzzBytes& in) {
    // Mostly up to 128 copies and 8 KiB, in one go and in reads; about one burst in 1024, in one
    // go only, as many as fit in a few megabytes: one whose pattern hashes to a value below 2^22,
    // which neither a comparison that the fuzzer traces nor a mutation of the pattern keeps, so
    // that the slow ones stay few.
    const uint8_t repeat = in.byte();
    const uint32_t readSizes = in.dword() | 1;
    const std::string pattern = in.bytes(in.remaining());
    if (pattern.empty()) {
        return;
    }
    uint32_t hash = 2166136261u;
    for (const char c : pattern) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    const bool largest = hash < (1u << 22);
    const size_t copies =
        largest ? largestBurst / pattern.size()
                : std::max<size_t>(
                      1, std::min<size_t>(size_t{1} << (repeat % 8), (8u << 10) / pattern.size()));
    std::string burst;
    burst.reserve(pattern.size() * copies);
    for (size_t i = 0; i < copies; ++i) {
        burst += pattern;
    }
    const std::vector<InputEvent> whole = decodeAtOnce(burst, 0);
    requireSoundEvents(whole);
    if (!largest) {
        require(decodeAtOnce(burst, readSizes) == whole,
                "a burst gives the same events whole and in reads");
    }
}

// Terminal types with colours: the ones people run the demo in.
const terminal::TerminalCaps& caps(uint8_t choice) {
    static const std::vector<terminal::TerminalCaps> all = [] {
        std::vector<terminal::TerminalCaps> loaded;
        for (const char* name : {"xterm-256color", "xterm", "screen", "linux"}) {
            terminal::TerminalCaps c;
            const std::string error = terminal::loadCaps(name, 1, c);
            require(error.empty(), "the terminal types of the target are installed");
            loaded.push_back(c);
        }
        return loaded;
    }();
    return all[choice % all.size()];
}

// A blank shows only its background, underline and reverse: an erased cell in that background
// looks the same, whatever its foreground, bold or blink.
bool looksTheSame(const DecodedCell& want, const DecodedCell& got) {
    const bool sameLook = want.background == got.background && want.underline == got.underline &&
                          want.reverse == got.reverse;
    if (want.character == ' ') {
        return sameLook && (got.character == ' ' || got.character == 0);
    }
    return sameLook && want.character == got.character && want.foreground == got.foreground &&
           want.bold == got.bold && want.blink == got.blink;
}

void requireShown(const testing::VtermTerminal& vt, const screen::ScreenSnapshot& s, bool bright) {
    for (uint16_t r = 0; r < s.rows; ++r) {
        for (uint16_t c = 0; c < s.columns; ++c) {
            require(looksTheSame(expectedCell(s.cell(r, c), s.monochrome, bright), vt.cell(r, c)),
                    "the terminal shows what video memory holds");
        }
    }
    require(vt.cursorVisible() == s.cursorShown,
            "the cursor is shown when the BIOS has it on the screen");
    if (s.cursorShown) {
        require(vt.cursor().row == s.cursorRow && vt.cursor().col == s.cursorCol,
                "the cursor is where the BIOS has it");
    }
}

// The cells edited, as spans row by row in order; none after a whole screen (whole is set).
void changeScreen(FuzzBytes& in, screen::ScreenSnapshot& s, std::vector<screen::CellSpan>& spans,
                  bool& whole) {
    const size_t cells = s.cells.size();
    spans.clear();
    whole = in.byte() < 96;
    if (whole) {
        // A whole screen: runs of one cell, as screens mostly are.
        for (size_t i = 0; i < cells;) {
            const uint16_t cell = in.word();
            const size_t run = 1 + in.byte() % 32;
            for (size_t k = 0; k < run && i < cells; ++k, ++i) {
                s.cells[i] = cell;
            }
        }
    } else {
        std::vector<size_t> edited;
        for (unsigned edits = 1 + in.byte() % 16; edits != 0; --edits) {
            edited.push_back(in.word() % cells);
            s.cells[edited.back()] = in.word();
        }
        std::sort(edited.begin(), edited.end());
        for (const size_t i : edited) {
            const auto row = static_cast<uint16_t>(i / s.columns);
            const auto column = static_cast<uint16_t>(i % s.columns);
            spans.push_back({row, column, static_cast<uint16_t>(column + 1)});
        }
    }
    s.cursorRow = in.byte() % (s.rows + 2u);
    s.cursorCol = in.byte() % (s.columns + 2u);
    s.cursorShown = s.cursorRow < s.rows && s.cursorCol < s.columns;
}

void showFrames(FuzzBytes& in) {
    const terminal::TerminalCaps& c = caps(in.byte());
    screen::ScreenSnapshot s;
    s.monochrome = (in.byte() & 1) != 0;
    s.rows = static_cast<uint16_t>(1 + in.byte() % 50);
    s.columns = static_cast<uint16_t>(1 + in.byte() % 132);
    s.cells.assign(static_cast<size_t>(s.rows) * s.columns, 0x0720);
    const int terminalRows = s.rows + in.byte() % 3;
    const int terminalColumns = s.columns + in.byte() % 3;
    terminal::ScreenPainter painter(c);
    terminal::ScreenPainter toldChanges(c);
    testing::VtermTerminal vt(terminalRows, terminalColumns);
    std::vector<screen::CellSpan> spans;
    bool whole = true;
    for (unsigned frames = 1 + in.byte() % 6; frames != 0 && !in.empty(); --frames) {
        changeScreen(in, s, spans, whole);
        const bool tooSmall = in.byte() >= 240;
        const int rows = tooSmall ? s.rows - 1 : terminalRows;
        const std::string out = painter.paint(s, rows, terminalColumns);
        require(toldChanges.paint(s, whole ? nullptr : &spans, rows, terminalColumns) == out,
                "told only the cells changed, the painter sends the same bytes");
        vt.feed(out);
        if (!tooSmall) {
            requireShown(vt, s, c.brightColours());
        }
    }
}

}  // namespace
}  // namespace pcscreen::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pcscreen::fuzz;
    FuzzBytes in(data, size);
    const uint8_t choice = in.byte();
    if ((choice & 1) != 0) {
        showFrames(in);
    } else if ((choice & 8) != 0) {
        decodeBurst(in);
    } else {
        decodeInput(in);
    }
    return 0;
}
