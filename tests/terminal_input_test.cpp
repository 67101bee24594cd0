// Terminal key sequences and mouse reports to PC keystroke words, shift flags and mouse states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/terminal/input_decoder.h"

namespace pcscreen {
namespace {

using terminal::InputDecoder;
using terminal::InputEvent;
using terminal::KeyStroke;

// These three are the flags the expected modifiers below are built from. They combine with a
// bitwise or, as alt | shift does for ESC C, and the tests compare the whole byte, so a flag too
// many fails a case just as a missing one does.
constexpr uint8_t shift = terminal::leftShiftFlag;
constexpr uint8_t ctrl = terminal::ctrlFlag;
constexpr uint8_t alt = terminal::altFlag;

// Everything a sequence gives once its time-outs have passed.
std::vector<InputEvent> decode(const std::string& bytes) {
    // A decoder keeps state between calls, so each sequence gets a new one and nothing pending
    // leaks into the next.
    InputDecoder decoder;
    std::vector<InputEvent> events;
    decoder.feed(bytes, 1000, events);
    // Without this step a lone ESC would give no event, since the decoder holds it back until the
    // time-out in case more of a sequence follows.
    decoder.expire(1000 + InputDecoder::escapeTimeoutMs, events);
    return events;
}

// Makes a sequence readable in a failure trace: the bytes 1B 5B 41 come out as ESC[A, and C3 as
// \xC3.
std::string shown(const std::string& bytes) {
    std::string s;
    // The bytes are taken as unsigned because a signed char would make C3 negative: it would print
    // sign-extended, as FFFFFFC3, and be cut short by the buffer.
    for (unsigned char c : bytes) {
        if (c == 0x1B) {
            s += "ESC";
        } else if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            s += hex;
        } else {
            s += static_cast<char>(c);
        }
    }
    return s;
}

struct KeyCase {
    const char* terminal;  // which terminal sends it
    // A std::string and not a C string, so that the case of a single NUL byte keeps its length of
    // one.
    std::string bytes;
    // The scan code is in the high byte and the character in the low one: 0x1E61 is scan code 1E
    // with 'a' (61h). Cursor and function keys have a low byte of 0, and characters entered as if
    // by Alt+keypad have a high byte of 0.
    uint16_t word;
    uint8_t modifiers;
};

const KeyCase keyCases[] = {
    // Characters and control keys.
    {"any", "a", 0x1E61, 0},
    {"any", "A", 0x1E41, shift},
    {"any", "7", 0x0837, 0},
    {"any", "?", 0x353F, shift},
    {"any", " ", 0x3920, 0},
    {"any", "\r", 0x1C0D, 0},
    {"any", "\n", 0x1C0A, ctrl},
    {"any", "\t", 0x0F09, 0},
    {"any", "\x7F", 0x0E08, 0},
    {"any", "\x08", 0x0E08, 0},
    {"any", "\x01", 0x1E01, ctrl},
    {"any", "\x03", 0x2E03, ctrl},
    {"any", "\x1A", 0x2C1A, ctrl},
    {"any", std::string(1, '\0'), 0x0300, ctrl},
    {"any", "\x1D", 0x1B1D, ctrl},
    {"any", "\xC3\xA9", 0x0082, 0},      // é: code page 437's 82h, as Alt+keypad types it
    {"any", "\xE2\x95\x94", 0x00C9, 0},  // ╔
    // Alt as an ESC prefix.
    {"any",
     "\x1B"
     "c",
     0x2E00, alt},
    {"any",
     "\x1B"
     "C",
     0x2E00, alt | shift},
    {"any",
     "\x1B"
     "x",
     0x2D00, alt},
    {"any",
     "\x1B"
     "1",
     0x7800, alt},
    {"any",
     "\x1B"
     "0",
     0x8100, alt},
    {"any",
     "\x1B"
     "=",
     0x8300, alt},
    {"any", "\x1B\r", 0x1C00, alt},
    {"any", "\x1B\x7F", 0x0E00, alt},
    {"any", "\x1B", 0x011B, 0},
    // xterm: cursor keys in normal and application mode, with modifiers.
    {"xterm", "\x1B[A", 0x4800, 0},
    {"xterm", "\x1BOB", 0x5000, 0},
    {"xterm", "\x1B[C", 0x4D00, 0},
    {"xterm", "\x1BOD", 0x4B00, 0},
    {"xterm", "\x1B[H", 0x4700, 0},
    {"xterm", "\x1BOF", 0x4F00, 0},
    {"xterm", "\x1B[1;5A", 0x8D00, ctrl},
    {"xterm", "\x1B[1;3B", 0xA000, alt},
    {"xterm", "\x1B[1;5D", 0x7300, ctrl},
    {"xterm", "\x1B[1;5C", 0x7400, ctrl},
    {"xterm", "\x1B[1;2A", 0x4800, shift},
    {"xterm", "\x1B[1;5H", 0x7700, ctrl},
    {"xterm", "\x1B[1;5F", 0x7500, ctrl},
    {"xterm", "\x1B[Z", 0x0F00, shift},
    // xterm and VT220: editing keys.
    {"vt220", "\x1B[2~", 0x5200, 0},
    {"vt220", "\x1B[3~", 0x5300, 0},
    {"vt220", "\x1B[5~", 0x4900, 0},
    {"vt220", "\x1B[6~", 0x5100, 0},
    {"xterm", "\x1B[3;5~", 0x9300, ctrl},
    {"xterm", "\x1B[5;5~", 0x8400, ctrl},
    {"xterm", "\x1B[6;5~", 0x7600, ctrl},
    {"xterm", "\x1B[6;3~", 0xA100, alt},
    // Function keys: xterm's SS3 and CSI forms, VT220's numbers.
    {"xterm", "\x1BOP", 0x3B00, 0},
    {"xterm", "\x1BOS", 0x3E00, 0},
    {"xterm", "\x1B[1;2P", 0x5400, shift},
    {"xterm", "\x1B[1;5Q", 0x5F00, ctrl},
    {"xterm", "\x1B[1;3R", 0x6A00, alt},
    {"xterm", "\x1B[15~", 0x3F00, 0},
    {"xterm", "\x1B[15;2~", 0x5800, shift},
    {"xterm", "\x1B[17;5~", 0x6300, ctrl},
    {"xterm", "\x1B[21;3~", 0x7100, alt},
    {"xterm", "\x1B[23~", 0x8500, 0},
    {"xterm", "\x1B[24~", 0x8600, 0},
    {"xterm", "\x1B[23;2~", 0x8700, shift},
    {"xterm", "\x1B[24;5~", 0x8A00, ctrl},
    {"xterm", "\x1B[24;3~", 0x8C00, alt},
    {"vt220", "\x1B[11~", 0x3B00, 0},
    {"vt220", "\x1B[14~", 0x3E00, 0},
    {"vt220", "\x1B[20~", 0x4300, 0},
    // The Linux console.
    {"linux", "\x1B[[A", 0x3B00, 0},
    {"linux", "\x1B[[E", 0x3F00, 0},
    {"linux", "\x1B[17~", 0x4000, 0},
    {"linux", "\x1B[21~", 0x4400, 0},
    {"linux", "\x1B[1~", 0x4700, 0},
    {"linux", "\x1B[4~", 0x4F00, 0},
    {"linux", "\x1B[25~", 0x5600, shift},
    {"linux", "\x1B[34~", 0x5D00, shift},
};

TEST(TerminalInput, KeySequencesBecomeBiosWords) {
    for (const KeyCase& k : keyCases) {
        SCOPED_TRACE(std::string(k.terminal) + " " + shown(k.bytes));
        const std::vector<InputEvent> events = decode(k.bytes);
        // At least one and not exactly one, which leaves room for a modifiersReleased event after
        // the key; the keys alone are counted below.
        ASSERT_GE(events.size(), 1u);
        EXPECT_EQ(events[0].kind, InputEvent::Kind::key);
        EXPECT_EQ(events[0].key.word, k.word) << std::hex << events[0].key.word;
        EXPECT_EQ(events[0].key.modifiers, k.modifiers);
        // A sequence is one key, and the same key when it arrives a byte at a time.
        const size_t keys = std::count_if(events.begin(), events.end(), [](const InputEvent& e) {
            return e.kind == InputEvent::Kind::key;
        });
        EXPECT_EQ(keys, 1u);
        InputDecoder slow;
        std::vector<InputEvent> pieces;
        for (size_t i = 0; i < k.bytes.size(); ++i) {
            // The bytes arrive 1 ms apart, so an ESC is still waiting when its next byte comes.
            // The longest case, seven bytes, ends at 1006.
            slow.feed(k.bytes.substr(i, 1), 1000 + i, pieces);
        }
        // Well past the last byte, so that the lone ESC case also gives its key here.
        slow.expire(2000, pieces);
        ASSERT_GE(pieces.size(), 1u);
        EXPECT_EQ(pieces[0].key, events[0].key);
    }
}

TEST(TerminalInput, EscIsAKeyOnlyAfterItsTimeOut) {
    InputDecoder d;
    std::vector<InputEvent> events;
    d.feed("\x1B", 0, events);
    d.expire(InputDecoder::escapeTimeoutMs - 1, events);
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(d.deadline().has_value());
    EXPECT_EQ(*d.deadline(), InputDecoder::escapeTimeoutMs);
    d.feed("[A", 10, events);  // the rest of the sequence in a later read
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key.word, 0x4800);

