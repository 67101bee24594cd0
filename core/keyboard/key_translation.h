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

// A run of pairs: the first, then length - 1 more whose key codes count up from its key code
// and whose script codes count down from its script code.
struct KeyRun {
    KeyPair first;
    uint8_t length;
};

// In search order: the first match wins, and each code occurs once in either column.
inline constexpr KeyRun standardKeyRuns[] = {
    {{315, 28}, 1},    // F1
    {{316, -1}, 9},    // F2 to F10: -1 to -9
    {{340, -10}, 30},  // Shift-F1 to Shift-F10, Ctrl-F1 to Ctrl-F10, Alt-F1 to Alt-F10: -10 to -39
    {{389, -40}, 8},   // F11, F12, Shift-F11, Shift-F12, Ctrl-F11, Ctrl-F12, Alt-F11, Alt-F12
    {{327, 1}, 1},     // Home
    {{328, 5}, 1},     // Up
    {{329, 18}, 1},    // PgUp
    {{331, 19}, 1},    // Left
    {{333, 4}, 1},     // Right
    {{335, 6}, 1},     // End
    {{336, 24}, 1},    // Down
    {{337, 3}, 1},     // PgDn
    {{338, 22}, 1},    // Ins
    {{339, 7}, 1},     // Del
    {{371, 26}, 1},    // Ctrl-Left
    {{372, 2}, 1},     // Ctrl-Right
    {{387, 387}, 1},   // Alt-=
    {{373, 23}, 1},    // Ctrl-End
    {{374, 30}, 1},    // Ctrl-PgDn
    {{375, 29}, 1},    // Ctrl-Home
    {{388, 31}, 1},    // Ctrl-PgUp
};

constexpr int16_t pairsInRuns() {
    int16_t n = 0;
    for (const KeyRun& run : standardKeyRuns) {
        n = static_cast<int16_t>(n + run.length);
    }
    return n;
}
static_assert(pairsInRuns() == keyPairCount);

// The pairs of the standard runs, in order, into pairs[0] to pairs[keyPairCount - 1].
constexpr void writeStandardPairs(KeyPair* pairs) {
    for (const KeyRun& run : standardKeyRuns) {
        for (int16_t i = 0; i != run.length; ++i) {
            pairs->keyCode = static_cast<int16_t>(run.first.keyCode + i);
            pairs->scriptCode = static_cast<int16_t>(run.first.scriptCode - i);
            ++pairs;
        }
    }
}

constexpr KeyTranslation standardTableOfRuns() {
    KeyTranslation table{keyPairCount, {}};
    writeStandardPairs(table.pairs);
    return table;
}

// The standard pairs one by one, for code that walks them; the library builds its table from
// the runs as it starts.
inline constexpr KeyTranslation standardKeyTable = standardTableOfRuns();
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

// The table a key reader starts with. Not constexpr: filled from the runs at start-up, so that
// the real-mode program holds the runs rather than the 65 pairs.
KeyTranslation standardKeyTranslation();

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
