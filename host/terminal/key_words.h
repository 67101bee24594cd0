// Terminal keys as the PC keyboard BIOS stores them: a keystroke word (high byte the scan code,
// low byte the character, 0 for extended keys) and the shift-flags bits held while it was typed.
#pragma once

#include <stdint.h>

#include <optional>

namespace pcscreen::terminal {

// Shift-flags bits (0040:0017) that a terminal can report.
constexpr uint8_t leftShiftFlag = 0x02;
constexpr uint8_t ctrlFlag = 0x04;
constexpr uint8_t altFlag = 0x08;
constexpr uint8_t modifierFlags = 0x0F;  // both Shifts, Ctrl, Alt; the locks are above

struct KeyStroke {
    uint16_t word = 0;
    uint8_t modifiers = 0;  // shift-flags bits

    bool operator==(const KeyStroke&) const = default;
};

enum class ExtendedKey : uint8_t {
    up,
    down,
    left,
    right,
    home,
    end,
    pageUp,
    pageDown,
    insert,
    del,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
};

// A byte typed on its own: printable ASCII, the control characters, DEL as Backspace.
KeyStroke plainKey(uint8_t byte);

// A byte typed with Alt (the terminal sent ESC first).
KeyStroke altKey(uint8_t byte);

// A cursor, editing or function key with shift-flags modifiers; Alt wins over Ctrl over Shift,
// as on the PC keyboard.
KeyStroke extendedKey(ExtendedKey key, uint8_t modifiers);

// A character of code page 437 outside ASCII, as Alt and the numeric keypad type it: scan 0.
KeyStroke characterKey(uint8_t code);

}  // namespace pcscreen::terminal