    events.clear();
    d.feed("\x1B", 100, events);
    d.feed("c", 100 + InputDecoder::escapeTimeoutMs, events);  // too late to be Alt-C
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].key.word, 0x011B);
    EXPECT_EQ(events[1].key.word, 0x2E63);

    events.clear();
    d.feed("\x1B\x1B[B", 200, events);  // Esc typed just before a key
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].key.word, 0x011B);
    EXPECT_EQ(events[1].key.word, 0x5000);
}

TEST(TerminalInput, UnknownAndBrokenSequencesAreDropped) {
    EXPECT_TRUE(decode("\x1B[?1;2c").empty());  // a device attributes reply
    EXPECT_TRUE(decode("\x1B[99~").empty());
    EXPECT_TRUE(decode("\x1B[12;3").empty());               // cut short
    EXPECT_TRUE(decode("\xE2\x95").empty());                // an unfinished UTF-8 character
    const std::vector<InputEvent> after = decode("\x80z");  // a stray continuation byte
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].key.word, 0x2C7A);
}

TEST(TerminalInput, ModifiersAreReleasedAfterAQuietSpell) {
    InputDecoder d;
    std::vector<InputEvent> events;
    d.feed("\x1B[1;5A", 0, events);
    ASSERT_EQ(events.size(), 1u);
    d.expire(InputDecoder::modifierHoldMs - 1, events);
    EXPECT_EQ(events.size(), 1u);
    // The release comes exactly when the hold time is reached, not one millisecond before.
    d.expire(InputDecoder::modifierHoldMs, events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].kind, InputEvent::Kind::modifiersReleased);
    // A release is reported once, however much time passes, and afterwards no deadline is left for
    // a caller to wait on.
    d.expire(10 * InputDecoder::modifierHoldMs, events);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(d.deadline().has_value());
}

