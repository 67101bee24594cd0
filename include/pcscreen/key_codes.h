// Every key code that readKeyPass returns, by name: the keys of <pcscreen/pcscreen.h>'s namespace
// key and the rest of them, and a table of all with the names a help screen shows. The function
// keys and cursor keys come from the key reader's translation table (F2 to F10 count down from
// -1, their Shift, Ctrl and Alt forms on from -10); Alt with a letter or a digit, Shift-Tab and
// the other extended keys the table does not translate arrive as 256 + their scan code; Ctrl
// with a letter is its control character (Ctrl-A 1 to Ctrl-Z 26), which the cursor keys share:
// Ctrl-S and Left both give 19. Freestanding, as <pcscreen/pcscreen.h> is.
#pragma once

#include <stdint.h>

#include "pcscreen/pcscreen.h"

namespace pcscreen {

namespace key {

constexpr int16_t f3 = -2;
constexpr int16_t f4 = -3;
constexpr int16_t f5 = -4;
constexpr int16_t f6 = -5;
constexpr int16_t f7 = -6;
constexpr int16_t f8 = -7;
constexpr int16_t f9 = -8;
constexpr int16_t shiftF1 = -10;
constexpr int16_t shiftF2 = -11;
constexpr int16_t shiftF3 = -12;
constexpr int16_t shiftF4 = -13;
constexpr int16_t shiftF5 = -14;
constexpr int16_t shiftF6 = -15;
constexpr int16_t shiftF7 = -16;
constexpr int16_t shiftF8 = -17;
constexpr int16_t shiftF9 = -18;
constexpr int16_t shiftF10 = -19;
constexpr int16_t ctrlF1 = -20;
constexpr int16_t ctrlF2 = -21;
constexpr int16_t ctrlF3 = -22;
constexpr int16_t ctrlF4 = -23;
constexpr int16_t ctrlF5 = -24;
constexpr int16_t ctrlF6 = -25;
constexpr int16_t ctrlF7 = -26;
constexpr int16_t ctrlF8 = -27;
constexpr int16_t ctrlF9 = -28;
constexpr int16_t ctrlF10 = -29;
constexpr int16_t altF1 = -30;
constexpr int16_t altF2 = -31;
constexpr int16_t altF3 = -32;
constexpr int16_t altF4 = -33;
constexpr int16_t altF5 = -34;
constexpr int16_t altF6 = -35;
constexpr int16_t altF7 = -36;
constexpr int16_t altF8 = -37;
constexpr int16_t altF9 = -38;
constexpr int16_t altF10 = -39;
constexpr int16_t shiftF11 = -42;
constexpr int16_t shiftF12 = -43;
constexpr int16_t ctrlF11 = -44;
constexpr int16_t ctrlF12 = -45;
constexpr int16_t altF11 = -46;
constexpr int16_t altF12 = -47;
constexpr int16_t altEquals = 387;
constexpr int16_t altMinus = 386;
constexpr int16_t shiftTab = 271;
constexpr int16_t space = 32;
constexpr int16_t altA = 286;
constexpr int16_t altB = 304;
constexpr int16_t altD = 288;
constexpr int16_t altE = 274;
constexpr int16_t altF = 289;
constexpr int16_t altG = 290;
constexpr int16_t altH = 291;
constexpr int16_t altI = 279;
constexpr int16_t altJ = 292;
constexpr int16_t altK = 293;
constexpr int16_t altL = 294;
constexpr int16_t altM = 306;
constexpr int16_t altN = 305;
constexpr int16_t altO = 280;
constexpr int16_t altP = 281;
constexpr int16_t altQ = 272;
constexpr int16_t altR = 275;
constexpr int16_t altS = 287;
constexpr int16_t altT = 276;
constexpr int16_t altU = 278;
constexpr int16_t altV = 303;
constexpr int16_t altW = 273;
constexpr int16_t altX = 301;
constexpr int16_t altY = 277;
constexpr int16_t altZ = 300;
constexpr int16_t alt0 = 385;
constexpr int16_t alt1 = 376;
constexpr int16_t alt2 = 377;
constexpr int16_t alt3 = 378;
constexpr int16_t alt4 = 379;
constexpr int16_t alt5 = 380;
constexpr int16_t alt6 = 381;
constexpr int16_t alt7 = 382;
constexpr int16_t alt8 = 383;
constexpr int16_t alt9 = 384;
constexpr int16_t ctrlA = 1;
constexpr int16_t ctrlB = 2;
constexpr int16_t ctrlC = 3;
constexpr int16_t ctrlD = 4;
constexpr int16_t ctrlE = 5;
constexpr int16_t ctrlF = 6;
constexpr int16_t ctrlG = 7;
constexpr int16_t ctrlH = 8;
constexpr int16_t ctrlI = 9;
constexpr int16_t ctrlJ = 10;
constexpr int16_t ctrlK = 11;
constexpr int16_t ctrlL = 12;
constexpr int16_t ctrlM = 13;
constexpr int16_t ctrlN = 14;
constexpr int16_t ctrlO = 15;
constexpr int16_t ctrlP = 16;
constexpr int16_t ctrlQ = 17;
constexpr int16_t ctrlR = 18;
constexpr int16_t ctrlS = 19;
constexpr int16_t ctrlT = 20;
constexpr int16_t ctrlU = 21;
constexpr int16_t ctrlV = 22;
constexpr int16_t ctrlW = 23;
constexpr int16_t ctrlX = 24;
constexpr int16_t ctrlY = 25;
constexpr int16_t ctrlZ = 26;
}  // namespace key

struct KeyName {
    int16_t code;
    const char* name;  // as a help screen writes it: "F1", "Shift-F1", "Alt-X", "PgDn"
};

// Every code the key reader's translation table gives, and the untranslated keys named above,
// each once; Ctrl with a letter is left out, as it shares its code with a cursor key.
inline constexpr KeyName keyNames[] = {
    {key::f1, "F1"},
    {key::f2, "F2"},
    {key::f3, "F3"},
    {key::f4, "F4"},
    {key::f5, "F5"},
    {key::f6, "F6"},
    {key::f7, "F7"},
    {key::f8, "F8"},
    {key::f9, "F9"},
    {key::f10, "F10"},
    {key::f11, "F11"},
    {key::f12, "F12"},
    {key::shiftF1, "Shift-F1"},
    {key::shiftF2, "Shift-F2"},
    {key::shiftF3, "Shift-F3"},
    {key::shiftF4, "Shift-F4"},
    {key::shiftF5, "Shift-F5"},
    {key::shiftF6, "Shift-F6"},
    {key::shiftF7, "Shift-F7"},
    {key::shiftF8, "Shift-F8"},
    {key::shiftF9, "Shift-F9"},
    {key::shiftF10, "Shift-F10"},
    {key::shiftF11, "Shift-F11"},
    {key::shiftF12, "Shift-F12"},
    {key::ctrlF1, "Ctrl-F1"},
    {key::ctrlF2, "Ctrl-F2"},
    {key::ctrlF3, "Ctrl-F3"},
    {key::ctrlF4, "Ctrl-F4"},
    {key::ctrlF5, "Ctrl-F5"},
    {key::ctrlF6, "Ctrl-F6"},
    {key::ctrlF7, "Ctrl-F7"},
    {key::ctrlF8, "Ctrl-F8"},
    {key::ctrlF9, "Ctrl-F9"},
    {key::ctrlF10, "Ctrl-F10"},
    {key::ctrlF11, "Ctrl-F11"},
    {key::ctrlF12, "Ctrl-F12"},
    {key::altF1, "Alt-F1"},
    {key::altF2, "Alt-F2"},
    {key::altF3, "Alt-F3"},
    {key::altF4, "Alt-F4"},
    {key::altF5, "Alt-F5"},
    {key::altF6, "Alt-F6"},
    {key::altF7, "Alt-F7"},
    {key::altF8, "Alt-F8"},
    {key::altF9, "Alt-F9"},
    {key::altF10, "Alt-F10"},
    {key::altF11, "Alt-F11"},
    {key::altF12, "Alt-F12"},
    {key::home, "Home"},
    {key::up, "Up"},
    {key::pageUp, "PgUp"},
    {key::left, "Left"},
    {key::right, "Right"},
    {key::end, "End"},
    {key::down, "Down"},
    {key::pageDown, "PgDn"},
    {key::ins, "Ins"},
    {key::del, "Del"},
    {key::ctrlLeft, "Ctrl-Left"},
    {key::ctrlRight, "Ctrl-Right"},
    {key::ctrlEnd, "Ctrl-End"},
    {key::ctrlPageDown, "Ctrl-PgDn"},
    {key::ctrlHome, "Ctrl-Home"},
    {key::ctrlPageUp, "Ctrl-PgUp"},
    {key::altEquals, "Alt-="},
    {key::altMinus, "Alt--"},
    {key::shiftTab, "Shift-Tab"},
    {key::backspace, "Backspace"},
    {key::tab, "Tab"},
    {key::enter, "Enter"},
    {key::esc, "Esc"},
    {key::space, "Space"},
    {key::altA, "Alt-A"},
    {key::altB, "Alt-B"},
    {key::altC, "Alt-C"},
    {key::altD, "Alt-D"},
    {key::altE, "Alt-E"},
    {key::altF, "Alt-F"},
    {key::altG, "Alt-G"},
    {key::altH, "Alt-H"},
    {key::altI, "Alt-I"},
    {key::altJ, "Alt-J"},
    {key::altK, "Alt-K"},
    {key::altL, "Alt-L"},
    {key::altM, "Alt-M"},
    {key::altN, "Alt-N"},
    {key::altO, "Alt-O"},
    {key::altP, "Alt-P"},
    {key::altQ, "Alt-Q"},
    {key::altR, "Alt-R"},
    {key::altS, "Alt-S"},
    {key::altT, "Alt-T"},
    {key::altU, "Alt-U"},
    {key::altV, "Alt-V"},
    {key::altW, "Alt-W"},
    {key::altX, "Alt-X"},
    {key::altY, "Alt-Y"},
    {key::altZ, "Alt-Z"},
    {key::alt0, "Alt-0"},
    {key::alt1, "Alt-1"},
    {key::alt2, "Alt-2"},
    {key::alt3, "Alt-3"},
    {key::alt4, "Alt-4"},
    {key::alt5, "Alt-5"},
    {key::alt6, "Alt-6"},
    {key::alt7, "Alt-7"},
    {key::alt8, "Alt-8"},
    {key::alt9, "Alt-9"},
};

}  // namespace pcscreen
