/*
 * Writes the global keyDriverState into the caller's open JSON object: plain fields first, then
 * its two tables as nested objects. Each table is turned from a list of entries into arrays of
 * numbers, because the JSON writer takes integers and arrays of them, not structs.
 */
#include <vector>

#include "cli/record_dumps.h"
#include "keyboard/key_driver_state.h"

namespace pcscreen::cli {

// Its size on this host, padding included: a new field must be dumped below as well.
static_assert(sizeof(KeyDriverState) == 832, "KeyDriverState changed: dump every field of it here");

// The handler pointers are left out: they mean nothing outside this process.
void dumpKeyDriverState(JsonObject& out, const vpc::VirtualPC&) {
    const KeyDriverState& k = keyDriverState;
    out.add("enhancedKeyboard", k.enhancedKeyboard);
    out.add("hotKeysEnabled", k.hotKeysEnabled);
    out.add("lastKey", k.lastKey);
    out.add("lastChar", k.lastChar);
    out.add("lastScan", k.lastScan);
    out.add("shiftState", k.shiftState);
    out.add("idleRan", k.idleRan);
    out.add("hotKeyRan", k.hotKeyRan);
    out.add("abortKey", k.abortKey);
    out.add("filterBusy", k.filterBusy);
    out.add("idleEnabled", k.idleEnabled);
    out.add("idleTimeout", k.idleTimeout);
    out.add("idleStart", k.idleStart);
    out.add("idleTimerStarted", k.idleTimerStarted);
    out.add("idleKey", k.idleKey);

    std::vector<int16_t> hotKeys;
    for (const HotKeyEntry& entry : k.HotKeyTable) {
        hotKeys.push_back(entry.key);
    }
    // The nested object writes to the same string as out, so it must be closed before out gets its
    // next field.
    JsonObject table = out.object("HotKeyTable");
    table.add("key", hotKeys);
    table.close();
    out.add("hotKeyTableSize", k.hotKeyTableSize);

    std::vector<int16_t> keyCodes;
    std::vector<int16_t> scriptCodes;
    // Both arrays are filled in step: the same index in keyCode and scriptCode is one pair. The
    // loop does not look at count, so entries beyond it are written too.
    for (const KeyPair& pair : k.KeyTranslationTable.pairs) {
        keyCodes.push_back(pair.keyCode);
        scriptCodes.push_back(pair.scriptCode);
    }
    JsonObject translation = out.object("KeyTranslationTable");
    translation.add("count", k.KeyTranslationTable.count);
    translation.add("keyCode", keyCodes);
    translation.add("scriptCode", scriptCodes);
    translation.close();
}

}  // namespace pcscreen::cli