TEST(TerminalInput, SgrMouseReportsTrackButtonsAndCells) {
    struct Step {
        std::string bytes;
        uint16_t buttons;
        uint16_t row;
        uint16_t column;
    };
    const Step steps[] = {
        {"\x1B[<0;11;6M", 0x1, 5, 10},   // left press at column 11, row 6 (one-based)
        {"\x1B[<32;12;6M", 0x1, 5, 11},  // dragged
        {"\x1B[<2;12;6M", 0x3, 5, 11},   // right pressed too
        {"\x1B[<0;12;7m", 0x2, 6, 11},   // left released
        {"\x1B[<2;1;1m", 0x0, 0, 0},      {"\x1B[<1;80;25M", 0x4, 24, 79},  // middle
        {"\x1B[<17;80;25m", 0x0, 24, 79},  // released with Ctrl held
    };
    InputDecoder d;
    for (const Step& s : steps) {
        SCOPED_TRACE(shown(s.bytes));
        std::vector<InputEvent> events;
        d.feed(s.bytes, 0, events);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, InputEvent::Kind::mouse);
        EXPECT_EQ(events[0].buttons, s.buttons);
        EXPECT_EQ(events[0].row, s.row);
        EXPECT_EQ(events[0].column, s.column);
    }
}

// One report at a time into one decoder, so that the buttons carry from report to report.
struct MouseReport {
    std::string bytes;
    bool reported;  // false: the report gives no event
    uint16_t buttons;
    uint16_t row;
    uint16_t column;
    int8_t wheel;
};

