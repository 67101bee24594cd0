// The key steps file that `pcscreen demo --on dosbox` and `pcscreen dos` write and a scripted
// run (scripted_run.h) types from: the host parses the key script, the scripted run gives the
// steps to the machine as the virtual PC's key script player does. Shared by both sides, so
// freestanding.
//
// The bytes "PKS1", the BIOS tick count to start from (double word), the shift flags that are
// modifiers rather than locks (byte), then the steps, each opened by a KeyStepKind byte, ended
// by KeyStepKind::end. Words are little-endian.
//   key    the keystroke word, then the modifier flags held while it is typed (byte)
//   wait   the ticks to pass without keys (double word)
#pragma once

#include <stdint.h>

namespace pcscreen::dos {

constexpr char keyStepsMagic[4] = {'P', 'K', 'S', '1'};

enum class KeyStepKind : uint8_t {
    end = 0,
    key,
    wait,
};

// What a scripted run holds at most; the host refuses longer scripts with a message.
constexpr uint16_t maxKeyStepsBytes = 8192;

}  // namespace pcscreen::dos
