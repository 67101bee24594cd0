// The extended keys whose script key codes differ from their key codes (256 + scan code). The
// key reader looks pairs up by key code, the stuffer by script code: one table, two directions.
#pragma once

#include <stdint.h>

namespace pcscreen {

struct KeyPair {
    int16_t keyCode;     // 256 + scan code
    int16_t scriptCode;  // what the script's key functions see
};

constexpr int16_t keyPairCount = 65;

struct KeyTranslation {
    int16_t count;
    KeyPair pairs[keyPairCount];
};

// The fields of both, in order, as the key reader's record lists its own (key_driver_state.h):
// the pairs stand in the table as one column per field.
template <typename Visitor>
void visitFields(KeyPair& r, Visitor& v) {
    v.field("keyCode", r.keyCode);
    v.field("scriptCode", r.scriptCode);
}

template <typename Visitor>
void visitFields(KeyTranslation& r, Visitor& v) {
    v.field("count", r.count);
    v.columns(r.pairs);
}

// The table a key reader starts with, in search order: the first match wins, and each code
// occurs once in either column.
inline constexpr KeyTranslation standardKeyTable = {
    keyPairCount,
    {
        {315, 28},   // F1
        {316, -1},   // F2
        {317, -2},   // F3
        {318, -3},   // F4
        {319, -4},   // F5
        {320, -5},   // F6
        {321, -6},   // F7
        {322, -7},   // F8
        {323, -8},   // F9
        {324, -9},   // F10
        {340, -10},  // Shift-F1
        {341, -11},  // Shift-F2
        {342, -12},  // Shift-F3
        {343, -13},  // Shift-F4
        {344, -14},  // Shift-F5
        {345, -15},  // Shift-F6
        {346, -16},  // Shift-F7
        {347, -17},  // Shift-F8
        {348, -18},  // Shift-F9
        {349, -19},  // Shift-F10
        {350, -20},  // Ctrl-F1
        {351, -21},  // Ctrl-F2
        {352, -22},  // Ctrl-F3
        {353, -23},  // Ctrl-F4
        {354, -24},  // Ctrl-F5
        {355, -25},  // Ctrl-F6
        {356, -26},  // Ctrl-F7
        {357, -27},  // Ctrl-F8
        {358, -28},  // Ctrl-F9
        {359, -29},  // Ctrl-F10
        {360, -30},  // Alt-F1
        {361, -31},  // Alt-F2
        {362, -32},  // Alt-F3
        {363, -33},  // Alt-F4
        {364, -34},  // Alt-F5
        {365, -35},  // Alt-F6
        {366, -36},  // Alt-F7
        {367, -37},  // Alt-F8
        {368, -38},  // Alt-F9
        {369, -39},  // Alt-F10
        {389, -40},  // F11
        {390, -41},  // F12
        {391, -42},  // Shift-F11
        {392, -43},  // Shift-F12
        {393, -44},  // Ctrl-F11
        {394, -45},  // Ctrl-F12
        {395, -46},  // Alt-F11
        {396, -47},  // Alt-F12
        {327, 1},    // Home
        {328, 5},    // Up
        {329, 18},   // PgUp
        {331, 19},   // Left
        {333, 4},    // Right
        {335, 6},    // End
        {336, 24},   // Down
        {337, 3},    // PgDn
        {338, 22},   // Ins
        {339, 7},    // Del
        {371, 26},   // Ctrl-Left
        {372, 2},    // Ctrl-Right
        {387, 387},  // Alt-=
        {373, 23},   // Ctrl-End
        {374, 30},   // Ctrl-PgDn
        {375, 29},   // Ctrl-Home
        {388, 31},   // Ctrl-PgUp
    },
};
inline constexpr const KeyPair (&standardKeyPairs)[keyPairCount] = standardKeyTable.pairs;

constexpr bool eachCodeOnce(const KeyPair* pairs, int16_t count) {
    for (int16_t i = 0; i < count; ++i) {
        for (int16_t j = static_cast<int16_t>(i + 1); j < count; ++j) {
            if (pairs[i].keyCode == pairs[j].keyCode ||
                pairs[i].scriptCode == pairs[j].scriptCode) {
                return false;
            }
        }
    }
    return true;
}
static_assert(eachCodeOnce(standardKeyPairs, keyPairCount));

// How many pairs a search looks at: the stored count, kept inside the pairs that exist.
inline int16_t searchedPairs(const KeyTranslation& table) {
    if (table.count < 0) {
        return 0;
    }
    return table.count < keyPairCount ? table.count : keyPairCount;
}

// The script code of the first pair with this key code; the key code itself when none has it.
int16_t translateKey(int16_t keyCode);

}  // namespace pcscreen
