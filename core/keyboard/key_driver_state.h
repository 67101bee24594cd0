// The key reader's one record: how keystrokes are read, what the latest pass saw, and the
// installed filter, idle handler and hot keys. The handler types and the key codes are the
// public header's.
#pragma once

#include <stdint.h>

#include "core/keyboard/key_translation.h"
#include "include/pcscreen/pcscreen.h"

namespace pcscreen {

struct HotKeyEntry {
    int16_t key = 0;  // 0: free
    HotKeyHandler handler = nullptr;
};

constexpr int16_t hotKeyCapacity = 32;

struct KeyDriverState {
    int16_t enhancedKeyboard = 0;  // non-zero: INT 16h 10h/11h; 0: DOS direct console input
    int16_t hotKeysEnabled = 1;
    int16_t lastKey = 0;
    uint16_t lastChar = 0;
    uint16_t lastScan = 0;
    uint16_t shiftState = 0;
    int16_t idleRan = 0;
    int16_t hotKeyRan = 0;
    int16_t abortKey = key::altC;  // 0: no abort key
    int16_t filterBusy = 0;
    int16_t idleEnabled = 0;
    uint32_t idleTimeout = 0;  // BIOS timer ticks
    uint32_t idleStart = 0;
    int16_t idleTimerStarted = 0;
    int16_t idleKey = key::esc;
    KeyFilter keyFilter = nullptr;
    IdleHandler idleHandler = nullptr;
    HotKeyEntry HotKeyTable[hotKeyCapacity] = {};
    int16_t hotKeyTableSize = hotKeyCapacity;
    KeyTranslation KeyTranslationTable = standardKeyTable;
};

extern KeyDriverState keyDriverState;

// Every field under its own name, in order: the one list that the state dump, the DOS player's
// transfer and the tests walk (the visitor's side is in core/binding/static_records.h). The handler
// pointers are listed as such: they mean nothing outside this process.
template <typename Visitor>
void visitFields(HotKeyEntry& r, Visitor& v) {
    v.field("key", r.key);
    v.handler("handler", r.handler);
}

template <typename Visitor>
void visitFields(KeyDriverState& r, Visitor& v) {
    v.field("enhancedKeyboard", r.enhancedKeyboard);
    v.field("hotKeysEnabled", r.hotKeysEnabled);
    v.field("lastKey", r.lastKey);
    v.field("lastChar", r.lastChar);
    v.field("lastScan", r.lastScan);
    v.field("shiftState", r.shiftState);
    v.field("idleRan", r.idleRan);
    v.field("hotKeyRan", r.hotKeyRan);
    v.field("abortKey", r.abortKey);
    v.field("filterBusy", r.filterBusy);
    v.field("idleEnabled", r.idleEnabled);
    v.field("idleTimeout", r.idleTimeout);
    v.field("idleStart", r.idleStart);
    v.field("idleTimerStarted", r.idleTimerStarted);
    v.field("idleKey", r.idleKey);
    v.handler("keyFilter", r.keyFilter);
    v.handler("idleHandler", r.idleHandler);
    v.table("HotKeyTable", r.HotKeyTable);
    v.field("hotKeyTableSize", r.hotKeyTableSize);
    v.record("KeyTranslationTable", r.KeyTranslationTable);
}

}  // namespace pcscreen
