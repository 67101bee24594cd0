// What `pcscreen demo --keys KEYS` types: a comma-separated list of steps, each one of
//   a key name         Up Down Left Right Home End PgUp PgDn Ins Del F1-F12 Enter Esc Tab
//                      Backspace Space Comma, or a single character (a, Q, 7, ?);
//                      names and prefixes in any case
//   with prefixes      Shift- Ctrl- Alt- (Alt-C, Ctrl-F5, Shift-Tab, Ctrl-Left, Alt-F12); after
//                      a prefix a letter's case does not count (Alt-C is Alt-c, Alt-Shift-C
//                      its capital)
//   a keystroke word   0x3B00 (hex: scan code and character as the BIOS stores them)
//   Click:ROW:COL      a left click on the cell at zero-based ROW and COL
//   WheelUp:ROW:COL    a notch of the mouse wheel away from the user (up a list) with the
//   WheelDown:ROW:COL  pointer on the cell, or toward the user (down a list)
//   Wait:SECONDS       time passing without keys (the BIOS clock moves on)
//   Resize:COLSxROWS   the screen changes size, as when a terminal is resized (the same size:
//                      the application is asked to draw everything again)
// Each key becomes the BIOS keystroke word and shift flags that the terminal presenter gives
// for the same key.
#pragma once

#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

#include "host/terminal/key_words.h"

namespace pcscreen::api {

struct KeyStep {
    enum class Kind : uint8_t { key, click, wheel, wait, resize };
    Kind kind = Kind::key;
    terminal::KeyStroke key;
    uint16_t row = 0;     // of a click or a wheel; of a resize, the rows
    uint16_t column = 0;  // of a click or a wheel; of a resize, the columns
    int8_t notches = 0;   // of a wheel: -1 up, 1 down
    uint32_t ticks = 0;   // of a wait

    bool operator==(const KeyStep&) const = default;
};

// An empty string on success, else a one-line reason naming the step.
std::string parseKeyScript(std::string_view keys, std::vector<KeyStep>& steps);

}  // namespace pcscreen::api
