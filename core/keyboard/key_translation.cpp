/*
 * Searches the live table for a key code's first pair: with the standard pairs 315 becomes 28,
 * while an unlisted 65 stays 65.
 */
#include "core/keyboard/key_translation.h"

#include "core/keyboard/key_driver_state.h"

namespace pcscreen {

int16_t translateKey(int16_t keyCode) {
    const KeyTranslation& table = keyDriverState.KeyTranslationTable;
    const int16_t count = searchedPairs(table);
    for (int16_t i = 0; i < count; ++i) {
        if (table.pairs[i].keyCode == keyCode) {
            return table.pairs[i].scriptCode;
        }
    }
    return keyCode;
}

}  // namespace pcscreen