void expectReports(const std::vector<MouseReport>& reports) {
    InputDecoder d;
    for (const MouseReport& r : reports) {
        SCOPED_TRACE(shown(r.bytes));
        std::vector<InputEvent> events;
        d.feed(r.bytes, 0, events);
        d.expire(InputDecoder::escapeTimeoutMs, events);
        ASSERT_EQ(events.size(), r.reported ? 1u : 0u);
        if (r.reported) {
            EXPECT_EQ(events[0].kind, InputEvent::Kind::mouse);
            EXPECT_EQ(events[0].buttons, r.buttons);
            EXPECT_EQ(events[0].row, r.row);
            EXPECT_EQ(events[0].column, r.column);
            EXPECT_EQ(events[0].wheel, r.wheel);
        }
    }
}

TEST(TerminalInput, WheelReportsBecomeNotchesAtTheirCell) {
    expectReports({
        {"\x1B[<64;5;3M", true, 0x0, 2, 4, -1},  // away from the user
        {"\x1B[<65;6;3M", true, 0x0, 2, 5, 1},   // toward
        {"\x1B[<81;6;3M", true, 0x0, 2, 5, 1},   // toward, with Ctrl held
        {"\x1B[<64;5;3m", false, 0, 0, 0, 0},    // a wheel has no release
        {"\x1B[<66;5;3M", false, 0, 0, 0, 0},    // a sideways wheel: INT 33h has none
        {"\x1B[<128;5;3M", false, 0, 0, 0, 0},   // a button beyond the wheel
        {"\x1B[<0;1;1M", true, 0x1, 0, 0, 0},    // the left button down
        {"\x1B[<65;2;2M", true, 0x1, 1, 1, 1},   // turned while it is held
        {"\x1B[<0;2;2m", true, 0x0, 1, 1, 0},
    });
}

// Without SGR reports a terminal sends ESC [ M and three bytes, each 32 above its value.
TEST(TerminalInput, X10ReportsGiveButtonsAndTheWheel) {
    const auto x10 = [](unsigned code, unsigned column, unsigned row) {
        return std::string("\x1B[M") + static_cast<char>(32 + code) +
               static_cast<char>(32 + column) + static_cast<char>(32 + row);
    };
    expectReports({
        {x10(0, 11, 6), true, 0x1, 5, 10, 0},   // left press
        {x10(34, 12, 6), true, 0x1, 5, 11, 0},  // dragged
        {x10(2, 12, 6), true, 0x3, 5, 11, 0},   // right pressed too
        {x10(3, 12, 7), true, 0x0, 6, 11, 0},   // a release: of every button
        {x10(65, 200, 25), true, 0x0, 24, 199, 1},
        {x10(64, 1, 1), true, 0x0, 0, 0, -1},
        {"\x1B[M ", false, 0, 0, 0, 0},  // cut short: dropped at the time-out
    });
    // A report split across reads waits for its rest.
    InputDecoder d;
    std::vector<InputEvent> events;
    d.feed("\x1B[Ma", 0, events);
    EXPECT_TRUE(events.empty());
    d.feed("!!", 1, events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].wheel, 1);
}

}  // namespace
}  // namespace pcscreen
