/*
 * Registers hot keys in a fixed table and runs their handlers. Both sides search with findEntry,
 * where key 0 marks a free entry, so dispatchHotKey turns key 0 away before it searches.
 */
#include "core/keyboard/hot_keys.h"

#include "core/keyboard/saved_cursor.h"
#include "core/video/cursor.h"

namespace pcscreen {
namespace {

// Every search runs over the table's stated size, kept inside the entries that exist.
int16_t tableSize() {
    const int16_t size = keyDriverState.hotKeyTableSize;
    if (size < 0) {
        return 0;
    }
    return size < hotKeyCapacity ? size : hotKeyCapacity;
}

HotKeyEntry* findEntry(int16_t key) {
    for (int16_t i = 0; i < tableSize(); ++i) {
        if (keyDriverState.HotKeyTable[i].key == key) {
            return &keyDriverState.HotKeyTable[i];
        }
    }
    return nullptr;
}

}  // namespace

int16_t setHotKey(int16_t key, HotKeyHandler handler) {
    HotKeyEntry* entry = findEntry(key);
    if (entry == nullptr) {
        // A key already in the table is overwritten in place; otherwise the first free entry is
        // used.
        entry = findEntry(0);
    }
    if (entry == nullptr) {
        return 0;
    }
    // A null handler frees the entry again by storing key 0.
    entry->key = handler != nullptr ? key : 0;
    entry->handler = handler;
    return 1;
}

int16_t dispatchHotKey(int16_t key) {
    KeyDriverState& s = keyDriverState;
    const HotKeyEntry* entry = key != 0 && s.hotKeysEnabled != 0 ? findEntry(key) : nullptr;
    if (entry == nullptr || entry->handler == nullptr) {
        s.hotKeyRan = 0;
        return 0;
    }
    const HotKeyHandler handler = entry->handler;
    const SavedCursor cursor = saveCursor();
    handler(key);
    setCursor(cursor.row, cursor.column);
    // Stored after the call, because a readKey inside the handler dispatches too and can leave 0
    // here.
    s.hotKeyRan = 1;
    return 1;
}

}  // namespace pcscreen
