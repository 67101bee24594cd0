/*
 * Turns keystrokes from the BIOS or DOS into script key codes without waiting for one. pollKey
 * reads through the service that enhancedKeyboard selects, translates extended codes and tests for
 * the abort key. readKey then hands the key to the filter, the idle step and the hot keys, in that
 * order, and starts another pass when the filter swallows it or a hot key handler runs.
 */
#include "core/keyboard/key_reader.h"

#include "core/keyboard/hot_keys.h"
#include "core/keyboard/idle_handler.h"
#include "core/keyboard/key_driver_state.h"
#include "core/keyboard/key_filter.h"
#include "core/keyboard/key_translation.h"
#include "platform/bios_data.h"
#include "platform/platform.h"
#include "platform/process_exit.h"

namespace pcscreen {
namespace {

constexpr uint8_t enhancedCursorBlock = 0xE0;
constexpr int16_t extendedBase = 256;

int16_t extendedKey(uint8_t scan) {
    return static_cast<int16_t>(extendedBase + scan);
}

int16_t readBiosKey() {
    KeyDriverState& s = keyDriverState;
    platform::Registers status;
    // The status call only looks. The read call further down would wait for a key, so it is made
    // only when one is there.
    status.ax = platform::makeWord(bios::int16::enhancedStatus, 0);
    platform::callInterrupt(bios::keyboardService, status);
    if (status.zeroFlag) {
        return 0;
    }
    platform::Registers r;
    r.ax = platform::makeWord(bios::int16::enhancedRead, 0);
    platform::callInterrupt(bios::keyboardService, r);
    s.lastScan = r.ah();
    s.lastChar = r.al();
    // An extended key has 0 or E0h as its character and is known by its scan code: cursor up, 48h,
    // becomes 256 + 72 = 328.
    if (r.al() == 0 || r.al() == enhancedCursorBlock) {
        return extendedKey(r.ah());
    }
    return r.al();
}

bool dosConsoleInput(uint8_t& character) {
    platform::Registers r;
    r.ax = platform::makeWord(bios::int21::directConsole, 0);
    r.dx = bios::int21::directConsoleInput;
    platform::callInterrupt(bios::dosService, r);
    character = r.al();
    return !r.zeroFlag;
}

// DOS hands over an extended key as character 0, then its scan code on the next call.
int16_t readDosKey() {
    KeyDriverState& s = keyDriverState;
    uint8_t character = 0;
    if (!dosConsoleInput(character)) {
        return 0;
    }
    s.lastScan = 0;
    s.lastChar = character;
    if (character != 0) {
        return character;
    }
    uint8_t scan = 0;
    dosConsoleInput(scan);
    s.lastScan = scan;
    return extendedKey(scan);
}

}  // namespace

int16_t pollKey() {
    KeyDriverState& s = keyDriverState;
    s.shiftState = platform::peekByte(bios::dataSegment, bios::shiftFlags);
    int16_t k = s.enhancedKeyboard != 0 ? readBiosKey() : readDosKey();
    if (static_cast<uint16_t>(k) >= static_cast<uint16_t>(extendedBase)) {
        k = translateKey(k);
    }
    s.lastKey = k;
    // Before the filter, the idle step and the hot keys: none of them can hold the abort key.
    if (s.abortKey != 0 && k == s.abortKey) {
        platform::processExit();
    }
    return k;
}

KeyReadResult readKey() {
    KeyDriverState& s = keyDriverState;
    for (;;) {
        int16_t k = pollKey();
        if (k != 0 && runKeyFilter(k) != 0) {
            continue;
        }
        k = idleStep(k);
        // The idle step may have put its replacement key in place of k, which can then be a hot
        // key itself.
        s.lastKey = k;
        if (dispatchHotKey(k) == 1) {
            continue;
        }
        if (k != 0) {
            // Swallowed keys and hot keys do not get this far, so they leave the idle time
            // running.
            s.idleTimerStarted = 0;
        }
        return {k, s.shiftState, s.idleRan};
    }
}

}  // namespace pcscreen
